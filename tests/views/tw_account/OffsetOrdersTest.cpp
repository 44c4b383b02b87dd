/*
 * Checks the screen that buys back the stocks sold short today. The fixture fills an order book
 * with sales that count and orders that do not, then opens the screen on it. The tests edit cells,
 * send the checked rows or a single one, and read the resulting tickets as short lines of text.
 * Three rows remain, in the order of the book, and several tests address them by that place.
 */
#include "platform/base/Format.h"
#include "platform/proxy/OrderQueries.h"
#include "tests/support/ScreenTest.h"

namespace {

using enum KXP_BSType;

class OffsetOrdersTest : public ScreenTest
{
protected:
    OffsetOrdersTest()
    {
        // Starts from an empty book, so that the rows come from the orders below and no others.
        Broker().Book().Clear();
        // A purchase, and next a sale with nothing filled: neither leaves anything to buy back.
        Enter(MakeTicket(Customer::kMainAccount, "2330.TW", Buy, 1010, 2000), 2000);
        Enter(MakeTicket(Customer::kMainAccount, "2454.TW", Sell, 1300, 1000), 0);
        // 5000 shares are sold but 2000 filled, which lets the tests tell the two volumes apart.
        Enter(With(OrderType::DayTradeShort, MakeTicket(Customer::kMainAccount, "2317.TW", Sell, 183, 5000)), 2000);
        Enter(With(OrderType::Short, MakeTicket(Customer::kMainAccount, "2603.TW", Sell, 207, 3000)), 3000);
        KXP_ORDER_TICKET oddLot =
            With(OrderType::DayTradeSellFirst, MakeTicket(Customer::kMainAccount, "3008.TW", Sell, 2540, 30));
        oddLot.tradeType = KXP_TTType::IntradayOddLot;
        Enter(oddLot, 20);
        // Sales of shares held and of a margin position: nothing to buy back today.
        Enter(MakeTicket(Customer::kMainAccount, "2002.TW", Sell, 23, 2000), 2000);
        Enter(With(OrderType::Margin, MakeTicket(Customer::kMainAccount, "2303.TW", Sell, 48.3, 1000)), 1000);
        // The fills have to be settled before the screen opens and builds its rows.
        Settle();
        Open("CViewVorlStockWhenFlushes");
    }

    // Changes its own copy of the ticket, so the calls can be nested around a fresh one.
    static KXP_ORDER_TICKET With(OrderType type, KXP_ORDER_TICKET ticket)
    {
        ticket.orderType = type;
        return ticket;
    }

    // An order with 0 filled stays in the book without a fill.
    void Enter(const KXP_ORDER_TICKET& ticket, int filled)
    {
        const CString orderId = Broker().Book().Add(ticket).orderId;
        if (filled > 0)
            Broker().Book().Fill(orderId, filled);
    }

    void SendAll()
    {
        // The answers to the menu and to the confirmation are laid ready before the clicks that
        // ask for them.
        AnswerMenu("全部勾選");
        Click(IDC_CHECK_MENU);
        AcceptDialog();
        Click(IDC_SEND_CHECKED);
    }

