/*
 * Checks the screen that lists each held lot, grouped by symbol and kind, with subtotals, totals
 * and summaries. Scripted rows test the arithmetic and the blank rules; a handler that answers by
 * account tests the query over all accounts. That query asks one account after another and can
 * resume where it failed, and its complete answer can then be filtered by account or replayed
 * after reopening without asking. Other tests use the sample accounts for quotes, for agreement
 * with the holding screen and for the sub-report dialog.
 */
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/Palette.h"
#include "tests/views/tw_holdings/HoldingTesting.h"
#include "views/tw_holdings/VorlHoldingDetailReportRec.h"

namespace {

// Lets the tests name a column by the function that makes its cell, so they do not depend on
// column positions.
int ItemOf(ItemMaker<DetailLine> cell)
{
    return CVorlHoldingDetailReportRec::ItemOf(cell);
}

using namespace Customer;

constexpr const char* kScreen = "CViewVorlStockHoldingDetail";
constexpr const char* kAll = "全部帳號";

class HoldingDetailTest : public ScreenTest
{
protected:
    // Each account has one position with a profit of 100, except that of `failing`.
    void AnswerEachAccount(const CString& failing = {})
    {
        // Forgets earlier requests, such as those made while opening, so that AskedAccounts()
        // starts from here.
        Broker().ClearReceived();
        // The reply carries the account of its own request in AID, since the screen leaves out
        // rows that belong to another account. A failing account gets a busy result and no rows.
        Broker().SetHandler(kServicePositions, [failing](const ITSRequest& request) -> TSReply {
            const CString account = request.GetAccounts().front().accountId;
            if (account == failing)
                return {.code = ResultCode::Busy};
            return {ReplyOf({"StockID='2330' NETPL='100' CURRENCY='TWD' AID='" + account + "'"})};
        });
    }

    Texts AskedAccounts()
    {
        Texts accounts;
        // Each request is represented by its first account, in the order of asking, so the list
        // shows both who was asked and in which sequence.
        for (const auto& request : Broker().GetRequests())
            accounts.push_back(request->GetAccounts().front().accountId);
        return accounts;
    }

    void QueryAll()
    {
        Select(IDC_ACCOUNT, kAll);
        Query();
    }

