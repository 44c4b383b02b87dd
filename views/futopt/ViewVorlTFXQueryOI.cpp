// The screen of a futures account's open positions: live profit per position and per currency, counts by side and
// right, net-off requests for ticked positions, and closing orders from a row or for every ticked position.
#include "framework/controls/ComboChoices.h"
#include "framework/controls/MenuDropButton.h"
#include "framework/controls/QuoteHeaderThemeEx.h"
#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/HtmlMessageDlg.h"
#include "framework/host/ReportConfig.h"
#include "framework/lists/ProfitColor.h"
#include "framework/lists/SummaryList.h"
#include "framework/query/BlockingRequest.h"
#include "framework/report/ViewVirtualReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Big5.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeDate.h"
#include "platform/trade/TradeNotify.h"
#include "platform/ui/Palette.h"
#include "resources/common/Strings.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/LegPrices.h"
#include "views/futopt/OpenInterest.h"
#include "views/futopt/SideColor.h"
#include "views/futopt/UnderlyingSums.h"

namespace {

// What the product-kind combo offers: the kinds of the records, and the options positions as the exchange counts them,
// which come from a query of their own.
enum class ProductKind
{
    All = 8,
    Futures = 5,
    Options = 6,
    OptionCombo = 7,
    OptionsPositions = 12
};

constexpr Choice<ProductKind> kProductKinds[] = {
    {IDS_FILTER_ALL_TRADE_TYPES, ProductKind::All},
    {IDS_FILTER_SINGLE_FUTURES, ProductKind::Futures},
    {IDS_FILTER_SINGLE_OPTIONS, ProductKind::Options},
    {IDS_FILTER_OPTION_COMBO, ProductKind::OptionCombo},
    {IDS_FILTER_OPTIONS_POSITIONS, ProductKind::OptionsPositions},
};

// The records that a kind shows; the options positions show all that their query gives.
KXP_TTType FilterOf(ProductKind kind)
{
    return kind == ProductKind::OptionsPositions ? KXP_TTType::AllFutures : static_cast<KXP_TTType>(kind);
}

constexpr const char* kOptionsPositionService = "efOptionsPositionQuery";

// Past these view data words the screen closes nothing by itself: first not the ticked positions, then no row either.
constexpr DWORD kNoCloseButtonData = 8;
constexpr DWORD kNoRowButtonData = 18;

enum class GroupMode
{
    Merged = 0,
    Each = 1
};

constexpr Choice<GroupMode> kGroupModes[] = {{IDS_MODE_SUMMARY, GroupMode::Merged}, {IDS_MODE_DETAIL, GroupMode::Each}};

// The confirmation pages of the net-off commands: footers of the trade service, and configured addresses.
constexpr DWORD kPairFooter = 9000001;
constexpr DWORD kTwoLegFooter = 9000002;
constexpr DWORD kAccountNetOffPage = 90109;
constexpr DWORD kFuturesNetOffPage = 90110;
constexpr DWORD kOptionsNetOffPage = 90111;

// One row of the grid, as its cells see it.
struct PositionRow
{
    const OpenInterestRecord& record;
    RowKind kind;
    bool checked;
    double livePrice;      // of the row's own leg; 0 when unknown
    double profit;         // of the whole position, unrounded
    int decimals;          // of the row's prices; kUnsetDecimals when unknown
    bool optionsPositions; // as the exchange counts them: closed whole, at the price that it gives

