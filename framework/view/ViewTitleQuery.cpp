// CViewTitleBase: the cycle of request and result.
#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/view/ViewTitleBase.h"
#include "platform/base/Format.h"
#include "platform/base/ReplyReading.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Forms.h"
#include "resources/common/Strings.h"

#include <utility>

namespace {

constexpr const char* kProcedure = "Query";
constexpr const char* kRequestTag = "CHECK_REQUSET"; // sic: log filters know it by this spelling
constexpr const char* kResultTag = "CHECK_RESULT";

void Log(const CString& tag, const CString& text)
{
    GetLogMgr()->WriteLog("CViewTitleBase", tag, text);
}

} // namespace

void CViewTitleBase::OnQuery()
{
    if (!IsQueryEnabled())
        return;
    SetUserQueryActive(!m_askingAgain);
    // A refused code, account or date range is said and queries nothing: the band keeps the account and the time of
    // the rows still shown, and is renewed only for a query that goes out.
    const int account = m_accounts.GetCurSel();
    if (!OnAccountSelected(account, false) || !PrepareQuery() || !OnAccountSelected(account, true) || !DoQuery())
        SetUserQueryActive(false);
}

bool CViewTitleBase::PrepareQuery()
{
    switch (m_traits.dateCheck) {
    case DateCheck::Order:
        return CheckDates("CheckQueryDate", false, false);
    case DateCheck::Range:
        return CheckQueryDate();
    case DateCheck::RangeAndSpan:
        return CheckQueryDates(true, true);
    default:
        return true;
    }
}

void CViewTitleBase::EnableQueryUI(bool enable)
{
    m_queryButton.EnableWindow(enable);
    if (m_traits.lockAccount)
        m_accounts.EnableWindow(enable);
}

void CViewTitleBase::QueryIfEnabled()
{
    if (IsQueryEnabled() && OnAccountSelected(m_accounts.GetCurSel(), true))
        DoQuery();
}

void CViewTitleBase::QueryNow()
{
    if (IsQueryEnabled())
        QueryIfEnabled();
    else
        SetRequeryPending(true);
}

CViewTitleBase::QueriedSelection CViewTitleBase::GetSelection() const
{
    return {m_accounts.GetSelectedAccountId(), m_dateFrom.GetTime(), m_dateTo.GetTime()};
}

bool CViewTitleBase::DoQuery()
{
    if (m_userQuery)
        GetLogMgr()->WriteProcStart(kProcedure);
    EnableQueryUI(false);
    m_cycle.Begin();
    m_queried = GetSelection();

    if (MakeRequest()) {
        m_hasAsked = true;
        m_cycle.StartTimeout();
        return true;
    }

    m_cycle.StopTimeout();
    EnableQueryUI(true);
    if (m_userQuery) {
        Log(kRequestTag, "Make Request Fail");
        GetLogMgr()->WriteProcEnd(kProcedure);
    }
    return false;
}

void CViewTitleBase::StopQuery()
{
    m_cycle.Cancel();
    if (m_userQuery) {
        Log(kRequestTag, "User Cancel Request");
        GetLogMgr()->WriteProcEnd(kProcedure);
    }
    SetUserQueryActive(false);
    EnableQueryUI(true);
    OnQueryStopped();
}

void CViewTitleBase::ContinueQuery()
{
    PostMessage(GetSafeHwnd(), WM_CONTINUE_RESULT, m_userQuery, m_cycle.GetNumber());
}

bool CViewTitleBase::SendQuery(const CString& service, ITSParam params)
{
    return SendQuery(KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), service, std::move(params)));
}

bool CViewTitleBase::SendQuery(const CString& service, ITSParam params, const std::vector<KXP_ACCOUNT_INFO>& accounts)
{
    return SendQuery(KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), service, std::move(params)), accounts);
}

bool CViewTitleBase::SendQuery(const std::shared_ptr<ITSRequest>& request)
{
    const std::optional<KXP_ACCOUNT_INFO> account = m_accounts.BuildAccInfo();
    return account && SendQuery(request, {*account});
}

bool CViewTitleBase::SendQuery(const std::shared_ptr<ITSRequest>& request,
                               const std::vector<KXP_ACCOUNT_INFO>& accounts)
{
    return m_cycle.Send(request, accounts);
}