    // The second cell of the first summary line is the profit in Taiwan dollars; foreign
    // currencies are not part of it.
    CString TotalProfit() { return List(IDC_SUMMARY).at(0).at(1); }
};

TEST_F(HoldingDetailTest, GroupsPositionsAndSumsThem)
{
    // The order is deliberately wrong: lot B comes before the older-numbered A, and 1101 comes
    // last. Types 5 and 1 both belong to the margin group, so they must end up under one subtotal.
    Texts rows = {
        "StockID='2330' Type='5' TypeName='資' TDate='20260302' SeqNo='B' OrgMatchQty='3000' MatchQty='1000' "
        "Price='20' "
        "NETPL='-80' ASSET_REAL='420' CRSFAMT='500' CRDBINT='12.6' CRDBAMT='700' SUTRATE='150' SUTRATE_A='300' "
        "SUTRATE_B='200' OTDATE='20260105'",
        "StockID='2330' Type='1' TypeName='資' TDate='20260302' SeqNo='A' OrgMatchQty='1000' MatchQty='1000' "
        "Price='10' "
        "NETPL='30' ASSET_REAL='530' SUTRATE_A='400' SUTRATE_B='200' OTDATE='--'",
        "StockID='2330' Type='0' TypeName='現' TDate='20260310' SeqNo='C' OrgMatchQty='5' MatchQty='5' Price='8' "
        "CurPrice='9' NETPL='1000' PNL_RATE='12.5' ASSET_REAL='9000' SUTRATE='1' CRDBINT='1'",
        "StockID='1101' Type='0' TypeName='現' NETPL='-2000' ASSET_REAL='-2000'",
    };
    for (CString& row : rows)
        row += " AID='{{account}}' CURRENCY='TWD'";
    // These two rows have no StockID, so they appear in the currency summary but not in the grid.
    rows.push_back("AID='{{account}}' CURRENCY='CNY' NETPL='7' ASSET_REAL='70'");
    rows.push_back("AID='{{account}}' CURRENCY='USD' NETPL='207.32' ASSET_REAL='8547.32'");
    // This row names an account that was not asked about, and neither the grid nor the sums may
    // take it in.
    rows.push_back("AID='another' StockID='2317' CURRENCY='TWD' NETPL='5'");
    Broker().SetReply(kServicePositions, ReplyOf(rows));
    Open(kScreen);
    Query(kMainAccount);

    // A subtotal's average price weighs each lot by the shares still held: (1,000 x 10 + 1,000 x 20) / 2,000.
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("現|台泥(1101)|||-|||||-2,000|--|-2,000|--|--|--|--|",
                            "總計|||||||||-2,000|--|-2,000| | | | |",
                            "現|台積電(2330)|9.00|2026/03/10|-|C|5|5|8.00|1,000|12.50|9,000|--|--|--|--|",
                            "小計|||||||5|8.00|1,000|12.50|9,000| | |1| |",
                            "資|台積電(2330)||2026/03/02|-|A|1,000|1,000|10.00|30|--|530||--||--|",
                            "資|台積電(2330)||2026/03/02|2026/01/05|B|3,000|1,000|20.00|-80|--|420|150.00|500|13|700|",
                            "小計|||||||2,000|15.00|-50|-5.00|950|175.00|500|13|700|",
                            "總計|||||||2,005||950|10.56|9,950|175.00|500|14|700|"));
    // Row 2 is the cash lot with a gain of 1,000 and row 5 the margin lot with a loss of 80.
    EXPECT_EQ(Grid().Metrics(2, ItemOf(DetailCell::Profit)).color, kGainColor);
    EXPECT_EQ(Grid().Metrics(5, ItemOf(DetailCell::Profit)).color, kLossColor);
    // Profit is 950 - 2,000 = -1,050 and net value 9,950 - 2,000 = 7,950. The maintenance rate
    // comes from the sums of its parts, (300 + 400) / (200 + 200) = 175%, not from an average of
    // the lots' rates.
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("台幣未實現損益", "-1,050", "台幣淨額", "7,950", "維持率(%)",
                                                           "175.00%", "融資自備款/融券保證金", "500")));
    // Every foreign currency held has its row.
    // Each to the cent, as a foreign currency settles.
    EXPECT_THAT(List(IDC_CNY_SUMMARY), ElementsAre(ElementsAre("人民幣未實現損益", "7.00", "人民幣淨額", "70.00"),
                                                   ElementsAre("美元未實現損益", "207.32", "美元淨額", "8,547.32")));
    EXPECT_THAT(List(IDC_RATE_SUMMARY), ElementsAre(ElementsAre("維持率(%)", "175.00%")));

    // Two clicks sort descending, but within the grouping: symbols are ordered among themselves,
    // then groups, then lots. Each subtotal stays below its lots, which is why -50 follows -80.
    Grid().ClickHeader(ItemOf(DetailCell::Profit));
    Grid().ClickHeader(ItemOf(DetailCell::Profit));
    EXPECT_THAT(Grid().Column(ItemOf(DetailCell::Profit)),
                ElementsAre("1,000", "1,000", "30", "-80", "-50", "950", "-2,000", "-2,000"));

    AnswerFileDialog(UserFile("detail.csv"));
    Click(IDC_EXPORT);
    // 15.00 is the margin subtotal's average price and no lot's own, so finding it shows that the
    // sums are exported too.
    EXPECT_THAT(ReadFileBytes(UserFile("detail.csv")).value_or(""), HasSubstr("15.00"));

    // An empty answer has to remove the earlier figures, not just report that there is no data.
    Broker().SetReply(kServicePositions, ReplyOf({}));
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre("查無資料"));
    // Nothing held: no currency is listed.
    EXPECT_TRUE(List(IDC_SUMMARY).empty());
    EXPECT_TRUE(List(IDC_CNY_SUMMARY).empty());
}

// A kind's positions are oldest first, by their day before their order number, in whatever order the reply gives
// them; a kind of its own stands alone.
TEST(PositionGroups, AKindsPositionsAreOldestFirst)
{
    const auto position = [](const char* day, const char* orderNo, OrderType kind = OrderType::Cash) {
        return ::Position{.tradeDate = day, .orderNo = orderNo, .kind = kind, .symbol = "2330"};
    };
    // Z has the highest order number but the oldest day, so it must come first. B and C share a
    // day and are told apart by their number.
    const ::Position positions[] = {position("20260310", "A"), position("20260302", "C"), position("20260302", "B"),
                                    position("20251231", "Z"), position("20260101", "M", OrderType::Margin)};
    std::vector<const ::Position*> reply;
    // The groups hold pointers to these positions, so the array has to outlive them.
    for (const ::Position& each : positions)
        reply.push_back(&each);
    const std::vector<SymbolPositions> symbols = GroupReplyRows(reply);
    ASSERT_EQ(symbols.size(), 1U);
    Texts cash;
    Texts margin;
    for (const PositionGroup& group : symbols.front()) {
        for (const ::Position* each : group.positions)
            (group.kind == OrderType::Cash ? cash : margin).push_back(each->orderNo);
    }
    EXPECT_THAT(cash, ElementsAre("Z", "B", "C", "A"));
    EXPECT_THAT(margin, ElementsAre("M"));
}

