/*
 * Checks the screen of trading limits: one reply row becomes three grid lines, and those lines
 * belong to the account that was asked for. The constructor opens the screen, so each test begins
 * with it open and sets its reply before it queries.
 */
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kService = "eCusfundedVoucherAmount";

class AmountQueryTest : public ScreenTest
{
protected:
    AmountQueryTest() { Open("CVorlViewAmtQuery"); }
};

TEST_F(AmountQueryTest, ShowsTheThreeLimitsOfTheFirstRow)
{
    // The 99 is a marker for values that must not be shown: it stands in a field of the first row
    // that the grid leaves out, and again in the second row.
    const CString first = "APLEAMT='1000' EAMT='2' AVEAMT='3' DT_EADDAMT='4' "
                          "AVCRAMT='5' CRAMT='6' AVCRAMT_B='7' AVCRAMT_A='99' DT_CRADDAMT='8' "
                          "AVDBAMT='9' DBAMT='10' AVDBAMT_B='-1234567.5' DT_DBADDAMT='12'";
    Broker().SetReply(kService, ReplyOfBlocks({{"Data1", {first, "APLEAMT='99'"}}}));
    Query(Customer::kSavingsAccount);

    EXPECT_EQ(LastParams(), ITSParam{"S"});
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kSavingsAccount));
    EXPECT_THAT(Grid().Lines(), ElementsAre("電子交易|1,000|2|3|4", "融資|5|6|7|8", "融券|9|10|-1,234,567.5|12"));
}

TEST_F(AmountQueryTest, EmptiesForAnotherAccountAndForAReplyWithoutRows)
{
    Query();
    ASSERT_EQ(Grid().RowCount(), 3);
    SelectAccount(Customer::kBranchAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(RequestedServices(), SizeIs(1));

    // Fills the grid again, so that the reply without rows has something to clear.
    Query();
    Broker().SetReply(kService, ReplyOf({}));
    Query();
    EXPECT_EQ(Grid().RowCount(), 0);
}

TEST_F(AmountQueryTest, QueriesTheAccountThatALinkNames)
{
    // The first text names no account and sends nothing, so the single request below comes from
    // the second.
    for (const CString& text : {CString("nobody"), Customer::FindAccount(Customer::kFamilyAccount)->displayText}) {
        SendMessage(View().GetSafeHwnd(), WM_HOST_ORDER, HostOrderCommand::OpenLinkedScreen, {COrder{.symbol = text}});
        Settle();
    }
    EXPECT_THAT(RequestedServices(), SizeIs(1));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kFamilyAccount));
}

} // namespace
