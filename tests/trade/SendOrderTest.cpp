/*
 * Checks the way of an order from the confirmation or the modify dialog, through the checks made
 * before sending, to the tickets that the server receives and the message that the trader reads.
 * Send passes a batch to the deal manager; its result tells whether the line held, how many orders
 * were handed over, which were refused and which were taken. Dialogs are modal, so their answers
 * are scheduled before the call that opens them. The fixture's server keeps the tickets, and its
 * limits and refusals are set by each test.
 */
#include "platform/proxy/OrderRecords.h"
#include "platform/trade/OrderConfirmDlg.h"
#include "platform/trade/OrderModify.h"
#include "platform/trade/SendReport.h"
#include "tests/trade/TradeTesting.h"

#include <QLabel>
#include <QTableWidget>
#include <cmath>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Confirmation is off by default, so a test that leaves it out meets no dialog and needs no
// AnswerConfirmation first.
SendResult Send(const std::vector<COrder>& orders, OrderAction action = OrderAction::New, bool confirm = false)
{
    return DealMgr()->SendOrder(orders, action, nullptr, nullptr, confirm);
}

// Closes the next confirmation with that button, after noting its rows.
void AnswerConfirmation(ControlId button, std::vector<CString>& rows)
{
    rows.clear();
    // The rows are filled only when the dialog opens, after this function has returned, so the
    // caller's vector must outlive the send.
    WhenOpen<QDialog>([button, &rows](QDialog& dialog) {
        const QAbstractItemModel& list = *dialog.findChild<QTableWidget*>()->model();
        for (int row = 0; row < list.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list.columnCount(); ++column)
                cells << list.index(row, column).data().toString();
            rows.push_back(cells.join('|').toStdString());
        }
        Click(dialog, button);
    });
}

using SendOrder = TradeTest;

TEST_F(SendOrder, SendsWhatWasConfirmedAndNothingWhenDeclined)
{
    COrder stock = StockOrder();
    stock.symbol = "2330";
    stock.orderType = OrderType::Margin;
    stock.condition = OrderCondition::StockIoc;
    // A new order must not carry an old id: the ticket below is expected with an empty one.
    stock.orderId = "of an earlier order";
    std::vector<CString> rows;

    AnswerConfirmation(IDC_CANCEL, rows);
    // Declining gives the same result as sending nothing: an empty SendResult and no ticket.
    EXPECT_EQ(Send({stock, FuturesOrder()}, OrderAction::New, true), SendResult{});
    EXPECT_TRUE(server->tickets.empty());

    AnswerConfirmation(IDC_OK, rows);
    SendResult sent;
    // What was taken is said as what is refused would be, and no less surely.
    EXPECT_EQ(MessageOf([&] {
                  sent = Send({stock, FuturesOrder()}, OrderAction::New, true);
              }),
              "委託 2 筆：成功 2 筆，失敗 0 筆\n委託成功：書號 T1 賣出 台積電(2330) 1,005.00 3張\n"
              "委託成功：書號 T2 買進 台指期01(TXFA6) 23,010 3口");
    // Orders are told by their place in the batch, counted from 0, next to the number that the
    // server gave.
    EXPECT_EQ(sent, (SendResult{true, 2, {}, {{0, "T1"}, {1, "T2"}}}));
    EXPECT_THAT(rows, ElementsAre("證券 9801-0000022 王小華|台積電(2330)|賣出|整股 融資 IOC|1,005.00|3張",
                                  "期貨 F002-0000033 王小明|台指期01(TXFA6)|買進|期貨 平倉 ROD|23,010|3口"));
    ASSERT_EQ(server->tickets.size(), 2U);
    // The ticket holds the full symbol and the plain IOC condition, though the order had "2330"
    // and the stock variant. Volume is in shares: 3000 here is the 3張 of the confirmation.
    const KXP_ORDER_TICKET& s = server->tickets[0];
    EXPECT_EQ(std::tie(s.account.accountId, s.account.secondId, s.symbol, s.side, s.orderType, s.condition, s.price,
                       s.volume, s.tradeDate, s.orderId),
              std::tuple("S2", "s2", "2330.TW", KXP_BSType::Sell, OrderType::Margin, OrderCondition::Ioc, 1005, 3000,
                         kTradeDate, ""));
    const KXP_ORDER_TICKET& f = server->tickets[1];
    EXPECT_EQ(std::tie(f.account.accountId, f.tradeType, f.side, f.offset, f.price, f.volume),
              std::tuple("F1", KXP_TTType::Futures, KXP_BSType::Buy, OrderOffset::Close, 23010, 3));
}

