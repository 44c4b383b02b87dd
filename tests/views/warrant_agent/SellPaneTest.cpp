#include "framework/host/WarrantMessages.h"
#include "framework/query/QueryMessages.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/ServiceCenter.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Strings.h"
#include "resources/warrant_agent/Forms.h"
#include "simulator/OrderBook.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WarrantBooks.h"
#include "tests/support/WarrantCaptions.h"
#include "tests/support/WarrantFilters.h"

#include <QTest>

namespace {

constexpr const char* kSellQuery = "eWSellQuery";
constexpr const char* kPositionsQuery = "efQueryFutSumOfPosition";
constexpr int kPickWait = 400;

// What a damaged figure looks like: text after it, a size that no holding has, and what is no number at all.
const char* const kDamagedFigures[] = {"1201abc", "1e308", "NaN", "0x4B1"};

// The customer's one holding of 070002, with its lots and cost as the server spells them.
CString HoldingReply(const CString& lots, const CString& cost = "1.42")
{
    return ReplyOfBlocks({{"Data1",
                           {Format("STOCK='070002.TW' BaseID='2330.TW' AORDQTY0='%s' ORI_PRICE0='%s' Account='%s'",
                                   lots, cost, Customer::kMainAccount)}}});
}

// The futures account's one long position in the stock future of 2330, of that many contracts.
CString PositionReply(const CString& contracts)
{
    return ReplyOfBlocks({{"Data",
                           {Format("Account='%s' CommID='CDF1' BS='B' Qty='%s' AvgPrice='985.00'",
                                   Customer::kFuturesAccount, contracts)}}});
}

using namespace warrant_captions;

// The customer's calls on 2330: 030001 and 070011 in the main account, 070002 in the main and the savings account.
constexpr const char* kHeldTwice = "070002.TW";
constexpr const char* kHeldOnce = "070011.TW";

class SellPaneTest : public ScreenTest
{
protected:
    SellPaneTest()
    {
        Open("CViewVorlWarrantAgent");
        // The host opens the agent with a buy tab; the tests work in sell tabs alone.
        SendMessage(View().GetSafeHwnd(), WM_WARRANT_CLOSE_TAB, 1);
        Settle();
        // The third call has no bid: no pick takes it.
        SetBook("030001.TW", 0, 0, 2.3);
        Broker().ClearReceived();
    }

    static CWarrantArgv SellCalls()
    {
        CWarrantArgv argv = AgentFilter(WarrantTabKind::SellCall);
        argv.priceLevels = 1;
        return argv;
    }

    static CWarrantArgv EveryAccount(CWarrantArgv argv)
    {
        argv.account = "全部帳號";
        argv.allAccounts = true;
        return argv;
    }

    void AddTab(const CWarrantArgv& argv)
    {
        SendMessage(View().GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, argv);
        Settle();
    }

    void SetBook(const CString& id, double bid, int bidVolume, double ask = 0)
    {
        SetWarrantBook(*this, id, {{bid, bidVolume}}, {{ask > 0 ? ask : bid + 0.05, 10}});
    }

    int RowOf(const CString& id, const CString& account = Customer::kMainAccount)
    {
        for (int row = 0; row < Grid().RowCount(); ++row) {
            if (Grid().Cell(row, kSymbol).find(SymbolCode(id)) != CString::npos &&
                Grid().Cell(row, kAccount).find(account) != CString::npos)
                return row;
        }
        return -1;
    }

    // Sells per symbol and account, in the order they were sent.
    std::vector<CString> Sales()
    {
        std::vector<CString> sales;
        for (const KXP_ORDER_TICKET& ticket : Tickets()) {
            sales.push_back(Format("%s %s %lld %.2f %c", SymbolCode(ticket.symbol), ticket.account.accountId,
                                   static_cast<long long>(ticket.volume), ticket.price,
                                   static_cast<char>(ticket.condition)));
        }
        return sales;
    }

