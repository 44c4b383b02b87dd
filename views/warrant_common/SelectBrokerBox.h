// The issuer picker of a warrant tab: every issuer of the market with a tick and an optional amount limit.
#pragma once

#include "platform/base/Types.h"
#include "platform/quotes/QuoteFeed.h"
#include "platform/trade/WarrantArgv.h"

#include <optional>
#include <vector>

class CWnd;

struct IssuerChoice
{
    CString code;
    CString name;
    bool chosen = false;
    std::optional<double> limit; // in units of 10,000; none: no limit of its own
};

// The market's issuers in its order, ticked where `ids` names them (separated by "," or ";"), with the limits of
// `caps` ("id-limit;"). An issuer named in `ids` that the market does not list is kept, at the end, so that a saved
// choice is not lost when the list is short.
std::vector<IssuerChoice> IssuerChoicesOf(const std::vector<BrokerInfo>& brokers, const CString& ids,
                                          const CString& caps);
// The ticked issuers' codes joined with ",".
CString IssuerIdsText(const std::vector<IssuerChoice>& choices);
// "id-limit;" for each ticked issuer with a limit.
CString IssuerCapsText(const std::vector<IssuerChoice>& choices);

// Lets the user pick the issuers and their limits for `argv.issuerIds` and `argv.issuerCaps`. They change only when
// the user confirms; the result says whether they did.
bool SelectBrokerBox(CWnd* parent, CWarrantArgv& argv);
