#include "host/core/StockFilterTabs.h"

namespace {

constexpr const char* kFirstGeneration = "CViewVorlWarrStockAgent";
constexpr const char* kSecondGeneration = "CViewVorlWarrStockAgent1";
// The second generation numbers the "L-" kinds after its six plain ones, the first after its four.
constexpr int kFirstPlainKinds = 4;
constexpr int kSecondPlainKinds = 6;
// The query scope that lists the underlying stock.
constexpr int kScopeWithStock = 8;

} // namespace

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
    filter.nTabType = choice.kind + (choice.liquidity ? kFirstPlainKinds : 0);
    filter.nTabType2 = choice.kind + (choice.liquidity ? kSecondPlainKinds : 0);
    filter.strUnderlying = choice.underlying;
    filter.strUnderlyingName = choice.underlyingName;
    filter.strAccount = choice.account;
    filter.strParam1 = choice.issuers;
    return filter;
}

bool TakesStockFilters(const CString& className)
{
    return className == kFirstGeneration || className == kSecondGeneration;
}

bool SendStockFilter(HWND view, const CString& className, const warr_stock::WarrFilterInfo2& filter)
{
    if (className == kFirstGeneration) {
        SendMessage(view, WM_WARR_STOCK_OPEN_TAB, kWarrantHostTag,
                    static_cast<const warr_stock::WarrFilterInfo&>(filter));
        return true;
    }
    if (className == kSecondGeneration) {
        SendMessage(view, WM_WARR_STOCK1_OPEN_TAB, kWarrantHostTag, warr_stock::WarrFilterList{filter});
        return true;
    }
    return false;
}