    // The rounds that send as each answer comes, without a click on any row: the three immediate buttons, and a tab
    // that the user opens with automatic sending.
    struct ImmediateRound
    {
        const char* name;
        std::function<void(SellPaneTest&)> start;
        char condition; // of the warrants' orders
    };
    static std::vector<ImmediateRound> ImmediateRounds()
    {
        return {{"IOC", [](SellPaneTest& test) { test.Click(IDC_IOC); }, 'I'},
                {"append IOC",
                 [](SellPaneTest& test) {
                     test.Type(IDC_SPREAD_ADD, "50");
                     test.Click(IDC_APPEND_IOC);
                 },
                 'I'},
                {"delayed IOC", [](SellPaneTest& test) { test.Click(IDC_DELAY_IOC); }, 'R'},
                {"automatic", [](SellPaneTest& test) { test.AddTab(Automatic(SellCalls())); }, 'I'}};
    }

    static CWarrantArgv Automatic(CWarrantArgv argv)
    {
        argv.autoSend = true;
        return argv;
    }

    CString Unreadable() { return LoadStringById(IDS_MSG_UNREADABLE_REPLY); }

    void MouseClick(ControlId button)
    {
        QTest::mouseClick(&Widget(button), Qt::LeftButton);
        Settle();
    }
};

TEST_F(SellPaneTest, ATabListsTheHoldingsAndPositionsOfItsUnderlyingWithLiveQuotesAndProfit)
{
    CWarrantArgv argv = SellCalls();
    argv.stockFutures = true;
    argv.futures[FuturesSetting::Multiplier] = 2000;
    // The bids take every lot held: the first quote of a row, which comes as it is listed, prices it into them.
    SetBook(kHeldTwice, 1.62, 40);
    AddTab(argv);
    EXPECT_THAT(RequestedServices(), ElementsAre(kSellQuery, kPositionsQuery));
    const ITSRequest& positions = LastRequest();
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kFuturesAccount));
    EXPECT_TRUE(positions.GetParams().GetValues().empty());

    ASSERT_EQ(Grid().RowCount(), 3);
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), "庫存"), "30");
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), kLots), "30");
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), "成本價"), "1.42");
    ASSERT_EQ(Grid(IDC_FUTURES_REPORT).RowCount(), 1);
    EXPECT_THAT(Grid(IDC_FUTURES_REPORT).Cell(0, kSymbol), testing::HasSubstr("CDF1"));

    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), kBid1), "1.62");
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), kProfit), "6000"); // (1.62 - 1.42) x 1,000 x 30
    // The summary follows the quotes: the profit in units of 10,000, of every row that has a bid.
    const CString before = List(IDC_SUMMARY).at(0).at(3);
    SetBook(kHeldTwice, 1.72, 40);
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), kProfit), "9000");
    EXPECT_NEAR(ToDouble(List(IDC_SUMMARY).at(0).at(3)) - ToDouble(before), 0.3, 1e-9);
    // A long future is valued at the bid: (1,010 - 985) x 2,000 x 2.
    SetBook("CDF1.TF", 1010, 3, 1012);
    EXPECT_EQ(Grid(IDC_FUTURES_REPORT).Cell(0, kProfit), "100000") << Join(Grid(IDC_FUTURES_REPORT).Lines(), "\n");
}

// A held warrant's days, volatility, leverage and strike are its quote's as they stood when the row was picked.
TEST_F(SellPaneTest, AHeldWarrantShowsItsQuotedFiguresAsPicked)
{
    SetBook(kHeldTwice, 1.62, 40);
    AddTab(SellCalls());
    Advance(kPickWait);
    const auto quoted = [](QuoteField field) { return StockMgr()->GetNewStockKey(kHeldTwice)->GetFieldText(field); };
    const auto twoDecimals = [&](QuoteField field) { return FormatDecimals(ToDouble(quoted(field)), 2); };
    const CString picked = quoted(QuoteField::WarrantEffectiveLeverage);
    const struct
    {
        const char* column;
        CString shown;
    } cells[] = {{"剩餘天數", quoted(QuoteField::WarrantRemainingDays)},
                 {"隱含波動率", twoDecimals(QuoteField::WarrantImpliedVolatility)},
                 {"實質槓桿", picked},
                 {"履約價", twoDecimals(QuoteField::WarrantStrike)}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.column);
        EXPECT_FALSE(cell.shown.empty());
        EXPECT_NE(cell.shown, "0.00");
        EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), cell.column), cell.shown);
    }
    // A cheaper bid gears more; the row keeps the figure that it was picked at.
    SetBook(kHeldTwice, 1.40, 40);
    ASSERT_NE(quoted(QuoteField::WarrantEffectiveLeverage), picked);
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), "實質槓桿"), picked);
}

