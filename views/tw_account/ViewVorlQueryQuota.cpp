// The screens of the stocks' margin and short quotas: for one stock or a category, and in the larger twin also for a
// watch list, with buttons that start an order.
#include "framework/dialogs/QuotaDetailDlg.h"
#include "framework/query/SymbolFilter.h"
#include "framework/report/ViewVirtualReport.h"
#include "framework/view/ViewClass.h"
#include "framework/view/ViewMessage.h"
#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "resources/tw_account/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "views/tw_account/StockQuotas.h"

namespace {

// What a column shows. These are the item indexes only where the order buttons are among the columns.
enum Item
{
    MarketItem,
    IndustryItem,
    StockItem,
    CategoryItem,
    WarningItem,
    RiskItem,
    DayTradeItem,
    ShortSellItem,
    MarginQuotaItem,
    BuyItem,
    ShortQuotaItem,
    SellItem,
    MarginPercentItem,
    ShortPercentItem,
    LotSizeItem,
    DetailItem
};

constexpr int kButtonWidth = 38;

constexpr ColumnLook kColumns[] = {
    {.item = MarketItem, .caption = IDS_COL_MARKET},
    {.item = IndustryItem, .caption = IDS_COL_INDUSTRY},
    {.item = StockItem, .caption = IDS_COL_STOCK},
    {.item = CategoryItem, .caption = IDS_COL_CONTROL_MARK},
    {.item = WarningItem, .caption = IDS_COL_WARNING},
    {.item = RiskItem, .caption = IDS_COL_RISK_CONTROL},
    {.item = DayTradeItem, .caption = IDS_CASH_DAY_TRADE},
    {.item = ShortSellItem, .caption = IDS_COL_SHORT_SALE_MARK},
    {.item = MarginQuotaItem, .caption = IDS_COL_QUOTA_MARGIN},
    {.item = BuyItem, .caption = IDS_COL_PLACE_ORDER, .width = kButtonWidth, .sortable = false},
    {.item = ShortQuotaItem, .caption = IDS_COL_QUOTA_SHORT},
    {.item = SellItem, .caption = IDS_COL_PLACE_ORDER, .width = kButtonWidth, .sortable = false},
    {.item = MarginPercentItem, .caption = IDS_COL_MARGIN_PERCENT},
    {.item = ShortPercentItem, .caption = IDS_COL_SHORT_PERCENT},
    {.item = LotSizeItem, .caption = IDS_COL_LOT_SIZE},
    {.item = DetailItem, .caption = IDS_DETAIL, .width = kButtonWidth, .sortable = false},
};

// Each variant is headed by the title that the host lists it under.
constexpr ViewTraits kTraits{
    .accounts = IsStockAccount, .rememberedAccount = false, .cache = CachePolicy::StoreAndReplay};

constexpr const char* kService = "eCaveator";
constexpr int kAllCategories = -1;

enum class Variant
{
    Plain,
    WithLists
};

// By item index.
std::vector<Item> ContentsOf(Variant variant)
{
    std::vector<Item> contents;
    for (const ColumnLook& column : kColumns) {
        if (variant == Variant::WithLists || (column.item != BuyItem && column.item != SellItem))
            contents.push_back(static_cast<Item>(column.item));
    }
    return contents;
}

std::vector<ColumnLook> ColumnsOf(Variant variant)
{
    std::vector<ColumnLook> columns;
    for (int item = 0; const Item content : ContentsOf(variant))
        columns.emplace_back(kColumns[content]).item = item++;
    return columns;
}

std::vector<TreeReportHeaderField> GroupsOf(Variant variant)
{
    const std::vector<Item> contents = ContentsOf(variant);
    const auto last = std::ranges::find(contents, ShortPercentItem);
    return {{IDS_COL_CREDIT_TRADING, MarginQuotaItem, static_cast<int>(last - contents.begin())}};
}

CellMetrics ButtonCell(RowCommand command, bool shown = true)
{
    return shown ? CellMetrics{.buttons = {{.command = command}}} : CellMetrics{};
}

// A category can hold the whole market, so the grid is virtual: a row costs no more than its record.
class CViewVorlQueryQuota : public CViewVirtualReport
{
public:
    explicit CViewVorlQueryQuota(Variant variant)
        : CViewVirtualReport(variant == Variant::WithLists ? kQuotaListsForm : kQuotaForm, kTraits, ColumnsOf(variant),
                             GroupsOf(variant)),
          m_hasLists(variant == Variant::WithLists), m_contents(ContentsOf(variant))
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
        OnCommand(IDC_QUOTA_LIST_QUERY, [this] { DoQuery(); });
        WatchStockMgr();
        OnMessage(WM_SERVICE_NOTICE, [this](ServiceNoticeCode code, const ServiceNotice& notice) {
            if (code == ServiceNoticeCode::SymbolDataChanged && notice.symbolData == SymbolData::WatchLists)
                LoadSymbolLists();
        });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewVirtualReport::EnableDeal(tsid, connected);
        ResetView();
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