    // Symbol, board, order type, volume, price kind and price of each purchase for the main account.
    Texts Purchases()
    {
        Texts lines;
        for (const KXP_ORDER_TICKET& ticket : Tickets()) {
            EXPECT_EQ(ticket.side, Buy);
            EXPECT_EQ(ticket.account.accountId, Customer::kMainAccount);
            lines.push_back(Format("%s %d %d %d %d %.2f", ticket.symbol, ticket.tradeType, ticket.orderType,
                                   ticket.volume, ticket.priceKind, ticket.price));
        }
        return lines;
    }
};

TEST_F(OffsetOrdersTest, BuysBackTheFilledVolumeOfEachSale)
{
    EXPECT_THAT(Grid().Column("商品"), ElementsAre("鴻海(2317)", "長榮(2603)", "大立光(3008)"));
    // The volume to buy is the 2 lots filled, not the 5 ordered, and 2000 shares at 183 make the
    // amount of 366,000.
    EXPECT_THAT(Grid().Lines().front(), HasSubstr("|182.50|整股 現股買進|183.00|2|182.50||183.00|5張|2張|366,000|"));

    // With no row checked the screen says so and sends nothing; SendAll checks them all first.
    Click(IDC_SEND_CHECKED);
    EXPECT_THAT(TakeMessages(), ElementsAre("請先勾選要處理的項目"));

    SendAll();
    EXPECT_THAT(Purchases(),
                ElementsAre("2317.TW 0 0 2000 0 182.50", "2603.TW 0 5 3000 0 205.50", "3008.TW 13 0 20 0 2535.00"));
    EXPECT_EQ(LastHandover(HandoverKind::NewOrder).orders.at(0).symbol, "2317.TW");
}

TEST_F(OffsetOrdersTest, SendsWhatTheUserEditedWhateverTheQuotesDo)
{
    // Typed in lots, so the 1 becomes a ticket of 1000 shares.
    Grid().EditCell(0, "委託量", "1");
    Grid().EditCell(0, "委託價", "181");
    Grid().PickInCell(1, "委託價", "漲停");
    Broker().Feed().SetLastPrice("2317.TW", 185);
    Broker().Feed().SetLastPrice("3008.TW", 2550);
    Settle();
    EXPECT_THAT(Grid().Column("現價"), ElementsAre("185.00", "205.50", "2,550.00"));
    // The quotes move the current price alone. Even the third row, not edited yet, keeps the
    // 2,535.00 it opened with while its stock trades at 2,550.
    EXPECT_THAT(Grid().Column("委託價"), ElementsAre("181.00", "228.50", "2,535.00"));

    Grid().PickInCell(2, "委託價", "平盤");
    SendAll();
    // A price picked by name travels as a price kind, 1 for 漲停 and 3 for 平盤, where a typed price
    // has kind 0.
    EXPECT_THAT(Purchases(), ElementsAre("2317.TW 0 0 1000 0 181.00", testing::StartsWith("2603.TW 0 5 3000 1 "),
                                         testing::StartsWith("3008.TW 13 0 20 3 ")));
}

TEST_F(OffsetOrdersTest, ARowsButtonSendsThatRowAloneOnceItIsSound)
{
    // The price is checked before anything is sent. The row keeps its 0 afterwards, which must not
    // stop the other row below from being sent.
    Grid().EditCell(1, "委託價", "0");
    Grid().ClickButton(1, RowCommand::Send);
    EXPECT_THAT(TakeMessages(), ElementsAre("請輸入委託價格"));

    // The rows already stand in rising order of the average, 183, 207 and 2540, so the second
    // click is needed to turn them round and bring 2317 to row 2.
    Grid().ClickHeader("成交均價");
    Grid().ClickHeader("成交均價");
    AcceptDialog();
    Grid().ClickButton(2, RowCommand::Send);
    EXPECT_THAT(Purchases(), ElementsAre("2317.TW 0 0 2000 0 182.50"));
}

TEST_F(OffsetOrdersTest, RowsGoWhenTheHostSelectsAnotherAccount)
{
    // Naming the account already shown keeps the rows; another account has no claim to them.
    View().SetQueryData(Customer::kMainAccount, false);
    EXPECT_EQ(Grid().RowCount(), 3);
    View().SetQueryData(Customer::kBranchAccount, false);
    EXPECT_EQ(Grid().RowCount(), 0);
}

TEST_F(OffsetOrdersTest, TheFixedPriceBoardTakesTheRoundLots)
{
    Select(IDC_TRADE_TYPE, "定價");
    // The choice of a board asks for today's orders anew, and for those of all boards.
    const KXP_QUERY_INFO& info = *LastRequest().GetInfo<KXP_QUERY_INFO>();
    EXPECT_EQ(std::tie(info.tradeDate, info.tradeType, info.automatic), std::tuple(kToday, KXP_TTType::AllStock, true));
    // The two round-lot rows move to the fixed-price board, while the row of 20 shares stays an
    // intraday odd lot.
    EXPECT_THAT(Grid().Column("類別"), ElementsAre("定價 現股買進", "定價 融資買進", "盤中零股 現股買進"));

    AcceptDialog();
    Grid().ClickButton(0, RowCommand::Send);
    EXPECT_THAT(Purchases(), ElementsAre(testing::StartsWith("2317.TW 2 0 2000 0 ")));
}

} // namespace