TEST_F(SendOrder, OneUnsoundOrderStopsTheWholeBatch)
{
    // Each entry spoils one field of a sound stock order and names a word that the message must
    // contain. An infinite price is refused even on a market order, which may otherwise have a
    // price of 0. F1 is a futures account, so a stock order can't use it.
    const std::pair<void (*)(COrder&), const char*> cases[] = {
        {[](COrder& o) { o.price = NAN; }, "價格"},
        {[](COrder& o) { o.price = INFINITY, o.priceKind = PriceKind::Market; }, "價格"},
        {[](COrder& o) { o.price = 0; }, "價格"},
        {[](COrder& o) { o.price = -1005; }, "價格"},
        {[](COrder& o) { o.priceKind = PriceKind(77); }, "價格"},
        {[](COrder& o) { o.volume = 0; }, "數量"},
        {[](COrder& o) { o.volume = -1000; }, "數量"},
        {[](COrder& o) { o.side = Side::None; }, "買進或賣出"},
        {[](COrder& o) { o.symbol.clear(); }, "商品代號"},
        {[](COrder& o) { o.orderType = OrderType(77); }, "委託類別"},
        {[](COrder& o) { o.tradeType = TradeType::AllStock; }, "交易別"},
        {[](COrder& o) { o.tradeType = TradeType::Futures; }, "交易別"},
        {[](COrder& o) { o.accountId = "F1"; }, "帳號"},
        {[](COrder& o) { o.accountId = "someone else's"; }, "帳號"},
        {[](COrder& o) { o.serviceId = "another broker"; }, "連線"},
    };
    for (const auto& [spoil, reason] : cases) {
        COrder order = StockOrder();
        spoil(order);
        // The sound order comes first, so the message must point at the second, and the first must
        // not have left by the time the second is found wrong.
        const CString message = MessageOf([&] { EXPECT_EQ(Send({StockOrder(), order}), SendResult{}); });
        EXPECT_THAT(message, testing::AllOf(HasSubstr("第 2 筆"), HasSubstr(reason)));
    }
    EXPECT_TRUE(server->tickets.empty());
}

TEST_F(SendOrder, MarketOrdersAndSpreadsNeedNoPositivePrice)
{
    COrder market = StockOrder();
    market.priceKind = PriceKind::Market;
    market.price = 0;
    COrder spread = FuturesOrder();
    spread.dealKind = DealKind::FuturesSpread;
    spread.tradeType = TradeType::FuturesSpread;
    spread.symbol2 = "TXFB6.TF";
    spread.side2 = Side::Sell;
    // A spread's price is the difference between its two legs, so it may fall below zero.
    spread.price = -12;
    const CString said = MessageOf([&] { Send({market, spread}); });
    EXPECT_EQ(server->tickets.size(), 2U);
    // A spread's answer names both legs, each with its side, before the spread's own price.
    EXPECT_THAT(said, HasSubstr("委託成功：書號 T2 買進 TXFA6 - 賣出 TXFB6 -12 3口"));
    EXPECT_THAT(said, HasSubstr("委託成功：書號 T1 賣出 台積電(2330) 市價 3張"));
}

TEST_F(SendOrder, ALineThatDropsTellsHowManyOrdersLeft)
{
    // The line takes one ticket and then drops: of three orders one has left and two have not, and
    // the result's first field turns false.
    server->ticketLimit = 1;
    EXPECT_THAT(MessageOf([] {
                    EXPECT_EQ(Send(std::vector(3, StockOrder())), (SendResult{false, 1, {}, {{0, "T1"}}}));
                }),
                HasSubstr("已送出 1 筆，其餘 2 筆未送出"));

    // With room for nine tickets the limit can't be the cause. The connection is lost while the
    // confirmation is open, so it has to be checked again after OK. The one ticket counted at the
    // end is left from the first half.
    server->ticketLimit = 9;
    WhenOpen<QDialog>([](QDialog& dialog) {
        DealMgr()->SetConnState(kService, ConnState::Disconnected);
        Click(dialog, IDC_OK);
    });
    EXPECT_THAT(MessageOf([] { Send({StockOrder()}, OrderAction::New, true); }), HasSubstr("已送出 0 筆"));
    EXPECT_EQ(server->tickets.size(), 1U);
}