    CString GetCategoryName(int code) const
    {
        const auto found = std::ranges::find(m_categories, code, &QuotaCategory::code);
        return found == m_categories.end() ? CString() : found->name;
    }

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

    bool PrepareQuery() override
    {
        const std::optional<ResolvedSymbol> typed = ResolveTypedSymbol(m_symbolEdit);
        if (typed && typed->symbol.empty() && GetSelectedCategory() == kAllCategories) {
            ShowViewMessageId(this, IDS_MSG_ENTER_SYMBOL_OR_CATEGORY);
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
        ResetView();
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

    CString GetText(const KXP_CAVEATOR_REC& stock, Item content) const
    {
        switch (content) {
        case MarketItem:
            return stock.GetMarketText();
        case IndustryItem:
            return stock.industry;
        case StockItem:
            return stock.GetSymbolText();
        case CategoryItem:
            return GetCategoryName(stock.markControl);
        case WarningItem:
            return stock.warning;
        case RiskItem:
            return stock.GetRiskText();
        case DayTradeItem:
            return CashDayTradeText(stock.nowTrade);
        case ShortSellItem:
            return stock.GetShortSellText();
        case MarginQuotaItem:
            return COrderUtil::ConvertNumber(stock.margin.quota);
        case ShortQuotaItem:
            return COrderUtil::ConvertNumber(stock.shortSale.quota);
        case MarginPercentItem:
            return COrderUtil::ConvertNumber(Format("%.0f", stock.margin.percent));
        case ShortPercentItem:
            return COrderUtil::ConvertNumber(Format("%.0f", stock.shortSale.percent));
        case LotSizeItem:
            return COrderUtil::ConvertNumber(std::to_string(stock.lotSize));
        default:
            return {};
        }
    }

    CellMetrics GetCellValue(int entry, RowKind, int item) const override
    {
        const KXP_CAVEATOR_REC& stock = m_stocks[entry];
        switch (const Item content = m_contents[item]) {
        case BuyItem:
            return ButtonCell(RowCommand::Buy, stock.margin.open);
        case SellItem:
            return ButtonCell(RowCommand::Sell, stock.shortSale.open);
        case DetailItem:
            return ButtonCell(RowCommand::Detail);
        default:
            return {.text = GetText(stock, content)};
        }
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        const KXP_CAVEATOR_REC& stock = m_stocks[entry];
        const Item content = m_contents[item];
        if (content == StockItem)
            return {Big5SortKey(stock.stockId), {}};
        if (content == RiskItem)
            return {std::int64_t{stock.riskControl}, {}};
        const CString text = GetText(stock, content);
        if (content >= MarginQuotaItem)
            return {ToDouble(ReplaceAll(text, ",", "")), {}};
        return {Big5SortKey(text), {}};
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
    const std::vector<Item> m_contents;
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
