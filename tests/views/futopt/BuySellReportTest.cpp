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
    Screenshot("/tmp/futopt-buy-sell-report.png");
}

// Only an http or https address between both markers is opened. A reply without the opening marker used to be read
// as an address from its sixth byte.
TEST_F(BuySellReportTest, AReplyThatHoldsNoAddressBetweenItsMarkersLeavesThePage)
{
    Query(Customer::kFuturesAccount);
    const CString shown = Page();
    for (const CString& reply :
         {CString("<Row>https://a.tw/p</Row>"), CString("12345https://a.tw/report]]></Row>"),
          CString("<Row><![CDATA[https://a.tw/report"), CString("<Row><![CDATA[report.exe]]></Row>")}) {
        Broker().SetReply(kService, reply);
        Query();
        EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_NO_DATA))) << reply;
        EXPECT_EQ(Page(), shown) << reply;
    }
    Broker().SetReply(kService, "<Row><![CDATA[https://a.tw/next]]></Row><Data/>");
    Query();
    EXPECT_EQ(Page(), "https://a.tw/next");
}

} // namespace
