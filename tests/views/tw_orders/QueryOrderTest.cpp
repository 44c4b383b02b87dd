/*
 * Tests of the order query screen, run through its real widgets against a broker that the test
 * scripts. A test places orders in the broker's book, opens the screen, works the grid, the
 * filters or the trade bar, and then reads back both sides: the cells, messages and budget on
 * show, and the requests and tickets that the broker received. Order matters in three ways. An
 * answer to a dialog is queued before the click that opens it, a row number counts from the newest
 * order unless a header was clicked, and pushed orders are in their rows for certain only after
 * Tick.
 */
#include "host/core/LiveScreen.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/QtText.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderModify.h"
#include "platform/ui/Palette.h"
#include "resources/dialogs/Forms.h"
#include "tests/views/tw_orders/DayTest.h"
#include "views/tw_orders/OrderGrid.h"

#include <QTableView>
#include <qtestmouse.h>

namespace {

using namespace OrderGrid;

// Columns are found by the function that makes their cells, not by position or title, so moving or
// renaming a column leaves these tests valid. The few tests that pass a title to Grid() depend on
// that text.
const int AccountItem = ItemOf(&AccountCell);
const int ActionsItem = ItemOf(&ActionsCell);
const int BrokerItem = ItemOf(&BrokerCell);
const int CancelledItem = ItemOf(&CancelledCell);
const int CheckItem = ItemOf(&CheckCell);
const int MatchPriceItem = ItemOf(&MatchPriceCell);
const int MatchedItem = ItemOf(&MatchedCell);
const int PriceItem = ItemOf(&PriceCell);
const int SideItem = ItemOf(&SideCell);
const int StatusItem = ItemOf(&StatusCell);
const int SymbolItem = ItemOf(&SymbolCell);
const int VolumeItem = ItemOf(&VolumeCell);

constexpr const char* kScreen = "CViewVorlQueryOrder";
// The grid shows a product as its name with the bare code, while tickets and the book use the code
// with its market, as in 2330.TW. Compare cells with these texts and orders with the other form.
constexpr const char* kTsmc = "台積電(2330)";
constexpr const char* kHonHai = "鴻海(2317)";
constexpr const char* kUmc = "聯電(2303)";

// The helpers below read the grid afresh on each call. Nothing is cached, so a row number taken
// before a rebuild may stand for another order afterwards.
class QueryOrderTest : public DayTest
{
protected:
    Texts Symbols() { return Grid().Column(SymbolItem); }
    // Call it again after each new order: an order placed later takes row 0 and moves the others
    // down.
    int RowOf(const CString& symbol) { return Grid().FindRow(SymbolItem, symbol); }

    // "1" for a ticked row, "0" for any other.
    CString Ticks()
    {
        // One character per row from the top, so "0001" is four rows with the last one ticked.
        // Comparing the whole string also catches a row too many or too few.
        CString ticks;
        for (int row = 0; row < Grid().RowCount(); ++row)
            ticks += Grid().IsChecked(row, CheckItem) ? '1' : '0';
        return ticks;
    }

    // Joins the captions of the enabled buttons in their order in the cell. An empty result means
    // that the row has no button, or that all of its buttons are disabled; the two are not told
    // apart.
    CString LiveButtons(int row)
    {
        CString captions;
        for (const CellButton& button : Grid().Metrics(row, ActionsItem).buttons)
            captions += button.enabled ? button.GetCaption() : "";
        return captions;
    }

    // The server's number of the last order of the symbol.
    CString OrderNoOf(const CString& symbol)
    {
        const auto& orders = Broker().Book().GetOrders();
        // Searched from the back because a symbol may have been ordered more than once. When
        // nothing matches the result is an empty string, which a caller has to check before
        // building an expected text from it.
        const auto found = std::ranges::find(orders.rbegin(), orders.rend(), symbol, &BookOrder::symbol);
        return found == orders.rend() ? CString() : found->orderNo;
    }

    // The order ids of the cancel tickets alone, in the order they were sent. Changes and
    // reductions are skipped, so a test can do those first and still compare the full list.
    Texts CancelledIds()
    {
        Texts ids;
        for (const KXP_ORDER_TICKET& ticket : Tickets()) {
            if (ticket.action == OrderAction::Cancel)
                ids.push_back(ticket.orderId);
        }
        return ids;
    }

    // Buys one option and sells another in a single ticket. The broker knows it by one order id,
    // which is returned, although the grid gives it two lines.
    CString PlaceCombo()
    {
        KXP_ORDER_TICKET ticket = MakeTicket(kFuturesAccount, "TXO23000C.TF", Buy, 104, 2);
        ticket.tradeType = KXP_TTType::OptionCombo;
        ticket.symbol2 = "TXO23200C.TF";
        ticket.side2 = Sell;
        return Place(ticket);
    }

    void Press(ControlId button)
    {
        QTest::mouseClick(&Widget(button), Qt::LeftButton);
        Settle();
    }