// A yuan position's profit and net value are written to the cent, on its rows and in the yuan summary; the Taiwan
// dollar's stay whole.
TEST_F(HoldingDetailTest, YuanAmountsAreWrittenToTheCent)
{
    // Neither lot gives a PNL_RATE, so its own rate is "--", while the total works one out as
    // profit over net value less profit: -12.34 / (15,627.66 + 12.34) = -0.08%, and 30.4 /
    // (10,030.4 - 30.4) = 0.30%.
    Broker().SetReply(kServicePositions,
                      ReplyOf({"StockID='00625K' Type='0' TypeName='現' TDate='20261231' SeqNo='D' OrgMatchQty='1000' "
                               "MatchQty='1000' Price='15.64' NETPL='-12.34' ASSET_REAL='15627.66' AID='{{account}}' "
                               "CURRENCY='CNY'",
                               "StockID='2330' Type='0' TypeName='現' TDate='20261231' SeqNo='E' OrgMatchQty='1000' "
                               "MatchQty='1000' Price='10' NETPL='30.4' ASSET_REAL='10030.4' AID='{{account}}' "
                               "CURRENCY='TWD'"}));
    Open(kScreen);
    Query(kMainAccount);
    // 1,000 bought at 15.64 yuan, 15,640.00, now worth 15,627.66: -12.34 yuan, where whole they were -12 and 15,628.
    // NT$30.4 and 10,030.4 stay whole: 30 and 10,030.
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("現|富邦上証+R(00625K)||2026/12/31|-|D|1,000|1,000|15.64|-12.34|--|15,627.66|--|--|--|--|",
                            "總計|||||||1,000|15.64|-12.34|-0.08|15,627.66| | | | |",
                            "現|台積電(2330)||2026/12/31|-|E|1,000|1,000|10.00|30|--|10,030|--|--|--|--|",
                            "總計|||||||1,000|10.00|30|0.30|10,030| | | | |"));
    EXPECT_THAT(List(IDC_CNY_SUMMARY),
                ElementsAre(ElementsAre("人民幣未實現損益", "-12.34", "人民幣淨額", "15,627.66")));
    // The yuan loss is not added to the Taiwan dollar total, which stays at the one lot's 30.
    EXPECT_EQ(TotalProfit(), "30");
}

// A row of sums has its rate worked out to the hundredth that it prints: one lot's sums show that lot's own rate.
// A sum of figures that the server leaves empty, writes as dashes or leaves out has no value, and no rate is made of
// it; a written 0 is a value.
TEST_F(HoldingDetailTest, SumsAndRatesTakeOnlyTheFiguresGiven)
{
    // In the second case each sum has one usable figure: '0' beside '--' gives 0, an empty value
    // beside 80 gives 80, and 300 / 200 gives 150.00% although the second lot has no rate parts.
    const struct
    {
        const char* name;
        Texts rows;
        Texts summary;
    } cases[] = {
        {"no figures",
         {"StockID='2330' Type='1' TDate='20260302' SeqNo='A' NETPL='' ASSET_REAL='--' CRSFAMT='' SUTRATE_A='--'",
          "StockID='2317' Type='1' TDate='20260302' SeqNo='B' SUTRATE_B=''"},
         {"台幣未實現損益", "", "台幣淨額", "", "維持率(%)", "", "融資自備款/融券保證金", ""}},
        {"written 0s and one figure",
         {"StockID='2330' Type='1' TDate='20260302' SeqNo='A' NETPL='0' ASSET_REAL='' CRSFAMT='0' SUTRATE_A='300' "
          "SUTRATE_B='200'",
          "StockID='2317' Type='1' TDate='20260302' SeqNo='B' NETPL='--' ASSET_REAL='80'"},
         {"台幣未實現損益", "0", "台幣淨額", "80", "維持率(%)", "150.00%", "融資自備款/融券保證金", "0"}},
    };
    for (const auto& [name, given, summary] : cases) {
        SCOPED_TRACE(name);
        Texts rows = given;
        for (CString& row : rows)
            row += " AID='{{account}}' CURRENCY='TWD'";
        Broker().SetReply(kServicePositions, ReplyOf(rows));
        Open(kScreen);
        Query(kMainAccount);
        EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(summary));
        // Item 5 of the summary is the maintenance rate, which the separate rate line must repeat,
        // empty included.
        EXPECT_THAT(List(IDC_RATE_SUMMARY), ElementsAre(ElementsAre("維持率(%)", summary[5])));
        Screenshot("holding-detail-without-figures.png");
    }
}

