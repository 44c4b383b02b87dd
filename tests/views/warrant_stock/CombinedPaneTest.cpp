// The second generation's screen, whose one pane buys, sells, or sells one kind and buys the other.
#include "framework/host/CacheItem.h"
#include "framework/host/WarrStockMessages.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Strings.h"
#include "resources/dialogs/Forms.h"
#include "resources/warrant_stock/Forms.h"
#include "simulator/SampleWarrants.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WarrantBooks.h"
#include "tests/support/WarrantCaptions.h"
#include "tests/support/WarrantFilters.h"
#include "tests/support/WarrantPanes.h"

namespace {

using namespace warr_stock;

constexpr int kSecondQueryWait = 1000;
constexpr int kFirstPricingWait = 2000;

using namespace warrant_captions;

// The n-th sample warrant of 2330 that is a call, or a put.
CString SampleOf(bool call, size_t n)
{
    for (const SampleWarrant& warrant : SampleWarrants()) {
        if (warrant.call == call && warrant.info.spotId == "2330.TW" && n-- == 0)
            return warrant.info.id;
    }
    return {};
}

class CombinedPaneTest : public ScreenTest
{
protected:
    // The host's own tab goes, so that the buttons of the test's pane are the only ones of their ids.
    CombinedPaneTest()
    {
        Open("CViewVorlWarrStockAgent1");
        Click(IDC_CLOSE_OWN_TAB);
        Broker().ClearReceived();
    }

    // A tab of the type, in the second generation's numbering, that buys or sells by the first generation's type.
    static WarrFilterInfo2 Filter(int type2, int type)
    {
        WarrFilterInfo2 filter;
        static_cast<WarrFilterInfo&>(filter) = WarrStockFilter(type);
        filter.nTabType2 = type2;
        filter.nBuyLevels = 1;
        filter.nSellLevels = 1;
        return filter;
    }

    // Buys calls and sells the puts held.
    static WarrFilterList SwitchFilters()
    {
        WarrFilterInfo2 buy = Filter(5, 1);
        buy.nTotalCap = 5;
        return {buy, Filter(5, 4)};
    }

    void OpenTab(const WarrFilterList& filters, bool settle = true)
    {
        SendMessage(View().GetSafeHwnd(), WM_WARR_STOCK1_OPEN_TAB, kWarrantHostTag, filters);
        if (settle)
            Settle();
    }

    void SetBook(const CString& id, const std::vector<BookLevel>& bids, const std::vector<BookLevel>& asks)
    {
        SetWarrantBook(*this, id, bids, asks);
    }

    // Two calls of issuer 1900, and beside them in the reply's second block the underlying as the account holds it,
    // with the fields of a holding.
    void SetWarrants()
    {
        calls = {SampleOf(true, 0), SampleOf(true, 1)};
        Texts rows;
        for (const CString& id : calls)
            rows.push_back(
                Format("ID='%s' BaseID='2330' ValidLeverRatio='5.00' BrokerID='1900' BARatio='1.0'", SymbolCode(id)));
        Broker().SetReply("eWBuyQuery", ReplyOfBlocks({{"Data1", rows},
                                                       {"Data2",
                                                        {"STOCK='2330' BaseID='2330' AORDQTY0='2' ORI_PRICE0='600' "
                                                         "NETPL='1000'"}}}));
        SetBook(calls[0], {{0.99, 50}}, {{1.00, 30}});
        SetBook(calls[1], {{0.98, 50}}, {{1.00, 30}});
    }

    // Five lots of a put and of a call, bought at 1.00; the lots by account when `lotsOf` is given.
    void HoldWarrants(const std::function<int(const CString& account)>& lotsOf = {})
    {
        put = SampleOf(false, 0);
        call = SampleOf(true, 5);
        const auto reply = [this, lotsOf](const ITSRequest& request) {
            const CString account = request.GetAccounts().empty() ? CString() : request.GetAccounts()[0].accountId;
            const int lots = lotsOf ? lotsOf(account) : 5;
            Texts rows;
            for (const CString& id : {put, call})
                rows.push_back(
                    Format("STOCK='%s' BaseID='2330' AORDQTY0='%d' ORI_PRICE0='1.00' NETPL='0'", SymbolCode(id), lots));
            return TSReply{ReplyOfBlocks({{"Data1", rows}})};
        };
        Broker().SetHandler("eWSellQuery", reply);
        SetBook(put, {{1.20, 10}}, {{1.21, 10}});
        SetBook(call, {{1.30, 10}}, {{1.31, 10}});
    }