    bool IsSecondLeg() const { return kind == RowKind::SecondLeg; }
    int Closable() const
    {
        if (optionsPositions)
            return record.quantity;
        return ClosableQuantity(COrderUtil::Transform(record.side), record.quantity, record.day);
    }
};

using PositionColumn = VirtualColumn<PositionRow, EntrySortKey>;
using PositionCell = CellMetrics (*)(const PositionRow&);
using PositionKey = EntrySortKey (*)(const PositionRow&);

CString PriceText(double price, int decimals)
{
    return Format(decimals < 0 ? CString("%f") : Format("%%.%df", decimals), price);
}

EntrySortKey Key(SortKey key)
{
    return {std::move(key), {}};
}

CellMetrics CheckCell(const PositionRow& row)
{
    if (row.IsSecondLeg())
        return {};
    return {.check = CellCheck{.checked = row.checked && row.record.closable, .enabled = row.record.closable}};
}

CellMetrics CloseCell(const PositionRow& row)
{
    // A contract that the feed does not know has no live price to close at.
    if (row.IsSecondLeg() || !row.record.closable || row.record.symbol.empty())
        return {};
    return {.buttons = {{.command = RowCommand::Send, .text = LoadStringById(IDS_COL_OI_CLOSE)}}};
}

CellMetrics OpenDateCell(const PositionRow& row)
{
    const int date = row.record.openDate;
    if (row.IsSecondLeg() || date == 0)
        return {};
    return {.text = Format("%04d/%02d/%02d", date / 10000, date / 100 % 100, date % 100)};
}

CellMetrics SideCell(const PositionRow& row)
{
    const PositionSide side = row.IsSecondLeg() ? row.record.side2 : row.record.side;
    return {.text = COrderUtil::FormatBSString(COrderUtil::Transform(side)), .color = SideColor(side)};
}

CellMetrics ContractCell(const PositionRow& row)
{
    const CString& symbol = row.IsSecondLeg() ? row.record.symbol2 : row.record.symbol;
    const CString& name = row.IsSecondLeg() ? row.record.contractName2 : row.record.contractName;
    return {.text = name.empty() ? SymbolCode(symbol) : Format("%s(%s)", name, SymbolCode(symbol))};
}

// The grid shows no less than 0; the totals and the sort take the figure as it is.
CellMetrics ClosableCell(const PositionRow& row)
{
    if (row.IsSecondLeg())
        return {};
    return {.text = Format("%d", std::max(row.Closable(), 0))};
}

CellMetrics PositionPriceCell(const PositionRow& row)
{
    if (row.optionsPositions)
        return {.text = PriceText(row.record.optionsPrice, row.decimals)};
    return {.text = PriceText(PositionPrice(row.record, row.IsSecondLeg() ? Leg::Second : Leg::First), row.decimals)};
}

CellMetrics LivePriceCell(const PositionRow& row)
{
    return {.text = row.livePrice > 0 ? PriceText(row.livePrice, row.decimals) : CString("--")};
}

CellMetrics ProfitCell(const PositionRow& row)
{
    if (row.IsSecondLeg())
        return {};
    const std::int64_t shown = COrderUtil::Double2Long(row.profit);
    return {.text = Format("%d", shown), .color = ProfitColor(static_cast<double>(shown))};
}

CellMetrics OptionsCountCell(const PositionRow& row)
{
    return {.text = Format("%d", row.record.optionsCount)};
}

CellMetrics OptionsCount2Cell(const PositionRow& row)
{
    return {.text = Format("%d", row.record.optionsCount2)};
}

CellMetrics CurrencyCell(const PositionRow& row)
{
    if (row.IsSecondLeg())
        return {};
    return {.text = row.record.currencyName.empty() ? row.record.currency : row.record.currencyName};
}

constexpr PositionColumn kColumns[] = {
    {.caption = IDS_COL_OI_CHECK, .width = 36, .sortable = false, .fitToText = false, .cell = &CheckCell},
    ButtonColumn<PositionCell, PositionKey>(IDS_COL_OI_CLOSE, &CloseCell),
    {.caption = IDS_COL_OI_OPEN_DATE,
     .exportAsText = true,
     .cell = &OpenDateCell,
     .sortKey = [](const PositionRow& row) { return Key(std::int64_t{row.record.openDate}); }},
    {.caption = IDS_COL_OI_SIDE,
     .exportAsText = true,
     .cell = &SideCell,
     .sortKey =
         [](const PositionRow& row) {
             return Key(
                 std::int64_t{static_cast<int>(HasSecondLeg(row.record.kind) ? row.record.side2 : row.record.side)});
         }},
    {.caption = IDS_COL_OI_CONTRACT,
     .width = 180,
     .exportAsText = true,
     .cell = &ContractCell,
     .sortKey =
         [](const PositionRow& row) {
             return Key(Big5SortKey(HasSecondLeg(row.record.kind) ? row.record.symbol2 : row.record.symbol));
         }},
    {.caption = IDS_COL_OI_CLOSABLE,
     .align = Align::Right,
     .cell = &ClosableCell,
     .sortKey = [](const PositionRow& row) { return Key(std::int64_t{row.Closable()}); }},
    {.caption = IDS_COL_OI_POSITION_PRICE,
     .align = Align::Right,
     .cell = &PositionPriceCell,
     .sortKey = [](const PositionRow& row) { return Key(PositionPrice(row.record, Leg::First)); }},
    {.caption = IDS_COL_OI_LIVE_PRICE, .width = 64, .align = Align::Right, .cell = &LivePriceCell},
    {.caption = IDS_COL_OI_PROFIT,
     .align = Align::Right,
     .cell = &ProfitCell,
     .sortKey = [](const PositionRow& row) { return Key(row.profit); }},
    {.caption = IDS_COL_OI_OPTIONS_COUNT,
     .align = Align::Right,
     .cell = &OptionsCountCell,
     .sortKey = [](const PositionRow& row) { return Key(std::int64_t{row.record.optionsCount}); }},
    {.caption = IDS_COL_OI_OPTIONS_COUNT2,
     .align = Align::Right,
     .cell = &OptionsCount2Cell,
     .sortKey = [](const PositionRow& row) { return Key(std::int64_t{row.record.optionsCount2}); }},
    {.caption = IDS_COL_OI_CURRENCY,
     .width = 64,
     .exportAsText = true,
     .cell = &CurrencyCell,
     .sortKey = [](const PositionRow& row) { return Key(Big5SortKey(row.record.currency)); }},
};

constexpr int kCheckItem = ItemOf(kColumns, &CheckCell);
constexpr int kCloseItem = ItemOf(kColumns, &CloseCell);
constexpr int kOpenDateItem = ItemOf(kColumns, &OpenDateCell);
constexpr int kOptionsCountItem = ItemOf(kColumns, &OptionsCountCell);
constexpr int kOptionsCount2Item = ItemOf(kColumns, &OptionsCount2Cell);
// The export leaves out the check boxes and the buttons.
constexpr int kFirstExportedItem = kOpenDateItem;

constexpr ListColumn kLabel{.align = Align::Left, .width = 80};
constexpr ListColumn kValue{.align = Align::Right, .width = 80};
constexpr ListColumn kTotalsColumns[] = {kLabel, kLabel, kValue, kLabel, kValue, kLabel, kValue, kLabel, kValue};
constexpr ListColumn kLongShortColumns[] = {kLabel, kValue, kLabel, kValue, kLabel, kValue, kLabel, kValue};
// The totals list has room for four currencies.
constexpr size_t kShownCurrencies = 4;
constexpr int kTotalsRows = 4;

// One column of the underlying list: a caption of its own, or what an underlying shows.
struct UnderlyingCell
{
    bool label = false;
    CString (*text)(const UnderlyingSummary&) = nullptr;
};
using UnderlyingColumn = QvqFieldReport<UnderlyingCell>;

CString UnderlyingName(const UnderlyingSummary& underlying)
{
    return underlying.name;
}

template <UINT caption>
CString FigureCaption(const UnderlyingSummary& /*underlying*/)
{
    return LoadStringById(caption);
}

// Gamma is a small figure, and shows two more decimals than the others.
template <size_t figure, int decimals = 2>
CString FigureSum(const UnderlyingSummary& underlying)
{
    // Adding 0 turns a -0 into 0, which then shows no sign.
    return COrderUtil::ConvertNumber(Format(Format("%%.%df", decimals), underlying.sums[figure] + 0.0));
}

constexpr int kCaptionWidth = 80;
constexpr UnderlyingColumn kUnderlyingColumns[] = {
    {.width = 200, .align = Align::Left, .cell = {.label = true, .text = &UnderlyingName}},
    {.width = kCaptionWidth, .cell = {.label = true, .text = &FigureCaption<IDS_OI_DELTA>}},
    {.width = kCaptionWidth, .align = Align::Right, .cell = {.text = &FigureSum<0>}},
    {.width = kCaptionWidth, .cell = {.label = true, .text = &FigureCaption<IDS_OI_GAMMA>}},
    {.width = kCaptionWidth, .align = Align::Right, .cell = {.text = &FigureSum<1, 4>}},
    {.width = kCaptionWidth, .cell = {.label = true, .text = &FigureCaption<IDS_OI_THETA>}},
    {.width = kCaptionWidth, .align = Align::Right, .cell = {.text = &FigureSum<2>}},
    {.width = kCaptionWidth, .cell = {.label = true, .text = &FigureCaption<IDS_OI_VEGA>}},
    {.width = kCaptionWidth, .align = Align::Right, .cell = {.text = &FigureSum<3>}},
};
constexpr int kUnderlyingRows = 4;

std::vector<ListColumn> UnderlyingListColumns()
{
    std::vector<ListColumn> columns;
    for (const UnderlyingColumn& column : kUnderlyingColumns)
        columns.push_back({.caption = column.caption, .align = column.align, .width = column.width});
    return columns;
}

// Captions in the summary's label colours, figures black on white.
CListCtrlItemInfo SummaryCellStyle(Align align, bool label)
{
    const UINT alignment = align == Align::Left    ? CListCtrlItemInfo::kLeft
                           : align == Align::Right ? CListCtrlItemInfo::kRight
                                                   : CListCtrlItemInfo::kCenter;
    if (label)
        return {alignment, GetColor(PaletteColor::SummaryLabelText), GetColor(PaletteColor::SummaryLabelFill)};
    return {alignment, kBlack, kWhite};
}

// The totals list has two captions before its first figure, so its columns do not alternate.
ListStyles TotalsStyles()
{
    ListStyles styles;
    for (const ListColumn& column : kTotalsColumns)
        styles.entries.push_back(SummaryCellStyle(column.align, column.align == kLabel.align));
    return styles;
}

ListStyles UnderlyingListStyles()
{
    ListStyles styles;
    for (const UnderlyingColumn& column : kUnderlyingColumns)
        styles.entries.push_back(SummaryCellStyle(column.align, column.cell.label));
    return styles;
}

std::vector<CString> UnderlyingTexts(const UnderlyingSummary& underlying)
{
    std::vector<CString> texts;
    for (const UnderlyingColumn& column : kUnderlyingColumns)
        texts.push_back(column.cell.text(underlying));
    return texts;
}

// What the underlying list reads of a contract's quote: its own figures when it is an option.
RiskFigures OptionFiguresOf(const CStockKey& key)
{
    return {key.GetNumber(QuoteField::OptionDelta), key.GetNumber(QuoteField::OptionGamma),
            key.GetNumber(QuoteField::OptionTheta), key.GetNumber(QuoteField::OptionVega)};
}

std::optional<ContractFigures> ContractFiguresOf(const CString& symbol)
{
    CStockKey* key = symbol.empty() ? nullptr : StockMgr()->GetPoolStockKey(symbol);
    if (!key)
        return std::nullopt;
    key->UpdateQuote();
    return ContractFigures{.symbolId = key->GetID(),
                           .productCode = key->GetFieldText(QuoteField::ProductCode),
                           .optionFigures = OptionFiguresOf(*key)};
}

// Every position is queried again, and so shown from scratch, whenever the account changes: nothing of another
// account's positions may be ticked, netted off or closed.
constexpr ViewTraits kTraits{.title = IDS_TITLE_OPEN_INTEREST,
                             .accounts = IsFutOptAccount,
                             .lockAccount = true,
                             .autoQuery = true,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true,
                             .emptyBeforeParse = true};

CString CountText(std::int64_t count)
{
    return Format("%d ", count);
}

CString Label(UINT id)
{
    return " " + LoadStringById(id);
}

class CViewVorlTFXQueryOI : public CViewVirtualReport
{
public:
    CViewVorlTFXQueryOI() : CViewVirtualReport(kOpenInterestForm, kTraits, kColumns)
    {
        WatchStockMgr();
        WatchTradeEvents(kEveryOrderCategory);
        WatchRequery(RefreshKind::FutOpt);
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice))
                OnQuote(symbol);
        });
        OnCommand(IDC_PRODUCT_KIND, [this] { OnFilterChanged(); });
        OnCommand(IDC_GROUP_MODE, [this] { OnFilterChanged(); });
        OnCommand(IDC_CLOSE_CHECKED, [this] { BuildCloseOrders(); });
        OnCommand(IDC_NET_OFF_PAIR, [this] { OnNetOffChecked(kPairFooter, &MakePairNetOff); });
        OnCommand(IDC_NET_OFF_TWO_LEG, [this] { OnNetOffChecked(kTwoLegFooter, &MakeTwoLegNetOff); });
        OnCommand(IDC_NET_OFF_ACCOUNT, [this] { OnNetOffAccount(kAccountNetOffPage, NetOffFunction::AllAccount); });
        OnCommand(IDC_NET_OFF_FUTURES, [this] { OnNetOffAccount(kFuturesNetOffPage, NetOffFunction::AllFutures); });
        OnCommand(IDC_NET_OFF_OPTIONS, [this] { OnNetOffAccount(kOptionsNetOffPage, NetOffFunction::AllOptions); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        m_underlyings.SetHeaderPainter(CQuoteHeaderThemeEx{LoadStringById(IDS_OI_UNDERLYINGS)});
    }

    void ResetView() override
    {
        CViewVirtualReport::ResetView();
        m_positions.clear();
        m_entriesOfSymbol.clear();
        m_counts = {};
        m_values.Clear();
        m_profits.Clear();
        m_totals.Clear();
        m_longShort.Clear();
        m_underlyingSums.Clear();
        m_underlyingRows.clear();
        m_underlyings.Clear();
    }

private:
    struct Position
    {
        OpenInterestRecord record;
        bool checked = false;
    };

    void SetUpView() override
    {
        FillCombo<ProductKind>(m_productKinds, kProductKinds);
        FillCombo<GroupMode>(m_groupModes, kGroupModes);
        m_groupModes.SetCurSel(static_cast<int>(GroupMode::Each));
        m_checkMenu.AddCommand(IDS_MENU_CHECK_BUYS, [this] { CheckBySide(PositionSide::Buy); });
        m_checkMenu.AddCommand(IDS_MENU_CHECK_SELLS, [this] { CheckBySide(PositionSide::Sell); });
        m_checkMenu.AddCommand(IDS_MENU_CHECK_ALL, [this] { CheckAllRows(true); });
        m_checkMenu.AddCommand(IDS_MENU_UNCHECK_ALL, [this] { CheckAllRows(false); });
        EnableButtonsForKind();
        ApplyColumnVisibility();
    }

    void OnAccountChanged() override
    {
        RememberFutOptAccount();
        ResetView();
        PostRequery();
    }

    void OnFilterChanged()
    {
        SetUserQueryActive(GetProductKind() != ProductKind::OptionCombo);
        EnableButtonsForKind();
        ApplyColumnVisibility();
        QueryIfEnabled();
    }

    ProductKind GetProductKind() const
    {
        return m_productKinds.GetSelectedData<ProductKind>().value_or(ProductKind::All);
    }

    GroupMode GetGroupMode() const { return m_groupModes.GetSelectedData<GroupMode>().value_or(GroupMode::Each); }

    bool IsOptionsPositions() const { return GetProductKind() == ProductKind::OptionsPositions; }

    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        return {{kCloseItem, GetViewData() == kNoViewData || GetViewData() < kNoRowButtonData},
                {kOpenDateItem, GetGroupMode() == GroupMode::Each && !IsOptionsPositions()},
                {kOptionsCountItem, IsOptionsPositions()},
                {kOptionsCount2Item, IsOptionsPositions()}};
    }

    void EnableButtonsForKind()
    {
        const ProductKind kind = GetProductKind();
        const bool options = kind == ProductKind::Options || kind == ProductKind::OptionCombo;
        for (CButton* button : {&m_accountButton, &m_futuresButton, &m_optionsButton})
            button->EnableWindow(options);
        const bool each = GetGroupMode() == GroupMode::Each;
        m_pairButton.EnableWindow(each && kind == ProductKind::Options);
        m_twoLegButton.EnableWindow(each && kind == ProductKind::OptionCombo);
        // The options positions are listed one by one.
        if (IsOptionsPositions())
            m_groupModes.SetCurSel(static_cast<int>(GroupMode::Merged));
        m_groupModes.EnableWindow(!IsOptionsPositions());
        const bool closes = GetViewData() == kNoViewData || GetViewData() < kNoCloseButtonData;
        m_closeButton.ShowWindow(closes);
    }

    bool MakeRequest() override
    {
        const ProductKind kind = GetProductKind();
        if (kind == ProductKind::OptionsPositions)
            return SendQuery(kOptionsPositionService, {});
        const CString service = DealMgr()->GetActServiceTSID();
        const CTime date = QVSGetTDate(service, TradeDateType::FutOpt).value_or(Clock::Now());
        const TradeType tradeType = COrderUtil::Transform(static_cast<KXP_TTType>(kind));
        const KXP_TFX_QUERYOI_INFO info{.tradeDate = date.GetDateNumber(),
                                        .tradeType = static_cast<int>(tradeType),
                                        .automatic = !IsUserQueryActive(),
                                        .serviceDefault = DealMgr()->GetTradeDefaultSetting(service).words.at(
                                            TradeDefaultSetting::kOpenInterestWord)};
        const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject();
        return SendQuery(kind == ProductKind::OptionCombo ? KXPRequest_TFXQueryOI2(object, info)
                                                          : KXPRequest_TFXQueryOI(object, info));
    }

    bool MakeResult(const ITSResult& result) override
    {
        std::optional<std::vector<OpenInterestRecord>> records =
            IsOptionsPositions() ? ParseOptionsPositions(result.GetReplyText(), &QuoteIdOf)
                                 : KXPResult_TFXQueryOI(result);
        if (!records)
            return false;
        ShowQueryTime(result.GetServerTime());
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::FutOpt);
        ShowPositions(std::move(*records));
        return true;
    }

    static std::optional<CString> QuoteIdOf(const CString& code)
    {
        const std::optional<SymbolInfo> contract = LookUpSymbol(code, SymbolMarket::FutOpt);
        return contract ? std::optional(contract->id) : std::nullopt;
    }

    void ShowPositions(std::vector<OpenInterestRecord> records)
    {
        ResetView();
        const KXP_TTType kind = FilterOf(GetProductKind());
        PositionGroups groups;
        for (OpenInterestRecord& record : records) {
            if (!KindMatchesFilter(kind, record.kind))
                continue;
            if (IsOptionsPositions()) {
                m_positions.push_back({record}); // valued as they came
                continue;
            }
            FitRecordTexts(record);
            if (::HasSecondLeg(record.kind))
                record.quantity2 = record.quantity;
            if (GetGroupMode() == GroupMode::Merged) {
                groups.Add(record);
            } else {
                record.priceAmount *= record.quantity;
                record.priceAmount2 *= record.quantity2;
                m_positions.push_back({record});
            }
        }
        for (const OpenInterestRecord& group : groups.Records())
            m_positions.push_back({group});

        CString symbols;
        for (size_t entry = 0; entry < m_positions.size(); ++entry) {
            const OpenInterestRecord& record = m_positions[entry].record;
            m_values.SetRowProfit(entry, record.currency, PositionValue(record, TaifexProducts()));
            for (const CString* symbol : {&record.symbol, &record.symbol2}) {
                if (symbol->empty())
                    continue;
                std::vector<size_t>& entries = m_entriesOfSymbol[*symbol];
                if (entries.empty() || entries.back() != entry)
                    entries.push_back(entry);
                if (m_quotes.AddKey(*symbol))
                    symbols += (symbols.empty() ? "" : ",") + *symbol;
            }
        }
        m_counts = CountPositions(ShownRecords());
        m_subscription = std::make_unique<CQuoteSubscription>(Split(symbols, ','));
        for (const CString& symbol : Split(symbols, ','))
            m_quotes.AddPoolStockKey(symbol);
        ValueAll();
        SumUnderlyings();
        ShowEntries(m_positions.size());
        FillLists();
        if (IsUserQueryActive())
            ShowNoData(m_positions.size());
    }

    // The rows.

    bool HasSecondLeg(int entry) const override { return ::HasSecondLeg(m_positions[entry].record.kind); }

    PositionRow RowOf(int entry, RowKind kind) const
    {
        const Position& position = m_positions[entry];
        const CString& symbol = kind == RowKind::SecondLeg ? position.record.symbol2 : position.record.symbol;
        return {position.record,
                kind,
                position.checked,
                m_livePrices.Get(symbol),
                m_profits.RowProfit(entry),
                CLegPrices::DecimalsOf(symbol)};
    }

    CellMetrics GetCellValue(int entry, RowKind kind, int item) const override
    {
        return CellOf<PositionRow>(kColumns, item, RowOf(entry, kind));
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        return SortKeyOf<PositionRow>(kColumns, item, RowOf(entry, RowKind::Order));
    }

    COrder GetEntryOrder(int entry) const override
    {
        const OpenInterestRecord& record = m_positions[entry].record;
        COrder order = ImportFutOptQueryOIData(record);
        FillOrderAccount(order);
        order.livePrice = m_livePrices.Get(record.symbol);
        order.priceDecimals = CLegPrices::DecimalsOf(record.symbol);
        return order;
    }

    int GetCheckColumn() const override { return kCheckItem; }

    void OnExport() override
    {
        std::vector<int> items;
        for (int item = kFirstExportedItem; item < std::ssize(kColumns); ++item)
            items.push_back(item);
        ExportCsvRecords(items);
    }

    bool IsRowChecked(int row) const override
    {
        const Line* line = GetLine(row);
        return line && line->kind == RowKind::Order && m_positions[line->entry].checked;
    }

    void CheckAllRows(bool checked) override
    {
        for (Position& position : m_positions) {
            if (position.record.closable && ClosableQuantity(COrderUtil::Transform(position.record.side),
                                                             position.record.quantity, position.record.day) > 0)
                position.checked = checked;
        }
        m_report.RedrawControl();
    }

    void CheckBySide(PositionSide side)
    {
        for (Position& position : m_positions) {
            if (const std::optional<bool> checked = CheckedForSide(position.record, side))
                position.checked = *checked;
        }
        m_report.RedrawControl();
    }

    // Live prices and profit.

    static std::optional<ContractQuote> QuoteOf(const CString& symbol)
    {
        CStockKey* key = symbol.empty() ? nullptr : StockMgr()->GetPoolStockKey(symbol);
        if (!key)
            return std::nullopt;
        key->UpdateQuote();
        return ContractQuote{.settlementPrice = key->GetField(QuoteField::ReferencePrice).value_or(kNoQuoteValue),
                             .lastPrice = key->GetField(QuoteField::LastPrice).value_or(kNoQuoteValue),
                             .decimalBase = CStockMgr2::GetDecimalBase(key)};
    }

    void Value(size_t entry)
    {
        const OpenInterestRecord& record = m_positions[entry].record;
        const double reference = ReferencePrice(QuoteOf(record.symbol), record.optionsPrice);
        const double reference2 = ReferencePrice(QuoteOf(record.symbol2), record.referencePrice2);
        m_profits.SetRowProfit(entry, record.currency, RecordProfit(record, reference, reference2, TaifexProducts()));
    }

    void ValueAll()
    {
        m_profits.Clear();
        for (size_t entry = 0; entry < m_positions.size(); ++entry) {
            m_livePrices.Take(m_positions[entry].record.symbol);
            if (!m_positions[entry].record.symbol2.empty())
                m_livePrices.Take(m_positions[entry].record.symbol2);
            Value(entry);
        }
    }

    // A quote moves the profit of each position that has the symbol in either leg, and the total of its currency by
    // as much: the total is always the sum of the positions' own figures.
    void OnQuote(const CString& symbol)
    {
        if (!m_quotes.HasKey(symbol))
            return;
        m_livePrices.Take(symbol);
        if (const auto entries = m_entriesOfSymbol.find(symbol); entries != m_entriesOfSymbol.end()) {
            for (const size_t entry : entries->second)
                Value(entry);
        }
        FillTotals();
        UpdateUnderlying(symbol);
        m_report.RedrawControl();
    }

    bool UpdateQuoteCells(const CString& symbol, int /*column*/) override
    {
        OnQuote(symbol);
        return false;
    }

    // The lists.

    std::vector<const OpenInterestRecord*> ShownRecords() const
    {
        std::vector<const OpenInterestRecord*> records;
        records.reserve(m_positions.size());
        for (const Position& position : m_positions)
            records.push_back(&position.record);
        return records;
    }

    void FillLists()
    {
        FillTotals();
        FillUnderlyings();
        const PositionCounts& counts = m_counts;
        const std::int64_t longOptions = counts.boughtCalls + counts.soldPuts;
        const std::int64_t shortOptions = counts.soldCalls + counts.boughtPuts;
        m_longShort.SetRows(
            {{LoadStringById(IDS_OI_FUTURES_LONG), CountText(counts.futuresLong), LoadStringById(IDS_OI_BOUGHT_CALLS),
              CountText(counts.boughtCalls), LoadStringById(IDS_OI_SOLD_PUTS), CountText(counts.soldPuts),
              LoadStringById(IDS_OI_OPTIONS_LONG), CountText(longOptions)},
             {LoadStringById(IDS_OI_FUTURES_SHORT), CountText(counts.futuresShort), LoadStringById(IDS_OI_BOUGHT_PUTS),
              CountText(counts.boughtPuts), LoadStringById(IDS_OI_SOLD_CALLS), CountText(counts.soldCalls),
              LoadStringById(IDS_OI_OPTIONS_SHORT), CountText(shortOptions)},
             {LoadStringById(IDS_OI_FUTURES_NET), CountText(counts.futuresLong + counts.futuresShort),
              LoadStringById(IDS_OI_BOUGHT_OPTIONS), CountText(counts.boughtPuts + counts.boughtCalls),
              LoadStringById(IDS_OI_SOLD_OPTIONS), CountText(counts.soldCalls + counts.soldPuts), "", ""}});
    }

    // Every leg of every position shown, by its contract; a combination's legs both with its kind and volume.
    void SumUnderlyings()
    {
        for (const Position& position : m_positions) {
            const OpenInterestRecord& record = position.record;
            const auto addLeg = [&](const CString& symbol, PositionSide side) {
                if (const std::optional<ContractFigures> contract = ContractFiguresOf(symbol))
                    m_underlyingSums.Add({.contract = *contract,
                                          .positionKind = COrderUtil::Transform(record.kind),
                                          .side = COrderUtil::Transform(side),
                                          .volume = record.quantity});
            };
            addLeg(record.symbol, record.side);
            if (::HasSecondLeg(record.kind))
                addLeg(record.symbol2, record.side2);
        }
        m_underlyingSums.Sum();
    }

    void FillUnderlyings()
    {
        m_underlyingRows.clear();
        CSummaryList::Rows rows;
        for (const auto& [code, underlying] : m_underlyingSums.Underlyings()) {
            m_underlyingRows[code] = static_cast<int>(rows.size());
            rows.push_back(UnderlyingTexts(underlying));
        }
        m_underlyings.SetRows(rows, UnderlyingListStyles());
    }

    // An option's quote moves its underlying's sums, and no other row. A futures contract's figure is its product's,
    // which no quote moves.
    void UpdateUnderlying(const CString& symbol)
    {
        const auto& products = m_underlyingSums.Products();
        const auto product = products.find(symbol);
        if (product == products.end() || !IsQuotedOptionKind(product->second.positionKind))
            return;
        CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
        if (!key)
            return;
        key->UpdateQuote();
        const std::optional<CString> code = m_underlyingSums.UpdateOption(symbol, OptionFiguresOf(*key));
        const auto row = code ? m_underlyingRows.find(*code) : m_underlyingRows.end();
        if (row != m_underlyingRows.end())
            m_underlyings.SetRow(row->second, UnderlyingTexts(m_underlyingSums.Underlyings().at(*code)));
    }

    void FillTotals()
    {
        if (m_positions.empty()) {
            m_totals.Clear();
            return;
        }
        const PositionCounts& counts = m_counts;

        CSummaryList::Rows rows(kTotalsRows, std::vector<CString>(std::size(kTotalsColumns)));
        rows[0][0] = LoadStringById(IDS_OI_OPEN_CONTRACTS);
        rows[0][1] = Label(IDS_OI_BUY);
        rows[0][2] = CountText(counts.closableBuy);
        rows[0][3] = Label(IDS_OI_SELL);
        rows[0][4] = CountText(counts.closableSell);
        rows[1][0] = " ";
        rows[1][1] = Label(IDS_OI_CALLS);
        rows[1][2] = CountText(counts.calls);
        rows[1][3] = Label(IDS_OI_PUTS);
        rows[1][4] = CountText(counts.puts);
        rows[2][0] = LoadStringById(IDS_OI_VALUE);
        rows[3][0] = LoadStringById(IDS_OI_PROFIT);
        const auto fillCurrencies = [](std::vector<CString>& row, const ProfitTotals& totals) {
            for (size_t index = 0; index < std::min(totals.Totals().size(), kShownCurrencies); ++index) {
                const auto& [currency, total] = totals.Totals()[index];
                row[2 * index + 1] = " " + GetCurrencyName(currency);
                row[2 * index + 2] = COrderUtil::ConvertNumber(Format("%.0f", total)) + " ";
            }
        };
        fillCurrencies(rows[2], m_values);
        fillCurrencies(rows[3], m_profits);
        m_totals.SetRows(rows, TotalsStyles());
    }

    // Orders.

    // The ticked positions that can be acted on, in the order of the rows.
    std::vector<int> CheckedEntries() const
    {
        std::vector<int> entries;
        for (int row = 0; const Line* line = GetLine(row); ++row) {
            const Position& position = m_positions[line->entry];
            if (line->kind == RowKind::Order && position.checked && position.record.closable)
                entries.push_back(line->entry);
        }
        return entries;
    }

    void OnRowButton(const ReportNotify& notify)
    {
        const Line* line = GetLine(notify.row);
        if (!line || line->kind != RowKind::Order)
            return;
        Position& position = m_positions[line->entry];
        if (notify.item == kCheckItem) {
            position.checked = !position.checked && position.record.closable;
            m_report.RedrawControl();
        } else if (notify.item == kCloseItem && notify.command == RowCommand::Send && position.record.closable &&
                   !position.record.symbol.empty()) {
            COrder order = GetEntryOrder(line->entry);
            PrefillTradeDialog(MakeClosingOrder(order, order.tradeType, IsOptionsPositions(), position.record.day,
                                                m_livePrices.Get(position.record.symbol2)));
        }
    }

    // Every ticked position, each closed at its live price and whole volume, goes to the host's list of orders.
    void BuildCloseOrders()
    {
        const std::vector<int> entries = CheckedEntries();
        if (entries.empty()) {
            ShowViewMessageId(this, IDS_MSG_NOTHING_CHECKED, MessageIcon::Exclamation);
            return;
        }
        std::vector<COrder> orders;
        for (const int entry : entries) {
            COrder order = GetEntryOrder(entry);
            DealMgr()->GetOrderTDate(order);
            if (order.flags & OrderFlag::Blocked) {
                ShowViewMessageId(this, IDS_MSG_OUTSIDE_ORDER_HOURS, MessageIcon::Exclamation);
                return;
            }
            const OpenInterestRecord& record = m_positions[entry].record;
            const double livePrice2 = m_livePrices.Get(record.symbol2);
            orders.push_back(MakeClosingOrder(order, order.tradeType, IsOptionsPositions(), record.day, livePrice2));
        }
        ShowInOrderListTab(std::move(orders));
    }

    void OnNetOffChecked(DWORD footer, NetOffRequest (*make)(std::span<const OpenInterestRecord* const>))
    {
        const std::optional<FooterPage> page = DealMgr()->GetFooter(DealMgr()->GetActServiceTSID(), footer);
        if (!page || CHtmlMessageDlg(this, CHtmlMessageDlg::Mode::HtmlText, page->html).DoModal() != DialogResult::Ok)
            return;
        std::vector<const OpenInterestRecord*> checked;
        for (const int entry : CheckedEntries())
            checked.push_back(&m_positions[entry].record);
        const NetOffRequest request = make(checked);
        if (!request.info) {
            ShowViewMessageId(this, request.message, MessageIcon::Exclamation);
            return;
        }
        SendNetOffRequest(*request.info);
    }

    void OnNetOffAccount(DWORD page, NetOffFunction function)
    {
        IActReportConfig* config = GetActiveConfigFace();
        if (!config)
            return;
        const CString address = config->GetConfigText(page, ConfigKey::PageAddress);
        if (CHtmlMessageDlg(this, CHtmlMessageDlg::Mode::Address, address).DoModal() != DialogResult::Ok)
            return;
        SendNetOffRequest(MakeAccountNetOff(function));
    }

    // Signed and sent while the user waits. Any failure code is shown and ends the command: a refused net-off must
    // never read as one that went through.
    void SendNetOffRequest(const KXP_TFX_NETOPTAS_INFO& info)
    {
        const TradeAccountRec* account = GetSelectedAccount();
        const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject();
        if (!account || !object)
            return;
        const BlockingReply reply =
            RunBlockingRequest(KXPRequest_TFXNetOPtas(object, info), m_accounts.BuildAccInfo(),
                               RequestSigning{DealMgr()->GetActServiceTSID(), account->ownerId, MarketKind::FutOpt});
        if (reply.outcome == RequestOutcome::ErrorCode) {
            ShowNetOffError(*reply.result);
            return;
        }
        if (reply.outcome != RequestOutcome::Answered)
            return;
        // A damaged answer says nothing of whether the positions were netted: the user is told so, and nothing
        // is queried on it.
        const std::optional<std::vector<KXP_TFX_NETOPTAS_REPLY>> answers =
            ReadBlockingReply(reply, [](const ITSResult& result) { return KXPResult_TFXNetOPtas(result); });
        if (!answers) {
            ShowViewMessage(this, LoadStringById(IDS_MSG_UNREADABLE_REPLY), MessageIcon::Error);
            return;
        }
        if (answers->empty() || answers->front().status == 0) {
            SetUserQueryActive(true);
            QueryIfEnabled();
            return;
        }
        const KXP_TFX_NETOPTAS_REPLY& answer = answers->front();
        ShowViewMessage(this,
                        Format("%s:%s\n%s:%s", LoadStringById(IDS_NET_OFF_STATUS), answer.text1,
                               LoadStringById(IDS_REPLY_MESSAGE), answer.text2),
                        MessageIcon::Information);
    }

    void ShowNetOffError(const ITSResult& result)
    {
        const std::optional<CString> known = CDealMgr::XferErrorCode(result.GetResultCode());
        const CString text = known ? *known
                                   : Format("%s:%s\n%s:%s", LoadStringById(IDS_ERROR_CODE), result.GetCodeText(),
                                            LoadStringById(IDS_ERROR_MESSAGE), result.GetCodeMsg());
        ShowViewMessage(this, text, MessageIcon::Error);
    }

    CComboBox m_productKinds{this, IDC_PRODUCT_KIND};
    CComboBox m_groupModes{this, IDC_GROUP_MODE};
    CMenuDropButton m_checkMenu{this, IDC_CHECK_MENU};
    CButton m_closeButton{this, IDC_CLOSE_CHECKED};
    CButton m_pairButton{this, IDC_NET_OFF_PAIR};
    CButton m_twoLegButton{this, IDC_NET_OFF_TWO_LEG};
    CButton m_accountButton{this, IDC_NET_OFF_ACCOUNT};
    CButton m_futuresButton{this, IDC_NET_OFF_FUTURES};
    CButton m_optionsButton{this, IDC_NET_OFF_OPTIONS};
    CSummaryList m_totals{this, IDC_SUMMARY, kTotalsColumns, kTotalsRows};
    CSummaryList m_underlyings{this, IDC_UNDERLYINGS, UnderlyingListColumns(), kUnderlyingRows};
    CSummaryList m_longShort{this, IDC_LONG_SHORT, kLongShortColumns};

    std::vector<Position> m_positions;
    // What a quote of a symbol moves: the positions with it in either leg.
    std::map<CString, std::vector<size_t>> m_entriesOfSymbol;
    // A quote changes neither the counts nor the values, only the profit.
    PositionCounts m_counts;
    ProfitTotals m_values;
    CLegPrices m_livePrices;
    ProfitTotals m_profits;
    std::unique_ptr<CQuoteSubscription> m_subscription;
    UnderlyingSums m_underlyingSums;
    // The row of each underlying in its list.
    std::map<CString, int> m_underlyingRows;
};

const ViewClass<CViewVorlTFXQueryOI> kClass{"CViewVorlTFXQueryOI", kFutOptFamily, IDS_TITLE_OPEN_INTEREST};

} // namespace
