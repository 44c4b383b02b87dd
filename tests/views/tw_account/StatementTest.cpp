/*
 * Checks how the statement screen turns one reply into day groups, subtotals, a summary for each
 * currency and an exported file. The fixture sets the reply before it opens the screen, because
 * opening sends the first query. Stock filtering, grouping and currency sums happen in the screen,
 * so the same five rows serve several tests. A grouped grid has eight rows: five fills and three
 * subtotals, the count that many checks rely on. The last test runs on the sample data instead of
 * these rows.
 */
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "resources/tw_account/HistoryForms.h"
#include "tests/support/ScreenTest.h"

#include <filesystem>

namespace {

constexpr const char* kService = "eCustomersBills";

// The rows are out of day order and mix three currencies on one day, so that grouping has work to
// do. The two amounts of 2,000,000,000 in row D add up to 4,000,000,000, more than a signed 32-bit
// integer holds.
const std::vector<CString> kRows = {
    "TDATE='20260317' TERMSEQNO='C' STOCK='00636K' CURRENCY='USD' AMT='700.4' FEE='1' NETAMT='-701.4'",
    "TDATE='20260316' TERMSEQNO='D' MKTYPE='上市' TYPENAME='融資賣出' BSTYPE='S' OTYPE='3' STOCK='2330' SNAME='台積電' "
    "QTY='1000.7' PRICE='1005' CURRENCY='TWD' CURR_NAME='台幣' AMT='1005000' FEE='1432' TAX='3015' INSU_FEE='2.5' "
    "CRSFAMT='7' DNAMT='8' CRDBAMT='2000000000' GTAMT='2000000000' CRDBINT='90.9' BONDINT='4' DBDLFEE='5' NETPL='-6' "
    "NETAMT='400000'",
    "TDATE='20260317' TERMSEQNO='A' BSTYPE='S' OTYPE='4' CRSFAMT='7' DNAMT='8' STOCK='2317' CURRENCY='TWD' AMT='200' "
    "FEE='20' NETAMT='-220'",
    "TDATE='20260317' TERMSEQNO='B' STOCK='2330' CURRENCY='TWD' AMT='300' FEE='20' NETAMT='-320'",
    "TDATE='20260317' TERMSEQNO='E' STOCK='0700' CURRENCY='HKD' AMT='9999'",
};

class StatementTest : public ScreenTest
{
protected:
    StatementTest()
    {
        // The reply must be in place before Open, which already sends a query.
        Broker().SetReply(kService, ReplyOfBlocks({{"Data1", kRows}}));
        Open("CViewVorlStockQueryTrans");
    }