    int RowOf(const CString& id) { return WarrantRowOf(*this, id); }

    struct Sent
    {
        CString symbol;
        KXP_BSType side;
        std::int64_t volume;
        double price;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> SentOrders()
    {
        std::vector<Sent> sent;
        for (const KXP_ORDER_TICKET& ticket : Tickets())
            sent.push_back({ticket.symbol, ticket.side, ticket.volume, ticket.price});
        return sent;
    }

    std::vector<CString> calls;
    CString put;
    CString call;
};

TEST_F(CombinedPaneTest, ASwitchTabListsItsBuyRowsAndASecondLaterItsHoldingsAndSendsBothSides)
{
    SetWarrants();
    HoldWarrants();
    OpenTab(SwitchFilters());
    // The buy reply holds the fields of holdings in its second block: it is still read as the buy reply.
    EXPECT_THAT(RequestedServices(), ElementsAre("eWBuyQuery"));
    EXPECT_EQ(LastParams().GetTextAt(0), "2330.TW");
    EXPECT_EQ(LastParams().GetTextAt(10), "C");
    EXPECT_EQ(Grid().RowCount(), 0);

    Advance(kSecondQueryWait);
    EXPECT_THAT(RequestedServices(), ElementsAre("eWBuyQuery", "eWSellQuery"));
    EXPECT_EQ(LastParams(), (ITSParam{"2330.TW", ITSParam::Unset{}, ITSParam::Unset{}, "P", "0"}));
    // The buy rows first, then the held puts; no row of the underlying, nor of the held call.
    EXPECT_THAT(Grid().Column(kSide), ElementsAre("現買", "現買", "現賣"));
    EXPECT_EQ(RowOf(put), 2);

    Advance(kFirstPricingWait);
    EXPECT_EQ(Grid().Cell(RowOf(put), kPrice), "1.20");
    EXPECT_EQ(Grid().Cell(RowOf(put), kOrderVolume), "5");
    EXPECT_EQ(Grid().Cell(RowOf(put), kLeft), "0");
    EXPECT_TRUE(Grid().IsChecked(RowOf(put), kSelect));
    // A buy row is allocated by its first quote, which the feed answers its subscription with: 30 lots at 1.00 each,
    // and the second would bring the total to 6.
    EXPECT_EQ(Grid().Cell(RowOf(calls[0]), kOrderVolume), "30");
    EXPECT_TRUE(Grid().IsChecked(RowOf(calls[0]), kSelect));
    EXPECT_EQ(Grid().Cell(RowOf(calls[1]), kOrderVolume), "0");
    EXPECT_FALSE(Grid().IsChecked(RowOf(calls[1]), kSelect));
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("預估買進價金", "3.00", "預估賣出價金", "0.60")));
    // A symbol group takes the ticked buy rows alone.
    OnDialog([&] {
        Type(IDC_GROUP_NAME, "換券");
        Click(IDC_OK);
    });
    Click(IDC_ADD_TO_GROUP);
    ASSERT_FALSE(StockMgr()->GetSymbolLists().empty());
    EXPECT_EQ(StockMgr()->GetSymbolLists().back().name, "換券");
    EXPECT_THAT(StockMgr()->GetSymbolLists().back().symbols, ElementsAre(calls[0]));

    AcceptDialog();
    Click(IDC_SEND_ROWS);
    EXPECT_THAT(SentOrders(),
                ElementsAre(Sent{calls[0], KXP_BSType::Buy, 30000, 1.00}, Sent{put, KXP_BSType::Sell, 5000, 1.20}));
    // The host's stock trade tab goes on with the first of them.
    Settle();
    const Handover& handed = LastHandover(HandoverKind::NewOrder);
    EXPECT_EQ(handed.tab, TradeTab::Stock);
    ASSERT_EQ(handed.orders.size(), 1U);
    EXPECT_EQ(handed.orders[0].symbol, calls[0]);
}

