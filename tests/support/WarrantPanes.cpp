#include "tests/support/WarrantPanes.h"

#include "framework/host/FolderCriteria.h"
#include "framework/host/WarrStockMessages.h"
#include "framework/host/WarrantMessages.h"
#include "resources/warrant_stock/Forms.h"

namespace {

constexpr const char* kUnderlying = "2330";
constexpr const char* kUnderlyingName = "台積電";

// The tab types of the warrant screens.
constexpr int kSellHeldCalls = 3;
constexpr int kBuyCalls = 1;
constexpr int kSwitchTab = 5;

// The folder's buy price type that buys at the price the criteria give.
constexpr int kOwnBuyPrice = 7;
constexpr double kFolderBuyPrice = 1.5;
constexpr int kFolderBuyLots = 2;

// The host's first tab, which the agent numbers from one.
constexpr int kHostsAgentTab = 1;

// The combined pane asks for the holdings a second after its buy reply, and prices its rows two seconds after that.
constexpr int kCombinedPaneWait = 3000;

warr_stock::WarrFilterInfo SellFilter()
{
    warr_stock::WarrFilterInfo filter;
    filter.strAccount = Customer::kMainAccount;
    filter.strUnderlying = kUnderlying;
    filter.strUnderlyingName = kUnderlyingName;
    filter.nTabType = kSellHeldCalls;
    filter.nSellLevels = 1;
    return filter;
}

} // namespace

void BidForHeldWarrants(ScreenTest& test)
{
    const std::pair<const char*, double> bids[] = {{"070002.TW", 1.60}, {"070011.TW", 1.55}};
    for (const auto& [id, bid] : bids) {
        Quote quote;
        quote.numbers[QuoteField::LastPrice] = bid;
        quote.numbers[QuoteField::BidPrice] = bid;
        quote.numbers[QuoteField::BidVolume] = 100;
        quote.numbers[QuoteField::AskPrice] = bid + 0.05;
        quote.numbers[QuoteField::AskVolume] = 10;
        test.Broker().Feed().SetQuote(id, quote);
    }
    test.Settle();
}

void OpenAgentSellPane(ScreenTest& test)
{
    SendMessage(test.View().GetSafeHwnd(), WM_WARRANT_CLOSE_TAB, kHostsAgentTab);
    test.Settle();
    BidForHeldWarrants(test);
    const CWarrantArgv argv = {.account = Customer::kMainAccount,
                               .underlying = kUnderlying,
                               .underlyingName = kUnderlyingName,
                               .tabKind = kSellHeldCalls,
                               .priceLevels = 1};
    SendMessage(test.View().GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, argv);
    test.Settle();
    test.Advance(kWarrantFilterWait);
}

void OpenWarrStockSellPane(ScreenTest& test)
{
    test.Click(IDC_CLOSE_OWN_TAB);
    BidForHeldWarrants(test);
    SendMessage(test.View().GetSafeHwnd(), WM_WARR_STOCK_OPEN_TAB, kWarrantHostTag, SellFilter());
    test.Settle();
    test.Advance(kWarrantStockAllocateWait);
}

void OpenCombinedPane(ScreenTest& test)
{
    test.Click(IDC_CLOSE_OWN_TAB);
    BidForHeldWarrants(test);
    warr_stock::WarrFilterInfo2 buy;
    static_cast<warr_stock::WarrFilterInfo&>(buy) = SellFilter();
    buy.nTabType2 = kSwitchTab;
    buy.nTabType = kBuyCalls;
    buy.nBuyLevels = 1;
    warr_stock::WarrFilterInfo2 sell = buy;
    sell.nTabType = kSellHeldCalls;
    SendMessage(test.View().GetSafeHwnd(), WM_WARR_STOCK1_OPEN_TAB, kWarrantHostTag,
                warr_stock::WarrFilterList{buy, sell});
    test.Settle();
    test.Advance(kCombinedPaneWait);
}

void OpenFolderPane(ScreenTest& test)
{
    const FolderCriteria criteria = {
        .buyPriceType = kOwnBuyPrice, .buyPrice = kFolderBuyPrice, .buyVolume = kFolderBuyLots, .symbol = kUnderlying};
    SendMessage(test.View().GetSafeHwnd(), WM_FOLDER_HOST_CRITERIA, kWarrantHostTag, criteria);
    test.Settle();
}
