// The withdrawals of a Hong Kong account between two dates, of one currency or of all.
#include "framework/controls/CurrencyCombo.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/OncePerKey.h"
#include "platform/proxy/HKBalances.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"

namespace {

using Withdrawal = KXP_HK_WITHDRAWAL;

// The field is a template argument, so each column gets a plain function of its own that fits the
// cell pointer. It works for CString fields only; a field of another type needs its own function.
template <CString Withdrawal::*field>
CellItem Text(const Withdrawal& withdrawal)
{
    return TextItem(withdrawal.*field);
}

// Every field, the date and the amount included, is shown as the text that the record holds.
constexpr RecordColumn<Withdrawal> kColumns[] = {
    {.caption = IDS_COL_HK_WITHDRAWAL_NUMBER, .cell = &Text<&Withdrawal::number>},
    {.caption = IDS_COL_ACCOUNT, .cell = &Text<&Withdrawal::accountId>},
    {.caption = IDS_COL_HK_WITHDRAWAL_CURRENCY, .cell = &Text<&Withdrawal::currency>},
    {.caption = IDS_COL_APPLICATION_DATE, .cell = &Text<&Withdrawal::date>},
    {.caption = IDS_COL_HK_WITHDRAWAL_AMOUNT, .cell = &Text<&Withdrawal::amount>},
    {.caption = IDS_COL_HK_WITHDRAWAL_STATUS, .cell = &Text<&Withdrawal::status>},
    {.caption = IDS_COL_HK_WITHDRAWAL_NOTE, .cell = &Text<&Withdrawal::note>},
};

// Another account is queried at once, as another currency is, and the last one's rows go meanwhile.
constexpr ViewTraits kTraits{.accounts = IsHKAccount,
                             .dateCheck = DateCheck::RangeAndSpan,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true,
                             .emptyBeforeParse = true};

class CViewVorlHKQueryWithdrawRec : public CTableRecord<Withdrawal>
{
public:
    explicit CViewVorlHKQueryWithdrawRec(const Withdrawal& withdrawal) : CTableRecord(kColumns, withdrawal) {}
};

class CViewVorlHKQueryWithdraw : public CViewTitleReport
{
public:
    CViewVorlHKQueryWithdraw() : CViewTitleReport(kHKWithdrawalHistoryForm, kTraits, kColumns)
    {
        OnCommand(IDC_HK_COMBO1, [this] { QueryByUser(); });
    }

private:
    void SetUpView() override
    {
        m_currency.FillWithAllItem(GetConfigText(ConfigKey::List), CCurrencyCombo::Listed::AreLeftOut,
                                   LoadStringById(IDS_WITHDRAWAL_ALL));
    }

    void OnAccountChanged() override
    {
        // The base class takes in the new account first, and the query comes last, once the
        // account has also been remembered.
        CViewTitleReport::OnAccountChanged();
        RememberHKAccount();
        QueryByUser();
    }

    void QueryByUser()
    {
        // Set before the query starts, so that the query already counts as the user's own.
        SetUserQueryActive(true);
        QueryIfEnabled();
    }

    bool MakeRequest() override
    {
        // Null when no single currency is chosen; the request then carries an empty id instead of
        // a currency.
        const CCurrencyInfo* currency = m_currency.GetCurrency();
        return SendQuery(
            KXPRequest_HKQueryHistWithdraw(DealMgr()->GetTSObject(), {.currency = currency ? currency->id : CString(),
                                                                      .from = GetQueryDateInt(m_dateFrom),
                                                                      .to = GetQueryDateInt(m_dateTo)}));
    }

    // An empty answer is an empty list, without a message.
    bool MakeResult(const ITSResult& result) override
    {
        // Read before anything on the screen is touched: an unreadable answer returns false with
        // the rows as this method found them.
        std::optional<std::vector<Withdrawal>> withdrawals = KXPResult_HKQueryHistWithdraw(result);
        if (!withdrawals)
            return false;
        // An application is known by its account and its number.
        KeepOncePerKey(*withdrawals, [](const Withdrawal& withdrawal) {
            // Number 7 of two accounts makes two entries; number 7 of one account, brought twice,
            // makes one.
            return NumberedKey(withdrawal.number, std::string_view(withdrawal.accountId));
        });
        ShowQueryTime(result.GetServerTime());
        // Has to come before the rows are added, which would otherwise follow those already in the
        // grid.
        ResetView();
        for (const Withdrawal& withdrawal : *withdrawals) {
            // Entries of an account other than the one asked about are left out, even though the
            // reply was read without error.
            if (IsAskedAccount(withdrawal.accountId))
                m_report.AddRecord(std::make_unique<CViewVorlHKQueryWithdrawRec>(withdrawal));
        }
        ShowRecords();
        return true;
    }

    CCurrencyCombo m_currency{this, IDC_HK_COMBO1};
};

const ViewClass<CViewVorlHKQueryWithdraw> kClass{"CViewVorlHKQueryWithdraw", kHKFamily, "港股出金查詢"};

} // namespace