// On a still market, where no quote moves after the rows come, a switch tab buys what the first generation's buy tab
// buys with the same filter, also while that tab is open and wants the same warrants already, and again after a
// recalculation: each row is priced from the quote that the feed answers its subscription with.
TEST_F(CombinedPaneTest, OnAStillMarketASwitchTabBuysWhatTheFirstGenerationsTabBuys)
{
    SetWarrants();
    HoldWarrants();
    const WarrFilterList filters = SwitchFilters();
    CViewBase& second = View();
    Open("CViewVorlWarrStockAgent");
    WarrFilterInfo first = filters[0];
    first.nTabType = 1;
    SendMessage(View().GetSafeHwnd(), WM_WARR_STOCK_OPEN_TAB, kWarrantHostTag, first);
    Advance(kFirstPricingWait);
    const auto lotsOf = [this](const char* column) {
        Texts lots;
        for (const CString& id : calls)
            lots.push_back(Grid().Cell(RowOf(id), column));
        return lots;
    };
    // 30 lots at 1.00 come to 3.00; the second would bring the total to 6, over the cap of 5.
    const Texts bought = lotsOf(kLots);
    ASSERT_THAT(bought, ElementsAre("30", "0"));

    Activate(second);
    OpenTab(filters);
    Advance(kSecondQueryWait + kFirstPricingWait);
    const auto estimates = ElementsAre(ElementsAre("預估買進價金", "3.00", "預估賣出價金", "0.60"));
    EXPECT_EQ(lotsOf(kOrderVolume), bought);
    EXPECT_TRUE(Grid().IsChecked(RowOf(calls[0]), kSelect));
    EXPECT_THAT(List(IDC_SUMMARY), estimates);
    Click(IDC_RECALC);
    Advance(kSecondQueryWait + kFirstPricingWait);
    EXPECT_EQ(lotsOf(kOrderVolume), bought);
    EXPECT_THAT(List(IDC_SUMMARY), estimates);
}

// Each answer is cached in turn, so a switch tab leaves its sell answer there.
TEST_F(CombinedPaneTest, ASwitchTabLeavesItsLastAnswerInTheCache)
{
    SetWarrants();
    HoldWarrants();
    OpenTab(SwitchFilters());
    std::vector<CQvtCacheItem*> items = Host().FindCacheItems("CWarrStockViewL1");
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_THAT(items[0]->text, HasSubstr(SymbolCode(calls[0])));
    Advance(kSecondQueryWait);
    items = Host().FindCacheItems("CWarrStockViewL1");
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_EQ(items[0]->account, Customer::kMainAccount);
    EXPECT_THAT(items[0]->text, HasSubstr(SymbolCode(put)));
    EXPECT_THAT(items[0]->text, Not(HasSubstr(SymbolCode(calls[0]))));
}

TEST_F(CombinedPaneTest, ANewFilterForgetsTheQueriesOfTheLastAndItsKeptReply)
{
    SetWarrants();
    HoldWarrants();
    // The first filter's buy query waits; the second, whose sell side is the calls, comes before its answer.
    Broker().SetSilent("eWBuyQuery");
    OpenTab(SwitchFilters());
    WarrFilterList second = SwitchFilters();
    second[1].nTabType = 3;
    SetWarrants();
    OpenTab(second);
    Broker().ReleaseHeldRequests();
    Settle();
    Advance(kSecondQueryWait);
    EXPECT_THAT(RequestedServices(), ElementsAre("eWBuyQuery", "eWBuyQuery", "eWSellQuery"));
    EXPECT_EQ(LastParams().GetTextAt(3), "C");
    EXPECT_THAT(Grid().Column(kSide), ElementsAre("現買", "現買", "現賣"));
    EXPECT_EQ(RowOf(call), 2);

    // A new filter while the last one's buy reply waits for its sell query: that reply and that query are dropped.
    Broker().ClearReceived();
    OpenTab(SwitchFilters());
    Broker().SetSilent("eWBuyQuery");
    OpenTab(SwitchFilters());
    Advance(kSecondQueryWait);
    EXPECT_THAT(RequestedServices(), ElementsAre("eWBuyQuery", "eWBuyQuery"));
    Broker().SetReply(
        "eWBuyQuery",
        ReplyOfBlocks({{"Data1", {Format("ID='%s' BaseID='2330' BrokerID='1900'", SymbolCode(calls[1]))}}}));
    Broker().ReleaseHeldRequests();
    Settle();
    Advance(kSecondQueryWait);
    EXPECT_THAT(RequestedServices(), ElementsAre("eWBuyQuery", "eWBuyQuery", "eWSellQuery"));
    EXPECT_THAT(Grid().Column(kSide), ElementsAre("現買", "現賣"));
    EXPECT_EQ(RowOf(calls[1]), 0);
}