TEST_F(HoldingDetailTest, ASubtotalRateIsWorkedOutToWhatItPrints)
{
    // All three cases come to a cost of 10,000, for example 11,646 - 1,646, so the profit of 1,646
    // is 16.46%. The first two also give the lot's own PNL_RATE, which the total must agree with.
    const struct
    {
        const char* rows; // of 2330
        const char* rate;
    } cases[] = {
        {"NETPL='1646' PNL_RATE='16.46' ASSET_REAL='11646'", "16.46"},
        {"NETPL='-1646' PNL_RATE='-16.46' ASSET_REAL='8354'", "-16.46"},
        // 1,000 + 646 over 6,000 + 4,000.
        {"NETPL='1000' ASSET_REAL='7000' SeqNo='A'|NETPL='646' ASSET_REAL='4646' SeqNo='B'", "16.46"},
    };
    for (const auto& c : cases) {
        // One string can hold several lots, parted by '|', and the fields they share are put in
        // front of each.
        Texts rows;
        for (const CString& row : Split(c.rows, '|'))
            rows.push_back("StockID='2330' Type='0' TypeName='現' MatchQty='1000' CURRENCY='TWD' AID='{{account}}' " +
                           row);
        Broker().SetReply(kServicePositions, ReplyOf(rows));
        Open(kScreen);
        Query(kMainAccount);
        // The last row is the total over all the lots of the case.
        EXPECT_EQ(Grid().Cell(Grid().RowCount() - 1, "報酬率(%)"), c.rate) << c.rows;
        Close();
    }
}

TEST_F(HoldingDetailTest, AsksForAllAccountsInTurnAndFiltersWithoutAsking)
{
    Open(kScreen);
    // Set after Open, because it also clears the requests that opening may have made.
    AnswerEachAccount();
    QueryAll();
    // Four accounts with a profit of 100 each.
    EXPECT_EQ(TotalProfit(), "400");
    EXPECT_EQ(List(IDC_SUMMARY)[0][5], "");
    EXPECT_FALSE(IsShown(IDC_RATE_SUMMARY));

    // Going to one account and back filters the rows already held; the four requests below are
    // still those of QueryAll().
    SelectAccount(kBranchAccount);
    EXPECT_EQ(TotalProfit(), "100");
    Select(IDC_ACCOUNT, kAll);
    // Four lots of one symbol and kind, plus their total.
    EXPECT_EQ(Grid().RowCount(), 5);
    EXPECT_THAT(AskedAccounts(), ElementsAre(kMainAccount, kSavingsAccount, kBranchAccount, kFamilyAccount));

    Query(kMainAccount);
    // A query of a single account replaces the complete answer. Showing its rows under "all
    // accounts" would pass off one account's figures as the sum, so the grid is empty and the
    // summary hidden.
    Select(IDC_ACCOUNT, kAll);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_FALSE(IsShown(IDC_SUMMARY));
}

TEST_F(HoldingDetailTest, ResumesOnlyAnInterruptedQueryOfAllAccounts)
{
    Open(kScreen);
    // The branch account is third in turn, so the query stops with two answers in hand and the
    // family account not yet asked.
    AnswerEachAccount(kBranchAccount);
    QueryAll();
    SelectAccount(kMainAccount);
    Select(IDC_ACCOUNT, kAll);
    // Two answers out of four are not shown as if they were all accounts.
    EXPECT_EQ(Grid().RowCount(), 0);
    AnswerEachAccount();
    Query();
    // The repeated query goes on from the account that failed. The total of 400 includes the two
    // answers kept from before, even though another account was chosen in between.
    EXPECT_THAT(AskedAccounts(), ElementsAre(kBranchAccount, kFamilyAccount));
    EXPECT_EQ(TotalProfit(), "400");

    AnswerEachAccount(kBranchAccount);
    // A failed query of one account leaves nothing to resume, so the query of all accounts that
    // follows starts again with the first.
    Query(kBranchAccount);
    AnswerEachAccount();
    QueryAll();
    EXPECT_THAT(AskedAccounts(), SizeIs(4));
    EXPECT_EQ(TotalProfit(), "400");
}

