/*
 * Drives the sell, buy and equal holding lists through their grids and menus and compares the
 * orders that reach the test broker, written as short texts. A test usually sets the holdings
 * reply first, opens a list, ticks or edits rows, then sends. Answers to menus and dialogs must be
 * in place before the click that raises them. Taking the sent orders also clears what the broker
 * has received, so each batch is judged alone.
 */
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "tests/support/GridInput.h"
#include "tests/views/tw_holdings/HoldingTesting.h"

namespace {

constexpr const char* kSell = "CVorlViewStockHoldingSell";
constexpr const char* kBuy = "CViewVorlStockHoldingBuy";
constexpr const char* kEqual = "CViewVorlStockHoldingEqual";

constexpr int kTick = 0;
constexpr int kSellPrice = 11;

// Whole lots for 2330 come from CashOrderable (4, so 4000 shares) and margin from 3 - 1 = 2 lots;
// its odd shares are 300 - 50 = 250. The 6999 holding gives two emerging rows, 2 lots and 400
// shares. Neither 2317, with nothing orderable, nor 9999 may turn up in a batch.
const Texts kToSell = {
    "Symbol='2330.TW' CashNow='5' CashOrderable='4' OddNow='300' OddPrev='300' OddSellOrder='50' MarginNow='3' "
    "MarginPrev='3' MarginSellOrder='1' CashCost='1800' MarginCost='900'",
    "Symbol='6999.TE' TT='9' CashClosable='5' CashOrderable='2' OddClosable='700' OddOrderable='400'",
    "Symbol='2317.TW' CashNow='1' CashOrderable='0'",
    "Symbol='9999.TW' CashNow='1' CashOrderable='1' Price='5'",
};

class HoldingListsTest : public HoldingScreenTest
{
protected:
    void Menu(const CString& item)
    {
        AnswerMenu(item);
        Click(IDC_CHECK_MENU);
    }

    // Confirms the dialog in advance, so a test that expects a refusal or a cancelled dialog must
    // click the button itself.
    Texts Send()
    {
        AcceptDialog();
        Click(IDC_SEND_CHECKED);
        return TakeSent();
    }

    Texts SendAll()
    {
        Menu("全部勾選");
        return Send();
    }

    // The message with which the ticked rows are refused.
    CString Refusal()
    {
        // No dialog is accepted here, and the tickets must be empty, so orders sent earlier in a
        // test have to be taken before this is called.
        Click(IDC_SEND_CHECKED);
        EXPECT_THAT(Tickets(), IsEmpty());
        const Texts messages = TakeMessages();
        // The fallback text makes a caller's comparison fail both when no message came and when
        // several did.
        return messages.size() == 1 ? messages.front() : "no single message";
    }