TEST_F(CombinedPaneTest, RecomputingASwitchTabAsksForBothSidesAgainUnderTheSellFilterItKept)
{
    SetWarrants();
    HoldWarrants();
    OpenTab(SwitchFilters());
    Advance(kSecondQueryWait);
    Broker().ClearReceived();
    Click(IDC_RECALC);
    Advance(kSecondQueryWait);
    EXPECT_THAT(RequestedServices(), ElementsAre("eWBuyQuery", "eWSellQuery"));
    EXPECT_EQ(LastParams(), (ITSParam{"2330.TW", ITSParam::Unset{}, ITSParam::Unset{}, "P", "0"}));
    EXPECT_THAT(Grid().Column(kSide), ElementsAre("現買", "現買", "現賣"));
}

TEST_F(CombinedPaneTest, AHoldingIsACallOrAPutOfTheUnderlyingThatItsQuoteNames)
{
    HoldQuotedWarrants(*this);
    for (const QuotedHoldingCase& c : QuotedHoldingCases()) {
        SCOPED_TRACE(testing::Message() << c.underlying << " " << c.type);
        WarrFilterInfo2 filter = Filter(4, c.type);
        filter.strUnderlying = c.underlying;
        OpenTab({filter});
        Advance(kFirstPricingWait);
        EXPECT_THAT(ListedQuotedWarrants(*this, kSymbol), testing::UnorderedElementsAreArray(c.listed));
        EXPECT_THAT(Grid().Column(kSide), testing::Each(testing::Eq("現賣")));
        Click(IDC_CLOSE_OWN_TAB);
    }
}

TEST_F(CombinedPaneTest, AnotherAccountsHoldingsAreAskedForAnewWhileBuyRowsTakeTheNewAccount)
{
    HoldWarrants([](const CString& account) { return account == Customer::kMainAccount ? 5 : 9; });
    OpenTab({Filter(4, 4)});
    Advance(kFirstPricingWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Grid().Cell(0, "庫存"), "5");

    // The user's choice empties the grid and asks again.
    const auto lotsOf = [](const CString& account) { return account == Customer::kMainAccount ? 5 : 9; };
    Broker().SetSilent("eWSellQuery");
    SelectAccount(Customer::kSavingsAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kSavingsAccount));
    HoldWarrants(lotsOf);
    Broker().ReleaseHeldRequests();
    Settle();
    Advance(kFirstPricingWait);
    EXPECT_EQ(Grid().Cell(0, "庫存"), "9");
    // The host picks one account and then the other while the answers wait: the first one's comes too late.
    Broker().SetSilent("eWSellQuery");
    View().SetQueryData(Customer::kMainAccount, true);
    Settle();
    View().SetQueryData(Customer::kSavingsAccount, true);
    Settle();
    HoldWarrants(lotsOf);
    Broker().ReleaseHeldRequests();
    Settle();
    Advance(kFirstPricingWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Grid().Cell(0, "庫存"), "9");
    AcceptDialog();
    Click(IDC_SEND_ROWS);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].account.accountId, Customer::kSavingsAccount);
    EXPECT_EQ(Tickets()[0].volume, 9000);

    // A buy tab keeps its rows, which order for the account chosen.
    Click(IDC_CLOSE_OWN_TAB);
    SetWarrants();
    OpenTab({Filter(1, 1)});
    Advance(kFirstPricingWait);
    Broker().ClearReceived();
    SelectAccount(Customer::kSavingsAccount);
    EXPECT_THAT(RequestedServices(), IsEmpty());
    AcceptDialog();
    Click(IDC_SEND_ROWS);
    ASSERT_FALSE(Tickets().empty());
    EXPECT_EQ(Tickets()[0].account.accountId, Customer::kSavingsAccount);
}

