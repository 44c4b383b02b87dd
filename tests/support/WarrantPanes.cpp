#include "tests/support/WarrantPanes.h"

#include "framework/host/FolderCriteria.h"
#include "framework/host/WarrExpertMessages.h"
#include "framework/host/WarrStockMessages.h"
#include "framework/host/WarrantMessages.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "resources/warrant_stock/Forms.h"
#include "simulator/SampleWarrants.h"
#include "tests/support/WarrantCaptions.h"
#include "tests/support/WarrantFilters.h"

#include <set>

namespace {

// The tab types of the warrant screens.
constexpr int kSellHeldCalls = 3;
constexpr int kSellHeldPuts = 4;
constexpr int kBuyCalls = 1;
constexpr int kSwitchTab = 5;

// An expert pane picks its rows a second after its filter comes; a buy row takes at most 500,000 NT$.
constexpr int kExpertChoiceWait = 1000;
constexpr int kExpertRowCap = 50;
constexpr int kExpertSellHeldCalls = 3;

// The folder's buy price type that buys at the price the criteria give.
constexpr int kOwnBuyPrice = 7;
constexpr double kFolderBuyPrice = 1.5;
constexpr int kFolderBuyLots = 2;

// The tests' own warrants: the letter and the underlying that each quote carries.
struct QuotedWarrant
{
    const char* id;
    const char* letter;
    const char* underlying;
};
constexpr QuotedWarrant kQuotedWarrants[] = {
    {"089001.TW", "C", "2330.TW"}, {"089002.TW", "P", "2330.TW"}, // a put, though its code says nothing of it
    {"089003.TW", "C", "--"},                                     // the listing's underlying
    {"089004.TW", "C", "2317.TW"},                                // another underlying's, though listed under 2330
    {"089005.TW", "P", " "},                                      // the listing's underlying
    {"089006.TW", "c", "2330.TW"},                                // neither a call nor a put
};
constexpr double kQuotedWarrantPrice = 1.0;

// The host's first tab, which the agent numbers from one.
constexpr int kHostsAgentTab = 1;

// The combined pane asks for the holdings a second after its buy reply, and allocates and prices its rows two seconds
// after that.
constexpr int kCombinedPaneWait = 4000;
// The switch tab buys for at most 50,000 NT$ (five units of ten thousand).
constexpr int kCombinedBuyCap = 5;

warr_stock::WarrFilterInfo SellFilter()
{
    warr_stock::WarrFilterInfo filter = WarrStockFilter(kSellHeldCalls);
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
    CWarrantArgv argv = AgentFilter(WarrantTabKind::SellCall);
    argv.priceLevels = 1;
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
    buy.nTotalCap = kCombinedBuyCap;
    SendMessage(test.View().GetSafeHwnd(), WM_WARR_STOCK1_OPEN_TAB, kWarrantHostTag,
                warr_stock::WarrFilterList{buy, sell});
    test.Settle();
    test.Advance(kCombinedPaneWait);
}

void OpenExpertBuyPane(ScreenTest& test)
{
    warr_expert::WarrFilterInfo filter = ExpertFilter(kBuyCalls);
    filter.nSingleCap = kExpertRowCap;
    // Orders go out issuer by issuer, of the issuers that the host lists: here every issuer of the sample warrants.
    std::set<int> issuers;
    for (const SampleWarrant& warrant : SampleWarrants())
        issuers.insert(warrant.issuer);
    Texts ids;
    for (const int issuer : issuers)
        ids.push_back(std::to_string(issuer));
    filter.strIssuers = Join(ids, ";");
    SendMessage(test.View().GetSafeHwnd(), WM_WARR_EXPERT_BUY_OPEN, kWarrantHostTag, filter);
    test.Settle();
    test.Advance(kExpertChoiceWait);
}

void OpenExpertSellPane(ScreenTest& test)
{
    BidForHeldWarrants(test);
    SendMessage(test.View().GetSafeHwnd(), WM_WARR_EXPERT_SELL_OPEN, kWarrantHostTag,
                ExpertFilter(kExpertSellHeldCalls));
    test.Settle();
    test.Advance(kExpertChoiceWait);
}

void OpenFolderPane(ScreenTest& test)
{
    const FolderCriteria criteria = {.buyPriceType = kOwnBuyPrice,
                                     .buyPrice = kFolderBuyPrice,
                                     .buyVolume = kFolderBuyLots,
                                     .symbol = kWarrantUnderlying};
    SendMessage(test.View().GetSafeHwnd(), WM_FOLDER_HOST_CRITERIA, kWarrantHostTag, criteria);
    test.Settle();
}

void HoldQuotedWarrants(ScreenTest& test)
{
    Texts rows;
    for (const QuotedWarrant& warrant : kQuotedWarrants) {
        const SymbolInfo info = {.id = warrant.id,
                                 .name = Format("台積測%s", SymbolCode(warrant.id)),
                                 .kind = SymbolKind::Warrant,
                                 .spotId = "2330.TW"};
        test.Broker().Feed().AddSymbol(info, kQuotedWarrantPrice, kQuotedWarrantPrice);
        Quote quote = test.Broker().Feed().GetQuote(warrant.id);
        quote.texts[QuoteField::WarrantKind] = warrant.letter;
        quote.texts[QuoteField::Underlying] = warrant.underlying;
        test.Broker().Feed().SetQuote(warrant.id, quote);
        rows.push_back(Format("STOCK='%s' BaseID='%s' AORDQTY0='5' ORI_PRICE0='0.90' NETPL='500'",
                              SymbolCode(warrant.id), kWarrantUnderlying));
    }
    test.Broker().SetReply("eWSellQuery", ReplyOfBlocks({{"Data1", rows}}));
    test.Settle();
}

std::vector<QuotedHoldingCase> QuotedHoldingCases()
{
    return {{kWarrantUnderlying, kSellHeldCalls, {"089001.TW", "089003.TW"}},
            {kWarrantUnderlying, kSellHeldPuts, {"089002.TW", "089005.TW"}},
            {"", kSellHeldCalls, {"089001.TW", "089003.TW", "089004.TW"}}};
}

Texts ListedQuotedWarrants(ScreenTest& test, const char* symbolColumn)
{
    Texts listed;
    for (const CString& cell : test.Grid().Column(symbolColumn)) {
        for (const QuotedWarrant& warrant : kQuotedWarrants) {
            if (cell.find(SymbolCode(warrant.id)) != CString::npos)
                listed.push_back(warrant.id);
        }
    }
    return listed;
}