TEST_F(HoldingDetailTest, ReplaysItsCacheWithoutDoubling)
{
    // With this off, opening sends no query, so whatever the reopened screen shows comes from what
    // was kept.
    DealMgr()->GetTradeSetting().queryOnOpen = false;
    Open(kScreen);
    AnswerEachAccount();
    QueryAll();
    SelectAccount(kSavingsAccount);
    Close();

    Broker().ClearReceived();
    // Runs the initial update on the screen that has just been opened. Replaying the kept answers
    // must replace the rows: if they were added again, the totals would be higher than 100 and
    // 400.
    Open(kScreen).OnInitialUpdate();
    Settle();
    EXPECT_THAT(Text(IDC_ACCOUNT), HasSubstr(kSavingsAccount));
    EXPECT_EQ(TotalProfit(), "100");
    Select(IDC_ACCOUNT, kAll);
    EXPECT_EQ(TotalProfit(), "400");
    EXPECT_THAT(RequestedServices(), IsEmpty());
}

TEST_F(HoldingDetailTest, AQuoteMovesThePricesOfItsOwnSymbolOnly)
{
    Open(kScreen);
    Query(kMainAccount);
    // The expected grid is today's grid with the price changed in the fund's rows. Comparing every
    // cell also proves that the quote leaves the other symbols and the profit figures alone.
    TextRows expected = Grid().Rows();
    int moved = 0;
    // A fund that no warrant is written on: the warrants of a stock move with it.
    for (Texts& row : expected) {
        if (row[1] == "元大台灣50(0050)") {
            row[2] = "195.00";
            ++moved;
        }
    }
    // Guards the comparison: if no row matched the name, the test would pass without having
    // checked a moved price.
    ASSERT_EQ(moved, 2);

    Broker().Feed().SetLastPrice("0050.TW", 195);
    Settle();
    EXPECT_EQ(Grid().Rows(), expected);
    Close();
    // Closing the screen has to end its subscription to the symbol.
    EXPECT_FALSE(Broker().Feed().IsSubscribed("0050.TW"));
}

TEST_F(HoldingDetailTest, AgreesWithTheHoldingScreenOnTheSampleAccount)
{
    Open("CViewVorlStockHolding");
    const CString profit = List()[0][3];
    Open(kScreen);
    Query(kMainAccount);
    // The holding screen writes the same profit with two decimals, hence the ".00".
    EXPECT_EQ(TotalProfit() + ".00", profit);
}

TEST_F(HoldingDetailTest, TheSubReportIsBusyUntilStoppedOrTimedOut)
{
    Open(kScreen);
    Query(kMainAccount);
    ASSERT_FALSE(Grid().IsColumnShown(ItemOf(DetailCell::DetailButton)));
    // The button's column is hidden by default, so it must be shown before the button can be
    // clicked.
    Grid().Control().FindColumn(ItemOf(DetailCell::DetailButton))->SetVisible(true);
    Broker().ClearReceived();

    // The steps are registered first, because the dialog they work on is not opened until the
    // button is clicked further down.
    OnDialog([&] {
        Click(IDC_SUB_REPORT_QUERY);
        EXPECT_EQ(Text(IDC_SUB_REPORT_STOP), "停止");
        Click(IDC_SUB_REPORT_STOP);
        // Asking again right after the stop must work. From then on the query stays busy at 59,999
        // and is released at 60,000.
        Click(IDC_SUB_REPORT_QUERY);
        Advance(59'999);
        EXPECT_FALSE(IsEnabled(IDC_SUB_REPORT_QUERY));
        Advance(1);
        EXPECT_TRUE(IsEnabled(IDC_SUB_REPORT_QUERY));
        Click(IDC_SUB_REPORT_STOP);
    });
    Grid().ClickButton(0, RowCommand::Detail);
    // Neither opening the dialog nor its query button sends anything to the broker.
    EXPECT_THAT(RequestedServices(), IsEmpty());
}

// An account without margin has no rate, which the summary says with the screen's word for none, not as 0.00%.
TEST_F(HoldingDetailTest, AnAccountWithoutMarginHasNoRate)
{
    Open(kScreen);
    Query(Customer::kSavingsAccount);
    EXPECT_THAT(List(IDC_RATE_SUMMARY), ElementsAre(ElementsAre("維持率(%)", "--")));
    EXPECT_EQ(List(IDC_SUMMARY).at(0).at(5), "--");
    // The rate must return when an account with margin is asked about, so "--" does not stay
    // behind from the previous one.
    Query(kMainAccount);
    EXPECT_THAT(List(IDC_RATE_SUMMARY).at(0).at(1), testing::EndsWith("%"));
}

} // namespace