    // The price and the lots go in as text, just as a user types them; "3" lots become 3,000
    // shares. The acceptance is queued before the press, since the confirmation opens during that
    // click. The closing Tick brings the new order into the grid.
    void SendFromTradeBar(const CString& code, const CString& price, const CString& lots)
    {
        Type(IDC_BAR_SYMBOL, code);
        Select(IDC_BAR_SIDE, "買進");
        Type(IDC_BAR_PRICE, price);
        Type(IDC_BAR_VOLUME, lots);
        AcceptDialog();
        Press(IDC_BAR_SEND);
        Tick();
    }

    // In the dialog that the next click opens, and then in the confirmation.
    void AnswerModify(const CString& value)
    {
        // Two dialogs follow one click, so two answers are queued in that order. The handler runs
        // after this function has returned, which is why it holds its own copy of value and not
        // the reference.
        OnDialog([this, value] {
            Type(IDC_MODIFY_VALUE, value);
            Press(IDC_OK);
        });
        AcceptDialog();
    }
};

TEST_F(QueryOrderTest, AnOrdersWholeLife)
{
    // The three views stay open together and the order screen is opened last, so it is in front.
    // Later, Activate decides which view's grid Grid() reads.
    CViewBase& fills = OpenOn("CViewVorlQueryMatch");
    CViewBase& sums = OpenOn("CViewVorlOrderMatch");
    CViewBase& orders = OpenOn(kScreen);
    OnDialog([this] {
        Type(IDC_BUDGET_AMOUNT, "5,000,000");
        Press(IDC_OK);
    });
    Press(IDC_BUDGET);
    EXPECT_EQ(List(), (TextRows{{"今日剩餘預算", "5,000,000", "今日已用預算", "0"}}));

    // 3,000 shares at 1,000 are 3,000,000, and a fee of 0.1425% adds 4,275: 3,004,275 of the
    // budget is used. The row comes without a new query to the server.
    SendFromTradeBar("2330", "1000", "3");
    EXPECT_THAT(RequestedServices(), IsEmpty());
    EXPECT_THAT(Symbols(), ElementsAre(kTsmc));
    EXPECT_EQ(List()[0][3], "3,004,275");

    AnswerModify("1005");
    Grid().ClickButton(0, RowCommand::Change);
    EXPECT_EQ(Grid().Cell(0, PriceItem), "1,005.00");
    // Reducing takes the number of lots to remove, not the number to keep. Two lots at 1,005
    // remain: 2,010,000 plus a fee of 2,864.25, cut to the dollar, is 2,012,864.
    AnswerModify("1");
    Grid().ClickButton(0, RowCommand::Reduce);
    EXPECT_EQ(Grid().Cell(0, CancelledItem), "1");
    EXPECT_EQ(List()[0][3], "2,012,864");
    // A cancel asks for no value, so one acceptance is enough here, where a change needs two
    // answers.
    AcceptDialog();
    Grid().ClickButton(0, RowCommand::Cancel);
    EXPECT_EQ(Grid().Cell(0, StatusItem), "刪單成功");
    EXPECT_EQ(LiveButtons(0), "");
    EXPECT_EQ(List()[0][3], "0");

    SendFromTradeBar("2317", "180", "1");
    SendFromTradeBar("2303", "48", "2");
    SendFromTradeBar("2002", "23", "1");
    // Rows are looked up by symbol because the three new orders have pushed the cancelled one to
    // the bottom. From the top the statuses belong to 2002, 2303, 2317 and 2330, and only the
    // unticked 2303 still stands.
    Grid().ClickCell(RowOf(kHonHai), CheckItem);
    Grid().ClickCell(RowOf("中鋼(2002)"), CheckItem);
    AcceptDialog();
    Press(IDC_CANCEL_CHECKED);
    EXPECT_THAT(Grid().Column(StatusItem), ElementsAre("刪單成功", "委託成功", "刪單成功", "刪單成功"));

    // Index 2 is the third order placed, 2303, because changes and cancels add no order to the
    // book. One of its two lots is filled, yet the whole order counts in the budget: 96,000 plus
    // 136 is 96,136, leaving 4,903,864.
    Fill(Broker().Book().GetOrders().at(2).orderId, 1000);
    Tick();
    EXPECT_EQ(Grid().Cell(RowOf(kUmc), MatchedItem), "1");
    EXPECT_EQ(List(), (TextRows{{"今日剩餘預算", "4,903,864", "今日已用預算", "96,136"}}));
    Activate(fills);
    // The same fill as the other two views tell it: 1,000 shares at 48 make 48,000, and one of the
    // two lots is still unmatched.
    EXPECT_THAT(Grid().Column("成交金額"), ElementsAre("48,000"));
    Activate(sums);
    EXPECT_THAT(Grid().Column("未成交量"), ElementsAre("1"));

    Activate(orders);
    Close();
    EXPECT_EQ(ReadFileBytes(UserFile("QueryTrade.xml")),
              "<?xml version='1.0' encoding='big5' ?>\n<Result>\n\t<DATA COST='5000000.000000' />\n</Result>");
    // The reopened screen gets its budget from the file and the amount used from the orders, so
    // the remainder comes out the same as before it was closed.
    Open(kScreen);
    EXPECT_EQ(List()[0][1], "4,903,864");
    OnDialog([this] {
        EXPECT_EQ(Text(IDC_BUDGET_AMOUNT), "5000000");
        // The box keeps nine digits, so the tenth is dropped. This handler never presses IDC_OK,
        // and the budget therefore stays at 5,000,000.
        Type(IDC_BUDGET_AMOUNT, "1234567890");
        EXPECT_EQ(Text(IDC_BUDGET_AMOUNT), "123456789");
    });
    Press(IDC_BUDGET);
    EXPECT_EQ(List()[0][1], "4,903,864");
    // Each change and cancel that the server took was said as it was taken.
    const auto taken = [this](const char* what, const char* symbol, const char* terms) {
        return Format("%s成功：書號 %s 買進 %s", what, OrderNoOf(symbol), terms);
    };
    // A reduction names the one lot taken off, and the cancel after it the two that were left. The
    // two ticked orders share one message, which lists them from the top row down, 2002 before
    // 2317, though 2317 was ticked first.
    EXPECT_THAT(Messages(),
                ElementsAre(taken("改價", "2330.TW", "台積電(2330) 1,005.00 3張"),
                            taken("減量", "2330.TW", "台積電(2330) 1,005.00 1張"),
                            taken("刪單", "2330.TW", "台積電(2330) 1,005.00 2張"),
                            "刪單 2 筆：成功 2 筆，失敗 0 筆\n" + taken("刪單", "2002.TW", "中鋼(2002) 23.00 1張") +
                                "\n" + taken("刪單", "2317.TW", "鴻海(2317) 180.00 1張")));
}

// The accounts are split over three requests, two for stocks and one for futures, and the second
// stock request holds two accounts. The rows of all three end up in one list with the newest order
// on top.
TEST_F(QueryOrderTest, AllAccountsAreAskedGroupByGroup)
{
    Place("2330.TW", Buy, 1000, 1000, kSavingsAccount);
    Place("TXF1.TF", Sell, 23100, 2, kFuturesAccount);
    Place("2317.TW", Sell, 183, 1000, kFamilyAccount);
    Open(kScreen);

    EXPECT_THAT(RequestedServices(), ElementsAre("QueryAll", "QueryAll", "TFXQueryAll"));
    EXPECT_THAT(Broker().GetRequests()[1]->GetAccounts(), SizeIs(2));
    EXPECT_THAT(Symbols(), ElementsAre(kHonHai, "台指期近月", kTsmc));
    EXPECT_THAT(Grid().Cell(0, AccountItem), HasSubstr(kFamilyAccount));
    // The query that the screen makes on opening is marked automatic; the one that the user runs
    // further down is not.
    const KXP_QUERY_INFO info = *Broker().GetRequests()[1]->GetInfo<KXP_QUERY_INFO>();
    EXPECT_EQ(std::tuple(info.tradeDate, info.automatic), std::tuple(kToday, true));

    // One failing group does not spoil the others: the refusal is told once and the stock rows are
    // shown. The futures row is gone, so cancelling everything afterwards sends two tickets and
    // not three.
    Broker().SetError("TFXQueryAll", ResultCode::Busy);
    Query();
    EXPECT_FALSE(LastRequest().GetInfo<KXP_TFX_QUERY_INFO>()->automatic);
    EXPECT_THAT(TakeMessages(), SizeIs(1));
    EXPECT_THAT(Symbols(), ElementsAre(kHonHai, kTsmc));
    EXPECT_EQ(List(), (TextRows{{"今日剩餘預算", "未設定", "今日已用預算", "--"}}));

    // Each order is cancelled for its own account.
    AcceptDialog();
    Click(IDC_CANCEL_ALL);
    ASSERT_THAT(Tickets(), SizeIs(2));
    EXPECT_EQ(Tickets()[0].account.accountId, kFamilyAccount);
    EXPECT_EQ(Tickets()[1].account.accountId, kSavingsAccount);
}

TEST_F(QueryOrderTest, StockRowsTheirFiltersAndTheirOrder)
{
    // Placed so that each filter below has something to find: a filled order, a sale, an odd lot,
    // one that fails at 999 and one in renminbi. Row 0 is the renminbi order and row 4 the filled
    // one.
    Fill(Place("2330.TW", Buy, 1010, 2000));
    Place("2317.TW", Sell, 183, 1000);
    PlaceOddLot("2303.TW", Buy, 48, 999);
    Place("2382.TW", Buy, 999, 1000);
    Place("00625K.TW", Buy, 7.8, 3000);
    OpenOn(kScreen);

    // The oldest order is the fifth line. Its last field is the amount: 2,020,000 plus a fee of
    // 2,878.50, cut to 2,022,878.
    EXPECT_EQ(Grid().Lines().at(4), "5|||完全成交|10:00:00.000|整股 現股 ROD|買進|台積電(2330)|2|1,010.00|0|2|" +
                                        Broker().Book().GetOrders().front().orderNo + "||網路||2,022,878");
    EXPECT_EQ(Grid().Cell(RowOf(kUmc), VolumeItem), "999股");
    EXPECT_EQ(Grid().Metrics(RowOf(kHonHai), PriceItem).color, kSellColor);
    // Row 1 is the failed order for 2382. Its price has lost the colour of its side and its status
    // is bold.
    EXPECT_EQ(Grid().Metrics(1, PriceItem).color, kBlack);
    EXPECT_TRUE(Grid().Metrics(1, StatusItem).bold);

    // The column sorts by shares and not by text or by the number shown: 999 shares come before 1
    // lot, which is 1,000.
    Grid().ClickHeader(VolumeItem);
    EXPECT_THAT(Grid().Column(VolumeItem), ElementsAre("999股", "1", "1", "2", "3"));

    // Picking a status puts the rows back to newest first, whatever header was clicked before. The
    // failed order for 2382 passes this filter as well as the one for failures, while the filled
    // one passes neither.
    Select(IDC_ORDER_STATUS, "未成交");
    EXPECT_THAT(Symbols(), ElementsAre("富邦上証+R(00625K)", "廣達(2382)", kUmc, kHonHai));
    Select(IDC_TRADE_TYPE, "盤中零股");
    EXPECT_THAT(Symbols(), ElementsAre(kUmc));
    Select(IDC_TRADE_TYPE, "全部");
    Select(IDC_ORDER_STATUS, "委託失敗");
    EXPECT_THAT(Symbols(), ElementsAre("廣達(2382)"));
    // The only row left has failed, so there is nothing to tick and the menu for ticking is off.
    EXPECT_FALSE(IsEnabled(IDC_CHECK_MENU));
    Select(IDC_ORDER_STATUS, "已成交");
    EXPECT_THAT(Symbols(), ElementsAre(kTsmc));
    EXPECT_THAT(RequestedServices(), IsEmpty());
    // 2,022,879 and 48,020, shown or not; the order in renminbi is left out.
    EXPECT_EQ(List()[0][3], "2,070,898");

    Select(IDC_ORDER_STATUS, "全部委託");
    // A typed code filters nothing by itself, not even when the account is chosen afterwards. It
    // takes effect with the query.
    Type(IDC_SYMBOL, "2317");
    SelectAccount(kMainAccount);
    EXPECT_THAT(Symbols(), SizeIs(5));
    Query();
    EXPECT_THAT(Symbols(), ElementsAre(kHonHai));
}

// A code that names no product is said and queries nothing: the rows, their time and the budget stay those of the
// last query, and stay so after a reconnect, whose own query keeps the filter last taken.
TEST_F(QueryOrderTest, ARefusedCodeQueriesNothingAndChangesNothing)
{
    Fill(Place("2330.TW", Buy, 1010, 2000));
    Place("2317.TW", Sell, 183, 1000);
    OpenOn(kScreen);
    Type(IDC_SYMBOL, "2330");
    Query(kMainAccount);
    ASSERT_THAT(Symbols(), ElementsAre(kTsmc));
    const CString time = Text(IDC_QUERY_TIME);
    ASSERT_THAT(time, HasSubstr("查詢時間"));
    const TextRows budget = List();
    // Guards the comparisons below: with an amount of "0" an unchanged budget would prove little.
    ASSERT_NE(budget.at(0).at(3), "0");
    Broker().ClearReceived();
    TakeMessages();

    Type(IDC_SYMBOL, "9999");
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("查無此商品代號")));
    EXPECT_THAT(RequestedServices(), IsEmpty());
    EXPECT_THAT(Symbols(), ElementsAre(kTsmc));
    EXPECT_EQ(Text(IDC_QUERY_TIME), time);
    EXPECT_EQ(List(), budget);

    // The box still holds 9999 at this point, so this step tells the filter in force from the text
    // on show.
    Disconnect();
    Connect();
    EXPECT_THAT(Symbols(), ElementsAre(kTsmc));
    EXPECT_EQ(List(), budget);
}

