// The screen of a customer's statement.
#include "framework/controls/ComboChoices.h"
#include "framework/export/CsvFile.h"
#include "framework/lists/ProfitColor.h"
#include "framework/lists/SummaryList.h"
#include "framework/query/SymbolFilter.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_account/HistoryForms.h"
#include "resources/tw_account/Strings.h"
#include "views/tw_account/VorlStockBookRec.h"

namespace {

using Rec = CVorlStockBookRec;

enum class StatementKind
{
    All = -1,
    TradesOnly = 0
};

constexpr Choice<StatementKind> kKinds[] = {{IDS_FILTER_ALL, StatementKind::All},
                                            {IDS_FILTER_TRADES_ONLY, StatementKind::TradesOnly}};

constexpr ListColumn kCaptionColumn{.align = Align::Center, .width = 80};
constexpr ListColumn kValueColumn{.align = Align::Right, .width = 70};
constexpr ListColumn kSummaryColumns[] = {
    kCaptionColumn, kValueColumn,   kCaptionColumn, kValueColumn,   kCaptionColumn, kValueColumn,  kCaptionColumn,
    kValueColumn,   kCaptionColumn, kValueColumn,   kCaptionColumn, kValueColumn,   kCaptionColumn};

constexpr ViewTraits kTraits{.title = IDS_TITLE_STATEMENT,
                             .accounts = IsStockAccount,
                             .rememberedAccount = false,
                             .lockAccount = true,
                             .queryOnOpen = true,
                             .cache = CachePolicy::StoreAndReplay,
                             .dateCheck = DateCheck::Range,
                             .emptyOnConnect = true,
                             .emptyBeforeParse = true,
                             .requeryByButton = true};

SortDirection NextDirection(SortDirection direction)
{
    if (direction == SortDirection::None)
        return SortDirection::Ascending;
    return direction == SortDirection::Ascending ? SortDirection::Descending : SortDirection::None;
}

class CViewVorlStockQueryTrans : public CViewTitleReport
{
public:
    CViewVorlStockQueryTrans()
        : CViewTitleReport(kStatementForm, kTraits, Rec::Columns()), m_kind(this, IDC_STATEMENT_KIND), m_symbol(this),
          m_currency(this, IDC_STATEMENT_CURRENCY), m_summary(this, IDC_SUMMARY, kSummaryColumns)
    {
        for (const StatementCurrency& currency : kStatementCurrencies)
            m_currency.AddString(currency.Text());
        OnCommand(IDC_STATEMENT_KIND, [this] { OnTradeKindChange(); });
        OnCommand(IDC_STATEMENT_CURRENCY, [this] { FillCurrencySummary(); });
        OnMessage(WM_REPORT_SORT_COLUMN, [this](const ReportNotify& notify) { OnColumnClick(notify.item); });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        if (!connected) {
            m_dateFrom.SetTime(Clock::Now());
            m_dateTo.SetTime(Clock::Now());
        }
    }

    void ResetView() override
    {
        m_rows.clear();
        m_sort = SortDirection::None;
        ClearRecords();
        FillCurrencySummary();
    }

private:
    void SetUpView() override
    {
        FillCombo<StatementKind>(m_kind, kKinds);
        m_kind.SelectData(StatementKind::TradesOnly);
        m_currency.SetCurSel(0);
        ResetView();
    }

    // A statement that is asked for on opening starts afresh, without the last one's account, dates and stock.
    bool RestoreCachedResult() override { return IsAutoQueryOnOpen() || CViewTitleReport::RestoreCachedResult(); }

    // The rows and the title band name their account, so they may stay until another one is asked about.
    void OnAccountChanged() override { ShowRows(); }
    void SaveCacheChoices(CQvtCacheItem& item) const override { item.symbol = m_symbol.GetReplySymbol(); }
    void RestoreCacheChoices(const CQvtCacheItem& item) override { m_symbol.RestoreSymbol(item.symbol); }

    // The answer that is on its way is of the other kind, so another query must follow it.
    void OnTradeKindChange()
    {
        if (IsQueryEnabled())
            OnQuery();
        else
            SetRequeryPending(true);
    }

    bool PrepareQuery() override
    {
        return CViewTitleReport::PrepareQuery() && m_symbol.SetQuerySymbol(ResolveTypedSymbol(m_symbol));
    }

    bool MakeRequest() override
    {
        if (!GetKeptResult())
            ResetView();
        const CString tradeId = m_symbol.GetQueryTradeId();
        const bool tradesOnly = m_kind.GetSelectedData<StatementKind>() == StatementKind::TradesOnly;
        return SendQuery("eCustomersBills",
                         {"D", GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo), tradeId, tradesOnly ? "T" : ""});
    }

    bool MakeResult(const ITSResult& result) override
    {
        m_symbol.OnReply();
        if (!CViewTitleReport::MakeResult(result))
            return false;
        if (IsUserQueryActive())
            ShowNoData(m_rows.size());
        return true;
    }

