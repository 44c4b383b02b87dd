// The amount that may go to the warrants of one issuer, from the filter's text of issuer limits.
#pragma once

#include "platform/base/Types.h"

#include <map>
#include <optional>

struct IssuerCap
{
    double limit = 0; // in units of 10,000
    double used = 0;
};

using IssuerCaps = std::map<int, IssuerCap>;

// Tokens of "id-limit", each ended by ";". The first token of an id wins; a token without "-" gives the id 0 and its
// whole text as the limit.
IssuerCaps ParseIssuerCaps(const CString& text);

std::optional<double> LookupIssuerCap(const IssuerCaps& caps, int issuer);

// Books an amount against the issuer's limit. False once the limit is reached; `room` is what was left of it.
// An issuer without a limit takes any amount and has no room.
bool AddIssuerAmount(IssuerCaps& caps, int issuer, double amount, double& room);