TEST_F(SellPaneTest, TheStartPickTicksWhatTheBidsTakeAndStartSellsExactlyThat)
{
    SetBook(kHeldTwice, 1.60, 20);
    SetBook(kHeldOnce, 1.55, 50);
    CWarrantArgv argv = SellCalls();
    argv.sellRatio = 2;
    AddTab(argv);
    Advance(kPickWait);
    // Half of 30 lots is 15, and the best bid holds 20; half of 12 is 6.
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), kLots), "15");
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), kPrice), "1.60");
    EXPECT_TRUE(Grid().IsChecked(RowOf(kHeldTwice), kSelect));
    EXPECT_EQ(Grid().Cell(RowOf(kHeldOnce), kLots), "6");
    EXPECT_FALSE(Grid().IsChecked(RowOf("030001.TW"), kSelect));
    AcceptDialog();
    Click(IDC_START);
    EXPECT_THAT(Sales(),
                testing::UnorderedElementsAre("070002 9A01-1234567 15000 1.60 R", "070011 9A01-1234567 6000 1.55 R"));
}

// Fault 4: a declined confirmation leaves the row whole, so the next start sends all of it again.
TEST_F(SellPaneTest, ALargeRowIsSentSplitAndWholeAgainAfterADeclinedConfirmation)
{
    Broker().SetReply(kSellQuery, ReplyOfBlocks({{"Data1",
                                                  {"STOCK='070002.TW' BaseID='2330.TW' AORDQTY0='1200' "
                                                   "ORI_PRICE0='1.42' Account='9A01-1234567'"}}}));
    SetBook(kHeldTwice, 1.60, 2000);
    AddTab(SellCalls());
    Advance(kPickWait);
    ASSERT_EQ(Grid().Cell(0, kLots), "1,200");
    Click(IDC_START); // declined
    EXPECT_THAT(Tickets(), IsEmpty());
    EXPECT_EQ(Grid().Cell(0, kLots), "1,200");
    AcceptDialog();
    Click(IDC_START);
    std::vector<std::int64_t> volumes;
    for (const KXP_ORDER_TICKET& ticket : Tickets())
        volumes.push_back(ticket.volume);
    EXPECT_THAT(volumes, ElementsAre(499000, 499000, 202000));
}

// Faults 1 and 2: a round that times out leaves nothing armed, and a second round forgets the first.
TEST_F(SellPaneTest, AnImmediateRoundThatTimesOutLeavesNothingArmed)
{
    SetBook(kHeldTwice, 1.60, 100);
    AddTab(SellCalls());
    Advance(kPickWait);
    Broker().SetSilent(kSellQuery);
    Click(IDC_IOC);
    EXPECT_FALSE(IsEnabled(IDC_IOC));
    Advance(kQueryTimeoutMilliseconds);
    TakeMessages();
    EXPECT_TRUE(IsEnabled(IDC_IOC));
    Broker().ClearReply();
    Broker().ClearReceived();
    Click(IDC_QUERY);
    Advance(kPickWait);
    EXPECT_THAT(RequestedServices(), ElementsAre(kSellQuery));
    EXPECT_THAT(Tickets(), IsEmpty());
}

TEST_F(SellPaneTest, ARequeryForgetsTheImmediateRoundBeforeIt)
{
    SetBook(kHeldTwice, 1.60, 100);
    SetBook(kHeldOnce, 1.55, 100);
    AddTab(SellCalls());
    Advance(kPickWait);
    Broker().SetSilent(kSellQuery);
    Click(IDC_IOC);
    Broker().ClearReply();
    Click(IDC_RUN_FILTER);
    Broker().ReleaseHeldRequests();
    Advance(kPickWait);
    EXPECT_THAT(Tickets(), IsEmpty());
    EXPECT_EQ(Grid().RowCount(), 3);
    EXPECT_TRUE(IsEnabled(IDC_IOC));
}

