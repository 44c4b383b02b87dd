#include "resources/futopt/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/futopt/FutOptAccounts.h"

namespace {

constexpr const char* kFillScreen = "CViewVorlTFXHisMatch";
constexpr const char* kOrderScreen = "CViewVorlTFXHisOrder";
constexpr const char* kOtherAccount = "F901-0000002";
constexpr int kWeekAgo = 20260310;
constexpr int kYesterday = 20260317;

class FutOptHistoryTest : public ScreenTest
{
protected:
    FutOptHistoryTest() { AddFutOptAccount(kOtherAccount, Customer::kUserId); }

    void QueryWeek(const CString& screen)
    {
        Open(screen);
        SetDate(IDC_DATE_FROM, kWeekAgo);
        Query(Customer::kFuturesAccount);
    }
};

// The sample's fills of the days before: a spread and a combination show both legs, and the total counts both.
TEST_F(FutOptHistoryTest, FillsShowEveryLegAndTheContractsFilled)
{
    QueryWeek(kFillScreen);
    EXPECT_EQ(LastParams(), (ITSParam{kWeekAgo, kYesterday}));
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/17 09:20:03|買進|台指期近月(TXF1)|2|22,980.0000|新倉|F0412",
                                            "2026/03/17 10:44:20|買進|台指選23000買權(TXO23000C)|1|312.0000|新倉|F0437",
                                            "|賣出|台指選23200買權(TXO23200C)|1|216.0000||",
                                            "2026/03/16 09:22:11|賣出|小台指近月(MXF1)|3|23,150.0000|新倉|F0384",
                                            "2026/03/16 09:30:15|買進|台指選22800賣權(TXO22800P)|3|212.0000|新倉|F0390",
                                            "2026/03/16 10:18:30|買進|台指選23400買權(TXO23400C)|3|118.0000|新倉|F0396",
                                            "2026/03/13 10:16:02|賣出|小台指近月(MXF1)|2|23,210.0000|平倉|F0355",
                                            "2026/03/13 10:33:21|賣出|台指選23000買權(TXO23000C)|2|362.0000|新倉|F0361",
                                            "2026/03/12 08:51:30|買進|美元黃金期近月(GDF1)|2|2,318.5000|新倉|F0318",
                                            "2026/03/12 11:02:31|賣出|台指期近月(TXF1)|1|22,990.0000|新倉|F0321",
                                            "|買進|台指期次月(TXF2)|1|23,050.0000||"));
    // 4 lots yesterday, 9 the day before, 4 on each of the two days before that. The fills of yesterday's session
    // after the close are of today's trade day, and listed with today's.
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("口數合計", "成交口數", "21")));
    Screenshot("futopt-fill-history.png");

    Select(IDC_TRADE_TYPE, "期貨");
    EXPECT_THAT(Grid().Column("委託書號"), ElementsAre("F0412", "F0384", "F0355", "F0318", "F0321", ""));
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("口數合計", "成交口數", "11")));
    EXPECT_THAT(RequestedServices(), SizeIs(1));
}

// Rows are shown only for the account that they were asked for, also when another account is picked in between.
TEST_F(FutOptHistoryTest, AnotherAccountShowsNoneOfTheRowsUntilTheirOwnIsPickedAgain)
{
    QueryWeek(kFillScreen);
    SelectAccount(kOtherAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    SelectAccount(Customer::kFuturesAccount);
    EXPECT_EQ(Grid().RowCount(), 11);
    EXPECT_THAT(RequestedServices(), SizeIs(1));
}

// The sample's orders of the days before match their fills: 22,980 for the future, 312 less 216 for the
// combination of two calls, and 23,050 less 22,990 for the spread.
TEST_F(FutOptHistoryTest, TheSampleOrdersShowTheAveragePriceOfTheirFills)
{
    QueryWeek(kOrderScreen);
    EXPECT_THAT(Grid().Column("委託書號"),
                ElementsAre("F0412", "F0437", "", "F0384", "F0390", "F0396", "F0355", "F0361", "F0318", "F0321", ""));
    EXPECT_THAT(Grid().Column("成交均價"),
                ElementsAre("22,980.0000", "96.0000", "", "23,150.0000", "212.0000", "118.0000", "23,210.0000",
                            "362.0000", "2,318.5000", "60.0000", ""));
}

TEST_F(FutOptHistoryTest, OrdersShowWhatBecameOfThemAndAFailedOnesMessageIsALink)
{
    Broker().SetReply(
        "efQueryHisOrder",
        ReplyOf({"TDate='20260316' OID='1' OrderNo='F1' ProductType='5' Cond='R' Offset='0' CommID='TXF1' "
                 "CommName='台指期近月' BS='B' PriceType='0' Price='22980' CreateTime='20260316 090512' Qoriginal='3' "
                 "Qcurrent='2' Qmatched='2' AvgPrice='22979.5' State='1' StateMsg='完全成交' CID='5' Source='網路'",
                 "TDate='20260316' OID='2' OrderNo='F2' ProductType='6' Cond='I' Offset='1' CommID='TXO23000C' "
                 "CommName='台指選23000買權' BS='S' PriceType='4' Price='0' CreateTime='20260316 093000' "
                 "Qoriginal='1' Qcurrent='0' Qmatched='0' State='0' StateMsg='委託失敗' Code='E12' "
                 "CodeMsg='超過漲跌幅' CID='5' Source='網路'",
                 "TDate='' OID='3' CommID='TXF1' CommName='台指期近月'"}));
    QueryWeek(kOrderScreen);
    EXPECT_EQ(LastParams(), (ITSParam{kWeekAgo, kYesterday, "0", "", -1}));
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("2026/03/16 09:05:12|完全成交|買進|台指期近月(TXF1)|3|22,980.0000|新倉|ROD|1|2|"
                            "22,979.5000|F1|網路|",
                            "2026/03/16 09:30:00|委託失敗|賣出|台指選23000買權(TXO23000C)|1|市價|平倉|IOC|1|0|--|F2|"
                            "網路|"));
    EXPECT_FALSE(Grid().Metrics(0, "委託狀態").link);
    EXPECT_TRUE(Grid().Metrics(1, "委託狀態").link);
    EXPECT_TRUE(Grid().Metrics(1, "委託狀態").bold);
    Screenshot("futopt-order-history.png");
}

