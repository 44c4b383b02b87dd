// The withdrawals of a Hong Kong account in one currency: an application a row of the first grid, with the amount
// to apply for, and a cancellation a row of the second for what is applied for and not yet paid.
#include "framework/controls/CurrencyCombo.h"
#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/HKPanApplyConfirmDlg.h"
#include "framework/dialogs/WithdrawalAmount.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/proxy/HKBalances.h"
#include "platform/proxy/HKHoldings.h"
#include "platform/report/FigureItem.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"

namespace {

using WithdrawState = KXP_HK_WITHDRAW_STATE;

constexpr int kApplyButtonWidth = 76;
constexpr int kCancelButtonWidth = 114;

template <CString WithdrawState::*field>
CellItem Text(const WithdrawState& state)
{
    return TextItem(state.*field);
}

// The server groups the digits of its amounts, which the reader takes whole.
template <CString WithdrawState::*field>
CellItem Amount(const WithdrawState& state)
{
    return NumberItem(ToFigure(state.*field), "%.2f");
}

CellItem ButtonOf(RowCommand command, UINT caption, const WithdrawState& state)
{
    return std::make_unique<CQvtRecItemButtonText>(command,
                                                   Format("%s(%s)", LoadStringById(caption), state.currencyName));
}

CellItem AmountCell(const WithdrawState&)
{
    return std::make_unique<CWithdrawalAmountItem>();
}

constexpr RecordColumn<WithdrawState> kApplyColumns[] = {
    {.caption = IDS_COL_APPLICATION_DATE, .cell = &Text<&WithdrawState::date>},
    {.caption = IDS_COL_HK_PENDING_WITHDRAWAL, .align = Align::Right, .cell = &Amount<&WithdrawState::pending>},
    {.caption = IDS_HK_BALANCE_USABLE, .align = Align::Right, .cell = &Amount<&WithdrawState::usableToday>},
    {.caption = IDS_COL_WITHDRAWAL_CURRENCY, .cell = &Text<&WithdrawState::currencyName>},
    {.caption = IDS_COL_HK_APPLICABLE, .cell = &Text<&WithdrawState::applicable>},
    // Wide enough for any amount, or the button would move away as the typing ends.
    {.caption = IDS_COL_WITHDRAWAL_AMOUNT, .width = 130, .cell = &AmountCell},
    {.caption = IDS_APPLY_WITHDRAWAL,
     .width = kApplyButtonWidth,
     .sortable = false,
     .fitToText = false,
     .cell = [](const WithdrawState& state) { return ButtonOf(RowCommand::Apply, IDS_APPLY_WITHDRAWAL, state); }},
};

constexpr int kAmountItem = ItemOf(kApplyColumns, &AmountCell);

constexpr RecordColumn<WithdrawState> kCancelColumns[] = {
    {.caption = IDS_COL_ACCOUNT, .cell = &Text<&WithdrawState::accountId>},
    {.caption = IDS_COL_HK_CANCELLABLE, .cell = &Text<&WithdrawState::pending>},
    {.caption = IDS_COL_WITHDRAWAL_CURRENCY, .cell = &Text<&WithdrawState::currencyName>},
    {.caption = IDS_COL_KIND, .cell = &Text<&WithdrawState::kind>},
    {.caption = IDS_HK_CANCEL_WITHDRAWAL,
     .width = kCancelButtonWidth,
     .sortable = false,
     .fitToText = false,
     .cell =
         [](const WithdrawState& state) {
             return ButtonOf(RowCommand::CancelApplication, IDS_HK_CANCEL_WITHDRAWAL, state);
         }},
};

// The buttons act for the selected account, so its rows go as soon as another is chosen, and the reply of the one
// before is never shown under it.
constexpr ViewTraits kTraits{.accounts = IsHKAccount,
                             .cache = CachePolicy::StoreAndReplay,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true,
                             .emptyBeforeParse = true};

class CViewVorlHKPanApplyRec : public CTableRecord<WithdrawState>
{
public:
    explicit CViewVorlHKPanApplyRec(const WithdrawState& state) : CTableRecord(kApplyColumns, state) {}
};

class CViewVorlHKPanCancelRec : public CTableRecord<WithdrawState>
{
public:
    explicit CViewVorlHKPanCancelRec(const WithdrawState& state) : CTableRecord(kCancelColumns, state) {}
};

// A cancellation row stands for an application whose amount, as far as it can be read, is above 0.
bool HasPendingApplication(const WithdrawState& state)
{
    return ToDouble(state.pending) > 0;
}

class CViewVorlHKPanApply : public CViewTitleReport
{
public:
    CViewVorlHKPanApply() : CViewTitleReport(kHKCurrencyAccountForm, kTraits, kApplyColumns)
    {
        m_cancelGrid.InitHeader(ColumnLooks(kCancelColumns));
        OnCommand(IDC_HK_COMBO1, [this] { QueryByUser(); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
    }

    bool DoActive(bool active) override
    {
        m_cancelGrid.AdjustColWidth();
        return CViewTitleReport::DoActive(active);
    }

private:
    void SetUpView() override { m_currency.Fill(GetConfigText(ConfigKey::List), CCurrencyCombo::Listed::AreLeftOut); }

    void OnAccountChanged() override
    {
        CViewTitleReport::OnAccountChanged();
        QueryByUser();
    }

    void QueryByUser()
    {
        SetUserQueryActive(true);
        QueryIfEnabled();
    }

    void ClearRecords() override
    {
        CViewTitleReport::ClearRecords();
        m_cancelGrid.RemoveAllRecords();
        m_cancelGrid.DoSortReset();
        m_cancelGrid.Populate();
    }

    bool MakeRequest() override
    {
        const CCurrencyInfo* currency = m_currency.GetCurrency();
        return SendQuery(
            KXPRequest_HKQueryWithdraw(DealMgr()->GetTSObject(), {.currency = currency ? currency->id : CString()}));
    }

    bool MakeResult(const ITSResult& result) override
    {
        const std::optional<std::vector<WithdrawState>> states = KXPResult_HKQueryWithdraw(result);
        if (!states)
            return false;
        ShowQueryTime(result.GetServerTime());
        ResetView();
        for (const WithdrawState& state : *states) {
            if (!IsAskedAccount(state.accountId))
                continue;
            m_report.AddRecord(std::make_unique<CViewVorlHKPanApplyRec>(state));
            if (HasPendingApplication(state))
                m_cancelGrid.AddRecord(std::make_unique<CViewVorlHKPanCancelRec>(state));
        }
        ShowRecords();
        m_cancelGrid.Populate();
        m_cancelGrid.AdjustColWidth();
        return true;
    }

    // The code of the currency that the service names so; empty when it names none.
    static CString CurrencyCodeOf(const CString& name)
    {
        for (const CCurrencyInfo& currency : DealMgr()->GetSupportCurrency(DealMgr()->GetActServiceTSID())) {
            if (currency.name == name)
                return currency.id;
        }
        return {};
    }

    void OnRowButton(const ReportNotify& notify)
    {
        const auto* record = dynamic_cast<const CTableRecord<WithdrawState>*>(notify.record);
        // The rows are those of the account that was queried, which is still the selected one.
        const TradeAccountRec* account = GetKeptAccount();
        if (!record || !account)
            return;
        const CString code = CurrencyCodeOf(record->GetRow().currencyName);
        if (notify.command == RowCommand::Apply)
            Apply(*account, code, *record->GetItem<CWithdrawalAmountItem>(kAmountItem));
        else if (notify.command == RowCommand::CancelApplication && !code.empty())
            Confirm(*account, [&](CHKPanApplyConfirmDlg& dialog) { dialog.SetCancelParams(code); });
    }

    // Nothing is sent for an amount that is not above 0, nor without the currency's code.
    void Apply(const TradeAccountRec& account, const CString& code, CWithdrawalAmountItem& amount)
    {
        const double value = amount.GetValue();
        if (value <= 0)
            return RefuseAmount(amount, IDS_MSG_AMOUNT_INVALID, 0);
        if (value > kLargestWithdrawal)
            return RefuseAmount(amount, IDS_MSG_AMOUNT_TOO_LARGE, kLargestWithdrawal);
        if (!code.empty())
            Confirm(account, [&](CHKPanApplyConfirmDlg& dialog) { dialog.SetApplyParams(code, value); });
    }

    void RefuseAmount(CWithdrawalAmountItem& amount, UINT message, std::int64_t limit)
    {
        amount.SetValue(0);
        m_report.RedrawControl();
        ShowViewMessage(this, Format(LoadStringById(message), std::to_string(limit)));
    }

    // The dialog sends, signs and words the outcome; the rows are then asked for again.
    template <class Setup>
    void Confirm(const TradeAccountRec& account, const Setup& setup)
    {
        const std::optional<KXP_ACCOUNT_INFO> info = m_accounts.BuildAccInfoFor(account.accountId);
        if (!info)
            return;
        CHKPanApplyConfirmDlg dialog(this);
        setup(dialog);
        dialog.SetRequestData(DealMgr()->GetTSObject(), *info, DealMgr()->GetActServiceTSID(), account.ownerId,
                              MarketKind::HongKong);
        if (dialog.DoModal() != DialogResult::Ok)
            return;
        if (!dialog.GetMessage().empty())
            ShowViewMessage(this, dialog.GetMessage(),
                            dialog.GetResult() ? MessageIcon::Information : MessageIcon::None);
        if (dialog.GetResult())
            QueryByUser();
    }

    CCurrencyCombo m_currency{this, IDC_HK_COMBO1};
    CColorLabel m_applyLabel{this, IDC_HK_FIRST_GRID_LABEL, kFont15, GetColor(PaletteColor::SummaryLabelText)};
    CColorLabel m_cancelLabel{this, IDC_HK_SECOND_GRID_LABEL, kFont15, GetColor(PaletteColor::SummaryLabelText)};
    CQvtReportCtrl m_cancelGrid{this, IDC_HK_SECOND_GRID};
};

const ViewClass<CViewVorlHKPanApply> kClass{"CViewVorlHKPanApply", kHKFamily, "港股出金申請"};

} // namespace