// Rows 0 and 1 are the two legs of the combination and row 2 is the single future. The second
// leg's line carries a number, a side and a product and nothing else: no button and no tick box,
// so the order can only be acted on through its first line.
TEST_F(QueryOrderTest, ATwoLegOrderTakesTwoLinesAndIsCancelledOnce)
{
    Place("TXF1.TF", Sell, 23100, 3, kFuturesAccount);
    const CString combo = PlaceCombo();
    OpenOn(kScreen, kFuturesAccount);

    EXPECT_THAT(Grid().Column(SideItem), ElementsAre("買進", "賣出", "賣出"));
    EXPECT_EQ(Grid().Lines().at(1), "2||||||賣出|台指選23200買權|||||||");
    EXPECT_EQ(Grid().Metrics(1, SideItem).color, kSellColor);
    EXPECT_EQ(Grid().Cell(2, PriceItem), "23,100");
    EXPECT_EQ(LiveButtons(1), "");
    EXPECT_FALSE(Grid().Metrics(1, CheckItem).check);
    EXPECT_FALSE(Grid().Metrics(0, SymbolItem).link);
    EXPECT_FALSE(IsShown(IDC_BUDGET));
    EXPECT_THAT(List(), IsEmpty());

    AnswerModify("1");
    // Row numbers count lines and not orders, so the future is at 2 although it is the second
    // order of the list.
    Grid().ClickButton(2, RowCommand::Reduce);
    EXPECT_EQ(Grid().Cell(2, CancelledItem), "1");

    // The code of the first leg narrows the list to the combination. Both of its lines are covered
    // by the cancel, but one ticket goes out.
    Type(IDC_SYMBOL, "TXO23000C.TF");
    Query();
    AcceptDialog();
    Click(IDC_CANCEL_ALL);
    EXPECT_THAT(CancelledIds(), ElementsAre(combo));
}

