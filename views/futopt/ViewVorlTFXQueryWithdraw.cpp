// The screen of a futures account's margin withdrawals and deposits between two dates.
#include "framework/controls/ComboChoices.h"
#include "framework/controls/CurrencyCombo.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/trade/DealMgr.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/WithdrawalHistory.h"

namespace {

// A row with the name of its currency, as the filter compared it.
struct WithdrawalRow
{
    WithdrawalRecord record;
    // ParseReply fills this in with CurrencyNameOf, from the same list of currencies that it hands
    // to the filter, so the cell needs no look-up of its own.
    CString currencyName;
};

constexpr RecordColumn<WithdrawalRow> kColumns[] = {
    {.caption = IDS_COL_WITHDRAWAL_DATE,
     .exportAsText = true,
     .cell = [](const WithdrawalRow& row) { return TextItem(SlashedDate(row.record.date)); }},
    {.caption = IDS_COL_WITHDRAWAL_TYPE,
     .cell = [](const WithdrawalRow& row) { return TextItem(WithdrawalTypeText(row.record.type)); }},
    {.caption = IDS_COL_WITHDRAWAL_BANK_NO,
     .exportAsText = true,
     .cell = [](const WithdrawalRow& row) { return TextItem(row.record.bankNo); }},
    {.caption = IDS_COL_WITHDRAWAL_BANK_ACCOUNT,
     .exportAsText = true,
     .cell = [](const WithdrawalRow& row) { return TextItem(row.record.bankAccount); }},
    {.caption = IDS_COL_WITHDRAWAL_CURRENCY_NAME,
     .cell = [](const WithdrawalRow& row) { return TextItem(row.currencyName); }},
    // With the decimals that the server sends, which are the currency's.
    {.caption = IDS_COL_WITHDRAWAL_HISTORY_AMOUNT,
     .cell = [](const WithdrawalRow& row) { return NumberItem(row.record.amount); }},
    {.caption = IDS_COL_WITHDRAWAL_SOURCE,
     .cell = [](const WithdrawalRow& row) { return TextItem(row.record.source); }},
};

// All is also what ParseReply falls back to when the combo has no selection, so an unset combo
// leaves no record out by its kind.
constexpr Choice<MovementKind> kMovementKinds[] = {{IDS_WITHDRAWAL_ALL, MovementKind::All},
                                                   {IDS_MOVEMENT_WITHDRAWAL, MovementKind::Withdrawal},
                                                   {IDS_MOVEMENT_DEPOSIT, MovementKind::Deposit}};

// MakeRequest sends the two dates as they stand and does not compare them itself; the check of
// their range is left to dateCheck.
constexpr ViewTraits kTraits{.accounts = IsFutOptAccount,
                             .cache = CachePolicy::StoreAndReplay,
                             .dateCheck = DateCheck::RangeAndSpan,
                             .emptyOnConnect = true};

// Ties a row to kColumns, the same table that the view's constructor passes on, so that the cells
// and the captions above them keep one order.
class CViewVorlTFXQueryWithdrawRec : public CTableRecord<WithdrawalRow>
{
public:
    explicit CViewVorlTFXQueryWithdrawRec(const WithdrawalRow& row) : CTableRecord(kColumns, row) {}
};

// The server is asked by dates alone, and the kind and currency combos narrow its reply on this
// side. ParseReply therefore has to rebuild the whole grid from the reply's text and the present
// state of the combos, whether the reply is new or shown again.
class CViewVorlTFXQueryWithdraw : public CViewTitleReport
{
public:
    CViewVorlTFXQueryWithdraw() : CViewTitleReport(kWithdrawalHistoryForm, kTraits, kColumns)
    {
        // The kind is no part of the request, so the reply already holds withdrawals and deposits
        // alike, and a new choice needs no new query.
        OnCommand(IDC_MOVEMENT_KIND, [this] { ShowKeptReply(); });
        OnCommand(IDC_WITHDRAWAL_CURRENCY, [this] { ShowKeptReply(); });
    }

private:
    void SetUpView() override
    {
        FillCombo<MovementKind>(m_movementKind, kMovementKinds);
        m_currency.Fill(GetConfigText(ConfigKey::List), CCurrencyCombo::Listed::AreLeftOut);
    }

    // Any past dates may be asked for.
    void SetDateRanges() override {}

    // The kept reply is shown again, filtered, only for the account that it was asked for.
    void OnAccountChanged() override { ShowKeptReply(); }

    bool MakeRequest() override
    {
        return SendQuery("efQueryHisWithdraw", {GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo)});
    }

    bool ParseReply(const CString& text) override
    {
        // Emptied before the text is parsed, so a reply that cannot be read leaves no rows of an
        // earlier one on the screen.
        ResetView();
        std::optional<std::vector<WithdrawalRecord>> records = ParseWithdrawalHistory(text);
        if (!records)
            return false;
        // Done before the filter and the count, so another account's records neither become rows
        // nor keep the no-data notice away.
        std::erase_if(*records, [this](const WithdrawalRecord& record) { return !IsAskedAccount(record.accountId); });
        const std::vector<CCurrencyInfo> currencies = DealMgr()->GetSupportCurrency(DealMgr()->GetActServiceTSID());
        const CCurrencyInfo* chosen = m_currency.GetCurrency();
        // No value stands for no chosen currency, which GetCurrency reports as null. The filter is
        // given the currency's name and not its code, hence the list of currencies that goes with
        // it.
        const std::optional<CString> currencyName = chosen ? std::optional(chosen->name) : std::nullopt;
        const std::vector<WithdrawalRecord> kept =
            FilterWithdrawals(*records, m_movementKind.GetSelectedData<MovementKind>().value_or(MovementKind::All),
                              currencyName, currencies);
        for (const WithdrawalRecord& record : kept) {
            m_report.AddRecord(std::make_unique<CViewVorlTFXQueryWithdrawRec>(
                WithdrawalRow{record, CurrencyNameOf(record.currency, currencies)}));
        }
        ShowRecords();
        // Only a query of the user's reports its count, and the count is taken after filtering: 12
        // deposits with the combo on withdrawals pass 0, although the reply was not empty.
        if (IsUserQueryActive())
            ShowNoData(kept.size());
        // A reply without a matching record is still a success; false is kept for text that cannot
        // be parsed.
        return true;
    }

    CComboBox m_movementKind{this, IDC_MOVEMENT_KIND};
    CCurrencyCombo m_currency{this, IDC_WITHDRAWAL_CURRENCY};
};

// The view sits in an unnamed namespace, where other source files cannot name it; this object ties
// it to its text name, its family and its title.
const ViewClass<CViewVorlTFXQueryWithdraw> kClass{"CViewVorlTFXQueryWithdraw", kFutOptFamily, "出入金查詢"};

} // namespace
