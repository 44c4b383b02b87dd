// The screen of a futures account's withdrawal applications of today, each of which may be cancelled from its row.
#include "framework/controls/ComboChoices.h"
#include "framework/dialogs/VorlPanApplyComFirmDB.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/trade/DealMgr.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/WithdrawalHistory.h"

namespace {

// What the server lists: the applications that are still being handled, or all of today's.
enum class ApplicationStatus
{
    // MakeRequest casts these values to int and sends them, so they are part of the query's format
    // and cannot be renumbered freely.
    Pending = 0,
    All = 1
};

constexpr Choice<ApplicationStatus> kStatuses[] = {{IDS_WITHDRAWAL_STATUS_PENDING, ApplicationStatus::Pending},
                                                   {IDS_WITHDRAWAL_STATUS_ALL, ApplicationStatus::All}};

struct ApplicationRow
{
    WithdrawalApplication application;
    CString currencyName;
};

// The caption of the button is the column's own. A row that cannot be cancelled still needs a
// cell, so it gets an empty text. This is the one kind of button in the grid, which is why
// OnCancelButton does not look at the command.
CellItem MakeCancelCell(const ApplicationRow& row)
{
    if (!row.application.cancellable)
        return TextItem({});
    return std::make_unique<CQvtRecItemButtonText>(RowCommand::CancelApplication,
                                                   LoadStringById(IDS_CANCEL_WITHDRAWAL));
}

CellItem TextOf(const CString& text)
{
    return TextItem(text);
}

// The first column holds a button or nothing, so it has no value to sort by.
constexpr RecordColumn<ApplicationRow> kColumns[] = {
    {.caption = IDS_CANCEL_WITHDRAWAL, .sortable = false, .cell = &MakeCancelCell},
    {.caption = IDS_COL_APPLICATION_ID,
     .exportAsText = true,
     .cell = [](const ApplicationRow& row) { return TextOf(row.application.applicationId); }},
    {.caption = IDS_COL_APPLICATION_CURRENCY,
     .cell = [](const ApplicationRow& row) { return TextOf(row.currencyName); }},
    {.caption = IDS_COL_APPLICATION_AMOUNT,
     .cell = [](const ApplicationRow& row) { return NumberItem(row.application.amount); }},
    {.caption = IDS_COL_APPLICATION_BANK_NAME,
     .cell = [](const ApplicationRow& row) { return TextOf(row.application.bankName); }},
    {.caption = IDS_COL_APPLICATION_BANK,
     .exportAsText = true,
     .cell = [](const ApplicationRow& row) { return TextOf(BankText(row.application)); }},
    {.caption = IDS_COL_APPLICATION_STATUS,
     .cell = [](const ApplicationRow& row) { return TextOf(row.application.status); }},
    {.caption = IDS_COL_APPLICATION_DATE,
     .cell = [](const ApplicationRow& row) { return TextOf(SlashedDate(row.application.date)); }},
    {.caption = IDS_COL_APPLICATION_TIME,
     .cell = [](const ApplicationRow& row) { return TextOf(ColonedTime(row.application.time)); }},
    {.caption = IDS_COL_APPLICATION_SOURCE,
     .cell = [](const ApplicationRow& row) { return TextOf(row.application.source); }},
    {.caption = IDS_COL_APPLICATION_WEB_ID,
     .sortable = false,
     .exportAsText = true,
     .cell = [](const ApplicationRow& row) { return TextOf(row.application.webId); }},
    {.caption = IDS_COL_APPLICATION_CHANNEL,
     .sortable = false,
     .cell = [](const ApplicationRow& row) { return TextOf(row.application.channel); }},
};

// No date check is set, as the request carries a status and no dates.
constexpr ViewTraits kTraits{.accounts = IsFutOptAccount, .cache = CachePolicy::StoreAndReplay, .emptyOnConnect = true};

// OnCancelButton casts the notified record back to this type and reads the application through
// GetRow, so a row has to keep its whole application and not just the texts of its cells.
class CViewVorlTFXQueryWithdrawCancelRec : public CTableRecord<ApplicationRow>
{
public:
    explicit CViewVorlTFXQueryWithdrawCancelRec(const ApplicationRow& row) : CTableRecord(kColumns, row) {}
};

// The status is chosen before the query and goes to the server; ParseReply does not filter by it.
// A row's button leads through the confirming dialog back to a new query, so the grid is not
// edited in place.
class CViewVorlTFXQueryWithdrawCancel : public CViewTitleReport
{
public:
    CViewVorlTFXQueryWithdrawCancel() : CViewTitleReport(kWithdrawalCancelForm, kTraits, kColumns)
    {
        // One handler serves the buttons of every row; the notification carries the record that
        // was clicked.
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnCancelButton(notify); });
    }

