// The screen on which a futures account applies for a withdrawal to one of its bank accounts.
#include "framework/controls/CurrencyCombo.h"
#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/VorlPanApplyComFirmDB.h"
#include "framework/dialogs/WithdrawalAmount.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "resources/web/Forms.h"
#include "resources/web/Strings.h"
#include "views/web/WithdrawalBanks.h"

namespace {

constexpr ViewTraits kTraits{.accounts = IsFutOptAccount, .keepsReply = true, .cache = CachePolicy::StoreAndReplay};

// A bank account that the money may go to, in the currency that the row is for.
struct WithdrawalRow
{
    WithdrawalBank bank;
    CString currencyName;
};

CellItem MakeAmountCell(const WithdrawalRow&)
{
    return std::make_unique<CWithdrawalAmountItem>();
}

constexpr RecordColumn<WithdrawalRow> kColumns[] = {
    {.caption = IDS_COL_WITHDRAWAL_CURRENCY,
     .cell = [](const WithdrawalRow& row) { return TextItem(row.currencyName); }},
    {.caption = IDS_COL_WITHDRAWAL_BANK,
     .cell =
         [](const WithdrawalRow& row) {
             return TextItem(Join({row.bank.bankNo, row.bank.bankName, row.bank.bankAccount}, "-"));
         }},
    {.caption = IDS_COL_WITHDRAWABLE_AMOUNT,
     .cell =
         [](const WithdrawalRow& row) {
             return row.bank.amount ? NumberItem(CString(std::to_string(*row.bank.amount))) : TextItem({});
         }},
    // Wide enough for any amount, or the button would move away as the typing ends.
    {.caption = IDS_COL_WITHDRAWAL_AMOUNT, .width = 130, .cell = &MakeAmountCell},
    {.caption = IDS_APPLY_WITHDRAWAL,
     .width = kButtonColumnWidth,
     .sortable = false,
     .cell = [](const WithdrawalRow&) -> CellItem {
         return std::make_unique<CQvtRecItemButtonText>(RowCommand::Apply, LoadStringById(IDS_APPLY_WITHDRAWAL));
     }},
};

constexpr int kAmountItem = ItemOf(kColumns, &MakeAmountCell);

class CViewVorlPanApplyRec : public CTableRecord<WithdrawalRow>
{
public:
    CViewVorlPanApplyRec(const WithdrawalBank& bank, const CString& currencyName)
        : CTableRecord(kColumns, {bank, currencyName})
    {}

    const WithdrawalBank& GetBank() const { return GetRow().bank; }
};

class CViewVorlPanApply : public CViewTitleReport
{
public:
    CViewVorlPanApply() : CViewTitleReport(kPanApplyForm, kTraits, kColumns)
    {
        // The other screens do not follow an account that is picked here.
        OnCommand(IDC_ACCOUNT, [this] {
            SelectAccountItem(m_accounts.GetCurSel());
            OnAccountChanged();
        });
        OnCommand(IDC_SERVICE_CURRENCY, [this] { ShowKeptReply(); });
        OnCommand(IDC_RESET_AMOUNTS, [this] { OnResetButton(); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnApplyButton(notify); });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        ResetView();
    }

private:
    void SetUpView() override { m_cbCurrency.Fill(GetConfigText(ConfigKey::List), CCurrencyCombo::Listed::AreLeftOut); }

    void OnAccountChanged() override
    {
        OnAccountSelected(m_accounts.GetCurSel(), true);
        ShowKeptReply();
    }

    bool MakeRequest() override { return SendQuery("efWithdrawBankAccount", {}); }

    bool ParseReply(const CString& text) override
    {
        ResetView();
        const std::optional<std::vector<WithdrawalBank>> banks = ParseWithdrawalBanks(text);
        if (!banks)
            return false;
        const CCurrencyInfo* currency = m_cbCurrency.GetCurrency();
        for (const WithdrawalBank& bank : *banks) {
            if (currency && bank.currency == currency->id)
                m_report.AddRecord(std::make_unique<CViewVorlPanApplyRec>(bank, currency->name));
        }
        ShowRecords();
        if (IsUserQueryActive())
            ShowNoData(m_report.GetRecords().size());
        return true;
    }

    void OnResetButton()
    {
        m_report.CommitEdit();
        for (const std::unique_ptr<CXTPReportRecord>& record : m_report.GetRecords())
            record->GetItem<CWithdrawalAmountItem>(kAmountItem)->SetValue(0);
        m_report.Populate();
    }

    void OnApplyButton(const ReportNotify& notify)
    {
        const auto* record = dynamic_cast<const CViewVorlPanApplyRec*>(notify.record);
        const TradeAccountRec* account = GetKeptAccount();
        if (!record || !account)
            return;
        CWithdrawalAmountItem& amount = *record->GetItem<CWithdrawalAmountItem>(kAmountItem);
        if (amount.GetValue() <= 0)
            return RefuseAmount(amount, IDS_MSG_AMOUNT_INVALID, 0);
        if (amount.GetValue() > kLargestWithdrawal)
            return RefuseAmount(amount, IDS_MSG_AMOUNT_TOO_LARGE, kLargestWithdrawal);

        if (ConfirmAndSend(*account, record->GetBank(), amount.GetValue())) {
            ShowViewMessageId(this, IDS_MSG_WITHDRAWAL_SENT, MessageIcon::Information);
            OnQuery();
        }
    }

    void RefuseAmount(CWithdrawalAmountItem& amount, UINT message, std::int64_t limit)
    {
        amount.SetValue(0);
        m_report.RedrawControl();
        ShowViewMessage(this, Format(LoadStringById(message), std::to_string(limit)));
    }

    bool ConfirmAndSend(const TradeAccountRec& account, const WithdrawalBank& bank, double amount)
    {
        const std::optional<KXP_ACCOUNT_INFO> info = m_accounts.BuildAccInfoFor(account.accountId);
        if (!info)
            return false;
        CVorlPanApplyComFirmDB dialog(this);
        dialog.SetApplyParams(bank.bankNo, bank.bankAccount, bank.currency, amount, account.asksWithdrawalPassword);
        dialog.SetRequestData(DealMgr()->GetTSObject(), *info, DealMgr()->GetActServiceTSID(), account.ownerId,
                              MarketKind::FutOpt);
        return dialog.DoModal() == DialogResult::Ok;
    }

    CCurrencyCombo m_cbCurrency{this, IDC_SERVICE_CURRENCY};
};

const ViewClass<CViewVorlPanApply> kClass{"CViewVorlPanApply", kWebFamily, "期貨出金申請"};

} // namespace