// A ticket that the server refuses at once is told with its code and reason, and counts as handed over.
TEST_F(SendOrder, TellsTheServersRefusalAtOnce)
{
    // Counts tickets from 1, as the message does, whereas the places in SendResult count from 0.
    server->refusedTicket = 1;
    SendResult sent;
    EXPECT_EQ(MessageOf([&] { sent = Send({StockOrder()}); }), "委託失敗：E202 委託數量超過單筆上限");
    EXPECT_EQ(sent, (SendResult{true, 1, {{0, "E202", "委託數量超過單筆上限"}}}));

    // Emptying the list starts the numbering again. With the second ticket refused the others
    // become T1 and T3, since the refused one still uses up its place.
    server->tickets.clear();
    server->refusedTicket = 2;
    server->refusal = {"E201", "委託數量錯誤"};
    EXPECT_EQ(MessageOf([&] { sent = Send(std::vector(3, StockOrder())); }),
              "委託 3 筆：成功 2 筆，失敗 1 筆\n第 2 筆 台積電(2330)：E201 委託數量錯誤\n"
              "委託成功：書號 T1 賣出 台積電(2330) 1,005.00 3張\n委託成功：書號 T3 賣出 台積電(2330) 1,005.00 3張");
    // Three were handed over, the refused one among them.
    EXPECT_EQ(sent.count, 3);
    // The others were taken, each under the number that the server gave it.
    EXPECT_EQ(sent.taken, (std::vector<TakenOrder>{{0, "T1"}, {2, "T3"}}));

    // A line that drops after a refusal says both in one message.
    server->tickets.clear();
    server->refusedTicket = 1;
    // The refused ticket uses up the limit of one, so the second order never leaves: none
    // succeeded, one failed, one was not sent. The refusal set above still applies.
    server->ticketLimit = 1;
    EXPECT_EQ(MessageOf([&] { sent = Send(std::vector(2, StockOrder())); }),
              "委託 2 筆：成功 0 筆，失敗 1 筆\n第 1 筆 台積電(2330)：E201 委託數量錯誤\n"
              "無法連線至交易主機：已送出 1 筆，其餘 1 筆未送出。");
    EXPECT_EQ(sent, (SendResult{false, 1, {{0, "E201", "委託數量錯誤"}}}));
}

// An order read from a reply that gives no value for its price or for the volumes that make what is open is named
// without them when it is cancelled: a made-up 0 would tell the trader of an order that is not there. A change names
// the price typed.
TEST_F(SendOrder, TellsTheTermsOfAnOrderWithoutTheFiguresItsReplyDidNotGive)
{
    using namespace OrderFigure;
    const struct
    {
        // A set of OrderFigure bits, joined with |, for the figures that the reply left out.
        unsigned missing;
        OrderAction action;
        const char* terms;
    } cases[] = {
        {0, OrderAction::Cancel, "賣出 台積電(2330) 1,005.00 2張"},
        {Volume, OrderAction::Cancel, "賣出 台積電(2330) 1,005.00"},
        {CancelledVolume, OrderAction::Cancel, "賣出 台積電(2330) 1,005.00"},
        {Price, OrderAction::Cancel, "賣出 台積電(2330) 2張"},
        {Price | MatchedVolume, OrderAction::CancelStanding, "賣出 台積電(2330)"},
        {Price, OrderAction::ChangePrice, "賣出 台積電(2330) 1,005.00 2張"},
        {Volume, OrderAction::ChangePrice, "賣出 台積電(2330) 1,005.00"},
        {Volume, OrderAction::Reduce, "賣出 台積電(2330) 1,005.00 1張"},
        {MatchPrice | Amount, OrderAction::Cancel, "賣出 台積電(2330) 1,005.00 2張"},
    };
    for (const auto& [missing, action, terms] : cases) {
        // The order is for 3000 shares at 1005. With 1000 matched 2000 stay open, hence 2張, and
        // losing any one of the volumes behind that sum drops the lots. Reduce names its own 1000
        // instead, hence 1張 even without a volume. The match price and amount play no part in the
        // text.
        COrder order = StockOrder();
        order.matchedVolume = 1000;
        order.reduceVolume = 1000;
        order.missingFigures = missing;
        EXPECT_EQ(OrderTermsText(order, action), terms) << missing << " " << static_cast<int>(action);
    }
}

// Opens the modify dialog on one standing order and plays the user's part in it. An accepted value
// is written into that order, which the test can then send on.
struct Modify : TradeTest
{
    // Five lots to buy, of which one is filled and one taken off.
    Modify()
    {
        // 5000 less 1000 matched and 1000 cancelled leaves 3000 shares open, the 3 lots that the
        // tests below count on.
        order.ImportQueryResData({{.accountId = "S2",
                                   .orderId = "K7",
                                   .orderNo = "A0007",
                                   .symbol = "2330.TW",
                                   .side = KXP_BSType::Buy,
                                   .price = 1000,
                                   .volume = 5000,
                                   .matchedVolume = 1000,
                                   .cancelledVolume = 1000}});
    }

    DialogResult Run(ModifyKind kind, std::function<void(QDialog&)> user)
    {
        WhenOpen<QDialog>([user](QDialog& dialog) {
            user(dialog);
            // Ends a dialog that is still open, which gives Cancel; one already accepted with OK
            // keeps its Ok. Without it a refused value would leave DoModal waiting.
            dialog.close();
        });
        return COrderModifyDlg(order, kind, nullptr).DoModal();
    }