TEST_F(QueryOrderTest, OnlyWhatCanBeCancelledIsTicked)
{
    // From the top: row 0 is the purchase, row 1 the sale and row 2 the filled order. The filled
    // one can no longer be cancelled, so neither a click on its box nor any choice of the menu
    // ticks it.
    Fill(Place("2330.TW", Buy, 1010, 1000));
    const CString sale = Place("2317.TW", Sell, 183, 1000);
    const CString purchase = Place("2303.TW", Buy, 48, 1000);
    OpenOn(kScreen);

    Click(IDC_CANCEL_CHECKED);
    EXPECT_THAT(TakeMessages(), ElementsAre("請先勾選要處理的項目"));
    Grid().ClickCell(2, CheckItem);
    EXPECT_EQ(Ticks(), "000");
    for (const auto& [item, ticks] :
         {std::pair{"全部勾選", "110"}, {"勾選買進", "100"}, {"勾選賣出", "010"}, {"全部不選", "000"}}) {
        AnswerMenu(item);
        Click(IDC_CHECK_MENU);
        EXPECT_EQ(Ticks(), ticks) << item;
    }
    // A click on the header of the tick column ticks what the menu's first item does and does not
    // sort the rows.
    Grid().ClickHeader(CheckItem);
    EXPECT_EQ(Ticks(), "110");

    // Neither a declined confirmation nor an abandoned change sends anything.
    Click(IDC_CANCEL_CHECKED);
    Grid().ClickButton(0, RowCommand::Change);
    // Both dialogs did open, the confirmation and the box for the new price. No answer was queued
    // for either, so they closed without sending.
    EXPECT_THAT(DialogTitles(), SizeIs(2));
    EXPECT_THAT(Tickets(), IsEmpty());

    // The purchase is filled while its row is ticked. Of the two ticked rows only the sale yields
    // a ticket: whether an order can be cancelled counts when the button is pressed, not when the
    // box was ticked.
    Fill(purchase);
    AcceptDialog();
    Click(IDC_CANCEL_CHECKED);
    EXPECT_THAT(CancelledIds(), ElementsAre(sale));
}

