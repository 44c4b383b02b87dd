// The open interest screen: its filters, its query and its reply, and its rows.
#include "views/futopt/ViewVorlTFXQueryOI.h"

#include "framework/controls/ComboChoices.h"
#include "framework/controls/QuoteHeaderThemeEx.h"
#include "framework/report/ViewVirtualReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeDate.h"
#include "platform/trade/TradeNotify.h"
#include "resources/common/Strings.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/LegPrices.h"
#include "views/futopt/OpenInterest.h"
#include "views/futopt/OpenInterestCells.h"
#include "views/futopt/OpenInterestLists.h"
#include "views/futopt/OpenInterestQuotes.h"
#include "views/futopt/UnderlyingSums.h"

#include <utility>

using namespace open_interest_view;

namespace {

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
    switch (kind) {
    case ProductKind::Futures:
        return KXP_TTType::Futures;
    case ProductKind::Options:
        return KXP_TTType::Option;
    case ProductKind::OptionCombo:
        return KXP_TTType::OptionCombo;
    default:
        return KXP_TTType::AllFutures;
    }
}

constexpr const char* kOptionsPositionService = "efOptionsPositionQuery";

// Past these view data words the screen closes nothing by itself: first not the ticked positions, then no row either.
constexpr DWORD kNoCloseButtonData = 8;
constexpr DWORD kNoRowButtonData = 18;

constexpr Choice<GroupMode> kGroupModes[] = {{IDS_MODE_SUMMARY, GroupMode::Merged}, {IDS_MODE_DETAIL, GroupMode::Each}};

// The confirmation pages of the net-off commands: footers of the trade service, and configured addresses.
constexpr DWORD kPairFooter = 9000001;
constexpr DWORD kTwoLegFooter = 9000002;
constexpr DWORD kAccountNetOffPage = 90109;
constexpr DWORD kFuturesNetOffPage = 90110;
constexpr DWORD kOptionsNetOffPage = 90111;

// Every position is queried again, and so shown from scratch, whenever the account changes: nothing of another
// account's positions may be ticked, netted off or closed.
constexpr ViewTraits kTraits{.title = IDS_TITLE_OPEN_INTEREST,
                             .accounts = IsFutOptAccount,
                             .lockAccount = true,
                             .autoQuery = true,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true,
                             .emptyBeforeParse = true};

} // namespace

CViewVorlTFXQueryOI::CViewVorlTFXQueryOI() : CViewVirtualReport(kOpenInterestForm, kTraits, PositionColumns())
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

void CViewVorlTFXQueryOI::ResetView()
{
    CViewVirtualReport::ResetView();
    m_positions.clear();
    m_contracts.clear();
    m_contractOfSymbol.clear();
    m_counts = {};
    m_values.Clear();
    m_profits.Clear();
    m_totals.Clear();
    m_longShort.Clear();
    m_underlyingSums.Clear();
    m_underlyingRows.clear();
    m_underlyings.Clear();
    m_quotedOptions.clear();
    m_positionsMoved = false;
}

void CViewVorlTFXQueryOI::SetUpView()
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

void CViewVorlTFXQueryOI::OnAccountChanged()
{
    RememberFutOptAccount();
    ResetView();
    PostRequery();
}

void CViewVorlTFXQueryOI::OnFilterChanged()
{
    SetUserQueryActive(GetProductKind() != ProductKind::OptionCombo);
    EnableButtonsForKind();
    ApplyColumnVisibility();
    QueryIfEnabled();
}

ProductKind CViewVorlTFXQueryOI::GetProductKind() const
{
    return m_productKinds.GetSelectedData<ProductKind>().value_or(ProductKind::All);
}

std::vector<ColumnVisibility> CViewVorlTFXQueryOI::GetColumnVisibility() const
{
    return {{kPositionCloseItem, GetViewData() == kNoViewData || GetViewData() < kNoRowButtonData},
            {kPositionOpenDateItem, GetGroupMode() == GroupMode::Each && !IsOptionsPositions()},
            {kPositionOptionsCountItem, IsOptionsPositions()},
            {kPositionOptionsCount2Item, IsOptionsPositions()}};
}

void CViewVorlTFXQueryOI::EnableButtonsForKind()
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

bool CViewVorlTFXQueryOI::MakeRequest()
{
    const ProductKind kind = GetProductKind();
    if (kind == ProductKind::OptionsPositions)
        return SendQuery(kOptionsPositionService, {});
    const CString service = DealMgr()->GetActServiceTSID();
    const CTime date = QVSGetTDate(service, TradeDateType::FutOpt).value_or(Clock::Now());
    const KXP_TFX_QUERYOI_INFO info{
        .tradeDate = date.GetDateNumber(),
        .tradeType = FilterOf(kind),
        .automatic = !IsUserQueryActive(),
        .serviceDefault = DealMgr()->GetTradeDefaultSetting(service).words.at(TradeDefaultSetting::kOpenInterestWord)};
    const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject();
    return SendQuery(kind == ProductKind::OptionCombo ? KXPRequest_TFXQueryOI2(object, info)
                                                      : KXPRequest_TFXQueryOI(object, info));
}