    Texts OrderNumbers() { return Grid().Column("委託書號"); }
    // The first summary line belongs to the currency chosen in the box.
    CString Summary() { return Join(List(IDC_SUMMARY).at(0), "|"); }
    Texts SummaryLines()
    {
        Texts lines;
        for (const Texts& line : List(IDC_SUMMARY))
            lines.push_back(Join(line, "|"));
        return lines;
    }
};

TEST_F(StatementTest, GroupsByDayWithASubtotalForEachListedCurrency)
{
    EXPECT_EQ(LastParams(), (ITSParam{"D", kToday, kToday, "", "T"}));
    // Days run from oldest to newest, and within a day the fills keep the reply's order. The empty
    // texts are subtotals: one for the 16th, then one for TWD and one for USD. E, in HKD, is
    // listed but gets no subtotal.
    EXPECT_THAT(OrderNumbers(), ElementsAre("D", "", "C", "A", "B", "E", "", ""));
    const Texts lines = Grid().Lines();
    // The row drops decimals in whole-number columns: 1000.7 shares become 1,000 and interest of
    // 90.9 becomes 90. CRSFAMT 7 and DNAMT 8 are not shown for this OTYPE 3 row, which has 0
    // there.
    EXPECT_EQ(lines[0], Text(IDC_ACCOUNT) + "|2026/03/16|D|上市|融資賣出|台積電(2330)|1,000|1005.00|TWD 台幣|1,005,000|"
                                            "1,432|3,015|2.5|0|4,000,000,000|90|4|5|-6|400,000");
    // Row A differs by its OTYPE 4, for which the same two fields are added: 7 + 8 = 15.
    EXPECT_EQ(Grid().Cell(3, "自備款/保證金"), "15");
    // No row of these groups gives a tax or an insurance fee, so neither has a subtotal.
    EXPECT_EQ(lines[6], "小計||||||||TWD 台幣|500|40|||||||||-540");
    // A currency is written to the unit that it settles in: the dollar, or the cent of another currency.
    EXPECT_EQ(lines[7], "小計||||||||USD 美元|700.40|1.00|||||||||-701.40");

    // A line for the chosen currency, then one for each other currency traded; the yen is none of the list's.
    const CString twd = "成交金額|1,005,500|淨收付|399,460|手續費|1,472|交易稅|3,015|融券手續費|5|利息|91|TWD 台幣";
    // A figure that no row of the currency gives, such as the dollar's tax, stays empty. The TWD
    // interest is 91 because the sum is rounded from 90.9, although the row itself shows 90.
    const CString usd = "成交金額|700.40|淨收付|-701.40|手續費|1.00|交易稅||融券手續費||利息||USD 美元";
    EXPECT_THAT(SummaryLines(), ElementsAre(twd, usd));
    Select(IDC_STATEMENT_CURRENCY, "CNY 人民幣");
    EXPECT_THAT(SummaryLines(), // a currency without rows
                ElementsAre("成交金額|0.00|淨收付|0.00|手續費|0.00|交易稅|0.00|融券手續費|0.00|利息|0.00|CNY 人民幣",
                            twd, usd));
    Select(IDC_STATEMENT_CURRENCY, "USD 美元");
    EXPECT_THAT(SummaryLines(), ElementsAre(usd, twd));
    // Changing the currency rearranges the sums already held, so there is still just the query
    // made on opening.
    EXPECT_THAT(RequestedServices(), SizeIs(1));

    // Each sum is rounded once, from the exact figure, to its currency's unit: 9.496 dollars is 9, not 9.50 and then
    // 10.
    Broker().SetReply(
        kService,
        ReplyOfBlocks({{"Data1", {"CURRENCY='TWD' AMT='9.496' NETAMT='-0.2'", "CURRENCY='USD' AMT='9.496'"}}}));
    Query();
    EXPECT_THAT(Summary(), HasSubstr("成交金額|9.50|"));
    Select(IDC_STATEMENT_CURRENCY, "TWD 台幣");
    // A net amount of -0.2 rounds to 0 and is written without a minus sign.
    EXPECT_THAT(Summary(), HasSubstr("成交金額|9|淨收付|0|"));
}

TEST_F(StatementTest, HeadersCycleThroughAscendingDescendingAndGrouped)
{
    // Sorting by another column drops the groups and their subtotals, which leaves the five fills.
    Grid().ClickHeader("委託書號");
    EXPECT_THAT(OrderNumbers(), ElementsAre("A", "B", "C", "D", "E"));
    Grid().ClickHeader("委託書號");
    EXPECT_THAT(OrderNumbers(), ElementsAre("E", "D", "C", "B", "A"));
    // The date header brings the groups back, as does a new query at the end.
    Grid().ClickHeader("成交日期");
    EXPECT_EQ(Grid().RowCount(), 8);
    Grid().ClickHeader("成交金額"); // ungroups, but does not sort
    // The fills stay in day order here, so what changes is that the subtotals are gone.
    EXPECT_THAT(OrderNumbers(), ElementsAre("D", "C", "A", "B", "E"));
    Query();
    EXPECT_EQ(Grid().RowCount(), 8);
}

TEST_F(StatementTest, AsksForTheTypedStockAndTheChosenKind)
{
    Type(IDC_SYMBOL, " 2330 x");
    // Choosing a kind sends a query at once; no click on the query button is needed. The typed
    // text is cut to its first word, 2330.
    Select(IDC_STATEMENT_KIND, "全部");
    EXPECT_EQ(LastParams(), (ITSParam{"D", kToday, kToday, "2330", ""}));
    // The reply still holds all five rows, and the screen itself keeps those of 2330: 1,005,000 +
    // 300 = 1,005,300.
    EXPECT_THAT(OrderNumbers(), ElementsAre("D", "", "B", ""));
    EXPECT_THAT(Summary(), HasSubstr("成交金額|1,005,300|"));

    Type(IDC_SYMBOL, "2454");
    Query();
    // Rows came back but none is of 2454, which is reported the same way as an empty answer.
    EXPECT_THAT(Messages(), ElementsAre("查無資料"));
    Type(IDC_SYMBOL, "");
    Query();
    EXPECT_EQ(Grid().RowCount(), 8);
}

TEST_F(StatementTest, KeepsAnAccountsRowsUntilAnotherIsAskedAbout)
{
    // Choosing an account does not ask by itself; the old rows stay, still labelled with the main
    // account.
    SelectAccount(Customer::kFamilyAccount);
    EXPECT_THAT(RequestedServices(), SizeIs(1));
    ASSERT_EQ(Grid().RowCount(), 8);
    EXPECT_THAT(Grid().Cell(0, "帳號"), HasSubstr(Customer::kMainAccount));

    Broker().SetError(kService, ResultCode::Busy);
    Query();
    // Once the other account has been asked about, a failure must clear the grid, or the main
    // account's rows would stand under the new choice.
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(Summary(), HasSubstr("成交金額|0|淨收付|0|"));
}

TEST_F(StatementTest, AQueryOnOpeningStartsAfresh)
{
    SetDate(IDC_DATE_FROM, 20260302);
    Type(IDC_SYMBOL, "2330");
    Query(Customer::kFamilyAccount);
    Close();
    Open("CViewVorlStockQueryTrans");
    // The date, stock and account set before closing are not carried over to the next opening.
    EXPECT_EQ(LastParams(), (ITSParam{"D", kToday, kToday, "", "T"}));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
}

TEST_F(StatementTest, AMalformedReplyLeavesNoFigures)
{
    Broker().SetReply(kService, "<Result><Data1>");
    Query();
    EXPECT_EQ(Grid().RowCount(), 0);
    // Without a readable reply the summary is hidden, unlike after a busy answer, where it shows
    // zeros.
    EXPECT_FALSE(IsShown(IDC_SUMMARY));
}

TEST_F(StatementTest, ExportsFoldedDaysTooAndReportsAFileItCannotWrite)
{
    // Row 2 is the first of the second day. Folding replaces that day's four fills and two
    // subtotals with one row, which leaves 2 + 1 = 3.
    Grid().ClickCell(2, "帳號", CellPart::Expander);
    ASSERT_EQ(Grid().RowCount(), 3);
    AnswerFileDialog(UserFile("bills.csv"));
    Click(IDC_EXPORT);
    const Texts lines = Split(DecodeText(ReadFileBytes(UserFile("bills.csv")).value()), '\n');
    // Ten pieces are the heading, the eight unfolded rows and the empty text after the last line
    // break. Lines end in CR LF, so the split at LF leaves the \r that is matched below.
    ASSERT_THAT(lines, SizeIs(10));
    EXPECT_EQ(Grid().RowCount(), 3);
    EXPECT_THAT(lines[8], testing::EndsWith(",USD 美元,700.40,1.00,,,,,,,,,-701.40\r"));

    // A directory of that name makes the write fail. The chosen taken.txt gets .csv added, and the
    // message must name the path really used.
    std::filesystem::create_directory(UserFile("taken.txt.csv"));
    AnswerFileDialog(UserFile("taken.txt"));
    Click(IDC_EXPORT);
    EXPECT_THAT(Messages(), ElementsAre("無法寫入檔案 " + UserFile("taken.txt.csv")));
}

using SampleStatementTest = ScreenTest;

// The sample day's yuan fund bought today, 2,000 at 7.82: 15,640 yuan and a fee of 13.37 (13.3722). The statement
// writes it to the cent, as the yuan settles, and gives the yuan a summary line of its own beside the dollar's.
TEST_F(SampleStatementTest, AYuanFillIsWrittenToTheCentAndSummedOnItsOwnLine)
{
    Open("CViewVorlStockQueryTrans");
    Query(Customer::kMainAccount);
    // The net amount is the price plus the fee, as money paid out: -(15,640.00 + 13.37) =
    // -15,653.37.
    const Texts nets = Grid().Column("淨收付");
    EXPECT_THAT(nets, Contains("-15,653.37")); // it was -15,653
    EXPECT_THAT(Grid().Column("手續費"), Contains("13.37"));
    const Texts lines = [&] {
        Texts shown;
        for (const Texts& line : List(IDC_SUMMARY))
            shown.push_back(Join(line, "|"));
        return shown;
    }();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], testing::EndsWith("|TWD 台幣"));
    EXPECT_THAT(lines[1], testing::StartsWith("成交金額|15,640.00|淨收付|-15,653.37|手續費|13.37|"));
    EXPECT_THAT(lines[1], testing::EndsWith("|CNY 人民幣"));
}

} // namespace