    bool ParseReply(const CString& text) override
    {
        std::optional<std::vector<StatementRow>> rows = ParseStatement(text, m_symbol.GetReplySymbol());
        if (!rows) {
            // Zeros would say that nothing was traded.
            m_summary.Clear();
            m_currency.ShowWindow(false);
            return false;
        }
        m_rows = std::move(*rows);
        m_accountText = m_accounts.GetWindowText();
        ShowRows();
        FillCurrencySummary();
        return true;
    }

    void ShowRows()
    {
        ClearRecords();
        if (m_sort == SortDirection::None) {
            for (const StockBookGroup& group : GroupRows(m_rows))
                m_report.AddRecord(std::make_unique<Rec>(group, m_accountText));
        } else {
            for (const StatementRow& row : m_rows)
                m_report.AddRecord(std::make_unique<Rec>(row, m_accountText));
        }
        ShowRecords();
    }

    // Any header moves the one cycle on: ascending, descending, grouped. Only three of them also sort.
    void OnColumnClick(int item)
    {
        m_sort = NextDirection(m_sort);
        ShowRows();
        if (Rec::SortsRows(item))
            m_report.SetSort(item, m_sort);
    }

    // A statement is always written whole, folded days included.
    void OnExport() override
    {
        if (m_sort != SortDirection::None)
            return CViewTitleReport::OnExport();

        const CString path = ShowCsvSaveDialog(this);
        std::vector<const CXTPReportRecord*> lines;
        for (const auto& day : m_report.GetRecords()) {
            lines.push_back(day.get());
            for (const auto& child : day->GetChilds())
                lines.push_back(child.get());
        }
        WriteCsv(path, GetColumnItems(), static_cast<int>(lines.size()),
                 [&](int line, int item) { return lines[line]->GetItemMetrics(line, item).GetPlainText(); });
    }

    // A line for the chosen currency, then one for each other currency that was traded: no currency is left out of
    // the summary, and none is added to another. Each line names its currency in its last cell.
    void FillCurrencySummary()
    {
        const auto chosen = static_cast<std::size_t>(std::max(m_currency.GetCurSel(), 0));
        CSummaryList::Rows rows;
        ListStyles styles{.perRow = true};
        AddSummaryLine(kStatementCurrencies[chosen], rows, styles);
        for (std::size_t currency = 0; currency < std::size(kStatementCurrencies); ++currency) {
            if (currency != chosen && TotalOf(m_rows, kStatementCurrencies[currency]).hasRows)
                AddSummaryLine(kStatementCurrencies[currency], rows, styles);
        }
        m_summary.SetRows(rows, std::move(styles));
        m_currency.ShowWindow(true);
    }

    void AddSummaryLine(const StatementCurrency& currency, CSummaryList::Rows& rows, ListStyles& styles) const
    {
        const StatementCurrencyTotal total = ShownTotalOf(m_rows, currency);
        std::vector<CString>& cells = rows.emplace_back();
        const COLORREF textColor = GetColor(PaletteColor::SummaryLabelText);
        const char* format = MoneyFormatOf(currency.code);
        // A currency without rows shows its sums as 0; one whose rows give none of a figure has no sum of it.
        const auto add = [&](UINT caption, std::optional<double> value, std::optional<COLORREF> color = {}) {
            cells.push_back(LoadStringById(caption));
            styles.entries.emplace_back(CListCtrlItemInfo::kCenter, textColor,
                                        GetColor(PaletteColor::SummaryLabelFill));
            if (!total.hasRows)
                value = 0;
            cells.push_back(value ? COrderUtil::ConvertNumber(Format(format, *value)) : CString());
            styles.entries.emplace_back(CListCtrlItemInfo::kRight, color.value_or(textColor), kWhite);
        };
        add(IDS_COL_STATEMENT_AMOUNT, total.amount);
        add(IDS_COL_STATEMENT_NET_AMOUNT, total.netAmount,
            total.netAmount ? std::optional(ProfitColor(*total.netAmount)) : std::nullopt);
        add(IDS_COL_STATEMENT_FEE, total.fee);
        add(IDS_COL_STATEMENT_TAX, total.tax);
        add(IDS_STATEMENT_SHORT_FEE_TOTAL, total.shortFee);
        add(IDS_STATEMENT_INTEREST_TOTAL, total.interest);
        cells.push_back(currency.Text());
        styles.entries.emplace_back(CListCtrlItemInfo::kCenter, textColor, GetColor(PaletteColor::SummaryLabelFill));
    }

    CComboBox m_kind;
    CSymbolFilter m_symbol;
    CComboBox m_currency;
    CSummaryList m_summary;

    CString m_accountText;
    std::vector<StatementRow> m_rows;
    SortDirection m_sort = SortDirection::None; // None is the grouped form
};

const ViewClass<CViewVorlStockQueryTrans> kClass{"CViewVorlStockQueryTrans", kAccountFamily, "對帳單"};

} // namespace