TEST_F(CombinedPaneTest, SellingAtALossOfTenPerCentAsksUnderTheLiquidityRuleFromTypeNine)
{
    const struct
    {
        int type2;
        int type;
        bool asks;
    } cases[] = {{9, 7, true}, {3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type2);
        Broker().ClearReceived();
        HoldWarrants();
        // 0.90 against a cost of 1.00 shows -10.00 %; asks 0.91 to 0.93 of 100 lots are a run that supports it.
        SetBook(call, {{0.90, 10}}, {{0.91, 100}, {0.92, 100}, {0.93, 100}});
        OpenTab({Filter(c.type2, c.type)});
        Advance(kFirstPricingWait);
        ASSERT_EQ(Grid().RowCount(), 1);
        EXPECT_EQ(Grid().Cell(0, "損益率"), "-10.00%");
        if (c.asks)
            AnswerMessage(DialogResult::Cancel);
        else
            AcceptDialog();
        Click(IDC_SEND_ROWS);
        // The question, when it is asked and declined; else what the server took.
        const Texts said = TakeMessages();
        ASSERT_EQ(said.size(), 1U);
        EXPECT_EQ(said[0].find("成功：書號") != CString::npos, !c.asks);
        EXPECT_EQ(Tickets().empty(), c.asks);
        Click(IDC_CLOSE_OWN_TAB);
    }
}

TEST_F(CombinedPaneTest, ATabThatClosesAfterASendClosesOnceAndEnterHoldsTheNextClose)
{
    HoldWarrants();
    WarrFilterInfo2 filter = Filter(4, 4);
    filter.chAfterSend = 'C';
    OpenTab({filter});
    Advance(kFirstPricingWait);
    // A send by Enter keeps the tab; the next send closes it.
    AcceptDialog();
    PressKey(IDC_SEND_ROWS, Qt::Key_Return);
    EXPECT_EQ(Tickets().size(), 1U);
    ASSERT_TRUE(IsShown(IDC_CLOSE_OWN_TAB));
    AcceptDialog();
    Click(IDC_SEND_ROWS);
    EXPECT_EQ(Tickets().size(), 2U);
    EXPECT_FALSE(IsShown(IDC_CLOSE_OWN_TAB));
}

// An immediate-or-cancel tab lists nothing of a damaged list of holdings, so that no send takes a row of it; a switch
// tab lists neither side when its second answer is damaged. Each says so.
TEST_F(CombinedPaneTest, NoRowOfADamagedHoldingIsListedForAnyTabToSend)
{
    SetWarrants();
    HoldWarrants();
    WarrFilterInfo2 immediate = Filter(4, 4);
    immediate.nIocMode = 1;
    const auto holdingOf = [&](const CString& lots) {
        return ReplyOfBlocks(
            {{"Data1", {Format("STOCK='%s' BaseID='2330' AORDQTY0='%s' ORI_PRICE0='1.00'", SymbolCode(put), lots)}}});
    };
    // A damaged figure, or a sound holding in a shape that no row has.
    for (const CString& reply : DamagedReplies(holdingOf, "5")) {
        SCOPED_TRACE(reply);
        Broker().SetReply("eWSellQuery", reply);
        OpenTab({immediate});
        Advance(kFirstPricingWait);
        EXPECT_EQ(Grid().RowCount(), 0);
        OpenTab(SwitchFilters());
        Advance(kSecondQueryWait + kFirstPricingWait);
        EXPECT_EQ(Grid().RowCount(), 0);
        EXPECT_THAT(TakeMessages(),
                    ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY), LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
        Click(IDC_SEND_ROWS);
        EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_NOTHING_CHECKED)));
        EXPECT_THAT(Tickets(), IsEmpty());
    }
    Broker().ClearReply("eWSellQuery");
    HoldWarrants();
    OpenTab({immediate});
    Advance(kFirstPricingWait);
    AcceptDialog();
    Click(IDC_SEND_ROWS);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].volume, 5000);
    EXPECT_EQ(Tickets()[0].condition, OrderCondition::Ioc);
}