// Fault 3: only a holding that the pick took, with lots and a price, becomes an order.
TEST_F(SellPaneTest, TheImmediatePickSendsOnlyWhatItTook)
{
    SetBook(kHeldTwice, 1.60, 100); // a profit of 12.7 %
    SetBook(kHeldOnce, 1.55, 100);  // a loss
    AddTab(SellCalls());
    Advance(kPickWait);
    Type(IDC_PROFIT_LIMIT, "5");
    AcceptDialog();
    Click(IDC_IOC);
    EXPECT_THAT(Sales(), ElementsAre("070002 9A01-1234567 30000 1.60 I"));
}

// Faults 6 and 8: both accounts' rows of one warrant follow its quote, and F4 sells the row that was clicked.
TEST_F(SellPaneTest, EveryRowOfAWarrantFollowsItsQuoteAndFourSellsTheClickedOne)
{
    AddTab(EveryAccount(SellCalls()));
    const int main = RowOf(kHeldTwice);
    const int savings = RowOf(kHeldTwice, Customer::kSavingsAccount);
    ASSERT_GE(main, 0);
    ASSERT_GE(savings, 0);
    SetBook(kHeldTwice, 1.61, 100);
    EXPECT_EQ(Grid().Cell(main, kBid1), "1.61");
    EXPECT_EQ(Grid().Cell(savings, kBid1), "1.61");
    Advance(kPickWait);

    Grid().ClickCell(savings, kSymbol);
    AcceptDialog();
    PressKey(IDC_REPORT, Qt::Key_F4);
    EXPECT_THAT(Sales(), ElementsAre("070002 9A01-1234580 8000 1.61 R"));
}

// A row shows its underlying's price as the underlying's last quote left it, whichever quote came after.
TEST_F(SellPaneTest, ARowShowsItsUnderlyingsPriceOfItsLastQuote)
{
    AddTab(SellCalls());
    const int row = RowOf(kHeldTwice);
    ASSERT_GE(row, 0);
    SetBook(kHeldTwice, 1.61, 100);
    Broker().Feed().SetLastPrice("2330.TW", 1020);
    Settle();
    EXPECT_EQ(Grid().Cell(row, "標的價"), "1020.00");
    SetBook(kHeldTwice, 1.62, 100);
    EXPECT_EQ(Grid().Cell(row, "標的價"), "1020.00");
    EXPECT_EQ(Grid().Cell(row, kBid1), "1.62");
    Broker().Feed().SetLastPrice("2330.TW", 1025);
    Settle();
    EXPECT_EQ(Grid().Cell(row, "標的價"), "1025.00");
}

TEST_F(SellPaneTest, AFuturesOnlyTabFollowsItsQuotes)
{
    CWarrantArgv argv = SellCalls();
    argv.stockFutures = true;
    argv.futuresOnly = true;
    argv.futures[FuturesSetting::Multiplier] = 2000;
    AddTab(argv);
    EXPECT_THAT(RequestedServices(), ElementsAre(kPositionsQuery));
    ASSERT_EQ(Grid(IDC_FUTURES_REPORT).RowCount(), 1);
    SetBook("CDF1.TF", 1012, 3, 1013);
    EXPECT_EQ(Grid(IDC_FUTURES_REPORT).Cell(0, kBid1), "1012.00");
}

// Fault 5: a start that closes its tab does so from inside the pane's own handler.
TEST_F(SellPaneTest, AStartThatClosesItsTabLeavesNoPaneBehind)
{
    SetBook(kHeldTwice, 1.60, 100);
    CWarrantArgv argv = SellCalls();
    argv.afterStart = 'C';
    AddTab(argv);
    Advance(kPickWait);
    AcceptDialog();
    Click(IDC_START);
    EXPECT_THAT(Tickets(), testing::Not(IsEmpty()));
    EXPECT_FALSE(IsShown(IDC_REPORT));
}

