// How the checked rows of a warrant-by-stock buy pane go out: each large order cut at the exchange's limit with its
// pieces right behind it, and, in the order mode "S", the issuers' orders one issuer after another.
#pragma once

#include "platform/trade/Order.h"

#include <functional>
#include <optional>
#include <vector>

namespace warr_stock {

// Every order cut into pieces of 499,000 shares and one with the rest, the orders of one symbol code together, in
// the order in which their codes first come.
std::vector<COrder> SplitAndGroup(const std::vector<COrder>& orders);

// How each generation reads the issuer mode.
struct IssuerModeRule
{
    // The first generation takes any mode that starts with "S", the second only "S" itself.
    bool exactMode = false;
    // The first generation leaves the orders of unlisted issuers out, the second sends them after the listed ones.
    bool unlistedLast = false;
};
inline constexpr IssuerModeRule kSecondGenerationIssuerMode{.exactMode = true, .unlistedLast = true};

// Mode "S": the orders of the listed issuers ("id;id;..."), issuer by issuer in the list's order, each keeping its
// own order; the orders of other issuers as the rule says. The list ends at the first part that is empty, no number
// or 0. Nothing when no order is left. Any other mode keeps the orders as they are.
using IssuerOf = std::function<int(const COrder&)>;
std::optional<std::vector<COrder>> OrderByIssuers(const std::vector<COrder>& orders, const CString& mode,
                                                  const CString& issuers, const IssuerOf& issuerOf,
                                                  IssuerModeRule rule = {});

} // namespace warr_stock
