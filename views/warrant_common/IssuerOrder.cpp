/*
 * Picks and reorders buy orders by issuer: it reads the issuer list, gathers the orders of each
 * listed issuer in turn, then appends the others if the rule wants them.
 */
#include "views/warrant_common/IssuerOrder.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

constexpr char kIssuerOrderMode = 'S';

} // namespace

std::optional<std::vector<COrder>> OrderByIssuers(const std::vector<COrder>& orders, const CString& mode,
                                                  const CString& issuers, const IssuerOf& issuerOf, IssuerModeRule rule)
{
    const bool issuerMode =
        rule.exactMode ? mode == CString(1, kIssuerOrderMode) : !mode.empty() && mode.front() == kIssuerOrderMode;
    // Returned even when empty, so nullopt comes only from the issuer mode.
    if (!issuerMode)
        return orders;
    std::vector<int> listed;
    for (const CString& part : Split(issuers, ';')) {
        const int issuer = ToInt(Trim(part));
        if (Trim(part).empty() || issuer == 0)
            break;
        // An issuer listed twice would have its orders collected, and so sent, twice: "7;3;7" is
        // kept as 7, 3.
        if (std::ranges::find(listed, issuer) == listed.end())
            listed.push_back(issuer);
    }
    std::vector<COrder> result;
    for (const int issuer : listed) {
        for (const COrder& order : orders) {
            if (issuerOf(order) == issuer)
                result.push_back(order);
        }
    }
    // With an empty list this pass takes all the orders, in their own order.
    if (rule.unlistedLast) {
        for (const COrder& order : orders) {
            if (std::ranges::find(listed, issuerOf(order)) == listed.end())
                result.push_back(order);
        }
    }
    if (result.empty())
        return std::nullopt;
    return result;
}