// Pushed orders wait for the next rebuild, so that a row does not change its order under the
// user's hand. Until then the list may be out of date, but a click on a row still acts on the
// order shown there.
TEST_F(QueryOrderTest, ALineStandsForItsOrderUntilTheRebuild)
{
    const CString oldest = Place("2330.TW", Buy, 1000, 1000);
    const CString middle = Place("2317.TW", Buy, 180, 1000);
    const CString newest = Place("2303.TW", Buy, 48, 1000);
    OpenOn(kScreen);
    Select(IDC_ORDER_STATUS, "未成交");
    // With this setting at zero the cancels below go out at once; the test queues no answer to a
    // confirmation.
    DealMgr()->GetTradeSetting().stockOptions = 0;

    // One row is about to go and two are about to come.
    Fill(newest);
    Place("2002.TW", Buy, 23, 1000);
    Place("2884.TW", Buy, 27.5, 1000);
    EXPECT_THAT(Symbols(), ElementsAre(kUmc, kHonHai, kTsmc));
    // Row 2 is 2330 at the time of the click. The rebuild drops one row and adds two, which moves
    // 2330 to row 3, and the tick moves with it because it belongs to the order and not to the
    // position.
    Grid().ClickCell(2, CheckItem);
    Tick();
    EXPECT_THAT(Symbols(), ElementsAre("玉山金(2884)", "中鋼(2002)", kHonHai, kTsmc));
    EXPECT_EQ(Ticks(), "0001");

    Place("2412.TW", Buy, 124, 1000);
    // No Tick has run since the last order was placed, so row 2 is still the one for 2317 and that
    // order is cancelled.
    Grid().ClickButton(2, RowCommand::Cancel);
    EXPECT_THAT(CancelledIds(), ElementsAre(middle));

    const CString unseen = Place("1101.TW", Buy, 32, 1000);
    // Cancelling all covers the orders in the list and no others. One that the user has not yet
    // been shown is left alone.
    Click(IDC_CANCEL_ALL);
    EXPECT_THAT(CancelledIds(), Contains(oldest));
    EXPECT_THAT(CancelledIds(), testing::Not(Contains(unseen)));
}

TEST_F(QueryOrderTest, AnOrderThatBeginsToPassTheFilterGetsItsRowInTheUsersOrder)
{
    Fill(Place("2330.TW", Buy, 1000, 1000));
    Fill(Place("2303.TW", Buy, 48, 1000));
    // Newest of the three, so without a sort its row would come on top. With the click on the
    // price header it has to land between 48 and 1,000.
    const CString resting = Place("2317.TW", Buy, 180, 1000);
    OpenOn(kScreen);
    Select(IDC_ORDER_STATUS, "已成交");
    Grid().ClickHeader(PriceItem);

    Fill(resting);
    Tick();
    EXPECT_THAT(Symbols(), ElementsAre(kUmc, kHonHai, kTsmc));
}