    void SetSession(TradeSession session)
    {
        // The whole session is replaced, not merged: fields left out fall back to their defaults,
        // and an empty one undoes an earlier change.
        DealMgr()->GetTradeService(Customer::kServiceId)->sessions[TradeDateType::Stock] = session;
    }
};

TEST_F(HoldingListsTest, TickedAndEditedRowsBecomeExactlyThoseOrders)
{
    // The book may already hold orders, so the new ones are found by their offset from this count.
    const size_t before = Broker().Book().GetOrders().size();
    Open(kSell);
    const int cash = Grid().FindRow("商品", "台積電(2330)");
    const int margin = Grid().FindRow("商品", "廣達(2382)");
    Grid().ClickCell(cash, kTick);
    Grid().ClickCell(margin, kTick);
    Grid().EditCell(cash, "委託價", "1020");
    Grid().PickInCell(margin, "委託價", "漲停");
    Grid().PickInCell(margin, "條件", "IOC");
    Grid().EditCell(cash, "委託量", "2", false);

    // Two lots become 2000 shares. The limit-up row goes out with price 0.00 and its price kind
    // instead; the IOC condition is not part of this text and is checked on the book below.
    EXPECT_THAT(Send(), ElementsAre("2330.TW S ot0 tt0 2000@1020.00", "2382.TW S ot5 tt0 2000@0.00 pt1"));
    const std::deque<BookOrder>& book = Broker().Book().GetOrders();
    ASSERT_THAT(book, SizeIs(before + 2));
    EXPECT_EQ(book[before].state, OrderState::Accepted);
    EXPECT_EQ(book[before].accountId, Customer::kMainAccount);
    EXPECT_EQ(book.back().condition, OrderCondition::Ioc);
    EXPECT_EQ(LastHandover(HandoverKind::NewOrder).orders.at(0).symbol, "2330.TW");
    EXPECT_EQ(Grid().Cell(cash, "可委託量"), "3");
    EXPECT_FALSE(Grid().IsChecked(cash, kTick));

    Open("CViewVorlQueryOrder");
    Query(Customer::kMainAccount);
    Texts placedNow;
    for (int row = 0; row < Grid().RowCount(); ++row) {
        // The time picks out the orders just placed from the others in the list. The limit-up
        // order, sent with 0.00, is shown here at 313.50.
        if (Grid().Cell(row, "委託時間").starts_with("10:30")) {
            placedNow.push_back(Grid().Cell(row, "買賣別") + Grid().Cell(row, "商品") + Grid().Cell(row, "委託量") +
                                "@" + Grid().Cell(row, "委託價"));
        }
    }
    EXPECT_THAT(placedNow, testing::UnorderedElementsAre("賣出台積電(2330)2@1,020.00", "賣出廣達(2382)2@313.50"));
}

TEST_F(HoldingListsTest, FollowsTheHostsTradeTabAndTheOtherViewsQueries)
{
    CViewBase& list = Open(kSell);
    Broker().ClearReceived();
    SendMessage(Host().GetSafeHwnd(), WM_HOST_TRADE_TAB, kTradePanelBase + static_cast<int>(TradeTab::Emerging), 0);
    // These two broadcasts each differ in one argument from the one further down: the first names
    // the list itself as sender, the second carries 2 instead of 1. Neither may cause a request.
    StockMgr()->BroadcastRequery(list.GetSafeHwnd(), 1);
    StockMgr()->BroadcastRequery(Host().GetSafeHwnd(), 2);
    Settle();
    EXPECT_EQ(Text(IDC_TRADE_TYPE), "興櫃");
    EXPECT_THAT(RequestedServices(), IsEmpty());

    StockMgr()->BroadcastRequery(Host().GetSafeHwnd(), 1);
    Settle();
    EXPECT_THAT(Grid().Column("可委託量"), ElementsAre("1", "500股"));
    Open(kSell);
    EXPECT_EQ(Text(IDC_TRADE_TYPE), "興櫃");
}

TEST_F(HoldingListsTest, EachTradeTypeSendsItsOwnRowsWithTheQuantitiesShown)
{
    SetHoldings(kToSell);
    Open(kSell);
    EXPECT_EQ(Grid().Cell(0, "買價"), "1015.00");
    EXPECT_THAT(Grid().Column("成本價"), ElementsAre("1800.00", "900.00", "", "")) << "no cost is given for 6999";
    const std::pair<const char*, Texts> cases[] = {
        {"整股", {"2330.TW S ot0 tt0 4000@1015.00", "2330.TW S ot5 tt0 2000@1015.00"}},
        {"定價", {"2330.TW S ot0 tt2 4000@1015.00", "2330.TW S ot5 tt2 2000@1015.00"}},
        {"盤中零股", {"2330.TW S ot0 tt13 250@1015.00"}},
        {"零股", {"2330.TW S ot0 tt1 250@1015.00"}},
        {"興櫃", {"6999.TE S ot0 tt9 2000@79.20", "6999.TE S ot0 tt9 400@79.20"}},
    };
    // Each pass ends by taking its orders, so none carries over to the next type. The loop leaves
    // the emerging type selected, which the checks after it rely on.
    for (const auto& [type, orders] : cases) {
        Select(IDC_TRADE_TYPE, type);
        Grid().ClickHeader(kTick);
        EXPECT_EQ(Send(), orders);
    }
    EXPECT_THAT(Grid().Column("可委託量"), ElementsAre("2", "400股"));
    EXPECT_FALSE(IsEnabled(IDC_DEFAULT_PRICE));
}

TEST_F(HoldingListsTest, AnEmergingRowKeepsItsUnit)
{
    SetHoldings({"Symbol='6999.TE' TT='9' CashClosable='1' OddClosable='700' OddOrderable='400'"});
    Open(kSell);
    Select(IDC_TRADE_TYPE, "興櫃");
    // Row 0 is the whole lot, which has no CashOrderable and so no tick box; row 1 holds the odd
    // shares.
    EXPECT_FALSE(Grid().Metrics(0, kTick).check);
    Grid().ClickCell(1, kTick);
    Grid().EditCell(1, "委託量", "1500");
    EXPECT_THAT(Refusal(), HasSubstr("整數倍"));
    // A valid 1000 must not turn the row from shares into lots: the 999 typed next still has to go
    // out as 999 shares.
    Grid().EditCell(1, "委託量", "1000");
    Grid().EditCell(1, "委託量", "999");
    EXPECT_THAT(Send(), ElementsAre("6999.TE S ot0 tt9 999@79.20"));
}

TEST_F(HoldingListsTest, OneUnsoundRowStopsTheWholeBatch)
{
    // The first row can buy back 5 - 1 = 4 lots. The second comes to 1 - 3 = -2, so its quantity
    // is refused until it is edited, and the sound first row is held back with it.
    SetHoldings({"Symbol='2603.TW' ShortClosable='1' ShortPrev='5' ShortBuyOrder='1'",
                 "Symbol='2609.TW' ShortClosable='1' ShortPrev='1' ShortBuyOrder='3'"});
    Open(kBuy);
    EXPECT_EQ(Refusal(), "請先勾選要處理的項目");
    // The rows are ticked once only; the ticks have to survive every refusal below for the final
    // send to carry both orders.
    Menu("全部勾選");
    EXPECT_EQ(Refusal(), "委託數量必須大於0");
    Grid().EditCell(1, "委託量", "1");
    Grid().EditCell(1, "委託價", "0");
    EXPECT_EQ(Refusal(), "請輸入委託價格");
    Grid().PickInCell(1, "委託價", "現價");
    SetSession({.state = SessionState::Closed});
    EXPECT_EQ(Refusal(), "目前非委託時間，無法下單");
    SetSession({});
    EXPECT_THAT(Send(), ElementsAre("2603.TW B ot6 tt0 4000@205.50", "2609.TW B ot6 tt0 1000@73.80"));
}

TEST_F(HoldingListsTest, TheBuyListCoversShortsAndSalesMadeFirst)
{
    // 2330 gives two rows: a short of 5 - 1 = 4 lots, and 3 lots of cash sold first, bought back
    // because DayTrade is X. 2317 has the same -3 but DayTrade Y, and gives no order. Unit 0 on
    // 2603 keeps the fixture from adding 1000.
    SetHoldings({"Symbol='2330.TW' ShortClosable='2' ShortPrev='5' ShortBuyOrder='1' DayTrade='X' CashNow='-3'",
                 "Symbol='2317.TW' DayTrade='Y' CashNow='-3'",
                 "Symbol='2603.TW' Unit='0' ShortClosable='1' ShortPrev='7'"});
    Open(kBuy);
    AcceptDialog();
    Grid().ClickButton(1, RowCommand::Send);
    EXPECT_THAT(TakeSent(), ElementsAre("2330.TW B ot0 tt0 3000@1015.00"));

    Menu("帶入");
    // With Unit 0 the typed quantity is not multiplied: 6 goes out as 6 shares.
    Grid().EditCell(2, "委託量", "6");
    EXPECT_THAT(SendAll(), ElementsAre("2330.TW B ot6 tt0 4000@1100.00 pt1", "2330.TW B ot0 tt0 3000@1100.00 pt1",
                                       "2603.TW B ot6 tt0 6@228.50 pt1"));
}

TEST_F(HoldingListsTest, TheEqualListReversesTheDaysTradesWithinTheirOwnDay)
{
    // Margin bought less short sold decides the side: 5 - 2 = 3 is sold short, 2 - 6 = -4 is
    // bought on margin. For 2330 the cash bought less the sale already ordered leaves 4 - 2 = 2 to
    // sell. 2317 buys back its 1 lot. 2382 nets to 0 and 2412 has no DayTrade, so neither gets a
    // row.
    SetHoldings({"Symbol='2303.TW' MarginBuyMatch='5' ShortSellMatch='2'",
                 "Symbol='2603.TW' MarginBuyMatch='2' ShortSellMatch='6'",
                 "Symbol='2330.TW' DayTrade='Y' CashBuyMatch='4' CashSellOrder='2' CashNow='-1' CashOrderable='-1'",
                 "Symbol='2317.TW' DayTrade='X' CashNow='-1' CashOrderable='-1'",
                 "Symbol='2382.TW' DayTrade='X' CashNow='-2' MarginBuyMatch='1' ShortSellMatch='1'",
                 "Symbol='2412.TW' CashBuyMatch='4'"});
    Open(kEqual);
    // The session has moved on to the next day, yet the orders must carry the day of the trades
    // they reverse.
    SetSession({.date = kToday + 1, .state = SessionState::PreOrder, .lastDate = kToday});
    // Only 3 lots are open, so the 4 is cut to 3; Escape then ends the edit before the menu is
    // used.
    Grid().EditCell(0, "數量", "4");
    EXPECT_EQ(Grid().Cell(0, "數量"), "3");
    QTest::keyClick(GridInput::Editor(Grid().Control()), Qt::Key_Escape);

    Menu("全部勾選");
    AcceptDialog();
    // The steps of Send() are written out because the trade date has to be read from the tickets
    // before TakeSent() clears them.
    Click(IDC_SEND_CHECKED);
    EXPECT_EQ(Tickets().at(0).tradeDate, kToday);
    EXPECT_THAT(TakeSent(), ElementsAre("2303.TW S ot6 tt0 3000@48.20", "2330.TW S ot0 tt0 2000@1015.00",
                                        "2317.TW B ot0 tt0 1000@182.50", "2603.TW B ot5 tt0 4000@205.50"));

    // Only a notice from the list's own service with a new date may empty the list. That case
    // comes last, since no rows are left after it.
    const auto rowsAfterNotice = [&](const char* service, int date) {
        StockMgr()->PushServiceNotice(ServiceNoticeCode::TradeDateChanged,
                                      {service, MarketKind::Stock, *CTime::FromNumbers(date)});
        return Grid().RowCount();
    };
    EXPECT_EQ(rowsAfterNotice(Customer::kServiceId, kToday), 4);
    EXPECT_EQ(rowsAfterNotice("another", kToday + 1), 4);
    EXPECT_EQ(rowsAfterNotice(Customer::kServiceId, kToday + 1), 0);
}

TEST_F(HoldingListsTest, TheDefaultPriceAppliesFromTheNextQueryAndIsRememberedForItsList)
{
    SetHoldings(kToSell);
    // Ask, bid and odd-lot bid are all different, so the price shown tells which quote was used.
    Broker().Feed().SetNumber("2330.TW", QuoteField::AskPrice, 1025);
    Broker().Feed().SetNumber("2330.TW", QuoteField::BidPrice, 1005);
    Broker().Feed().SetNumber("2330.TW", QuoteField::OddLotBidPrice, 1000);
    Open(kSell);
    for (const auto& [choice, price] :
         {std::pair{"賣價", "1,025.00"}, {"跌停", "跌停"}, {"市價", "市價"}, {"買價", "1,005.00"}}) {
        Select(IDC_DEFAULT_PRICE, choice);
        Query();
        EXPECT_EQ(Grid().Cell(0, kSellPrice), price);
    }
    EXPECT_EQ(Grid().Cell(3, kSellPrice), "5.00");
    // Changing the trade type takes the odd-lot bid without another query, and a later trade at
    // 1050 must not move it.
    Select(IDC_TRADE_TYPE, "盤中零股");
    EXPECT_EQ(Grid().Cell(0, kSellPrice), "1,000.00");
    EXPECT_THAT(Grid().Choices(0, kSellPrice), testing::Not(Contains("市價")));
    Broker().Feed().SetLastPrice("2330.TW", 1050);
    EXPECT_EQ(Grid().Cell(0, kSellPrice), "1,000.00");

    // The settings in memory are emptied and loaded again, so the sell list's choice has to come
    // from what was stored. The buy list must not pick it up.
    DealMgr()->GetTradeSetting() = {};
    DealMgr()->LoadSetting();
    Open(kSell);
    EXPECT_EQ(Text(IDC_DEFAULT_PRICE), "買價");
    Open(kBuy);
    EXPECT_EQ(Text(IDC_DEFAULT_PRICE), "現價");
}

TEST_F(HoldingListsTest, TheSellMenuTicksByKindOrAtTheMarketPrice)
{
    SetHoldings(kToSell);
    Open(kSell);
    Menu("勾選現股");
    // The second choice replaces the first one's ticks, so the cash row stays behind.
    Menu("勾選融資");
    EXPECT_THAT(Send(), ElementsAre("2330.TW S ot5 tt0 2000@1015.00"));
    // This entry ticks the rows as well as setting their price, so no separate tick is needed
    // before sending.
    Menu("帶入");
    EXPECT_THAT(Send(), ElementsAre("2330.TW S ot0 tt0 4000@0.00 pt4", "2330.TW S ot5 tt0 2000@0.00 pt4"));
}

TEST_F(HoldingListsTest, ViewDataShapesOnlyItsOwnView)
{
    SetHoldings(kToSell);
    // The second argument matches the trade type number in the orders: 2 is fixed price, 13
    // intraday odd lot, 0 whole lots. At a fixed price there is nothing to enter, so the price
    // column is hidden until the type changes.
    Open(kSell, 2);
    EXPECT_EQ(Text(IDC_TITLE), "定價庫存賣出");
    EXPECT_EQ(Text(IDC_TRADE_TYPE), "定價");
    EXPECT_FALSE(Grid().IsColumnShown(kSellPrice));
    Select(IDC_TRADE_TYPE, "整股");
    EXPECT_TRUE(Grid().IsColumnShown(kSellPrice));

    Open(kSell, 13);
    EXPECT_THAT(Grid().Column("委託股數"), ElementsAre("250"));
    Select(IDC_TRADE_TYPE, "整股");
    EXPECT_EQ(Grid().Cell(0, "委託張數"), "4");

    Open(kSell, 0);
    EXPECT_THAT(Grid().Captions(), testing::IsSupersetOf({"委託量", "委託價"}));
}

TEST_F(HoldingListsTest, NoRowOutlastsTheChoiceThatItWasMadeFor)
{
    Open(kSell);
    // The failing query leaves the new account without an answer, so rows still shown could only
    // be the previous account's.
    Broker().SetError(kServiceQueryHolding, ResultCode::Busy);
    SelectAccount(Customer::kSavingsAccount);
    EXPECT_EQ(Grid().RowCount(), 0);

    // Rows are fetched again first; otherwise the next check for an empty grid would prove
    // nothing.
    Broker().ClearReply();
    Query();
    Broker().SetError(kServiceQueryHolding, ResultCode::Busy);
    Select(IDC_TRADE_TYPE, "零股");
    EXPECT_EQ(Grid().RowCount(), 0);

    Broker().ClearReply();
    SelectAccount(Customer::kMainAccount);
    // Naming the account already selected keeps the rows; naming another one drops them at once.
    View().SetQueryData(Customer::kMainAccount, false);
    EXPECT_GT(Grid().RowCount(), 0);
    View().SetQueryData(Customer::kSavingsAccount, false);
    EXPECT_EQ(Grid().RowCount(), 0);
}

TEST_F(HoldingListsTest, ARowThatWasJustSentIsNotSentAgainUnconfirmed)
{
    DealMgr()->GetTradeSetting().stockOptions = 0;
    SetHoldings(kToSell);
    Open(kSell);
    // Without an answer to the holdings query the list cannot refresh after a send, so the sent
    // row keeps its tick and its old quantity.
    Broker().SetSilent(kServiceQueryHolding);
    Grid().ClickCell(0, kTick);
    Click(IDC_SEND_CHECKED);
    Grid().ClickButton(1, RowCommand::Send);
    EXPECT_THAT(TakeSent(), SizeIs(2));

    // The first sends went through without a dialog; now the same row raises one. Cancelling sends
    // nothing, and accepting sends the ticked row alone.
    OnDialog([&] { Click(IDC_CANCEL); });
    Click(IDC_SEND_CHECKED);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_THAT(Send(), ElementsAre("2330.TW S ot0 tt0 4000@1015.00"));
}

} // namespace
