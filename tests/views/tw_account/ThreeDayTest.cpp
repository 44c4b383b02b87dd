/*
 * Checks the screen that lists what is to be paid or received on three settlement days. The reply
 * has one row for each currency with the days in numbered fields, and the screen turns that into
 * one row for each day and currency. Opening the screen and choosing an account both send a query.
 * The remaining tests follow the link buttons and the two setting controls to what they hand over,
 * then check the states on the sample data.
 */
#include "platform/trade/DealMgr.h"
#include "resources/tw_account/HistoryForms.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kScreen = "CVorlViewStockThreeDay";
constexpr const char* kService = "eSettleAmountBythreeDays";

class ThreeDayTest : public ScreenTest
{
protected:
    ThreeDayTest()
    {
        const CString dates = "CDATE0='20260318' TDATE0='20260316' CDATE1='20260319' TDATE1='20260317' "
                              "CDATE2='20260320' TDATE2='20260318' ";
        // The first day's ' 0 ' gives no dollar row, whereas '0.00' on the second day does, and so
        // does the home currency's '0'.
        const CString dollars = "CURRENCY='USD' CURR_NAME='美元' CSRPAMT0=' 0 ' CSRPAMT1='0.00' CSRPAMT2='-7.5'";
        // SW_SETTLE0 is a lower-case y and counts as settled. The other two days give no such
        // field and are shown as not settled.
        const CString home = "CURRENCY='TWD' CURR_NAME='台幣' CSRPAMT0='-1234567' SW_SETTLE0='y' PREPAY0='1' "
                             "RELPAMT0='2' CSRPAMT1='0' PREPAY1='3' RELPAMT1='4' CSRPAMT2='9' PREPAY2='5' RELPAMT2='6'";
        Broker().SetReply(kService, ReplyOfBlocks({{"Data1", {dates + dollars, dates + home}}}));
    }
};

TEST_F(ThreeDayTest, ListsDayByDayAndQueriesForEachAccountChosen)
{
    // The screen opens on the account last used for trading, so this must be set before Open.
    CDealMgr::strAccLastTradeID = Customer::kBranchAccount;
    Open(kScreen);
    EXPECT_EQ(LastParams(), ITSParam{"PP"});
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kBranchAccount));
    // Every row says its state, the settled one too; each currency is written to the unit it settles in.
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/18|2026/03/16|台幣|已交割|-1,234,567|1|2|明細|",
                                            "2026/03/19|2026/03/17|美元|未交割|0.00|||明細|",
                                            "2026/03/19|2026/03/17|台幣|未交割|0|3|4|明細|",
                                            "2026/03/20|2026/03/18|美元|未交割|-7.50|||明細|",
                                            "2026/03/20|2026/03/18|台幣|未交割|9|5|6|明細|"));

    Broker().SetReply(kService, ReplyOf({}));
    // The choice alone sends the query, and an empty answer must clear the former account's rows.
    SelectAccount(Customer::kFamilyAccount);
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kFamilyAccount));
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(Messages(), ElementsAre("查無資料"));
}

TEST_F(ThreeDayTest, LinksToTheDayOfTheClickedRow)
{
    Open(kScreen, 19);
    // Ascending amounts put -7.50 in row 1, which falls on 2026/03/20. Unsorted, row 1 is of
    // 2026/03/19, so the link must use the row as displayed.
    Grid().ClickHeader("應收付金額");
    Grid().ClickButton(1, RowCommand::Detail);
    const Handover link = LastHandover(HandoverKind::LinkOrders);
    EXPECT_EQ(link.code, 1);
    EXPECT_EQ(link.orders.at(0).symbol, "2026/03/20");
    EXPECT_EQ(link.orders.at(0).linkKind, 5);

    // The same button hands over a different kind of link when the screen is opened with 20
    // instead of 19.
    Open(kScreen, 20);
    Grid().ClickButton(0, RowCommand::Detail);
    EXPECT_EQ(LastHandover(HandoverKind::OpenLink).code, 5);
    EXPECT_THAT(Handovers(), SizeIs(2));
}

TEST_F(ThreeDayTest, PassesItsTwoSettingControlsOn)
{
    // The setting starts as on, so that one click has to turn it off.
    DealMgr()->SetShowTradeBook(true);
    Open(kScreen);
    Click(IDC_SHOW_TRADE_BOOK);
    EXPECT_FALSE(DealMgr()->GetShowTradeBook());
    Click(IDC_TRADE_SETTINGS);
    EXPECT_EQ(LastHandover(HandoverKind::Command).code, 9628);
}

using SampleThreeDayTest = ScreenTest;

// The settlements due today say that they are settled, the later ones that they are not: no row is without a state.
TEST_F(SampleThreeDayTest, EveryDayHasItsState)
{
    Open(kScreen);
    Query(Customer::kMainAccount);
    const Texts states = Grid().Column("交割狀態");
    // Each() also passes on an empty list, so the list must first be known to have rows.
    ASSERT_FALSE(states.empty());
    EXPECT_THAT(states, testing::Each(testing::AnyOf("已交割", "未交割")));
    EXPECT_THAT(states, Contains("已交割")); // it was empty
    EXPECT_THAT(states, Contains("未交割"));
}

} // namespace
