/*
 * Holds the tab types of both generations and finds them by number. The agent passes its
 * generation's table and the filter's number to FindTabType; the entry found decides the strip,
 * the pane class and the mode, and StockTabCaption adds its text to the underlying's name. A
 * number has meaning only within its table: 5 buys calls in the first and opens a switching pane
 * in the second.
 */
#include "views/warrant_stock/TabTypes.h"

#include "platform/base/Format.h"

#include <algorithm>

namespace warr_stock {

namespace {

// Has to equal the name under which the pane's ViewClass is registered, as kClass in
// WarrStockViewL.cpp does.
constexpr const char* kBuyPane = "CWarrStockViewL";
constexpr const char* kSellPane = "CWarrStockViewR";
constexpr const char* kCombinedPane = "CWarrStockViewL1";

// Types 5 to 8 are those of 1 to 4 under the liquidity rule.
constexpr TabType kFirst[] = {
    {1, "買認購", Strip::First, kBuyPane, PaneMode::Buy},
    {2, "買認售", Strip::First, kBuyPane, PaneMode::Buy},
    {3, "賣認購", Strip::Second, kSellPane, PaneMode::Sell},
    {4, "賣認售", Strip::Second, kSellPane, PaneMode::Sell},
    {5, "L-買認購", Strip::First, kBuyPane, PaneMode::Buy},
    {6, "L-買認售", Strip::First, kBuyPane, PaneMode::Buy},
    {7, "L-賣認購", Strip::Second, kSellPane, PaneMode::Sell},
    {8, "L-賣認售", Strip::Second, kSellPane, PaneMode::Sell},
};

// Types 7 to 12 are those of 1 to 6 under the liquidity rule; 5, 6, 11 and 12 sell one kind and buy the other.
constexpr TabType kSecond[] = {
    {1, "買認購", Strip::First, kCombinedPane, PaneMode::Buy},
    {2, "買認售", Strip::First, kCombinedPane, PaneMode::Buy},
    {3, "賣認購", Strip::First, kCombinedPane, PaneMode::Sell},
    {4, "賣認售", Strip::First, kCombinedPane, PaneMode::Sell},
    {5, "買認購賣認售", Strip::First, kCombinedPane, PaneMode::Switch},
    {6, "買認售賣認購", Strip::First, kCombinedPane, PaneMode::Switch},
    {7, "L-買認購", Strip::First, kCombinedPane, PaneMode::Buy},
    {8, "L-買認售", Strip::First, kCombinedPane, PaneMode::Buy},
    {9, "L-賣認購", Strip::First, kCombinedPane, PaneMode::Sell},
    {10, "L-賣認售", Strip::First, kCombinedPane, PaneMode::Sell},
    {11, "L-買認購賣認售", Strip::First, kCombinedPane, PaneMode::Switch},
    {12, "L-買認售賣認購", Strip::First, kCombinedPane, PaneMode::Switch},
};

} // namespace

const TabTypeTable kFirstGenerationTypes{kFirst, kBuyPane};
const TabTypeTable kSecondGenerationTypes{kSecond, kCombinedPane};

TabType FindTabType(const TabTypeTable& table, int type)
{
    const auto found = std::ranges::find(table.types, type, &TabType::type);
    if (found != table.types.end())
        return *found;
    // The unknown number is kept in the result, so the caller still sees what was asked for.
    return {type, "", Strip::First, table.defaultPaneClass, PaneMode::Buy};
}

CString StockTabCaption(const CString& underlying, const CString& underlyingName, const TabType& type)
{
    // Type 1 gives "全部 買認購" without an underlying and "台積電買認購" with that name.
    if (underlying.empty())
        return Format("全部 %s", type.text);
    return Format("%s%s", underlyingName, type.text);
}

} // namespace warr_stock