// A holding that the reply gives no figure for (empty, dashes, or no field at all) has no lots to sell: its row shows
// no price, lots, lots left, holding or profit, no rule ticks it, and ticked by hand it sends nothing. The other
// holding sells as it did, and a sell side whose warrants give no holding at all has no estimate. A written 0 is a
// holding of none.
TEST_F(CombinedPaneTest, AHoldingWithoutAFigureIsPricedSizedAndSentByNoRule)
{
    const CString bare = SampleOf(false, 0);
    const CString held = SampleOf(false, 1);
    SetBook(bare, {{1.10, 10}}, {{1.11, 10}});
    SetBook(held, {{1.20, 10}}, {{1.21, 10}});
    const auto hold = [this](const Texts& rows) { Broker().SetReply("eWSellQuery", ReplyOfBlocks({{"Data1", rows}})); };
    const auto holding = [](const CString& id, const CString& lots) {
        return Format("STOCK='%s' BaseID='2330' %s ORI_PRICE0='1.00'", SymbolCode(id), lots);
    };
    const struct
    {
        const char* name;
        CString lots;
        const char* shownLots; // the order's lots, the lots left and the holding
        const char* price;
        const char* profit;
        const char* estimate; // of the bare holding alone
    } cases[] = {
        {"empty", "AORDQTY0=''", "", "", "-", ""},
        {"dashes", "AORDQTY0='--'", "", "", "-", ""},
        {"missing", "", "", "", "-", ""},
        {"a written 0", "AORDQTY0='0'", "0", "1.10", "0", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Broker().ClearReceived();
        hold({holding(bare, c.lots), holding(held, "AORDQTY0='5'")});
        OpenTab({Filter(4, 4)});
        Advance(kFirstPricingWait);
        const int row = RowOf(bare);
        ASSERT_GE(row, 0);
        EXPECT_EQ(Grid().Cell(row, kPrice), c.price);
        EXPECT_EQ(Grid().Cell(row, kOrderVolume), c.shownLots);
        EXPECT_EQ(Grid().Cell(row, kLeft), c.shownLots);
        EXPECT_EQ(Grid().Cell(row, "庫存"), c.shownLots);
        EXPECT_EQ(Grid().Cell(row, kProfit), c.profit);
        EXPECT_FALSE(Grid().IsChecked(row, kSelect));
        EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("預估買進價金", "0.00", "預估賣出價金", "0.60")));

        // Ticked by hand, it is named and stays behind, and nothing goes while the trader declines the rest; left
        // out, the other holding sells as it did.
        Grid().ClickCell(row, kSelect);
        EXPECT_TRUE(Grid().IsChecked(row, kSelect));
        AnswerMessage(DialogResult::Cancel);
        Click(IDC_SEND_ROWS);
        EXPECT_THAT(TakeMessages(),
                    ElementsAre(testing::AllOf(HasSubstr("下列 1 筆委託無法送出"),
                                               HasSubstr(Format("(%s)：委託數量必須大於0", SymbolCode(bare))),
                                               HasSubstr("其餘 1 筆委託將送出"))));
        EXPECT_THAT(SentOrders(), IsEmpty());
        Grid().ClickCell(row, kSelect);
        AcceptDialog();
        Click(IDC_SEND_ROWS);
        EXPECT_THAT(SentOrders(), ElementsAre(Sent{held, KXP_BSType::Sell, 5000, 1.20}));
        TakeMessages();

        hold({holding(bare, c.lots)});
        OpenTab({Filter(4, 4)});
        Advance(kFirstPricingWait);
        EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("預估買進價金", "0.00", "預估賣出價金", c.estimate)));
    }
}