TEST_F(SellPaneTest, CancelAllCancelsTheWorkingOrdersInTwoPasses)
{
    Broker().Book().Clear();
    Broker().Book().Add(MakeTicket(Customer::kMainAccount, kHeldTwice, KXP_BSType::Sell, 1.7, 1000));
    Broker().Book().Add(MakeTicket(Customer::kFuturesAccount, "CDF1.TF", KXP_BSType::Sell, 1030, 1));
    AddTab(SellCalls());
    Broker().ClearReceived();
    AcceptDialog();
    AcceptDialog();
    Click(IDC_CANCEL_ALL);
    Advance(kPickWait);
    std::vector<CString> cancelled;
    for (const KXP_ORDER_TICKET& ticket : Tickets()) {
        EXPECT_EQ(ticket.action, OrderAction::Cancel);
        cancelled.push_back(ticket.symbol);
    }
    EXPECT_THAT(cancelled, ElementsAre(kHeldTwice, "CDF1.TF"));
    EXPECT_TRUE(IsEnabled(IDC_IOC));
}

TEST_F(SellPaneTest, TheSelectionDialogChoosesTheUnderlyings)
{
    CWarrantArgv argv = SellCalls();
    argv.underlying.clear();
    argv.multiUnderlying = true;
    argv.underlyingList = "2330;";
    argv.candidateList = ";;2330;2317;9999";
    AddTab(argv);
    ASSERT_EQ(Grid().RowCount(), 3); // the calls on 2330
    OnDialog([this] {
        ASSERT_EQ(Grid().RowCount(), 3);
        EXPECT_TRUE(Grid().IsChecked(0, 0));
        EXPECT_FALSE(Grid().IsChecked(1, 0));
        EXPECT_EQ(Grid().Cell(1, 2), "鴻海");
        Grid().ClickCell(0, 0);
        Grid().ClickCell(1, 0);
        Grid().ClickCell(2, 0); // unknown to the feed: never chosen
        Click(IDC_OK);
    });
    Broker().ClearReceived();
    Click(IDC_SELECT_STOCKS);
    EXPECT_THAT(RequestedServices(), ElementsAre(kSellQuery));
    ASSERT_EQ(Grid().RowCount(), 1);
    EXPECT_THAT(Grid().Cell(0, kSymbol), testing::HasSubstr("070034"));

    OnDialog([this] {
        Grid().ClickCell(1, 0);
        Click(IDC_OK);
        EXPECT_THAT(TakeMessages(), ElementsAre("請至少勾選一檔股票!!"));
    });
    Click(IDC_SELECT_STOCKS);
    EXPECT_EQ(Grid().RowCount(), 1);
}

// What a new user does: opens a sell tab, waits for the pick, ticks with the mouse and sells.
TEST_F(SellPaneTest, ASellRoundWithTheMouse)
{
    SetBook(kHeldTwice, 1.60, 100);
    SetBook(kHeldOnce, 1.30, 100);
    AddTab(SellCalls());
    Advance(kPickWait);
    ASSERT_TRUE(Grid().IsChecked(RowOf(kHeldOnce), kSelect));
    Grid().ClickCell(RowOf(kHeldOnce), kSelect); // not this one
    Grid().ClickCell(RowOf("030001.TW"), kSelect);
    Grid().ClickCell(RowOf("030001.TW"), kSelect);
    QTest::mouseClick(&Widget(IDC_EDIT_MODE), Qt::LeftButton);
    Settle();
    Grid().EditCell(RowOf(kHeldTwice), kLots, "40");
    EXPECT_THAT(TakeMessages(), ElementsAre("超出可用庫存，請重新輸入委託量!!"));
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), kLots), "30");
    Grid().EditCell(RowOf(kHeldTwice), kLots, "25");
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), "剩餘"), "5");
    AcceptDialog();
    MouseClick(IDC_START);
    EXPECT_THAT(Sales(), ElementsAre("070002 9A01-1234567 25000 1.60 R"));
    Settle();
    Broker().ClearReceived();
    MouseClick(IDC_QUERY);
    EXPECT_EQ(Grid().Cell(RowOf(kHeldTwice), "庫存"), "5"); // the working sale holds the rest back
}