bool CViewVorlTFXQueryOI::MakeResult(const ITSResult& result)
{
    std::optional<std::vector<OpenInterestRecord>> records =
        IsOptionsPositions() ? ParseOptionsPositions(result.GetReplyText(), &QuoteIdOf) : KXPResult_TFXQueryOI(result);
    if (!records)
        return false;
    ShowQueryTime(result.GetServerTime());
    if (IsUserQueryActive())
        PostRefreshToStockMgr(RefreshKind::FutOpt);
    ShowPositions(std::move(*records));
    return true;
}

std::optional<CString> CViewVorlTFXQueryOI::QuoteIdOf(const CString& code)
{
    const std::optional<SymbolInfo> contract = LookUpSymbol(code, SymbolMarket::FutOpt);
    return contract ? std::optional(contract->id) : std::nullopt;
}

void CViewVorlTFXQueryOI::ShowPositions(std::vector<OpenInterestRecord> records)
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
        ForgetZeroPrices(record);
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
    for (Position& position : m_positions) {
        if (!HasPositionFigures(position.record))
            position.record.closable = false;
    }

    std::vector<CString> symbols;
    for (size_t entry = 0; entry < m_positions.size(); ++entry) {
        Position& position = m_positions[entry];
        const OpenInterestRecord& record = position.record;
        for (const auto& [symbol, quoted] :
             {std::pair(&record.symbol, &position.quoted), std::pair(&record.symbol2, &position.quoted2)}) {
            if (symbol->empty())
                continue;
            QuotedSymbol*& contract = m_contractOfSymbol[*symbol];
            if (!contract) {
                contract = &m_contracts.emplace_back(QuotedSymbol{.symbol = *symbol});
                symbols.push_back(*symbol);
            }
            *quoted = contract;
            if (contract->entries.empty() || contract->entries.back() != entry)
                contract->entries.push_back(entry);
        }
    }
    m_counts = CountPositions(ShownRecords());
    // The pool's keys keep the quotes coming, each with a subscription of its own.
    for (const CString& symbol : symbols)
        m_quotes.AddPoolStockKey(symbol);
    ValueAll();
    SumUnderlyings();
    ShowEntries(m_positions.size());
    FillLists();
    if (IsUserQueryActive())
        ShowNoData(m_positions.size());
}

PositionRow CViewVorlTFXQueryOI::RowOf(int entry, RowKind kind) const
{
    const Position& position = m_positions[entry];
    const bool second = kind == RowKind::SecondLeg;
    const CString& symbol = second ? position.record.symbol2 : position.record.symbol;
    const QuotedSymbol* quoted = second ? position.quoted2 : position.quoted;
    return {position.record,
            kind,
            position.checked,
            quoted ? quoted->livePrice : 0,
            m_profits.RowProfit(entry),
            CLegPrices::DecimalsOf(symbol),
            IsOptionsPositions()};
}

CellMetrics CViewVorlTFXQueryOI::GetCellValue(int entry, RowKind kind, int item) const
{
    return CellOf<PositionRow>(PositionColumns(), item, RowOf(entry, kind));
}

EntrySortKey CViewVorlTFXQueryOI::BuildSortKey(int entry, int item) const
{
    return SortKeyOf<PositionRow>(PositionColumns(), item, RowOf(entry, RowKind::Order));
}

COrder CViewVorlTFXQueryOI::GetEntryOrder(int entry) const
{
    const OpenInterestRecord& record = m_positions[entry].record;
    COrder order = ImportFutOptQueryOIData(record);
    FillOrderAccount(order);
    order.livePrice = LivePriceOf(record.symbol);
    order.priceDecimals = CLegPrices::DecimalsOf(record.symbol);
    return order;
}

void CViewVorlTFXQueryOI::OnExport()
{
    std::vector<int> items;
    for (int item = kFirstExportedPositionItem; item < std::ssize(PositionColumns()); ++item)
        items.push_back(item);
    ExportCsvRecords(items);
}

bool CViewVorlTFXQueryOI::IsRowChecked(int row) const
{
    const Line* line = GetLine(row);
    return line && line->kind == RowKind::Order && m_positions[line->entry].checked;
}

void CViewVorlTFXQueryOI::CheckAllRows(bool checked)
{
    for (Position& position : m_positions) {
        if (position.record.closable && ClosableQuantity(COrderUtil::Transform(position.record.side),
                                                         position.record.quantity, position.record.day) > 0)
            position.checked = checked;
    }
    m_report.RedrawControl();
}

void CViewVorlTFXQueryOI::CheckBySide(PositionSide side)
{
    for (Position& position : m_positions) {
        if (const std::optional<bool> checked = CheckedForSide(position.record, side))
            position.checked = *checked;
    }
    m_report.RedrawControl();
}

namespace {

const ViewClass<CViewVorlTFXQueryOI> kClass{"CViewVorlTFXQueryOI", kFutOptFamily, IDS_TITLE_OPEN_INTEREST};

} // namespace
