// The screens of the stocks' margin and short quotas: for one stock or a category, and in the larger twin also for a
// watch list, with buttons that start an order.
#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/QuotaDetailDlg.h"
#include "framework/query/SymbolFilter.h"
#include "framework/report/ViewVirtualReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "resources/tw_account/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "views/tw_account/StockQuotas.h"

namespace {

// What a row shows: the stock, and the names of the categories, which the screen holds.
struct QuotaRow
{
    const KXP_CAVEATOR_REC& stock;
    const std::vector<QuotaCategory>& categories;

    CString GetCategoryName() const
    {
        const auto found = std::ranges::find(categories, stock.markControl, &QuotaCategory::code);
        return found == categories.end() ? CString() : found->name;
    }
};

using QuotaColumn = VirtualColumn<QuotaRow>;
using QuotaCell = CellMetrics (*)(const QuotaRow&);
using QuotaKey = SortKey (*)(const QuotaRow&);

// A column of text, which sorts in Big5 order.
template <CString (*Text)(const QuotaRow&)>
constexpr QuotaColumn TextColumn(UINT caption)
{
    return {.caption = caption,
            .cell = [](const QuotaRow& row) { return CellMetrics{.text = Text(row)}; },
            .sortKey = [](const QuotaRow& row) -> SortKey { return Big5SortKey(Text(row)); }};
}

// A column of a figure, shown grouped and sorted by its value.
template <double (*Value)(const QuotaRow&), CString (*Text)(const QuotaRow&)>
constexpr QuotaColumn NumberColumn(UINT caption)
{
    return {.caption = caption,
            .cell = [](const QuotaRow& row) { return CellMetrics{.text = COrderUtil::ConvertNumber(Text(row))}; },
            .sortKey = [](const QuotaRow& row) -> SortKey { return Value(row); }};
}

template <bool (*Shown)(const QuotaRow&), RowCommand Command>
constexpr QuotaColumn OrderButtonColumn()
{
    return ButtonColumn<QuotaCell, QuotaKey>(IDS_COL_PLACE_ORDER, [](const QuotaRow& row) {
        return Shown(row) ? CellMetrics{.buttons = {{.command = Command}}} : CellMetrics{};
    });
}

CString PercentText(std::optional<double> percent)
{
    return percent ? Format("%.0f", *percent) : CString();
}

struct QuotaField
{
    QuotaColumn column;
    bool listsOnly = false; // only the twin with the watch lists, which can order from a row, has it
    bool credit = false;    // under the heading of credit trading
};

constexpr QuotaField kColumns[] = {
    {.column = TextColumn<[](const QuotaRow& row) { return row.stock.GetMarketText(); }>(IDS_COL_MARKET)},
    {.column = TextColumn<[](const QuotaRow& row) { return row.stock.industry; }>(IDS_COL_INDUSTRY)},
    {.column = {.caption = IDS_COL_STOCK,
                .cell = [](const QuotaRow& row) { return CellMetrics{.text = row.stock.GetSymbolText()}; },
                .sortKey = [](const QuotaRow& row) -> SortKey { return Big5SortKey(row.stock.stockId); }}},
    {.column = TextColumn<[](const QuotaRow& row) { return row.GetCategoryName(); }>(IDS_COL_CONTROL_MARK)},
    {.column = TextColumn<[](const QuotaRow& row) { return row.stock.warning; }>(IDS_COL_WARNING)},
    {.column = {.caption = IDS_COL_RISK_CONTROL,
                .cell = [](const QuotaRow& row) { return CellMetrics{.text = row.stock.GetRiskText()}; },
                .sortKey = [](const QuotaRow& row) -> SortKey { return std::int64_t{row.stock.riskControl}; }}},
    {.column =
         TextColumn<[](const QuotaRow& row) { return CashDayTradeText(row.stock.nowTrade); }>(IDS_CASH_DAY_TRADE)},
    {.column = TextColumn<[](const QuotaRow& row) { return row.stock.GetShortSellText(); }>(IDS_COL_SHORT_SALE_MARK)},
    {.column = NumberColumn<[](const QuotaRow& row) { return ToDouble(row.stock.margin.quota); },
                            [](const QuotaRow& row) { return row.stock.margin.quota; }>(IDS_COL_QUOTA_MARGIN),
     .credit = true},
    {.column = OrderButtonColumn<[](const QuotaRow& row) { return row.stock.margin.open; }, RowCommand::Buy>(),
     .listsOnly = true,
     .credit = true},
    {.column = NumberColumn<[](const QuotaRow& row) { return ToDouble(row.stock.shortSale.quota); },
                            [](const QuotaRow& row) { return row.stock.shortSale.quota; }>(IDS_COL_QUOTA_SHORT),
     .credit = true},
    {.column = OrderButtonColumn<[](const QuotaRow& row) { return row.stock.shortSale.open; }, RowCommand::Sell>(),
     .listsOnly = true,
     .credit = true},
    {.column = NumberColumn<[](const QuotaRow& row) { return row.stock.margin.percent.value_or(0); },
                            [](const QuotaRow& row) { return PercentText(row.stock.margin.percent); }>(
         IDS_COL_MARGIN_PERCENT),
     .credit = true},
    {.column = NumberColumn<[](const QuotaRow& row) { return row.stock.shortSale.percent.value_or(0); },
                            [](const QuotaRow& row) { return PercentText(row.stock.shortSale.percent); }>(
         IDS_COL_SHORT_PERCENT),
     .credit = true},
    {.column = NumberColumn<[](const QuotaRow& row) { return static_cast<double>(row.stock.lotSize.value_or(0)); },
                            [](const QuotaRow& row) {
                                return row.stock.lotSize ? CString(std::to_string(*row.stock.lotSize)) : CString();
                            }>(IDS_COL_LOT_SIZE)},
    {.column = ButtonColumn<QuotaCell, QuotaKey>(
         IDS_DETAIL, [](const QuotaRow&) { return CellMetrics{.buttons = {{.command = RowCommand::Detail}}}; })},
};

// Each variant is headed by the title that the host lists it under.
constexpr ViewTraits kTraits{.accounts = IsStockAccount,
                             .rememberedAccount = false,
                             .cache = CachePolicy::StoreAndReplay,
                             .emptyOnConnect = true,
                             .emptyBeforeParse = true};

constexpr const char* kService = "eCaveator";
constexpr int kAllCategories = -1;

enum class Variant
{
    Plain,
    WithLists
};

// The fields that the variant shows, by item index.
std::vector<QuotaField> FieldsOf(Variant variant)
{
    std::vector<QuotaField> fields;
    for (const QuotaField& field : kColumns) {
        if (variant == Variant::WithLists || !field.listsOnly)
            fields.push_back(field);
    }
    return fields;
}

std::vector<QuotaColumn> ColumnsOf(Variant variant)
{
    std::vector<QuotaColumn> columns;
    for (const QuotaField& field : FieldsOf(variant))
        columns.push_back(field.column);
    return columns;
}

std::vector<TreeReportHeaderField> GroupsOf(Variant variant)
{
    TreeReportHeaderField credit{.caption = IDS_COL_CREDIT_TRADING, .firstItem = -1};
    for (int item = 0; const QuotaField& field : FieldsOf(variant)) {
        if (field.credit) {
            if (credit.firstItem < 0)
                credit.firstItem = item;
            credit.lastItem = item;
        }
        ++item;
    }
    return {credit};
}

// A category can hold the whole market, so the grid is virtual: a row costs no more than its record.
class CViewVorlQueryQuota : public CViewVirtualReport
{
public:
    explicit CViewVorlQueryQuota(Variant variant)
        : CViewVirtualReport(variant == Variant::WithLists ? kQuotaListsForm : kQuotaForm, kTraits, ColumnsOf(variant),
                             GroupsOf(variant)),
          m_hasLists(variant == Variant::WithLists), m_columns(ColumnsOf(variant))
    {
        OnCommand(IDC_SYMBOL, [this] {
            if (!m_symbolEdit.GetWindowText().empty())
                m_categoryCombo.SelectData(kAllCategories);
        });
        OnCommand(IDC_QUOTA_CATEGORY, [this] {
            if (m_categoryCombo.GetCurSel() > 0)
                m_symbolEdit.SetWindowText({});
        });
        OnCommand(IDC_QUOTA_DETAIL, [this] { ShowDetail({}); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        if (!m_hasLists)
            return;

        OnCommand(IDC_QUOTA_SINGLE_MODE, [this] { SelectMode(false); });
        OnCommand(IDC_QUOTA_LIST_MODE, [this] { SelectMode(true); });
        OnCommand(IDC_QUOTA_LIST_QUERY, [this] { QueryList(true); });
        WatchStockMgr();
        OnMessage(WM_SERVICE_NOTICE, [this](ServiceNoticeCode code, const ServiceNotice& notice) {
            if (code == ServiceNoticeCode::SymbolDataChanged && notice.symbolData == SymbolData::WatchLists)
                LoadSymbolLists();
        });
    }

private:
    void OnCreate() override
    {
        CViewVirtualReport::OnCreate();
        // Quotas are the same for every account, but a request must name one.
        m_accounts.ShowWindow(false);
        m_detailButton.ShowWindow(false);
        m_listQueryButton.SetPrimary();
        m_listQueryButton.SetToolTip({}); // its id is that of the other screens' export button
    }

    void SetUpView() override
    {
        LoadCategories();
        if (m_hasLists) {
            SelectMode(true);
            LoadSymbolLists();
        }
    }

    // The band names no account either.
    bool OnAccountSelected(int index, bool) override { return CViewVirtualReport::OnAccountSelected(index, false); }

    void LoadCategories()
    {
        m_categories = ParseQuotaCategories(GetConfigText(ConfigKey::List));
        m_categoryCombo.ResetContent();
        m_categoryCombo.AddString(LoadStringById(IDS_FILTER_ALL_CATEGORIES), kAllCategories);
        for (const QuotaCategory& category : m_categories) {
            if (category.offered)
                m_categoryCombo.AddString(category.name, category.code);
        }
        m_categoryCombo.SetCurSel(0);
    }

    int GetSelectedCategory() const { return m_categoryCombo.GetSelectedData().value_or(kAllCategories); }

    void SelectMode(bool listMode)
    {
        m_listMode = listMode;
        m_listModeButton.SetCheck(listMode);
        m_singleModeButton.SetCheck(!listMode);
        m_listCombo.EnableWindow(listMode);
        m_listQueryButton.EnableWindow(listMode);
        m_symbolEdit.EnableWindow(!listMode);
        m_categoryCombo.EnableWindow(!listMode);
        m_queryButton.EnableWindow(!listMode);
    }

    void LoadSymbolLists()
    {
        const std::vector<SymbolList> lists = StockMgr()->GetSymbolLists();
        m_listCombo.ResetContent();
        for (const SymbolList& list : lists)
            m_listCombo.AddString(list.name);
        const auto watched = std::ranges::find(lists, DealMgr()->GetWatchGroupName(), &SymbolList::name);
        if (!lists.empty())
            m_listCombo.SetCurSel(watched == lists.end() ? 0 : static_cast<int>(watched - lists.begin()));
        DoQuery();
    }

    void EnableQueryUI(bool enable) override { m_queryButton.EnableWindow(enable && !m_listMode); }

    // Back after a dropped line, the screen presses its query button by itself: in list mode, whose own button asks,
    // that asks for the list that the user chose, as the screen's own query, which says what it has to tell in its
    // band.
    void OnQuery() override
    {
        if (m_listMode)
            QueryList(!IsAskingAgain());
        else
            CViewVirtualReport::OnQuery();
    }

    void QueryList(bool byUser)
    {
        SetUserQueryActive(byUser);
        if (!DoQuery())
            SetUserQueryActive(false);
    }

    bool PrepareQuery() override
    {
        const std::optional<ResolvedSymbol> typed = ResolveTypedSymbol(m_symbolEdit);
        if (typed && typed->symbol.empty() && GetSelectedCategory() == kAllCategories) {
            SayOfQuery(LoadStringById(IDS_MSG_ENTER_SYMBOL_OR_CATEGORY), MessageIcon::None);
            return false;
        }
        return m_symbolEdit.SetQuerySymbol(typed);
    }

    bool MakeRequest() override
    {
        if (m_listMode) {
            const std::vector<SymbolList> lists = StockMgr()->GetSymbolLists();
            const auto list = std::ranges::find(lists, m_listCombo.GetWindowText(), &SymbolList::name);
            const CString codes = list == lists.end() ? CString() : FormatQuotaList(*list);
            return !codes.empty() && SendQuery(kService, {codes, ""});
        }
        if (const CString code = m_symbolEdit.GetQueryTradeId(); !code.empty())
            return SendQuery(kService, {code, ""});
        return SendQuery(kService, {"", GetSelectedCategory()});
    }

    bool ParseReply(const CString& text) override
    {
        std::optional<std::vector<KXP_CAVEATOR_REC>> stocks = ParseStockQuotas(text);
        if (!stocks)
            return false;
        m_stocks = std::move(*stocks);
        ShowEntries(m_stocks.size());
        return true;
    }

    void ClearRecords() override
    {
        CViewVirtualReport::ClearRecords();
        m_stocks.clear();
    }

    CellMetrics GetCellValue(int entry, RowKind, int item) const override
    {
        return m_columns[item].cell({m_stocks[entry], m_categories});
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        const QuotaColumn& column = m_columns[item];
        return {column.sortKey ? column.sortKey({m_stocks[entry], m_categories}) : SortKey{}, {}};
    }

    COrder GetEntryOrder(int entry) const override { return {.symbol = m_stocks[entry].GetSymbol()}; }

    void OnRowButton(const ReportNotify& notify)
    {
        const Line* line = GetLine(notify.row);
        if (!line)
            return;
        const KXP_CAVEATOR_REC& stock = m_stocks[line->entry];
        if (notify.command == RowCommand::Detail)
            ShowDetail(stock.GetSymbol());
        else
            ShowInOrderEntry(MakeCreditOrder(stock, notify.command == RowCommand::Buy ? Side::Buy : Side::Sell));
    }

    void ShowDetail(const CString& symbol)
    {
        CQuotaDetailDlg dialog(this);
        dialog.SetViewFace(GetQvtViewFace());
        dialog.SetOrderKeys(symbol, {});
        dialog.DoModal();
    }

    const bool m_hasLists;
    const std::vector<QuotaColumn> m_columns;
    bool m_listMode = false;
    std::vector<QuotaCategory> m_categories;
    std::vector<KXP_CAVEATOR_REC> m_stocks;

    CSymbolFilter m_symbolEdit{this};
    CComboBox m_categoryCombo{this, IDC_QUOTA_CATEGORY};
    CButton m_detailButton{this, IDC_QUOTA_DETAIL};
    CCheckButton m_singleModeButton{this, IDC_QUOTA_SINGLE_MODE, CCheckButton::Look::Radio};
    CCheckButton m_listModeButton{this, IDC_QUOTA_LIST_MODE, CCheckButton::Look::Radio};
    CComboBox m_listCombo{this, IDC_QUOTA_LIST};
    CButton m_listQueryButton{this, IDC_QUOTA_LIST_QUERY};
};

const ViewClass<CViewVorlQueryQuota> kClass{"CViewVorlQueryQuota", kAccountFamily, IDS_TITLE_QUOTA, Variant::Plain};
const ViewClass<CViewVorlQueryQuota> kListsClass{"CViewVorlQueryQuotaEx", kAccountFamily, "自選股資券配額",
                                                 Variant::WithLists};

} // namespace