// No order leaves from a holding that the reply does not give whole, in any round that sells as the answers come:
// the round ends with nothing sent, says why, and the next round sells as before.
TEST_F(SellPaneTest, AnImmediateRoundSellsNothingFromADamagedHolding)
{
    SetBook(kHeldTwice, 1.60, 2000);
    AddTab(SellCalls());
    Advance(kPickWait);
    ASSERT_EQ(Grid().RowCount(), 3);
    // The rows of a sound holding in a shape that no row has are as damaged as a figure.
    std::vector<CString> replies = WithRowsMisshapen(HoldingReply("12"));
    for (const CString damaged : kDamagedFigures) {
        replies.push_back(HoldingReply(damaged));
        replies.push_back(HoldingReply("12", "1.42" + damaged));
    }
    for (const ImmediateRound& round : ImmediateRounds()) {
        for (const CString& reply : replies) {
            SCOPED_TRACE(testing::Message() << round.name << " " << reply);
            Broker().SetReply(kSellQuery, reply);
            round.start(*this);
            Advance(kPickWait);
            EXPECT_THAT(Tickets(), IsEmpty());
            EXPECT_THAT(TakeMessages(), ElementsAre(Unreadable()));
            EXPECT_TRUE(IsEnabled(IDC_IOC));
        }
        SCOPED_TRACE(round.name);
        Broker().SetReply(kSellQuery, HoldingReply("12"));
        AcceptDialog();
        round.start(*this);
        EXPECT_THAT(Sales(), ElementsAre(Format("070002 9A01-1234567 12000 1.60 %c", round.condition)));
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("委託成功：書號")));
        Broker().ClearReceived();
    }
}

// A holding of "1,201" lots is 1,201 lots: the round sells all of it, in the exchange's pieces.
TEST_F(SellPaneTest, AnImmediateRoundSellsAGroupedHoldingWhole)
{
    SetBook(kHeldTwice, 1.60, 2000);
    Broker().SetReply(kSellQuery, HoldingReply("1,201"));
    AddTab(SellCalls());
    Advance(kPickWait);
    ASSERT_EQ(Grid().Cell(0, "庫存"), "1,201");
    for (const ImmediateRound& round : ImmediateRounds()) {
        SCOPED_TRACE(round.name);
        AcceptDialog();
        round.start(*this);
        const CString piece = Format("070002 9A01-1234567 %%d 1.60 %c", round.condition);
        EXPECT_THAT(Sales(), ElementsAre(Format(piece, 499000), Format(piece, 499000), Format(piece, 203000)));
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("委託 3 筆：成功 3 筆，失敗 0 筆")));
        Broker().ClearReceived();
    }
}

// The positions of stock futures are sold as their answer comes too, and never from a damaged one.
TEST_F(SellPaneTest, AnAutomaticTabSellsNoPositionFromADamagedAnswer)
{
    CWarrantArgv argv = Automatic(SellCalls());
    argv.stockFutures = true;
    argv.futuresOnly = true;
    argv.futures[FuturesSetting::Multiplier] = 2000;
    SetBook("CDF1.TF", 1010, 3, 1012);
    for (const CString damaged : kDamagedFigures) {
        SCOPED_TRACE(damaged);
        Broker().SetReply(kPositionsQuery, PositionReply(damaged));
        AddTab(argv);
        EXPECT_THAT(Tickets(), IsEmpty());
        EXPECT_THAT(TakeMessages(), ElementsAre(Unreadable()));
        EXPECT_EQ(Grid(IDC_FUTURES_REPORT).RowCount(), 0);
    }
    Broker().SetReply(kPositionsQuery, PositionReply("2"));
    AcceptDialog();
    AddTab(argv);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].symbol, "CDF1.TF");
    EXPECT_EQ(Tickets()[0].volume, 2);
    EXPECT_EQ(Tickets()[0].condition, OrderCondition::Ioc);
}