void CViewTitleBase::OnAnswer(const RequestAnswer& answer)
{
    const unsigned queryNumber = m_cycle.GetNumber();
    HandleResult(answer);
    // A newer query may have started, even under a message box about this one. It is not this result's to end.
    const bool replaced = !m_cycle.IsCurrent(queryNumber) && m_cycle.IsBusy();
    if (!replaced)
        FinishRequest(answer.ids);
}

void CViewTitleBase::HandleResult(const RequestAnswer& answer)
{
    const unsigned queryNumber = m_cycle.GetNumber();
    const std::shared_ptr<const ITSResult>& result = answer.result;
    switch (answer.outcome) {
    case RequestOutcome::Answered: {
        const CString accountId = m_queried.accountId;
        const bool list = IsListQuery();
        bool made = false;
        const std::optional<CString> unreadable = m_cycle.ReadReply(answer, [&] { made = ProcessResult(result); });
        if (!unreadable) {
            // What follows a result may open a dialog, query again or send: once the reading has ended, and never
            // on a reply that proved damaged.
            AfterQueryResult();
            if (list && accountId == m_queried.accountId)
                CacheResult(*result);
            return;
        }
        // Nothing of a damaged reply stays on the screen, nor comes back with the next choice of account. A view
        // that refused the reply has already shown what it shows for one that it cannot read. A reply on the side,
        // such as a row's details, put nothing on the screen: the rows of the list stay.
        if (list)
            ForgetKeptResult();
        if (made && list)
            ResetView();
        ShowQueryError(LoadStringById(IDS_MSG_UNREADABLE_REPLY));
        Log(kResultTag, *unreadable);
        break;
    }
    case RequestOutcome::ErrorCode:
        ShowQueryError(answer.failure);
        Log(kResultTag, Format("Code:%s CodeMsg:%s", result->GetCodeText(), result->GetCodeMsg()));
        break;
    default:
        ShowQueryError(answer.failure);
        Log(kResultTag, "IDS_ORDER_ERR_RESULT");
        break;
    }
    // The failure is not that of a query that started under the message box.
    if (m_cycle.IsCurrent(queryNumber))
        OnQueryError();
}

void CViewTitleBase::FinishRequest(RequestIds ids)
{
    if (m_userQuery)
        GetLogMgr()->WriteProcEnd(kProcedure);
    SetUserQueryActive(false);
    m_cycle.Forget(ids);
    EnableQueryUI(true);

    if (!std::exchange(m_requeryPending, false))
        return;
    if (IsAutoQuery())
        PostRequery();
    else
        OnRequery();
}

void CViewTitleBase::OnRequery()
{
    if (m_traits.requeryByButton)
        PostCommand(IDC_QUERY);
}

void CViewTitleBase::OnContinueQuery()
{
    if (m_traits.continueAlways)
        OnQuery();
    else
        QueryIfEnabled();
}

// While the user is busy with a modal window, a failure is only logged.
// A screen in the background that asked by itself says its failure in its own place.
void CViewTitleBase::ShowQueryError(const CString& text)
{
    if (!IsUserQueryActive() && !IsWindowShown())
        SayInBand(text);
    else if (IsTopLevelEnabled())
        ShowViewMessage(this, text, MessageIcon::Error);
}

void CViewTitleBase::OnShowWindow(bool show)
{
    if (show || m_keepOnHide)
        return;
    Log("OnShowWindow", "Cancel Request");
    StopQuery();
}

bool CViewTitleBase::ProcessResult(std::shared_ptr<const ITSResult> result)
{
    if (IsListQuery()) {
        m_keptResult = result;
        m_keptAccountId = m_queried.accountId;
    }
    return MakeResult(*result);
}

bool CViewTitleBase::MakeResult(const ITSResult& result)
{
    ShowQueryTime(result.GetServerTime());
    if (m_traits.emptyBeforeParse)
        ResetView();
    return ParseReply(result.GetReplyText());
}

std::shared_ptr<const ITSResult> CViewTitleBase::GetKeptResult() const
{
    return m_accounts.GetSelectedAccountId() == m_keptAccountId ? m_keptResult : nullptr;
}

void CViewTitleBase::ShowKeptReply()
{
    ResetView();
    if (const std::shared_ptr<const ITSResult> result = GetKeptResult())
        ParseReply(result->GetReplyText());
    AfterQueryResult();
}
