/*
 * Turns one choice of tab into the filter records that a screen takes, and sends them with the
 * message that fits the screen's class name. MakeStockFilters fills a record with both
 * generations' tab numbers, then splits a switch kind into a buy and a sell record.
 * SendStockFilter gives the second generation the whole list and the first only the front record,
 * so the buy side has to come first.
 */
#include "host/core/StockFilterTabs.h"

#include <algorithm>

namespace {

// This name is the start of the next one, so only a comparison of whole names tells the two apart.
constexpr const char* kFirstGeneration = "CViewVorlWarrStockAgent";
constexpr const char* kSecondGeneration = "CViewVorlWarrStockAgent1";
// The second generation numbers the "L-" kinds after its six plain ones, the first after its four.
constexpr int kFirstPlainKinds = 4;
constexpr int kSecondPlainKinds = 6;
// The query scope that lists the underlying stock.
constexpr int kScopeWithStock = 8;

// The kinds that a switch tab buys and sells, in the first generation's numbering of the pane's own sides.
struct SwitchKind
{
    int kind;
    int buys;
    int sells;
};
constexpr SwitchKind kSwitchKinds[] = {{5, 1, 4}, {6, 2, 3}};

warr_stock::WarrFilterInfo2 MakeStockFilter(const StockFilterChoice& choice)
{
    warr_stock::WarrFilterInfo2 filter;
    filter.nQueryScope = choice.withStock ? kScopeWithStock : 0;
    filter.nSellLevels = choice.levels;
    filter.nBuyLevels = choice.levels;
    filter.nSellStockLevels = choice.levels;
    filter.nStockLevels = choice.levels;
    filter.nTotalCap = choice.totalCap;
    filter.nOrderCap = choice.orderCap;
    filter.nStockOrderCap = choice.orderCap;
    // Both numberings are filled in whatever the screen. Kind 3 with liquidity is 3 + 4 = 7 here
    // and 3 + 6 = 9 in nTabType2.
    filter.nTabType = choice.kind + (choice.liquidity ? kFirstPlainKinds : 0);
    filter.nTabType2 = choice.kind + (choice.liquidity ? kSecondPlainKinds : 0);
    filter.strUnderlying = choice.underlying;
    filter.strUnderlyingName = choice.underlyingName;
    filter.strAccount = choice.account;
    filter.strParam1 = choice.issuers;
    return filter;
}

} // namespace

warr_stock::WarrFilterList MakeStockFilters(const StockFilterChoice& choice)
{
    warr_stock::WarrFilterInfo2 filter = MakeStockFilter(choice);
    const auto* switchKind = std::ranges::find(kSwitchKinds, choice.kind, &SwitchKind::kind);
    if (switchKind == std::end(kSwitchKinds))
        return {filter};
    const int liquidity = choice.liquidity ? kFirstPlainKinds : 0;
    warr_stock::WarrFilterInfo2 sell = filter;
    // In nTabType a 5 already means kind 1 with liquidity, so each record takes the number of its
    // own side. Kind 6 with liquidity gives 2 + 4 = 6 and 3 + 4 = 7, while nTabType2 stays 12 in
    // both.
    filter.nTabType = switchKind->buys + liquidity;
    sell.nTabType = switchKind->sells + liquidity;
    return {filter, sell};
}

bool TakesStockFilters(const CString& className)
{
    return className == kFirstGeneration || className == kSecondGeneration;
}

bool TakesSwitchFilters(const CString& className)
{
    return className == kSecondGeneration;
}

bool SendStockFilter(HWND view, const CString& className, const warr_stock::WarrFilterList& filters)
{
    if (filters.empty())
        return false;
    if (className == kFirstGeneration) {
        SendMessage(view, WM_WARR_STOCK_OPEN_TAB, kWarrantHostTag,
                    static_cast<const warr_stock::WarrFilterInfo&>(filters.front()));
        return true;
    }
    if (className == kSecondGeneration) {
        SendMessage(view, WM_WARR_STOCK1_OPEN_TAB, kWarrantHostTag, filters);
        return true;
    }
    return false;
}
