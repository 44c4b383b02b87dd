// The money that went in and out of a Hong Kong account between two dates, each field as the server words it.
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/DigitGroups.h"
#include "platform/base/ReplyReading.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"

namespace {

// The service is also the futures accounts' withdrawal history; the server answers a Hong Kong account with these
// seven fields.
enum Field
{
    DateField,
    TypeField,
    BankNoField,
    BankAccountField,
    CurrencyField,
    AmountField,
    SourceField
};

constexpr ViewFieldDef kFields[] = {
    {DateField, "TDate", ReplyFieldKind::Date},
    {TypeField, "Type"},
    {BankNoField, "BankNo"},
    {BankAccountField, "BankAccount"},
    {CurrencyField, "Currency"},
    {AmountField, "Amount", ReplyFieldKind::Figure},
    {SourceField, "Source"},
};

template <Field field>
CellItem FieldCell(const ReplyRow& row)
{
    return TextItem(row[field]);
}

// As the server words it, yyyy/mm/dd, whichever marks the reply puts between the parts.
CellItem DateCell(const ReplyRow& row)
{
    return TextItem(ShownReplyDate(row[DateField]));
}

// With the reply's decimals, and its thousands grouped however the reply wrote them.
CellItem AmountCell(const ReplyRow& row)
{
    return TextItem(GroupDigits(row[AmountField]));
}

constexpr int kWidth = 110;

constexpr RecordColumn<ReplyRow> kColumns[] = {
    {.caption = IDS_COL_WITHDRAWAL_DATE, .width = kWidth, .align = Align::Left, .cell = &DateCell},
    {.caption = IDS_COL_WITHDRAWAL_TYPE, .width = kWidth, .cell = &FieldCell<TypeField>},
    {.caption = IDS_COL_WITHDRAWAL_BANK_NO, .width = kWidth, .align = Align::Left, .cell = &FieldCell<BankNoField>},
    {.caption = IDS_COL_WITHDRAWAL_BANK_ACCOUNT,
     .width = kWidth,
     .align = Align::Left,
     .cell = &FieldCell<BankAccountField>},
    {.caption = IDS_COL_WITHDRAWAL_CURRENCY_NAME, .width = kWidth, .cell = &FieldCell<CurrencyField>},
    {.caption = IDS_COL_WITHDRAWAL_HISTORY_AMOUNT, .width = kWidth, .align = Align::Right, .cell = &AmountCell},
    {.caption = IDS_COL_WITHDRAWAL_SOURCE, .width = kWidth, .align = Align::Left, .cell = &FieldCell<SourceField>},
};

// The last reply is kept with its account and dates, and comes back when the view is opened again. Another account
// shows it only if it is the one that was queried.
constexpr ViewTraits kTraits{.accounts = IsHKAccount,
                             .cache = CachePolicy::StoreAndReplay,
                             .dateCheck = DateCheck::Order,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true,
                             .emptyBeforeParse = true};

class CViewVorlHKAccountBalanceRec : public CTableRecord<ReplyRow>
{
public:
    explicit CViewVorlHKAccountBalanceRec(const ReplyRow& row) : CTableRecord(kColumns, row) {}
};

class CViewVorlHKAccountBalance : public CViewTitleReport
{
public:
    CViewVorlHKAccountBalance() : CViewTitleReport(kHKAccountBalanceForm, kTraits, kColumns) {}

private:
    // No query is sent: the kept reply is shown again when it is this account's.
    void OnAccountChanged() override { ShowKeptReply(); }

    bool MakeRequest() override
    {
        return SendQuery(KXPRequest_MIXHKQueryData(DealMgr()->GetTSObject(), "efQueryHisWithdraw",
                                                   {GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo)}));
    }

    bool ParseReply(const CString& text) override
    {
        const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(text, kFields);
        if (!rows)
            return false;
        for (const ReplyRow& row : *rows)
            m_report.AddRecord(std::make_unique<CViewVorlHKAccountBalanceRec>(row));
        if (IsUserQueryActive())
            ShowNoData(rows->size());
        ShowRecords();
        return true;
    }
};

const ViewClass<CViewVorlHKAccountBalance> kClass{"CViewVorlHKAccountBalance", kHKFamily, "港股出入金明細"};

} // namespace