TEST_F(QueryOrderTest, AResultReplacesTheOrdersPushedWhileItWasAwaited)
{
    Open(kScreen);
    Broker().SetSilent("QueryAll");
    Broker().SetSilent("TFXQueryAll");
    // The query is held at the broker while two orders are pushed. Its late reply holds just the
    // first of them, so the row for 2317 has to go: a result replaces the pushed rows and is not
    // merged with them.
    Query();
    const CString pushed = Place("2330.TW", Buy, 1000, 1000);
    Place("2317.TW", Buy, 180, 1000);
    Tick();
    ASSERT_THAT(Symbols(), SizeIs(2));

    // The chain goes on and stays unanswered, so no last result rebuilds the rows.
    Broker().SetReply("QueryAll", WriteRecords(std::vector{Order(pushed).StockRecord()}));
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_EQ(LastService(), "TFXQueryAll");
    EXPECT_THAT(Symbols(), ElementsAre(kTsmc));
    EXPECT_EQ(List()[0][3], "1,001,425");
}

TEST_F(QueryOrderTest, AnEventIsFollowedForEveryOrderThatItHoldsAndForNoOtherAccount)
{
    OpenOn(kScreen);
    TradeNotifyRecord event{.accountId = kMainAccount, .marketKind = MarketKind::Stock};
    // The event holds no orders yet, and must add no row and break nothing.
    Broker().PushTradeEvent(TradeNotifyKind::Order, event);
    for (const char* symbol : {"2330.TW", "2317.TW"}) {
        event.orders.push_back({kToday, Broker().Book().Add(MakeTicket(kMainAccount, symbol, Buy, 1, 1000)).orderId});
        // An id that the book does not know follows each real one. Giving up at the first such id
        // would lose the order for 2317.
        event.orders.push_back({kToday, "unknown"});
    }
    Broker().PushTradeEvent(TradeNotifyKind::Order, event);

    // The screen shows one account, so an order and a fill on another account must not bring a
    // row, even though both are announced to it.
    const CString other = Place("2303.TW", Buy, 48, 1000, kSavingsAccount);
    Broker().PushTradeEvent(TradeNotifyKind::MatchBatch, {.accountId = kSavingsAccount,
                                                          .marketKind = MarketKind::Stock,
                                                          .match = {.orderId = other},
                                                          .matchKind = MatchKind::Stock});
    Tick();
    EXPECT_THAT(Symbols(), ElementsAre(kHonHai, kTsmc));
}

TEST_F(QueryOrderTest, ComesBackAsItWasLeftAndWorksOnceConnected)
{
    Place("2330.TW", Buy, 1000, 1000, kBranchAccount);
    // Opened without a connection the screen has no orders and its cancel button is off.
    // Connecting makes it query by itself, with no click from the user.
    Disconnect();
    Open(kScreen);
    EXPECT_FALSE(IsEnabled(IDC_CANCEL_CHECKED));
    Connect();
    EXPECT_THAT(Symbols(), ElementsAre(kTsmc));

    SelectAccount(kBranchAccount);
    Select(IDC_TRADE_TYPE, "整股");
    Select(IDC_ORDER_STATUS, "未成交");
    Close();
    Open(kScreen);
    EXPECT_THAT(LastAccounts(), ElementsAre(kBranchAccount));
    EXPECT_EQ(Text(IDC_TRADE_TYPE) + Text(IDC_ORDER_STATUS), "整股未成交");

    // An account that the host selects brings its own trade types, and none of the last one's rows.
    View().SetQueryData(kFuturesAccount, false);
    EXPECT_THAT(Items(IDC_TRADE_TYPE), Contains("期貨價差"));
    EXPECT_THAT(Symbols(), IsEmpty());
}

TEST_F(QueryOrderTest, BackInFrontItAsksAgainOnlyIfItHasMissedSomething)
{
    Place("2330.TW", Buy, 1000, 1000);
    CViewBase& other = OpenOn("CViewVorlOrderMatch");
    CViewBase& orders = OpenOn(kScreen);
    Grid().ClickCell(0, CheckItem);

    Activate(other);
    // This order is for an account that the screen does not show, so coming back to the front
    // leaves its one row and the tick as they were. The next order is for its own account and has
    // to appear.
    Place("2303.TW", Buy, 48, 1000, kFamilyAccount);
    Activate(orders);
    EXPECT_EQ(Ticks(), "1");

    Activate(other);
    Place("2317.TW", Buy, 180, 1000);
    Activate(orders);
    EXPECT_THAT(Symbols(), ElementsAre(kHonHai, kTsmc));
}

TEST_F(QueryOrderTest, AnOrderWithoutASymbolOrAReferenceStillGetsItsRow)
{
    // Neither record has a symbol, an order id or a number. They must stay two rows and not be
    // taken for the same order because their ids are equally empty. The last record comes on top,
    // so the text of records[0] is in the second row.
    std::vector<KXP_QUERYORDER_RECORD> records(2);
    records[0].accountId = records[1].accountId = kMainAccount;
    records[0].statusText = "商品代號錯誤";
    Broker().SetReply("QueryAll", WriteRecords(records));
    OpenOn(kScreen);
    EXPECT_THAT(Grid().Column(StatusItem), ElementsAre("", "商品代號錯誤"));
}

