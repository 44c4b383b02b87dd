// The order in which a warrant pane's buy orders go out when the filter asks for them issuer by issuer.
#pragma once

#include "platform/trade/Order.h"

#include <functional>
#include <optional>
#include <vector>

// How a screen reads the issuer mode.
struct IssuerModeRule
{
    // False: any mode that starts with "S"; true: only "S" itself.
    bool exactMode = false;
    // False: the orders of unlisted issuers are left out; true: they go after the listed ones.
    bool unlistedLast = false;
};

// Mode "S": the orders of the listed issuers ("id;id;..."), issuer by issuer in the list's order, each keeping its
// own order; the orders of other issuers as the rule says. The list ends at the first part that is empty, no number
// or 0. Nothing when no order is left. Any other mode keeps the orders as they are.
using IssuerOf = std::function<int(const COrder&)>;
std::optional<std::vector<COrder>> OrderByIssuers(const std::vector<COrder>& orders, const CString& mode,
                                                  const CString& issuers, const IssuerOf& issuerOf,
                                                  IssuerModeRule rule = {});
