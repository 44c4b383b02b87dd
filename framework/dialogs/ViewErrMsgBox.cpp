/*
 * Shows an error code and message, either given by the caller or fetched from the trade server for
 * an order. With an order, opening the dialog picks the stock query or the futures and options
 * query; both go through AskForError, which sends a blocking request and reads the reply's
 * records. A step that fails is logged, and its number goes into the text that the user sees. The
 * text is set only once the request has ended.
 */
#include "framework/dialogs/ViewErrMsgBox.h"

#include "framework/Library.h"
#include "framework/query/BlockingRequest.h"
#include "framework/query/OrderReference.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/proxy/OrderDetails.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "resources/dialogs/Forms.h"
#include "resources/dialogs/Strings.h"

namespace {

// The user is shown the number, to quote to the broker.
enum class FailedStep
{
    // Renumbering would change the meaning of a number that a user quotes, so a new step should
    // take a new one.
    TradeObject = 1,
    Request = 2,
    Account = 3,
    Result = 4,
    ResultCode = 5,
    Records = 6
};

void Log(const CString& tag, const CString& text)
{
    GetLogMgr()->WriteLog("CViewErrMsgBox", tag, text);
}

// The tag and text go to the log only; the user gets the number, such as 3 when the account is
// refused.
CString Fail(FailedStep step, const CString& tag, const CString& text = "FAIL")
{
    Log(tag, text);
    return Format(LoadStringById(IDS_MSG_ERROR_LOOKUP_FAILED), step);
}

CString FormatError(const CString& code, const CString& message)
{
    return Format("%s:%s\r\n%s:%s", LoadStringById(IDS_ERROR_CODE), code, LoadStringById(IDS_ERROR_MESSAGE), message);
}

// The steps and their failure numbers are shared by both markets; the request maker, its info type
// and the record reader vary, and must belong to the same service.
template <class Info, class MakeRequest, class ReadResult>
CString AskForError(const COrder& order, const CString& service, MakeRequest makeRequest, const Info& info,
                    ReadResult readResult)
{
    const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject();
    if (!object)
        return Fail(FailedStep::TradeObject, "GetTSObject", "ITSObject");

    const BlockingReply reply = RunBlockingRequest(
        makeRequest(object, info), DealMgr()->BuildRequestAccInfo(object, order.accountId, order.secondAccountId));
    // Each failure listed here returns its own text, so an answered request alone goes on to have
    // its records read.
    switch (reply.outcome) {
    case RequestOutcome::NoRequest:
    case RequestOutcome::NotSigned:
        return Fail(FailedStep::Request, "KXPRequest_" + service);
    case RequestOutcome::AccountRefused:
        return Fail(FailedStep::Account, "SetAccountInfo");
    case RequestOutcome::NoResult:
        return Fail(FailedStep::Result, "HandleRequest");
    case RequestOutcome::ErrorCode:
        return Fail(FailedStep::ResultCode, "HandleRequest", "GetResultCode != 0");
    case RequestOutcome::Answered:
        break;
    }

    const auto records = ReadBlockingReply(reply, readResult);
    if (!records)
        return Fail(FailedStep::Records, "KXPResult_" + service);
    // An unexpected count is logged but not treated as a failure: of two records the first is
    // shown, and with none the text stays empty.
    if (records->size() != 1)
        Log("FAIL_HYPERLINK", "RECCOUNT");
    return records->empty() ? CString() : FormatError(records->front().errorCode, records->front().errorMessage);
}

} // namespace

CViewErrMsgBox::CViewErrMsgBox(CString serviceId, CString message, CString code, CWnd* parent)
    : CDialog(MakeErrorMessageForm(), parent), m_serviceId(std::move(serviceId)), m_text(this, IDC_ERROR_TEXT),
      m_message(std::move(message)), m_code(std::move(code))
{}

CViewErrMsgBox::CViewErrMsgBox(CString serviceId, const COrder& order, CWnd* parent)
    : CViewErrMsgBox(std::move(serviceId), {}, {}, parent)
{
    // Having an order is what makes OnInitDialog ask the server instead of showing the message and
    // code, which are empty here.
    m_order = order;
}

void CViewErrMsgBox::OnInitDialog()
{
    if (!m_order)
        m_text.SetWindowText(FormatError(m_code, m_message));
    else
        m_text.SetWindowText(IsFutOpt(m_order->dealKind) ? FutOptHyperLinkErrMsg() : StockHyperLinkErrMsg());
}

CString CViewErrMsgBox::StockHyperLinkErrMsg() const
{
    const KXP_QUERY_INFO info{.tradeDate = GetTradeDateInt(m_serviceId, m_order->tradeType),
                              .tradeType = COrderUtil::Transform(m_order->tradeType),
                              .automatic = true,
                              .orderId = FitOrderReference(m_order->orderId)};
    return AskForError(*m_order, kServiceQueryOrder, KXPRequest_QueryOrder, info, KXPResult_QueryOrder);
}

CString CViewErrMsgBox::FutOptHyperLinkErrMsg() const
{
    // The session value is the PreOrder bit of the flags, and is 0 when the bit is not set. Unlike
    // the stock query, `automatic` depends on the order: it is false only for the state code that
    // says there is a message.
    const KXP_TFX_QUERY_INFO info{.sessions = static_cast<int>(m_order->flags & OrderFlag::PreOrder),
                                  .tradeType = COrderUtil::Transform(m_order->tradeType),
                                  .automatic = m_order->stateCode != kStateCodeHasMessage,
                                  .orderId = FitOrderReference(m_order->orderId),
                                  .orderNo = FitOrderReference(m_order->orderNo)};
    return AskForError(*m_order, kServiceTFXQueryOrder, KXPRequest_TFXQueryOrder, info, KXPResult_TFXQueryOrder);
}