// A holding whose lots the reply leaves empty, writes as dashes or leaves out is priced at nothing and sold in no
// round: its price, lots and lots left are empty, and it makes no profit. A holding without a cost is sold, and adds
// nothing to the summary's cost.
TEST_F(SellPaneTest, AHoldingWithoutItsLotsIsNeitherPricedNorSold)
{
    SetBook(kHeldTwice, 1.60, 2000);
    const CString noLots = "STOCK='070002.TW' BaseID='2330.TW' ORI_PRICE0='1.42' Account='%s'";
    const CString replies[] = {HoldingReply(""), HoldingReply("--"), HoldingReply(" "),
                               ReplyOfBlocks({{"Data1", {Format(noLots, Customer::kMainAccount)}}})};
    AddTab(SellCalls());
    for (const CString& reply : replies) {
        SCOPED_TRACE(reply);
        Broker().SetReply(kSellQuery, reply);
        Click(IDC_QUERY);
        Advance(kPickWait);
        ASSERT_EQ(Grid().RowCount(), 1);
        EXPECT_EQ(Grid().Cell(0, kPrice), "");
        EXPECT_EQ(Grid().Cell(0, kLots), "");
        EXPECT_EQ(Grid().Cell(0, "剩餘"), "");
        EXPECT_EQ(Grid().Cell(0, kProfit), "-");
        EXPECT_FALSE(Grid().IsChecked(0, kSelect));
        EXPECT_EQ(List(IDC_SUMMARY).at(0).at(1), "");
        if (&reply == replies)
            Screenshot("warrant-agent-sell-without-lots.png");
        Click(IDC_START);
        for (const ImmediateRound& round : ImmediateRounds()) {
            SCOPED_TRACE(round.name);
            round.start(*this);
            Advance(kPickWait);
        }
        EXPECT_THAT(Tickets(), IsEmpty());
        TakeMessages();
    }
    Broker().SetReply(kSellQuery, HoldingReply("12", ""));
    Click(IDC_QUERY);
    Advance(kPickWait);
    EXPECT_EQ(Grid().Cell(0, kLots), "12");
    EXPECT_EQ(Grid().Cell(0, kProfit), "-");
    EXPECT_EQ(List(IDC_SUMMARY).at(0).at(1), "");
    AcceptDialog();
    Click(IDC_START);
    EXPECT_THAT(Sales(), ElementsAre("070002 9A01-1234567 12000 1.60 R"));
}

// The larger holding is listed first; holdings of as many lots keep the order of the answer.
TEST_F(SellPaneTest, TheLargerHoldingComesFirstAndEqualOnesKeepTheAnswersOrder)
{
    const auto holding = [](const char* symbol, int lots) {
        return Format("STOCK='%s' BaseID='2330.TW' AORDQTY0='%d' ORI_PRICE0='1.42' Account='%s'", symbol, lots,
                      Customer::kMainAccount);
    };
    Broker().SetReply(kSellQuery, ReplyOfBlocks({{"Data1",
                                                  {holding(kHeldTwice, 10), holding("030001.TW", 5),
                                                   holding(kHeldOnce, 30), holding("030001.TW", 10)}}}));
    AddTab(SellCalls());
    std::vector<CString> listed;
    for (int row = 0; row < Grid().RowCount(); ++row) {
        for (const char* code : {"070002", "070011", "030001"}) {
            if (Grid().Cell(row, kSymbol).find(code) != CString::npos)
                listed.push_back(Format("%s %s", code, Grid().Cell(row, "庫存")));
        }
    }
    EXPECT_THAT(listed, ElementsAre("070011 30", "070002 10", "030001 10", "030001 5"));
}

// Each request asks for one account: a holding that the answer gives for another is neither listed nor sold.
TEST_F(SellPaneTest, AHoldingOfAnAccountNotAskedIsNeitherListedNorSold)
{
    SetBook(kHeldTwice, 1.60, 2000);
    Broker().SetReply(kSellQuery, ReplyOfBlocks({{"Data1",
                                                  {"STOCK='070002.TW' BaseID='2330.TW' AORDQTY0='12' ORI_PRICE0='1.42' "
                                                   "Account='9A99-0000000'"}}}));
    AddTab(Automatic(SellCalls()));
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(Tickets(), IsEmpty());
}

} // namespace
