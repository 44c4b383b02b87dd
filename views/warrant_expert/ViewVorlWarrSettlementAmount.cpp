// The warrant settlement amounts of an account: each row a net amount and a net profit under one label.
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/warrant_expert/Forms.h"

namespace {

// Both figures stay text, as the reply gave them; the cell functions in kColumns format them.
struct SettlementRow
{
    CString netAmount;
    CString netProfit;
};

// ParseReply indexes a reply row by these values, so each needs an entry in kFields to tie it to
// the reply's own field name.
enum Field
{
    NetAmount,
    NetProfit
};

constexpr ViewFieldDef kFields[] = {{NetAmount, "NETAMT", ReplyFieldKind::Figure},
                                    {NetProfit, "NETPL", ReplyFieldKind::Figure}};

// The first cell ignores its row: the same label stands beside every pair of figures.
constexpr RecordColumn<SettlementRow> kColumns[] = {
    {.caption = IDS_COL_SETTLEMENT_KIND,
     .width = 200,
     .cell = [](const SettlementRow&) { return TextItem(LoadStringById(IDS_WARRANT)); }},
    {.caption = IDS_COL_WARRANT_NET_AMOUNT,
     .width = 200,
     .cell = [](const SettlementRow& row) { return TextItem(COrderUtil::ConvertNumber(row.netAmount, 0)); }},
    {.caption = IDS_COL_PROFIT,
     .width = 200,
     .cell = [](const SettlementRow& row) { return TextItem(COrderUtil::ConvertNumber(row.netProfit, 0)); }},
};

constexpr ViewTraits kTraits{
    .accounts = IsStockAccount, .rememberedAccount = false, .lockAccount = true, .emptyOnConnect = true};

class CViewVorlWarrSettlementAmountRec : public CTableRecord<SettlementRow>
{
public:
    explicit CViewVorlWarrSettlementAmountRec(const SettlementRow& row) : CTableRecord(kColumns, row) {}
};

class CViewVorlWarrSettlementAmount : public CViewTitleReport
{
public:
    // The view and its records take the same kColumns, which keeps captions and cells in one
    // order.
    CViewVorlWarrSettlementAmount() : CViewTitleReport(kWarrantSettlementForm, kTraits, kColumns) {}

private:
    void SetUpView() override { OnQuery(); }

    // Choosing another account queries it at once.
    void OnAccountChanged() override { OnQuery(); }

    // A user's query starts on an empty grid; a continued one (WM_CONTINUE_RESULT) goes through no preparation and
    // adds its rows to those shown.
    bool PrepareQuery() override
    {
        ResetView();
        return true;
    }

    bool MakeRequest() override { return SendQuery("eWSettlementAmount", {"S", "%"}); }

    bool ParseReply(const CString& text) override
    {
        // A reply that cannot be parsed counts as 0 rows: the loop adds nothing, ShowRecords still
        // runs and the result is false. A sound reply without rows also counts 0, but returns
        // true.
        const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(text, kFields);
        const size_t count = rows ? rows->size() : 0;
        for (size_t index = 0; index < count; ++index)
            m_report.AddRecord(std::make_unique<CViewVorlWarrSettlementAmountRec>(
                SettlementRow{(*rows)[index][NetAmount], (*rows)[index][NetProfit]}));
        ShowRecords();
        // The count is that of this reply alone, not of the grid. A continued reply may be empty
        // while earlier rows are on show, so the count is passed on only for a user's query.
        if (IsUserQueryActive())
            ShowNoData(count);
        return rows.has_value();
    }
};

const ViewClass<CViewVorlWarrSettlementAmount> kClass{"CViewVorlWarrSettlementAmount", kWarrantExpertFamily,
                                                      "權證交割金額"};

} // namespace
