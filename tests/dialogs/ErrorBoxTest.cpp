#include "framework/dialogs/ViewErrMsgBox.h"
#include "platform/proxy/OrderDetails.h"
#include "tests/dialogs/DialogTesting.h"

namespace {

class ErrorBoxTest : public DialogTest
{
protected:
    template <class... Arguments>
    CString TextOf(const Arguments&... arguments)
    {
        CString text;
        CViewErrMsgBox box(Customer::kServiceId, arguments..., nullptr);
        Run(box, [&] { text = Text(IDC_ERROR_TEXT); });
        return text;
    }
};

TEST_F(ErrorBoxTest, ShowsTheGivenTextsOrWhatTheServerSaysOfTheOrder)
{
    EXPECT_EQ(TextOf("<b>%s</b>", "E1"), "錯誤代碼:E1\r\n錯誤訊息:<b>%s</b>");
    EXPECT_THAT(RequestedServices(), IsEmpty());

    const BookOrder* futures =
        Broker().Book().Place(MakeTicket(Customer::kFuturesAccount, "TXF1.TF", KXP_BSType::Buy, 1, 1));
    for (const COrder& failed : {SampleOrder("2382.TW"), OrderOf(*futures)}) {
        ASSERT_NE(failed.errorCode, "");
        COrder stale = failed;
        stale.errorCode = stale.errorMessage = "?";
        EXPECT_EQ(TextOf(stale), "錯誤代碼:" + failed.errorCode + "\r\n錯誤訊息:" + failed.errorMessage);
    }
    EXPECT_THAT(RequestedServices(), ElementsAre(kServiceQueryOrder, kServiceTFXQueryOrder));
}

TEST_F(ErrorBoxTest, NamesTheStepThatFailed)
{
    const COrder order = SampleOrder("2382.TW");
    EXPECT_EQ(TextOf(COrder{.accountId = "stranger"}), "無法取得錯誤訊息(3)");
    Broker().SetNoResult(kServiceQueryOrder);
    EXPECT_EQ(TextOf(order), "無法取得錯誤訊息(4)");
    Broker().SetError(kServiceQueryOrder, ResultCode::Busy);
    EXPECT_EQ(TextOf(order), "無法取得錯誤訊息(5)");
    Broker().SetReply(kServiceQueryOrder, "<Result>");
    EXPECT_EQ(TextOf(order), "無法取得錯誤訊息(6)");
    Broker().SetReply(kServiceQueryOrder, ReplyOf({}));
    EXPECT_EQ(TextOf(order), "");
    Broker().SetReply(kServiceQueryOrder, ReplyOf({"Code='A' CodeMsg='甲'", "Code='B'"}));
    EXPECT_EQ(TextOf(order), "錯誤代碼:A\r\n錯誤訊息:甲");
    Disconnect();
    EXPECT_EQ(TextOf(order), "無法取得錯誤訊息(1)");
}

} // namespace
