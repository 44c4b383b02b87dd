#include "resources/common/Strings.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kService = "efTransTrust";

class BuySellReportTest : public ScreenTest
{
protected:
    BuySellReportTest() { Open("CViewVorlTFXBuySellReport"); }
};

TEST_F(BuySellReportTest, OpensTheAccountsReportPage)
{
    EXPECT_THAT(Items(IDC_ACCOUNT), Contains(Customer::FindAccount(Customer::kFuturesAccount)->displayText));
    EXPECT_THAT(Items(IDC_ACCOUNT), testing::Not(Contains(Customer::FindAccount(Customer::kMainAccount)->displayText)));
    Query(Customer::kFuturesAccount);
    EXPECT_EQ(LastService(), kService);
    EXPECT_EQ(LastParams(), ITSParam{});
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kFuturesAccount));
    EXPECT_THAT(Page(), HasSubstr("/futures-trade-report.html?account="));
    EXPECT_THAT(PageText(),
                testing::AllOf(HasSubstr("期貨買賣報告書"), HasSubstr(Customer::kFuturesAccount), HasSubstr("F0412")));
    Screenshot("futopt-buy-sell-report.png");
}

// Only an http or https address between both markers is opened. A reply without the opening marker used to be read
// as an address from its sixth byte; one without a marker has been cut short, and says so.
TEST_F(BuySellReportTest, AReplyThatHoldsNoAddressBetweenItsMarkersLeavesThePage)
{
    Query(Customer::kFuturesAccount);
    const CString shown = Page();
    const std::pair<CString, UINT> replies[] = {{"<Row>https://a.tw/p</Row>", IDS_MSG_UNREADABLE_REPLY},
                                                {"12345https://a.tw/report]]></Row>", IDS_MSG_UNREADABLE_REPLY},
                                                {"<Row><![CDATA[https://a.tw/report", IDS_MSG_UNREADABLE_REPLY},
                                                {"<Row><![CDATA[report.exe]]></Row>", IDS_NO_DATA}};
    for (const auto& [reply, message] : replies) {
        Broker().SetReply(kService, reply);
        Query();
        EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(message))) << reply;
        EXPECT_EQ(Page(), shown) << reply;
    }
    Broker().SetReply(kService, "<Row><![CDATA[https://a.tw/next]]></Row><Data/>");
    Query();
    EXPECT_EQ(Page(), "https://a.tw/next");
}

} // namespace