private:
    void SetUpView() override { FillCombo<ApplicationStatus>(m_status, kStatuses); }

    // The kept reply is shown again only for the account that it was asked for: a button must never cancel an
    // application under another account.
    void OnAccountChanged() override { ShowKeptReply(); }

    bool MakeRequest() override
    {
        // Without a selection the query falls back to Pending and sends 0, the narrower of the two
        // lists.
        const ApplicationStatus status =
            m_status.GetSelectedData<ApplicationStatus>().value_or(ApplicationStatus::Pending);
        return SendQuery("efQueryWithdraw", {static_cast<int>(status)});
    }

    bool ParseReply(const CString& text) override
    {
        // Cleared before parsing, so an unreadable reply leaves no old row behind with a button
        // that still works.
        ResetView();
        const std::optional<std::vector<WithdrawalApplication>> applications = ParseWithdrawalApplications(text);
        if (!applications)
            return false;
        const std::vector<CCurrencyInfo> currencies = DealMgr()->GetSupportCurrency(DealMgr()->GetActServiceTSID());
        for (const WithdrawalApplication& application : *applications) {
            // Another account's application must not become a row, since its button would be
            // handled under the kept account.
            if (!IsAskedAccount(application.accountId))
                continue;
            m_report.AddRecord(std::make_unique<CViewVorlTFXQueryWithdrawCancelRec>(
                ApplicationRow{application, CurrencyNameOf(application.currency, currencies)}));
        }
        ShowRecords();
        // Counts the rows that passed the account check, not the applications in the reply: with 5
        // applications, 2 of them another account's, it passes 3.
        if (IsUserQueryActive())
            ShowNoData(m_report.GetRecords().size());
        return true;
    }

    // Collects the application, the account and the account's request data before any dialog
    // opens. If one of them is missing, the click ends here and nothing is sent.
    void OnCancelButton(const ReportNotify& notify)
    {
        const auto* record = dynamic_cast<const CViewVorlTFXQueryWithdrawCancelRec*>(notify.record);
        // The account that the rows were asked for, rather than whatever is picked at the moment,
        // so that the application and the account belong together.
        const TradeAccountRec* account = GetKeptAccount();
        // The cast gives null for a missing record or one of another type. The flag is tested
        // again, although MakeCancelCell gives such a row no button, because the notification
        // alone does not prove that there was one.
        if (!record || !account || !record->GetRow().application.cancellable)
            return;
        const std::optional<KXP_ACCOUNT_INFO> info = m_accounts.BuildAccInfoFor(account->accountId);
        if (!info)
            return;
        CVorlPanApplyComFirmDB dialog(this);
        // Whether a password is asked for depends on the account, not on the application.
        dialog.SetCancelParams(CancellationOf(record->GetRow().application), account->asksWithdrawalPassword);
        dialog.SetRequestData(DealMgr()->GetTSObject(), *info, DealMgr()->GetActServiceTSID(), account->ownerId,
                              MarketKind::FutOpt);
        // Asking again, instead of removing the row here, makes the new status and the cancellable
        // flag the server's own. It also replaces the rows, so the record is not read after this
        // point. Any other way out of the dialog leaves the grid as it is.
        if (dialog.DoModal() == DialogResult::Ok)
            OnQuery();
    }

    CComboBox m_status{this, IDC_WITHDRAWAL_STATUS};
};

const ViewClass<CViewVorlTFXQueryWithdrawCancel> kClass{"CViewVorlTFXQueryWithdrawCancel", kFutOptFamily,
                                                        "出金申請取消"};

} // namespace