// A warrant to buy whose leverage the reply gives no figure for has no value of its amount: its cell is empty, while
// its lots, amount and order are the allocation's as before. A written 0 is a leverage of 0.
TEST_F(CombinedPaneTest, ABuyRowWithoutALeverageHasNoValueOfItsAmount)
{
    constexpr const char* kValue = "當值(萬)";
    SetWarrants();
    SetBook(calls[1], {{0.98, 50}}, {{1.00, 20}});
    const struct
    {
        const char* name;
        CString leverage;
        const char* value;
    } cases[] = {
        {"empty", "ValidLeverRatio=''", ""},
        {"dashes", "ValidLeverRatio='--'", ""},
        {"missing", "", ""},
        {"a written 0", "ValidLeverRatio='0'", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Broker().SetReply(
            "eWBuyQuery",
            ReplyOfBlocks(
                {{"Data1",
                  {Format("ID='%s' BaseID='2330' %s BrokerID='1900' BARatio='1.0'", SymbolCode(calls[0]), c.leverage),
                   Format("ID='%s' BaseID='2330' ValidLeverRatio='5.00' BrokerID='1900' BARatio='1.0'",
                          SymbolCode(calls[1]))}}}));
        OpenTab({Filter(1, 1)});
        EXPECT_EQ(Grid().Cell(RowOf(calls[0]), kOrderVolume), "30");
        EXPECT_EQ(Grid().Cell(RowOf(calls[0]), kAmount), "3.00");
        EXPECT_EQ(Grid().Cell(RowOf(calls[0]), kValue), c.value);
        EXPECT_EQ(Grid().Cell(RowOf(calls[1]), kValue), "10.00");
        EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("預估買進價金", "5.00", "預估賣出價金", "0.00")));
    }
}

TEST_F(CombinedPaneTest, ASellRowTakesNoMoreLotsThanAreHeld)
{
    HoldWarrants();
    OpenTab({Filter(4, 4)});
    Advance(kFirstPricingWait);
    Click(IDC_EDIT_BY_HAND);
    Grid().EditCell(0, kOrderVolume, "12");
    EXPECT_THAT(TakeMessages(), ElementsAre("超出可用庫存，請重新輸入委託量!!"));
    EXPECT_EQ(Grid().Cell(0, kOrderVolume), "5");
    EXPECT_EQ(Grid().Cell(0, kLeft), "0");
    Grid().EditCell(0, kOrderVolume, "2");
    EXPECT_EQ(Grid().Cell(0, kLeft), "3");
    AcceptDialog();
    Click(IDC_SEND_ROWS);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].volume, 2000);
}

} // namespace

// The underlying's quote moves every warrant row's underlying price; a warrant's later quote moves its book alone and
// keeps its allocation and the estimates.
TEST_F(CombinedPaneTest, TheUnderlyingsQuoteMovesEveryRowAndALaterQuoteOnlyItsRowsBook)
{
    constexpr const char* kUnderlyingPrice = "標的價";
    const CString underlying = "2330.TW";
    // The underlying's quote first: its warrants trade at their worth as it moves, which the books then replace.
    SetBook(underlying, {{600, 10}}, {{601, 10}});
    SetWarrants();
    SetBook(calls[1], {{0.98, 50}}, {{1.00, 20}});
    OpenTab({Filter(1, 1)});
    const auto estimates = ElementsAre(ElementsAre("預估買進價金", "5.00", "預估賣出價金", "0.00"));
    EXPECT_THAT(List(IDC_SUMMARY), estimates);
    EXPECT_THAT(Grid().Column(kUnderlyingPrice), ElementsAre("600.00", "600.00"));

    SetBook(underlying, {{610, 10}}, {{611, 10}});
    EXPECT_THAT(Grid().Column(kUnderlyingPrice), ElementsAre("610.00", "610.00"));

    SetBook(calls[1], {{0.95, 50}}, {{0.96, 80}});
    EXPECT_EQ(Grid().Cell(RowOf(calls[1]), kAsk1), "0.96");
    EXPECT_EQ(Grid().Cell(RowOf(calls[1]), kOrderVolume), "20");
    EXPECT_EQ(Grid().Cell(RowOf(calls[0]), kOrderVolume), "30");
    EXPECT_THAT(List(IDC_SUMMARY), estimates);
}