    // The reason why the value is refused.
    static CString Enter(QDialog& dialog, const char* value)
    {
        // A refused value leaves the dialog open, so several can be tried in one run. The returned
        // text is only of use after a refusal.
        Type(dialog, IDC_MODIFY_VALUE, value);
        Click(dialog, IDC_OK);
        return static_cast<QLabel*>(Child(dialog, IDC_MODIFY_ERROR))->text().toStdString();
    }

    COrder order;
};

TEST_F(Modify, RefusesAPriceThatTheExchangeWouldNotTake)
{
    const DialogResult result = Run(ModifyKind::Price, [](QDialog& dialog) {
        // Each value breaks one rule only: 1105 and 899 both fit the price steps, so it is the
        // daily limit that stops them, while 1002 lies between two steps of 5.
        for (const auto& [price, reason] : std::map<CString, CString>{{"", "請輸入"},
                                                                      {"0", "請輸入"},
                                                                      {"1000", "相同"},
                                                                      {"1002", "升降單位"},
                                                                      {"1105", "漲停"},
                                                                      {"899", "跌停"}})
            EXPECT_THAT(Enter(dialog, price.c_str()), HasSubstr(reason));
    });
    EXPECT_EQ(result, DialogResult::Cancel);
    // A dialog left without an accepted value must not touch the order.
    EXPECT_EQ(order.price, 1000);
}

TEST_F(Modify, StepsThePriceAndSendsItForTheSameOrder)
{
    const DialogResult result = Run(ModifyKind::Price, [](QDialog& dialog) {
        // The step depends on the price: up from 1000 gives 1005, down returns to 1000, and down
        // again gives 999, as the step is 1 below 1000.
        for (const ControlId button : {IDC_MODIFY_UP, IDC_MODIFY_DOWN, IDC_MODIFY_DOWN, IDC_OK})
            Click(dialog, button);
    });
    ASSERT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(MessageOf([&] { Send({order}, OrderAction::ChangePrice); }),
              "改價成功：書號 T1 買進 台積電(2330) 999.00 3張");
    const KXP_ORDER_TICKET& t = server->tickets.at(0);
    // Unlike a new order, a change keeps the id and number, by which the server finds the standing
    // order.
    EXPECT_EQ(std::tie(t.action, t.orderId, t.orderNo, t.price),
              std::tuple(OrderAction::ChangePrice, "K7", "A0007", 999));
}

TEST_F(Modify, ASpreadTakesANegativePriceButNoHalfNumber)
{
    order = FuturesOrder();
    order.dealKind = DealKind::FuturesSpread;
    Run(ModifyKind::Price, [](QDialog& dialog) {
        // The text must be a number as a whole: reading "1-2" or "1.2.3" only up to the first odd
        // sign would give a price that nobody typed.
        for (const char* price : {"1-2", "1.2.3", "-", "nan"})
            EXPECT_NE(Enter(dialog, price), "") << price;
        Enter(dialog, "-12");
    });
    EXPECT_EQ(order.price, -12);
}

TEST_F(Modify, ReducesInLotsAndSendsShares)
{
    Run(ModifyKind::Volume, [](QDialog& dialog) {
        EXPECT_THAT(Enter(dialog, "0"), HasSubstr("請輸入"));
        // Only 3 lots are open, so 4 is too many, though the order was first placed for 5.
        EXPECT_THAT(Enter(dialog, "4"), HasSubstr("不可超過"));
        Enter(dialog, "2");
    });
    std::vector<CString> rows;
    AnswerConfirmation(IDC_OK, rows);
    EXPECT_EQ(MessageOf([&] { Send({order}, OrderAction::Reduce, true); }),
              "減量成功：書號 T1 買進 台積電(2330) 1,000.00 2張");
    EXPECT_THAT(rows, ElementsAre(testing::EndsWith("|2張|A0007")));
    // The 2 lots typed become 2000 shares on the ticket, while the confirmation and the message
    // keep to lots.
    EXPECT_EQ(server->tickets.at(0).volume, 2000);
}

TEST_F(Modify, ReducesContractsAndBrokenLotsOneByOne)
{
    // A copy, because the loop overwrites the fixture's order, the one that Run hands to the
    // dialog.
    COrder emerging = order;
    emerging.dealKind = DealKind::Emerging;
    emerging.tradeType = TradeType::Emerging;
    // Leaves 5000 - 1500 - 1000 = 2500 shares open, which is no whole number of lots, so the
    // dialog counts single shares.
    emerging.matchedVolume = 1500;
    for (const COrder& standing : {FuturesOrder(), emerging}) {
        order = standing;
        Run(ModifyKind::Volume, [](QDialog& dialog) { Enter(dialog, "2"); });
        // The 2 typed stays 2, with no factor of 1000 as for whole lots.
        EXPECT_EQ(order.reduceVolume, 2);
        EXPECT_EQ(order.tradeType, standing.tradeType);
    }
}

} // namespace