TEST_F(QueryOrderTest, FollowsTheHostToItsEmergingPage)
{
    Place("2330.TW", Buy, 1000, 1000);
    // The order names its broker, which the row shows in brackets after the broker's name. The
    // stock order for 2330 is there to be filtered out when the host changes its page.
    KXP_ORDER_TICKET emerging = MakeTicket(kMainAccount, "6999.TE", Buy, 78, 1000);
    emerging.brokerCode = "9A0T";
    Place(emerging);
    OpenOn(kScreen);

    SendMessage(Host().GetSafeHwnd(), WM_HOST_TRADE_TAB, kTradePanelBase + static_cast<int>(TradeTab::Emerging), 0);
    Settle();
    EXPECT_EQ(Text(IDC_TRADE_TYPE), "興櫃");
    EXPECT_THAT(Grid().Column(BrokerItem), ElementsAre(testing::EndsWith("(9A0T)")));
}

TEST_F(QueryOrderTest, ARowOpensItsDetailAndItsMessage)
{
    const CString failed = Place("2382.TW", Buy, 999, 1000);
    const CString refused = Place("2317.TW", Buy, 180, 1000);
    // A change of price to 1 is refused, which leaves an error message on an order that was
    // accepted before. Rows from the top: the future, the refused change, the failed order.
    Place(MakeTicket(Order(refused), OrderAction::ChangePrice, 1));
    Place("TXF1.TF", Sell, 23100, 1, kFuturesAccount);
    Open(kScreen);

    for (const auto& [row, service] : {std::pair{0, "TFXQueryOrderDetail"}, {1, "QueryOrderDetail"}}) {
        OnDialog([this] {
            Settle();
            EXPECT_GT(Grid().RowCount(), 0);
        });
        Grid().ClickButton(row, RowCommand::Detail);
        EXPECT_EQ(LastService(), service);
    }

    EXPECT_FALSE(Grid().Metrics(0, StatusItem).link);
    for (const auto& [row, orderId] : {std::pair{1, refused}, {2, failed}}) {
        // The message is copied when the handler is made, before the click, so the dialog is
        // compared with what the book held then.
        OnDialog(
            [this, message = Order(orderId).errorMessage] { EXPECT_THAT(Text(IDC_ERROR_TEXT), HasSubstr(message)); });
        Grid().ClickCell(row, StatusItem);
    }
}

TEST_F(QueryOrderTest, TheSymbolLinkHandsTheOrderToTheHost)
{
    Place("2330.TW", Buy, 1000, 1000);
    OpenOn(kScreen);
    Grid().ClickCell(0, SymbolItem);

    EXPECT_EQ(LastHandover(HandoverKind::QuoteLayout).layout, QuoteLayout::Listed);
    const Handover& link = LastHandover(HandoverKind::SymbolLink);
    EXPECT_EQ(link.mode, SymbolLinkMode::FromOrder);
    EXPECT_EQ(link.orders.at(0).symbol, "2330.TW");
    EXPECT_EQ(link.orders.at(0).origin, OrderOrigin(SymbolLink{}));
    // The bar holds what the list of hand-overs shows.
    const COrder bar = TradeBarOrder();
    EXPECT_EQ(std::tuple(bar.symbol, bar.side, bar.price, bar.volume),
              std::tuple(CString("2330.TW"), Side::Buy, 1000.0, std::int64_t{1000}));
}

} // namespace

