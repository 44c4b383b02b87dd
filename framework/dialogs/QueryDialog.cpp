#include "framework/dialogs/QueryDialog.h"

#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"

#include <utility>

CQueryDialog::CQueryDialog(Form form, CWnd* parent, const RequestCycleTraits& traits)
    : CDialog(std::move(form), parent), m_cycle(*this, traits,
                                                {.onAnswer = [this](const RequestAnswer& answer) { OnAnswer(answer); },
                                                 .onTimeout =
                                                     [this] {
                                                         StopQuery();
                                                         OnQueryTimeout();
                                                     }})
{}

bool CQueryDialog::StartQuery(const std::shared_ptr<ITSRequest>& request, const CString& accountId,
                              const CString& secondId)
{
    StopQuery();
    const auto account = DealMgr()->BuildRequestAccInfo(DealMgr()->GetTSObject(), accountId, secondId);
    if (!account || !m_cycle.Send(request, {*account}))
        return false;
    SetQueryState(true);
    m_cycle.StartTimeout();
    return true;
}

void CQueryDialog::StopQuery()
{
    m_cycle.Cancel();
    SetQueryState(false);
}

void CQueryDialog::OnAnswer(const RequestAnswer& answer)
{
    m_cycle.Forget(answer.ids);
    SetQueryState(false);
    if (answer.outcome == RequestOutcome::Answered) {
        const std::optional<CString> unreadable = m_cycle.ReadReply(answer, [&] { OnQueryResult(*answer.result); });
        if (!unreadable)
            return;
        GetLogMgr()->WriteLog("CQueryDialog", "CHECK_RESULT", *unreadable);
        ShowViewMessageId(this, IDS_MSG_UNREADABLE_REPLY, MessageIcon::Error);
    } else {
        ShowViewMessage(this, answer.failure, MessageIcon::Error);
    }
    OnQueryFailed();
}
