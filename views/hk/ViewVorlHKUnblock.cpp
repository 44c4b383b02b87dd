// The amounts held back from a Hong Kong account's money in one currency, each released by its row's button.
#include "framework/controls/CurrencyCombo.h"
#include "framework/controls/ViewMessage.h"
#include "framework/query/BlockingRequest.h"
#include "framework/query/QueryMessages.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/proxy/HKHoldings.h"
#include "resources/common/Strings.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"

namespace {

constexpr RowCommand kReleaseCommand = RowCommand::Apply;
constexpr int kReleaseButtonWidth = 76;

// The held amount is not looked at: every row gets the same button, and the row it belongs to is
// found from the notice when it is pressed.
CellItem ReleaseButton(const KXP_HK_HELD_AMOUNT&)
{
    return std::make_unique<CQvtRecItemButtonText>(kReleaseCommand, LoadStringById(IDS_HK_RELEASE_BUTTON));
}

constexpr RecordColumn<KXP_HK_HELD_AMOUNT> kColumns[] = {
    {.caption = IDS_COL_HK_SELL_CURRENCY,
     .width = 64,
     .cell = [](const KXP_HK_HELD_AMOUNT& held) { return TextItem(held.currency); }},
    {.caption = IDS_COL_HK_HELD_REASON,
     .width = 180,
     .cell = [](const KXP_HK_HELD_AMOUNT& held) { return TextItem(held.reason); }},
    {.caption = IDS_COL_HK_HELD_AMOUNT,
     .width = 180,
     .cell = [](const KXP_HK_HELD_AMOUNT& held) { return TextItem(held.amount); }},
    {.caption = IDS_COL_HK_RELEASE,
     .width = kReleaseButtonWidth,
     .sortable = false,
     .fitToText = false,
     .cell = &ReleaseButton},
};

// A button acts for the selected account, so rows of another one must not stay.
constexpr ViewTraits kTraits{
    .accounts = IsHKAccount, .autoQuery = true, .emptyOnAccountChange = true, .emptyBeforeParse = true};

// A type of its own lets OnReleaseButton recognise its rows by a cast and read the held amount
// back from them.
class CVorlHKUnblockRec : public CTableRecord<KXP_HK_HELD_AMOUNT>
{
public:
    explicit CVorlHKUnblockRec(const KXP_HK_HELD_AMOUNT& held) : CTableRecord(kColumns, held) {}
};

class CViewVorlHKUnblock : public CViewTitleReport
{
public:
    CViewVorlHKUnblock() : CViewTitleReport(kHKCurrencyAccountForm, kTraits, kColumns)
    {
        WatchRequery(RefreshKind::HongKong);
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnReleaseButton(notify); });
    }

private:
    void SetUpView() override
    {
        m_currency.Fill(GetConfigText(ConfigKey::List), CCurrencyCombo::Listed::AreLeftOut);
        // The form is also that of the withdrawal applications, whose two grids have captions.
        for (const ControlId unused : {IDC_HK_FIRST_GRID_LABEL, IDC_HK_SECOND_GRID_LABEL}) {
            // A label that the form does not have is passed over.
            if (CWnd* control = GetDlgItem<CWnd>(unused))
                control->ShowWindow(false);
        }
        m_secondGrid.ShowWindow(false);
    }

    void OnAccountChanged() override
    {
        CViewTitleReport::OnAccountChanged();
        RememberHKAccount();
        PostRequery();
    }

    CString GetSelectedCurrency() const
    {
        const CCurrencyInfo* currency = m_currency.GetCurrency();
        // Without a selected currency the request goes out with an empty id.
        return currency ? currency->id : CString();
    }

    bool MakeRequest() override
    {
        return SendQuery(KXPRequest_HKQueryPPAccount(DealMgr()->GetTSObject(), {.currency = GetSelectedCurrency()}));
    }

    bool ParseReply(const CString& text) override
    {
        // Nothing is added when the text cannot be read. An empty list is a valid answer and ends
        // in ShowRecords with no rows.
        const std::optional<std::vector<KXP_HK_HELD_AMOUNT>> amounts = ReadHKHeldAmounts(text);
        if (!amounts)
            return false;
        // The rows are added without clearing the grid here, which relies on emptyBeforeParse in
        // kTraits.
        for (const KXP_HK_HELD_AMOUNT& held : *amounts)
            m_report.AddRecord(std::make_unique<CVorlHKUnblockRec>(held));
        ShowRecords();
        return true;
    }

    // Signed, and waited for. Any refusal is an error, however the server words it; only a release queries again.
    void OnReleaseButton(const ReportNotify& notify)
    {
        const auto* row = dynamic_cast<const CVorlHKUnblockRec*>(notify.record);
        const TradeAccountRec* account = GetSelectedAccount();
        const std::optional<KXP_ACCOUNT_INFO> info = m_accounts.BuildAccInfo();
        // All three are needed before anything is sent: the row for its currency, the account for
        // the owner who signs, and the account info for the request. If one is missing, the press
        // does nothing.
        if (!row || !account || !info)
            return;
        // The currency comes from the row and not from the combo box, whose choice may have
        // changed since the rows were queried. The request names neither the amount nor the
        // reason.
        const BlockingReply reply = RunBlockingRequest(
            KXPRequest_HKUNHoldAmount(DealMgr()->GetTSObject(), {.currency = row->GetRow().currency}), info,
            RequestSigning{DealMgr()->GetActServiceTSID(), account->ownerId, MarketKind::HongKong});
        if (reply.outcome == RequestOutcome::ErrorCode) {
            ShowViewMessage(this, DescribeResultError(*reply.result), MessageIcon::Error);
            return;
        }
        // The remaining outcomes without an answer end here, with no message from this method and
        // no new query.
        if (reply.outcome != RequestOutcome::Answered)
            return;
        const std::optional<KXP_HK_RELEASE_RESULT> outcome =
            ReadBlockingReply(reply, [](const ITSResult& result) { return KXPResult_HKUNHoldAmount(result); });
        // An answer that came but cannot be read leaves it unknown whether the amount was
        // released, so the user is told and the rows stay.
        if (!outcome) {
            ShowViewMessage(this, LoadStringById(IDS_MSG_UNREADABLE_REPLY), MessageIcon::Error);
            return;
        }
        if (!outcome->message.empty())
            ShowViewMessage(this, Format("%s:%s", LoadStringById(IDS_REPLY_MESSAGE), outcome->message),
                            MessageIcon::Information);
        // The new query replaces the rows, among them the one whose button is being handled, so it
        // is posted as a command and not run from inside this handler.
        PostCommand(IDC_QUERY);
    }

    CCurrencyCombo m_currency{this, IDC_HK_COMBO1};
    // Bound to the form's control only so that SetUpView can hide it.
    CQvtReportCtrl m_secondGrid{this, IDC_HK_SECOND_GRID}; // the form's, and never shown here
};

const ViewClass<CViewVorlHKUnblock> kClass{"CViewVorlHKUnblock", kHKFamily, "港股圈存解除"};

} // namespace