namespace {

// The server's refusal is told at once where the order was sent, and the order stays in the bar to be mended.
TEST_F(QueryOrderTest, AnOrderThatTheServerRefusesIsToldAndStaysInTheBar)
{
    Open(kScreen);
    SendFromTradeBar("2330", "1000", "9999999");
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_THAT(TakeMessages(), ElementsAre("委託失敗：E202 委託數量超過單筆上限"));
    EXPECT_EQ(Text(IDC_BAR_ESTIMATE), "委託失敗：E202 委託數量超過單筆上限");
    // 9,999,999 lots are 9,999,999,000 shares, more than 32 bits can hold, so the volume must stay
    // a 64-bit number all the way.
    EXPECT_EQ(TradeBarOrder().volume, 9'999'999'000);
    EXPECT_EQ(Grid().Cell(0, StatusItem), "委託失敗");
    EXPECT_TRUE(Host().GetTradeBar()->GetWidget()->grab().save(ToQt(UserFile("trade-bar-refused.png"))));

    Type(IDC_BAR_VOLUME, "2");
    EXPECT_NE(Text(IDC_BAR_ESTIMATE), "委託失敗：E202 委託數量超過單筆上限");
}

// What the server takes is said where its refusal would be: in the bar, with the order's number and its terms, through
// the quotes that follow until the order is changed; over the screen for a change or a cancel. A cancel leaves the
// list where the trader was reading it.
TEST_F(QueryOrderTest, WhatTheServerTakesIsSaidWhereItsRefusalWouldBe)
{
    // Enough rows to make the list scroll; the check on its position further down needs that.
    constexpr int kOrders = 40;
    for (int order = 0; order < kOrders; ++order)
        Place("2317.TW", Buy, 180, 1000);
    Open(kScreen);
    SendFromTradeBar("2330", "1000", "3");
    const CString orderNo = OrderNoOf("2330.TW");
    ASSERT_FALSE(orderNo.empty());
    const CString taken = "委託成功：書號 " + orderNo + " 買進 台積電(2330) 1,000.00 3張";
    EXPECT_EQ(Text(IDC_BAR_ESTIMATE), taken);
    Broker().Feed().SetLastPrice("2330.TW", 1005);
    Tick();
    EXPECT_EQ(Text(IDC_BAR_ESTIMATE), taken);
    EXPECT_THAT(TakeMessages(), IsEmpty());
    // Once that order is cancelled, wherever that was done, the bar no longer says that it stands.
    const BookOrder* placed = Broker().Book().FindByOrderNo(orderNo);
    ASSERT_NE(placed, nullptr);
    // Cancelled straight in the book, past the screen and its buttons, as if it were done
    // elsewhere.
    Broker().Book().Place(MakeTicket(*placed, OrderAction::Cancel));
    Settle();
    EXPECT_EQ(Text(IDC_BAR_ESTIMATE), "刪單成功：書號 " + orderNo + " 買進 台積電(2330) 1,000.00 3張");

    const int bottom = Grid().RowCount() - 1;
    const CString cancelledNo = Grid().Cell(bottom, "委託書號");
    QTableView& table = *ShownGrids(*View().GetWidget()).front();
    table.scrollToBottom();
    // The row at the upper edge of the visible part. It has to be above 0, or a list that jumped
    // back to the top would look the same as one that stayed.
    const int top = table.rowAt(0);
    ASSERT_GT(top, 0);
    AcceptDialog();
    Grid().ClickButton(bottom, RowCommand::Cancel);
    Tick();
    EXPECT_THAT(TakeMessages(), ElementsAre("刪單成功：書號 " + cancelledNo + " 買進 鴻海(2317) 180.00 1張"));
    EXPECT_EQ(Grid().Cell(bottom, StatusItem), "刪單成功");
    EXPECT_EQ(table.rowAt(0), top) << "the list went back to its top";
}

// With the line down the rows are gone, and that, not an empty choice, is what 全部刪單 says.
TEST_F(QueryOrderTest, CancellingAllWithoutAConnectionSaysThatThereIsNone)
{
    Place("2330.TW", Buy, 1000, 1000, Customer::kMainAccount);
    Open(kScreen);
    Disconnect();
    Click(IDC_CANCEL_ALL);
    EXPECT_THAT(TakeMessages(), ElementsAre("尚未連線至交易主機，請先登入"));
    EXPECT_THAT(Tickets(), IsEmpty());
}

// A focused button takes Enter as it takes a click.
TEST_F(QueryOrderTest, EnterOnAFocusedButtonPressesIt)
{
    Open(kScreen);
    // Opening the screen has already sent a QueryAll. Without clearing it the check would pass
    // even if the key did nothing.
    Broker().ClearReceived();
    PressKey(IDC_QUERY, Qt::Key_Return);
    EXPECT_THAT(RequestedServices(), Contains("QueryAll"));
}

} // namespace

// An order's figure that the server gives no value shows empty, and nothing starts from it: no change or reduction
// of a volume or a price not known, and no budget used that is made of it. A written 0 is a value.
TEST_F(QueryOrderTest, AnOrdersFigureWithoutAValueShowsEmptyAndNothingStartsFromIt)
{
    using namespace OrderFigure;
    // Price unknown: no change of price, but a reduction is still possible. Volume, or the
    // cancelled and matched volumes, unknown: only the cancel is left. The amount used is then
    // empty, not 0.
    const struct
    {
        unsigned missing;
        Texts cells; // volume, price, cancelled, matched
        CString buttons;
        CString used;
    } cases[] = {
        {0, {"3", "1,000.00", "0", "0"}, "刪單改價減量", "3,004,275"},
        {Price, {"3", "", "0", "0"}, "刪單減量", ""},
        {Volume, {"", "1,000.00", "0", "0"}, "刪單", ""},
        {CancelledVolume | MatchedVolume, {"3", "1,000.00", "", ""}, "刪單", ""},
    };
    for (const auto& [missing, cells, buttons, used] : cases) {
        KXP_QUERYORDER_RECORD record;
        record.accountId = kMainAccount;
        record.orderId = "1";
        record.orderNo = "A1";
        record.symbol = "2330.TW";
        record.side = Buy;
        record.price = 1000;
        record.volume = 3000;
        // The server allows all three actions in each case, so a button that is absent is absent
        // because of the missing figure.
        record.allowedActions = OrderAllows::Cancel | OrderAllows::Change | OrderAllows::Reduce;
        record.missingFigures = missing;
        Broker().SetReply("QueryAll", WriteRecords(std::vector{record}));
        OpenOn(kScreen);
        ASSERT_EQ(Grid().RowCount(), 1) << missing;
        EXPECT_EQ((Texts{Grid().Cell(0, VolumeItem), Grid().Cell(0, PriceItem), Grid().Cell(0, CancelledItem),
                         Grid().Cell(0, MatchedItem)}),
                  cells)
            << missing;
        EXPECT_EQ(LiveButtons(0), buttons) << missing;
        EXPECT_EQ(List().at(0).at(3), used) << missing;
        if (missing == Price)
            Screenshot("order-without-a-price.png");
        // The next case sets another reply and has to open a screen of its own to read it.
        Close();
    }
}
