#include "views/warrant_stock/StockOrders.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/SymbolInfo.h"
#include "views/warrant_common/OrderSplit.h"

#include <algorithm>

namespace warr_stock {

namespace {

constexpr char kIssuerOrderMode = 'S';

} // namespace

std::vector<COrder> SplitAndGroup(const std::vector<COrder>& orders)
{
    std::vector<int> codes;
    std::vector<std::vector<COrder>> groups;
    for (const COrder& order : orders) {
        const int code = ToInt(SymbolCode(order.symbol));
        auto found = std::ranges::find(codes, code);
        if (found == codes.end()) {
            codes.push_back(code);
            groups.emplace_back();
            found = codes.end() - 1;
        }
        std::vector<COrder>& group = groups[static_cast<size_t>(found - codes.begin())];
        for (COrder& piece : SplitOrder(order))
            group.push_back(std::move(piece));
    }
    std::vector<COrder> result;
    for (std::vector<COrder>& group : groups)
        std::ranges::move(group, std::back_inserter(result));
    return result;
}

std::optional<std::vector<COrder>> OrderByIssuers(const std::vector<COrder>& orders, const CString& mode,
                                                  const CString& issuers, const IssuerOf& issuerOf, IssuerModeRule rule)
{
    const bool issuerMode =
        rule.exactMode ? mode == CString(1, kIssuerOrderMode) : !mode.empty() && mode.front() == kIssuerOrderMode;
    if (!issuerMode)
        return orders;
    std::vector<int> listed;
    for (const CString& part : Split(issuers, ';')) {
        const int issuer = ToInt(Trim(part));
        if (Trim(part).empty() || issuer == 0)
            break;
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

} // namespace warr_stock
