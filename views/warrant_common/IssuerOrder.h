// The order in which a warrant pane's buy orders go out when the filter asks for them issuer by issuer.
#pragma once

#include "platform/trade/Order.h"

#include <functional>
#include <optional>
#include <vector>

// Mode "S" (its first letter): the orders of the listed issuers ("id;id;..."), issuer by issuer in the list's order,
// each keeping its own order; the orders of other issuers are left out. The list ends at the first part that is
// empty, no number or 0. Nothing when no order is left. Any other mode keeps the orders as they are.
using IssuerOf = std::function<int(const COrder&)>;
std::optional<std::vector<COrder>> OrderByIssuers(const std::vector<COrder>& orders, const CString& mode,
                                                  const CString& issuers, const IssuerOf& issuerOf);