// A count or an average the server leaves empty, as dashes or out is shown empty, and nothing is made of it; a written
// 0 stays a 0.
TEST_F(FutOptHistoryTest, AnOrdersCountWithoutAValueIsShownEmptyAndMakesNoCancelledCount)
{
    Broker().SetReply(
        "efQueryHisOrder",
        ReplyOf({"TDate='20260316' OID='1' OrderNo='F1' ProductType='5' Cond='R' Offset='0' CommID='TXF1' "
                 "CommName='台指期近月' BS='B' PriceType='0' Price='' CreateTime='20260316 090512' Qoriginal='' "
                 "Qcurrent='2' Qmatched='--' AvgPrice='' State='1' StateMsg='完全成交' CID='5' Source='網路'",
                 "TDate='20260316' OID='2' OrderNo='F2' ProductType='5' Cond='R' Offset='0' CommID='TXF1' "
                 "CommName='台指期近月' BS='B' PriceType='0' Price='22980' CreateTime='20260316 090600' "
                 "Qoriginal='3' Qcurrent=' ' Qmatched='2' State='1' StateMsg='部分成交' CID='5' Source='網路'",
                 "TDate='20260316' OID='3' OrderNo='F3' ProductType='5' Cond='R' Offset='0' CommID='TXF1' "
                 "CommName='台指期近月' BS='B' PriceType='0' Price='22980' CreateTime='20260316 090700' "
                 "Qoriginal='3' Qcurrent='0' Qmatched='0' AvgPrice='0' State='1' StateMsg='已刪單' CID='5' "
                 "Source='網路'"}));
    QueryWeek(kOrderScreen);
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("2026/03/16 09:05:12|完全成交|買進|台指期近月(TXF1)|||新倉|ROD||||F1|網路|",
                            "2026/03/16 09:06:00|部分成交|買進|台指期近月(TXF1)|3|22,980.0000|新倉|ROD||2||F2|網路|",
                            "2026/03/16 09:07:00|已刪單|買進|台指期近月(TXF1)|3|22,980.0000|新倉|ROD|3|0|--|F3|網路|"));
    Screenshot("futopt-order-history-without-counts.png");
}

// Each field is read once, in its own spelling: a day with its parts marked off, a time that lost the zero of its hour
// and a figure with an exponent show as the plain ones do. A damaged figure in a later row shows none of the rows read
// before it.
TEST_F(FutOptHistoryTest, FillsAreReadInAnySpellingAndADamagedRowShowsNone)
{
    const CString fill = "OMID='7' OID='8800412' OrderNo='F0412' ProductType='5' Offset='0' CommID='TXF1' "
                         "CommName='台指期近月' BS='B' ";
    Broker().SetReply("efHisMatch", ReplyOf({"TDate='2026/03/16' " + fill +
                                                 "PriceMatch='2.2985e+04' QtyMatch='2.0' MatchTime='9:20:3.500'",
                                             "TDate='20260317' " + fill + "PriceMatch='22990' QtyMatch='1'"}));
    QueryWeek(kFillScreen);
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/16 09:20:03|買進|台指期近月(TXF1)|2|22,985.0000|新倉|F0412",
                                            "2026/03/17 00:00:00|買進|台指期近月(TXF1)|1|22,990.0000|新倉|F0412"));
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("口數合計", "成交口數", "3")));

    Broker().SetReply("efHisMatch", ReplyOf({"TDate='20260316' " + fill + "PriceMatch='22985' QtyMatch='2'",
                                             "TDate='20260317' " + fill + "PriceMatch='2299O' QtyMatch='1'"}));
    Query(Customer::kFuturesAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
}

} // namespace
