#include "views/warrant_agent/WarrViewL.h"

#include "framework/Library.h"
#include "framework/dialogs/SymbolGroupDlg.h"
#include "framework/orders/OrderChecks.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/ServiceCenter.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeCenter.h"
#include "platform/trade/TradeNotify.h"
#include "resources/warrant_agent/Forms.h"
#include "views/warrant_agent/PaneCells.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneAccounts.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/SelectBrokerBox.h"

#include "framework/host/WarrantMessages.h"
#include "views/warrant_common/TargetCheck.h"

#include <utility>

namespace {

constexpr UINT kFilterTimer = 26;
constexpr int kBuyQueryParams = 23;
constexpr int kFuturesGridHeight = 96;

// Where the buy query takes each bound.
enum BuyParam
{
    ParamUnderlying = 0,
    ParamIssuers = 1,
    ParamRemainDayFrom = 4,
    ParamRemainDayTo = 5,
    ParamPremiumFrom = 6,
    ParamPremiumTo = 7,
    ParamOutstandingFrom = 8,
    ParamOutstandingTo = 9,
    ParamCallOrPut = 10,
    ParamSide = 11,
    ParamImpliedVolFrom = 13,
    ParamImpliedVolTo = 14,
    ParamPriceFrom = 15,
    ParamPriceTo = 16,
    ParamLeverFrom = 21,
    ParamLeverTo = 22,
};

// The texts of a preset block, in their order.
enum PresetText
{
    PresetRemainDayFrom,
    PresetRemainDayTo,
    PresetOutstandingFrom,
    PresetOutstandingTo,
    PresetImpliedVolFrom,
    PresetImpliedVolTo,
    PresetPriceFrom,
    PresetPriceTo,
    PresetCallLeverFrom,
    PresetCallLeverTo,
    PresetPutLeverFrom,
    PresetPutLeverTo,
    PresetPremiumFrom,
    PresetPremiumTo,
    PresetSpreadLow,
    PresetSpreadHigh,
    PresetLeverPerSpread,
    PresetReferenceRatio,
    PresetTargetSpreadRatio,
};

constexpr const char* kMsgTotalCapTooLong = "總金超過限定額度!!";
constexpr const char* kMsgSingleCapTooLong = "單金超過限定額度!!";
constexpr const char* kMsgBuyVolumeTooLong = "買量超過限定額度!!";
constexpr const char* kMsgNoIssuers = "請選擇發行券商!!";
constexpr const char* kMsgNoSpreadAdd = "請輸入加碼價差!!";
constexpr const char* kMsgNoAllotment = "帳號分配未設定!!";
constexpr const char* kMsgNoFuturesAccount = "期貨無可用交易帳號!!";

constexpr int kTotalCapDigits = 6;
constexpr int kSingleCapDigits = 4;
constexpr int kBuyVolumeDigits = 4;

std::optional<double> BoundOf(const CString& text)
{
    const CString trimmed = Trim(text);
    return trimmed.empty() ? std::nullopt : std::optional(ToDouble(trimmed));
}

CString Decimals2(double value)
{
    return FormatDecimals(value, 2);
}

CellItem Figure(double value)
{
    return NumberItem(Decimals2(value));
}

CellItem SpreadCell(const BuyRow& row, int level)
{
    if (row.figuresDone)
        return Figure(row.figures.spread[static_cast<size_t>(level)]);
    return NumberItem(level == 0 && !row.IsFuture() ? row.offer.spreadRatio : CString("0.0"));
}

CellItem LeverCell(const BuyRow& row, int level)
{
    if (row.IsFuture())
        return PaneTextCell("-");
    return Figure(row.figuresDone ? row.figures.leverPerSpread[static_cast<size_t>(level)] : 0);
}

// The cells that show the row's book, each with the figure that it shows, how, and whether it takes the colour of the
// change. They follow the book as it stands, so a quote only redraws the grid.
struct QuoteCell
{
    UINT caption;
    std::optional<double> (*figure)(const BookQuote& book);
    QuoteFormat format;
    bool coloured;
};

template <bool Bid, size_t Level>
std::optional<double> LevelPrice(const BookQuote& book)
{
    return (Bid ? book.bids : book.asks)[Level].price;
}

template <bool Bid, size_t Level>
std::optional<double> LevelVolume(const BookQuote& book)
{
    const std::optional<int> volume = (Bid ? book.bids : book.asks)[Level].volume;
    return volume ? std::optional<double>(*volume) : std::nullopt;
}

constexpr QuoteCell kQuoteCells[] = {
    {IDS_COL_TOTAL_VOLUME,
     [](const BookQuote& book) { return book.totalVolume ? std::optional<double>(*book.totalVolume) : std::nullopt; },
     QuoteFormat::Volume, false},
    {IDS_COL_BID_1, LevelPrice<true, 0>, QuoteFormat::Price, true},
    {IDS_COL_BID_VOLUME_1, LevelVolume<true, 0>, QuoteFormat::Volume, false},
    {IDS_COL_MATCHED, [](const BookQuote& book) { return book.last; }, QuoteFormat::Price, true},
    {IDS_COL_PRICE_CHANGE, [](const BookQuote& book) { return book.change; }, QuoteFormat::Unsigned, true},
    {IDS_COL_ASK_1, LevelPrice<false, 0>, QuoteFormat::Price, true},
    {IDS_COL_ASK_VOLUME_1, LevelVolume<false, 0>, QuoteFormat::Volume, false},
    {IDS_COL_ASK_2, LevelPrice<false, 1>, QuoteFormat::Price, true},
    {IDS_COL_ASK_VOLUME_2, LevelVolume<false, 1>, QuoteFormat::Volume, false},
    {IDS_COL_ASK_3, LevelPrice<false, 2>, QuoteFormat::Price, true},
    {IDS_COL_ASK_VOLUME_3, LevelVolume<false, 2>, QuoteFormat::Volume, false},
    {IDS_COL_CHANGE_PERCENT, [](const BookQuote& book) { return book.changePercent; }, QuoteFormat::ArrowPercent, true},
    {IDS_COL_BID_2, LevelPrice<true, 1>, QuoteFormat::Price, true},
    {IDS_COL_BID_VOLUME_2, LevelVolume<true, 1>, QuoteFormat::Volume, false},
    {IDS_COL_BID_3, LevelPrice<true, 2>, QuoteFormat::Price, true},
    {IDS_COL_BID_VOLUME_3, LevelVolume<true, 2>, QuoteFormat::Volume, false},
};

constexpr const QuoteCell& QuoteCellOf(UINT caption)
{
    for (const QuoteCell& cell : kQuoteCells) {
        if (cell.caption == caption)
            return cell;
    }
    throw "no quote cell has that caption";
}

template <UINT Caption>
CellItem BookCell(const BuyRow& row)
{
    constexpr const QuoteCell& cell = QuoteCellOf(Caption);
    return std::make_unique<CBookCellItem>(row.book, cell.figure, cell.format, cell.coloured);
}

CellItem PriceCell(const BuyRow& row)
{
    return OrderPriceCell(row);
}

CellItem UnitsCell(const BuyRow& row)
{
    return TradingUnitsCell(row.units);
}

double OnePercentOf(const BuyRow& row)
{
    return row.underlyingShown ? OnePercentValue(*row.underlyingPrice, row.hedgeFactor) : 0;
}

// One entry a column, in the order that the grid shows them; both grids share the table.
const RecordColumn<BuyRow> kColumns[] = {
    CheckColumn<BuyRow, &BuyRow::ticked>(IDS_COL_SELECT),
    {.caption = IDS_COL_PRODUCT,
     .width = kWarrantNameWidth,
     .align = Align::Left,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.order.FormatSymbolString(true)); }},
    {.caption = IDS_COL_SPREAD_RATIO_1, .width = 64, .cell = [](const BuyRow& row) { return SpreadCell(row, 0); }},
    {.caption = IDS_COL_EFFECTIVE_LEVERAGE,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.IsFuture() ? CString("-") : row.offer.leverage); }},
    {.caption = IDS_COL_IMPLIED_VOLATILITY,
     .width = 76,
     .cell =
         [](const BuyRow& row) { return PaneTextCell(row.IsFuture() ? CString("-") : row.offer.impliedVolatility); }},
    {.caption = IDS_COL_TOTAL_VOLUME, .width = 52, .cell = BookCell<IDS_COL_TOTAL_VOLUME>},
    {.caption = IDS_COL_REMAINING_DAYS,
     .width = 76,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.offer.remainDays); }},
    {.caption = IDS_COL_WARRANT_ORDER_PRICE, .cell = PriceCell},
    {.caption = IDS_COL_WARRANT_LOTS, .cell = UnitsCell},
    {.caption = IDS_COL_LEVER_PER_SPREAD_1, .width = 76, .cell = [](const BuyRow& row) { return LeverCell(row, 0); }},
    {.caption = IDS_COL_ONE_PERCENT_VALUE,
     .width = 76,
     .cell = [](const BuyRow& row) { return row.IsFuture() ? PaneTextCell("-") : Figure(OnePercentOf(row)); }},
    {.caption = IDS_COL_AMOUNT_TEN_THOUSANDS, .cell = [](const BuyRow& row) { return Figure(row.amount); }},
    {.caption = IDS_COL_VALUE_TEN_THOUSANDS, .cell = [](const BuyRow& row) { return Figure(row.value); }},
    {.caption = IDS_COL_BID_1, .width = 52, .cell = BookCell<IDS_COL_BID_1>},
    {.caption = IDS_COL_BID_VOLUME_1, .width = 52, .cell = BookCell<IDS_COL_BID_VOLUME_1>},
    {.caption = IDS_COL_MATCHED, .width = 52, .cell = BookCell<IDS_COL_MATCHED>},
    {.caption = IDS_COL_LEVER_PER_SPREAD_2, .width = 76, .cell = [](const BuyRow& row) { return LeverCell(row, 1); }},
    {.caption = IDS_COL_LEVER_PER_SPREAD_3, .width = 76, .cell = [](const BuyRow& row) { return LeverCell(row, 2); }},
    {.caption = IDS_COL_SPREAD_RATIO_2, .width = 64, .cell = [](const BuyRow& row) { return SpreadCell(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3, .width = 64, .cell = [](const BuyRow& row) { return SpreadCell(row, 2); }},
    {.caption = IDS_COL_PRICE_CHANGE, .width = 52, .cell = BookCell<IDS_COL_PRICE_CHANGE>},
    {.caption = IDS_COL_ASK_1, .width = 52, .cell = BookCell<IDS_COL_ASK_1>},
    {.caption = IDS_COL_ASK_VOLUME_1, .width = 52, .cell = BookCell<IDS_COL_ASK_VOLUME_1>},
    {.caption = IDS_COL_ASK_2, .width = 52, .cell = BookCell<IDS_COL_ASK_2>},
    {.caption = IDS_COL_ASK_VOLUME_2, .width = 52, .cell = BookCell<IDS_COL_ASK_VOLUME_2>},
    {.caption = IDS_COL_ASK_3, .width = 52, .cell = BookCell<IDS_COL_ASK_3>},
    {.caption = IDS_COL_ASK_VOLUME_3, .width = 52, .cell = BookCell<IDS_COL_ASK_VOLUME_3>},
    {.caption = IDS_COL_CHANGE_PERCENT, .width = 52, .cell = BookCell<IDS_COL_CHANGE_PERCENT>},
    {.caption = IDS_COL_WARRANT_KIND,
     .width = 52,
     .cell = [](const BuyRow& row) { return PaneTextCell(RowKindText(row)); }},
    {.caption = IDS_COL_UNDERLYING,
     .width = 76,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.underlyingLabel); }},
    {.caption = IDS_COL_UNDERLYING_PRICE,
     .width = 76,
     .cell =
         [](const BuyRow& row) {
             return row.underlyingShown ? PaneTextCell(Decimals2(*row.underlyingPrice)) : PaneTextCell("-");
         }},
    {.caption = IDS_COL_STRIKE,
     .width = 76,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.IsFuture() ? CString("-") : row.offer.strike); }},
    {.caption = IDS_COL_BID_2, .width = 52, .cell = BookCell<IDS_COL_BID_2>},
    {.caption = IDS_COL_BID_VOLUME_2, .width = 52, .cell = BookCell<IDS_COL_BID_VOLUME_2>},
    {.caption = IDS_COL_BID_3, .width = 52, .cell = BookCell<IDS_COL_BID_3>},
    {.caption = IDS_COL_BID_VOLUME_3, .width = 52, .cell = BookCell<IDS_COL_BID_VOLUME_3>},
};

constexpr int kCheckItem = 0;
constexpr int kPriceItem = ItemOf(kColumns, &PriceCell);
constexpr int kUnitsItem = ItemOf(kColumns, &UnitsCell);

constexpr ListColumn kSummaryColumns[] = {
    {.align = Align::Left, .width = 100},
    {.align = Align::Right, .width = 80},
    {.align = Align::Left, .width = 120},
    {.align = Align::Right, .width = 80},
};

constexpr WarrantPaneSide kBuySide{
    .closeStrip = 1, .enlarged = WarrantLayout::BuyOnly, .orderLog = "CWarrViewL-Order", .sentLog = "USER Send [%d]"};

} // namespace

// A row of either grid.
class CWarrViewL::Record : public CWarrantPaneRecord<BuyRow>
{
public:
    explicit Record(BuyRow row)
        : CWarrantPaneRecord(kColumns, {.check = kCheckItem, .price = kPriceItem, .units = kUnitsItem}, std::move(row))
    {}
};

CWarrViewL::CWarrViewL()
    : CWarrantPane(kWarrantBuyForm, kColumns, kBuySide), m_presets(this, IDC_PRESET),
      m_summary(this, IDC_SUMMARY, kSummaryColumns, 1), m_totalCapEdit(this, IDC_TOTAL_CAP),
      m_singleCapEdit(this, IDC_SINGLE_CAP), m_buyVolumeEdit(this, IDC_BUY_VOLUME),
      m_spreadLowEdit(this, IDC_SPREAD_LOW), m_spreadHighEdit(this, IDC_SPREAD_HIGH),
      m_remainDaysEdit(this, IDC_REMAIN_DAYS_FROM), m_impliedVolEdit(this, IDC_IMPLIED_VOL_TO),
      m_leverFromEdit(this, IDC_LEVER_FROM), m_leverToEdit(this, IDC_LEVER_TO), m_spreadAddEdit(this, IDC_SPREAD_ADD),
      m_targetRatioEdit(this, IDC_TARGET_SPREAD_RATIO), m_targetTicksEdit(this, IDC_TARGET_SPREAD_TICKS),
      m_issuersButton(this, IDC_ISSUERS), m_recalcButton(this, IDC_RECALC_IOC),
      m_buyUnderlying(this, IDC_BUY_UNDERLYING), m_buyFuture(this, IDC_BUY_STOCK_FUTURE),
      m_addGroupButton(this, IDC_ADD_TO_GROUP)
{
    OnMessage(WM_WARRANT_APPLY_FILTER, [this](int, const CWarrantArgv& argv) {
        SetFilterInfo(argv);
        UpdateSummary();
        StartQuery();
        return LRESULT{1};
    });
    OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
    OnMessage(NM_REPORT_ROW_CLICK, [this](const ReportNotify& notify) {
        auto* record = dynamic_cast<Record*>(notify.record);
        if (record && notify.report == &m_report)
            m_clickedSymbol = record->Row().order.symbol;
    });
    OnMessage(NM_REPORT_HEADER_CLICK, [this](const ReportNotify& notify) {
        if (notify.item == kCheckItem)
            OnClick(notify);
    });
    OnCommand(IDC_PRESET, [this] { m_argv.preset = m_presets.GetSelectedData().value_or(0); });
    OnCommand(IDC_QUERY, [this] { StartQuery(); });
    OnCommand(IDC_ISSUERS, [this] { PickIssuers(); });
    OnCommand(IDC_REFRESH, [this] {
        m_argv.issuerIds = m_newIssuerIds;
        m_argv.issuerCaps = m_newIssuerCaps;
        if (!ValidateInputs())
            return;
        ClearRows();
        UpdateSummary();
        StartQuery();
        m_refreshed = true;
    });
    OnCommand(IDC_RUN_FILTER, [this] { RunFilter(); });
    OnCommand(IDC_EDIT_MODE, [this] {
        for (Record* record : RecordsOf(m_report))
            record->RefreshEdits(m_editMode.GetCheck());
        for (Record* record : RecordsOf(m_futReport))
            record->RefreshEdits(m_editMode.GetCheck());
        if (!m_editMode.GetCheck()) {
            for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
                for (Record* record : RecordsOf(*grid))
                    record->Row().manualPick = false;
            }
        }
        m_report.Populate();
        m_futReport.Populate();
    });
    OnCommand(IDC_START, [this] { Send(BuySendMode::Start); });
    OnCommand(IDC_IOC, [this] { Send(BuySendMode::Ioc); });
    OnCommand(IDC_APPEND_IOC, [this] { Send(BuySendMode::AppendIoc); });
    OnCommand(IDC_RECALC_IOC, [this] { Send(BuySendMode::ReCalcIoc); });
    OnCommand(IDC_DELAY_IOC, [this] { Send(BuySendMode::DelayIoc); });
    OnCommand(IDC_CANCEL_ALL, [this] { CancelAll(static_cast<int>(m_sendMode)); });
    OnCommand(IDC_ADD_TO_GROUP, [this] { AddToGroup(); });
    OnCommand(IDC_BUY_UNDERLYING, [this] { HandUnderlyingOrder(false); });
    OnCommand(IDC_BUY_STOCK_FUTURE, [this] { HandUnderlyingOrder(true); });
}

void CWarrViewL::OnInitialUpdate()
{
    CWarrantPane::OnInitialUpdate();
    m_refreshed = false;
    m_addGroupButton.ShowWindow(false); // the pane fills a symbol group only when the command comes
    ShowGrids();
    UpdateSummary();
}

void CWarrViewL::OnDestroy()
{
    KillTimer(kFilterTimer);
    ClearRows();
    CWarrantPane::OnDestroy();
}

void CWarrViewL::EnableDeal(const CString& tsid, bool connected)
{
    CWarrantPane::EnableDeal(tsid, connected);
    ClearRows();
    m_summary.Clear();
}

void CWarrViewL::SetFilterInfo(const CWarrantArgv& argv)
{
    GetLogMgr()->WriteLog("CWarrViewL", "SetFilterInfo",
                          Format("%s[%s][%s][B][%d][%d][%d] From[%d]", Caption(), argv.account, argv.underlying,
                                 argv.tabKind, argv.stockFutures ? 1 : 0, argv.futuresOnly ? 1 : 0, argv.origin));
    m_argv = argv;
    m_newIssuerIds = argv.issuerIds;
    m_newIssuerCaps = argv.issuerCaps;
    if (!argv.issuerCaption.empty())
        m_issuersButton.SetWindowText(argv.issuerCaption);
    m_argv.priceLevels = ClampFilterLevels(argv.priceLevels);
    m_argv.futures[FuturesSetting::BoughtLevels] = ClampFilterLevels(argv.futures[FuturesSetting::BoughtLevels]);
    m_argv.futures[FuturesSetting::SoldLevels] = ClampFilterLevels(argv.futures[FuturesSetting::SoldLevels]);
    const bool allText = argv.account == LoadStringById(IDS_ALL_ACCOUNTS);
    m_allAccounts = allText && argv.allAccounts;
    CViewTitleReport::EnableDeal(DealMgr()->GetActServiceTSID(), true);
    if (allText)
        OnAccountSelected(0, false);
    else
        SelectAccount(argv.account, false);
    m_argv.underlying = ListedSymbol(argv.underlying);
    m_sendMode = BuySendMode::Start;
    m_stockFuture.clear();
    m_stockFutures.clear();
    const CStockKey* underlying = StockMgr()->GetPoolStockKey(m_argv.underlying);
    const std::vector<CString> futures = StockFuturesOf(m_argv.underlying);
    if (!futures.empty())
        m_stockFuture = futures.front();
    if (m_argv.stockFutures) {
        // The near month when the first setting asks for it, the next month when the second does.
        for (size_t month = 0; month < 2 && month < futures.size(); ++month) {
            if (m_argv.futures[month] != 0)
                m_stockFutures.push_back(futures[month]);
        }
    }
    m_issuerCaps = ParseIssuerCaps(m_argv.issuerCaps);
    if (m_allAccounts) {
        const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
        m_allotment = BuildAllotment(m_argv.allotText, StockAccounts(), service ? service->userId : CString());
    }
    ShowFilterValues();
    FillPresetCombo();
    m_buyUnderlying.EnableWindow(underlying && underlying->GetInfo().kind == SymbolKind::Stock);
    m_buyFuture.EnableWindow(!m_stockFuture.empty());
    EnableSendButtons(true);
    m_autoIoc = argv.origin == 0 && argv.immediateOrCancel;
    ShowGrids();
}

void CWarrViewL::ShowFilterValues()
{
    const auto number = [](int value, int none) { return value == none ? CString() : Format("%d", value); };
    m_spreadLowEdit.SetWindowText(m_argv.spreadLow);
    m_spreadHighEdit.SetWindowText(m_argv.spreadHigh);
    m_totalCapEdit.SetWindowText(number(m_argv.totalCap, 0));
    m_singleCapEdit.SetWindowText(number(m_argv.singleCap, 0));
    m_buyVolumeEdit.SetWindowText(number(m_argv.buyVolume, -1));
    for (int level = 0; level < kFilterLevels; ++level)
        m_levels[static_cast<size_t>(level)].SetCheck(m_argv.priceLevels == level + 1);
    m_impliedVolEdit.SetWindowText(m_argv.impliedVolTo);
    m_remainDaysEdit.SetWindowText(m_argv.remainDayFrom);
    m_spreadAddEdit.SetWindowText(m_argv.spreadAdd);
    const bool calls = m_argv.tabKind == 1;
    m_leverFromEdit.SetWindowText(calls ? m_argv.callLeverFrom : m_argv.putLeverFrom);
    // The upper bound is shown too, so that the first run does not wipe the saved one.
    m_leverToEdit.SetWindowText(calls ? m_argv.callLeverTo : m_argv.putLeverTo);
    m_targetRatioEdit.SetWindowText(m_argv.targetSpreadRatio);
    m_targetTicksEdit.SetWindowText(m_argv.targetSpreadTicks > 0 ? Format("%d", m_argv.targetSpreadTicks) : "");
}

// The pane's own bounds, and each saved preset that the tab offers; a preset's bounds then take their place.
void CWarrViewL::FillPresetCombo()
{
    m_presets.ResetContent();
    m_presets.AddString("自訂條件", 0);
    for (const int preset : m_argv.presetFlags) {
        if (preset > 0 && preset <= kPresetCount)
            m_presets.AddString(Format("條件%d", preset), preset);
    }
    if (!m_presets.SelectData(m_argv.preset)) {
        m_presets.SetCurSel(0);
        m_argv.preset = 0;
    }
}

bool CWarrViewL::SaveFilterInfo(CWarrantArgv& argv) const
{
    argv = SavedArgv(m_allAccounts);
    argv.issuerIds = m_newIssuerIds;
    argv.issuerCaps = m_newIssuerCaps;
    argv.issuerCaption = m_issuersButton.GetWindowText();
    return true;
}

void CWarrViewL::PickIssuers()
{
    CWarrantArgv choice{.issuerIds = m_newIssuerIds, .issuerCaps = m_newIssuerCaps};
    SelectBrokerBox(this, choice);
    m_newIssuerIds = choice.issuerIds;
    m_newIssuerCaps = choice.issuerCaps;
}

void CWarrViewL::AddToGroup()
{
    std::vector<CString> symbols;
    for (Record* record : RecordsOf(m_report)) {
        if (record->IsTicked())
            symbols.push_back(record->Row().order.symbol);
    }
    if (const CString list = Join(symbols, ","); !list.empty())
        DoGroupSymbolAdd(this, list);
}

bool CWarrViewL::ValidateInputs()
{
    const auto refuse = [this](const CString& text) {
        TellTrader(this, text);
        return false;
    };
    const CString total = Trim(m_totalCapEdit.GetWindowText());
    if (total.size() > kTotalCapDigits)
        return refuse(kMsgTotalCapTooLong);
    m_argv.totalCap = ToInt(total);
    const CString single = Trim(m_singleCapEdit.GetWindowText());
    if (single.size() > kSingleCapDigits)
        return refuse(kMsgSingleCapTooLong);
    m_argv.singleCap = ToInt(single);
    const CString volume = Trim(m_buyVolumeEdit.GetWindowText());
    if (volume.size() > kBuyVolumeDigits)
        return refuse(kMsgBuyVolumeTooLong);
    m_argv.buyVolume = volume.empty() ? -1 : ToInt(volume);
    m_argv.spreadLow = Trim(m_spreadLowEdit.GetWindowText());
    m_argv.spreadHigh = Trim(m_spreadHighEdit.GetWindowText());
    for (int level = 0; level < kFilterLevels; ++level) {
        if (m_levels[static_cast<size_t>(level)].GetCheck())
            m_argv.priceLevels = level + 1;
    }
    m_argv.impliedVolFrom.clear();
    m_argv.impliedVolTo = m_impliedVolEdit.GetWindowText();
    m_argv.remainDayFrom = Trim(m_remainDaysEdit.GetWindowText());
    m_argv.remainDayTo.clear();
    CString& leverFrom = m_argv.tabKind == 1 ? m_argv.callLeverFrom : m_argv.putLeverFrom;
    CString& leverTo = m_argv.tabKind == 1 ? m_argv.callLeverTo : m_argv.putLeverTo;
    leverFrom = m_leverFromEdit.GetWindowText();
    leverTo = m_leverToEdit.GetWindowText();
    if (Trim(m_argv.issuerIds).empty())
        return refuse(kMsgNoIssuers);
    if (m_sendMode == BuySendMode::AppendIoc) {
        m_argv.spreadAdd = Trim(m_spreadAddEdit.GetWindowText());
        if (m_argv.spreadAdd.empty())
            return refuse(kMsgNoSpreadAdd);
    }
    m_argv.targetSpreadRatio = Trim(m_targetRatioEdit.GetWindowText());
    m_argv.targetSpreadTicks = ToInt(Trim(m_targetTicksEdit.GetWindowText()));
    CString message;
    if (!CheckUnderlying(message))
        return refuse(message);
    return true;
}

// The underlying's own spread must lie within the user's limits before its warrants are bought.
bool CWarrViewL::CheckUnderlying(CString& message) const
{
    CString ratioLimit = m_argv.targetSpreadRatio;
    int tickLimit = m_argv.targetSpreadTicks;
    if (m_argv.preset > 0 && m_argv.preset <= kPresetCount) {
        const WarrantPreset& preset = m_argv.presets[static_cast<size_t>(m_argv.preset - 1)];
        ratioLimit = preset.texts[PresetTargetSpreadRatio];
        tickLimit = preset.tickLimit;
    }
    const std::optional<CString> fault = DoCheckTarget(false, m_argv.underlying, ratioLimit, tickLimit);
    if (fault)
        message = *fault;
    return !fault;
}

void CWarrViewL::StartQuery()
{
    // A new query forgets the one before it, whose late answer would list the same warrants again.
    StopQuery();
    KillTimer(kFilterTimer);
    StockMgr()->AddPoolStockKey(m_argv.underlying);
    m_subscribed.push_back(m_argv.underlying);
    if (m_argv.futuresOnly) {
        ClearRows();
        AddRows({});
        return;
    }
    DoQuery();
}

bool CWarrViewL::MakeRequest()
{
    ITSParam params;
    params.SetCount(kBuyQueryParams);
    const auto preset = [this](PresetText text, const CString& own) {
        if (m_argv.preset > 0 && m_argv.preset <= kPresetCount)
            return m_argv.presets[static_cast<size_t>(m_argv.preset - 1)].texts[text];
        return own;
    };
    const bool calls = m_argv.tabKind != 2;
    params.SetTextAt(ParamUnderlying, m_argv.underlying);
    params.SetTextAt(ParamIssuers, m_argv.issuerIds);
    params.SetTextAt(ParamRemainDayFrom, preset(PresetRemainDayFrom, m_argv.remainDayFrom));
    params.SetTextAt(ParamRemainDayTo, preset(PresetRemainDayTo, m_argv.remainDayTo));
    params.SetTextAt(ParamPremiumFrom, preset(PresetPremiumFrom, m_argv.priceDiffRatioFrom));
    params.SetTextAt(ParamPremiumTo, preset(PresetPremiumTo, m_argv.priceDiffRatioTo));
    params.SetTextAt(ParamOutstandingFrom, preset(PresetOutstandingFrom, m_argv.outstandingFrom));
    params.SetTextAt(ParamOutstandingTo, preset(PresetOutstandingTo, m_argv.outstandingTo));
    params.SetTextAt(ParamCallOrPut, calls ? "C" : "P");
    params.SetTextAt(ParamSide, "B");
    params.SetTextAt(ParamImpliedVolFrom, preset(PresetImpliedVolFrom, m_argv.impliedVolFrom));
    params.SetTextAt(ParamImpliedVolTo, preset(PresetImpliedVolTo, m_argv.impliedVolTo));
    params.SetTextAt(ParamPriceFrom, preset(PresetPriceFrom, m_argv.warrantPriceFrom));
    params.SetTextAt(ParamPriceTo, preset(PresetPriceTo, m_argv.warrantPriceTo));
    const bool callPair = m_argv.tabKind == 1;
    params.SetTextAt(ParamLeverFrom, preset(callPair ? PresetCallLeverFrom : PresetPutLeverFrom,
                                            callPair ? m_argv.callLeverFrom : m_argv.putLeverFrom));
    params.SetTextAt(ParamLeverTo, preset(callPair ? PresetCallLeverTo : PresetPutLeverTo,
                                          callPair ? m_argv.callLeverTo : m_argv.putLeverTo));
    if (m_accounts.IsAllAccountsSelected()) {
        // The query of every account is asked in the name of the first.
        const TradeAccountRec* first = m_accounts.GetAccounts().empty() ? nullptr : &m_accounts.GetAccounts().front();
        const std::optional<KXP_ACCOUNT_INFO> info =
            first ? m_accounts.BuildAccInfoFor(first->accountId) : std::nullopt;
        return info && SendQuery("eWBuyQuery", std::move(params), {*info});
    }
    return GetSelectedAccount() && SendQuery("eWBuyQuery", std::move(params));
}

bool CWarrViewL::ParseReply(const CString& text)
{
    // A damaged reply lists nothing, so that neither the pick nor a tab's own IOC start ever buys from it.
    const std::optional<std::vector<WarrantOffer>> offers = ParseWarrantOffers(text);
    if (!offers || !IsReplySoundSoFar())
        return false;
    // A reply replaces the rows of the one before it.
    ClearRows();
    AddRows(*offers);
    return true;
}

void CWarrViewL::AfterQueryResult()
{
    UpdateSummary();
}

void CWarrViewL::OnQueryError()
{
    m_autoIoc = false;
}

// The rows of one account are never left to be bought for another: a new list is asked for.
void CWarrViewL::OnAccountChanged()
{
    ClearRows();
    UpdateSummary();
    StartQuery();
}

void CWarrViewL::ClearRecords()
{
    ClearRows();
}

COrder CWarrViewL::BaseOrder(BuyRowKind kind) const
{
    COrder order;
    if (kind == BuyRowKind::Warrant) {
        FillOrderAccount(order);
        return order;
    }
    const int index = m_futAccounts.GetCurSel();
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (service && index >= 0) {
        int seen = 0;
        for (const TradeAccountRec& account : service->accounts) {
            if (account.marketKind != MarketKind::FutOpt)
                continue;
            if (seen++ == index) {
                order.accountId = account.accountId;
                order.accountText = account.displayText;
                order.secondAccountId = account.secondId;
            }
        }
    }
    return order;
}

void CWarrViewL::AddRows(const std::vector<WarrantOffer>& offers)
{
    for (const WarrantOffer& offer : offers) {
        const CString symbol = ListedSymbol(offer.id);
        if (StockMgr()->AddPoolStockKey(symbol))
            m_subscribed.push_back(symbol);
        auto& record = static_cast<Record&>(m_report.AddRecord(
            std::make_unique<Record>(MakeWarrantRow(offer, m_argv.tabKind, BaseOrder(BuyRowKind::Warrant)))));
        m_bySymbol.Add(record.Row().order.symbol, record);
    }
    if (m_argv.stockFutures) {
        for (const CString& future : m_stockFutures) {
            if (StockMgr()->AddPoolStockKey(future))
                m_subscribed.push_back(future);
            auto& record = static_cast<Record&>(m_futReport.AddRecord(std::make_unique<Record>(
                MakeFutureRow(m_argv.underlying, future, m_argv.tabKind, m_argv.futures[FuturesSetting::Multiplier],
                              BaseOrder(BuyRowKind::StockFuture)))));
            m_bySymbol.Add(record.Row().order.symbol, record);
        }
    }
    ResetRowsForFilter();
    m_report.Populate();
    m_futReport.Populate();
    const size_t rows = offers.size() + (m_argv.stockFutures ? m_stockFutures.size() : 0);
    if (rows == 0) {
        // An empty answer ends the tab's immediate-or-cancel start too: a later run must not send IOC.
        m_autoIoc = false;
        return;
    }
    GetLogMgr()->WriteLog("CWarrViewL", "BUY_CALC_EVENT",
                          Format("size [%d] wait [%d]", static_cast<int>(rows), FilterDelayMs(rows)));
    SetTimer(kFilterTimer, FilterDelayMs(rows), [this] {
        KillTimer(kFilterTimer);
        RunFilter();
    });
}

void CWarrViewL::ClearRows()
{
    KillTimer(kFilterTimer);
    m_bySymbol.Clear();
    m_clickedSymbol.clear();
    m_report.RemoveAllRecords();
    m_futReport.RemoveAllRecords();
    m_report.DoSortReset();
    // The underlying stays subscribed: the next query of the tab asks for it again.
    for (const CString& symbol : m_subscribed) {
        if (symbol != m_argv.underlying)
            StockMgr()->DelPoolStockKey(symbol);
    }
    std::erase_if(m_subscribed, [this](const CString& symbol) { return symbol != m_argv.underlying; });
}

std::vector<CWarrViewL::Record*> CWarrViewL::RecordsOf(const CQvtReportCtrl& grid)
{
    return RecordsOfGrid<Record>(grid);
}

void CWarrViewL::RefreshRow(Record& record, bool figuresAgain)
{
    BuyRow& row = record.Row();
    if (figuresAgain)
        row.figuresDone = false;
    if (const CStockKey* underlying = StockMgr()->GetPoolStockKey(m_argv.underlying))
        UpdateRowUnderlying(row, *underlying);
    if (CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
        key->UpdateQuote();
        RefreshRowQuote(row, *key, m_argv.volumeRatioLimit);
    }
    record.Refresh(m_editMode.GetCheck());
}

void CWarrViewL::ResetRowsForFilter()
{
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOf(*grid))
            RefreshRow(*record, true);
    }
}

void CWarrViewL::OnQuote(const CString& symbol)
{
    // Each grid that has rows follows its quotes, the stock futures' grid too when no warrant is listed.
    if (EqualsNoCase(symbol, m_argv.underlying)) {
        for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
            for (Record* record : RecordsOf(*grid))
                RefreshRow(*record, false);
            grid->RedrawControl();
        }
        return;
    }
    // The stock manager has brought the key up to date; the book's cells show the row's book as it stands.
    const std::span<Record* const> rows = m_bySymbol.Of(symbol);
    const CStockKey* key = !rows.empty() ? StockMgr()->GetPoolStockKey(symbol) : nullptr;
    if (!key)
        return;
    bool warrants = false;
    bool futures = false;
    for (Record* record : rows) {
        BuyRow& row = record->Row();
        RefreshRowQuote(row, *key, m_argv.volumeRatioLimit);
        (row.IsFuture() ? futures : warrants) = true;
    }
    if (warrants)
        m_report.RedrawControl();
    if (futures)
        m_futReport.RedrawControl();
}

WarrantFilterSettings CWarrViewL::WarrantSettings() const
{
    WarrantFilterSettings settings{.levels = m_argv.priceLevels,
                                   .spread = {BoundOf(m_argv.spreadLow), BoundOf(m_argv.spreadHigh)},
                                   .leverPerSpreadLow = BoundOf(m_argv.leverPerSpreadLow),
                                   .impliedVolatility = {BoundOf(m_argv.impliedVolFrom), BoundOf(m_argv.impliedVolTo)},
                                   .remainDays = {BoundOf(m_argv.remainDayFrom), BoundOf(m_argv.remainDayTo)},
                                   .totalCap = static_cast<double>(m_argv.totalCap),
                                   .singleCap = static_cast<double>(m_argv.singleCap),
                                   .buyVolume = m_argv.buyVolume,
                                   .referenceRatioBound = BoundOf(m_argv.referenceRatioBound),
                                   .issuerCaps = m_issuerCaps};
    if (m_argv.preset > 0 && m_argv.preset <= kPresetCount) {
        const auto& texts = m_argv.presets[static_cast<size_t>(m_argv.preset - 1)].texts;
        const bool calls = m_argv.tabKind == 1;
        settings.remainDays = {BoundOf(texts[PresetRemainDayFrom]), BoundOf(texts[PresetRemainDayTo])};
        settings.impliedVolatility = {BoundOf(texts[PresetImpliedVolFrom]), BoundOf(texts[PresetImpliedVolTo])};
        settings.spread = {BoundOf(texts[PresetSpreadLow]), BoundOf(texts[PresetSpreadHigh])};
        settings.leverPerSpreadLow = BoundOf(texts[PresetLeverPerSpread]);
        settings.referenceRatioBound = BoundOf(texts[PresetReferenceRatio]);
        settings.lastPrice = {BoundOf(texts[PresetPriceFrom]), BoundOf(texts[PresetPriceTo])};
        settings.outstandingRate = {BoundOf(texts[PresetOutstandingFrom]), BoundOf(texts[PresetOutstandingTo])};
        settings.leverage = {BoundOf(texts[calls ? PresetCallLeverFrom : PresetPutLeverFrom]),
                             BoundOf(texts[calls ? PresetCallLeverTo : PresetPutLeverTo])};
        settings.priceDiffRatio = {BoundOf(texts[PresetPremiumFrom]), BoundOf(texts[PresetPremiumTo])};
    }
    if (m_sendMode == BuySendMode::AppendIoc) {
        constexpr double kLeastAppendSpread = 0.01;
        settings.spread = {kLeastAppendSpread, BoundOf(m_argv.spreadAdd)};
    }
    return settings;
}

FuturesFilterSettings CWarrViewL::FuturesSettings() const
{
    const bool sold = m_argv.tabKind == 2 || m_argv.tabKind == 3;
    const auto& texts = m_argv.futuresTexts;
    return {
        .levels = sold ? m_argv.futures[FuturesSetting::SoldLevels] : m_argv.futures[FuturesSetting::BoughtLevels],
        .sold = sold,
        .spread =
            sold ? Bound{BoundOf(texts[FuturesText::SoldSpreadLow]), BoundOf(texts[FuturesText::SoldSpreadHigh])}
                 : Bound{BoundOf(texts[FuturesText::BoughtSpreadLow]), BoundOf(texts[FuturesText::BoughtSpreadHigh])},
        .totalCap = static_cast<double>(m_argv.futures[FuturesSetting::TotalCap]),
        .singleCap = static_cast<double>(m_argv.futures[FuturesSetting::SingleCap])};
}

void CWarrViewL::RunFilter()
{
    if (m_editMode.GetCheck() && !m_refreshed) {
        RecalcEditedRows();
    } else {
        if (!ValidateInputs())
            return;
        ResetRowsForFilter();
        m_issuerCaps = ParseIssuerCaps(m_argv.issuerCaps);
        const auto run = [this](CQvtReportCtrl& grid, bool futures) {
            const std::vector<Record*> records = RecordsOf(grid);
            std::vector<FilterRow> rows;
            for (Record* record : records) {
                record->Row().SetPick(record->Row().order.price, 0);
                rows.push_back(ToFilterRow(record->Row()));
            }
            const std::vector<FilterPick> picks =
                futures ? RunFuturesFilter(rows, FuturesSettings()) : RunWarrantFilter(rows, WarrantSettings());
            for (size_t index = 0; index < records.size(); ++index) {
                ApplyPick(records[index]->Row(), picks[index]);
                records[index]->Refresh(m_editMode.GetCheck());
            }
            grid.Populate();
        };
        run(m_report, false);
        if (m_argv.stockFutures && (m_sendMode == BuySendMode::Start || m_sendMode == BuySendMode::ReCalcIoc))
            run(m_futReport, true);
        m_refreshed = false;
    }
    UpdateSummary();
    m_report.RedrawControl();
    m_futReport.RedrawControl();
    GetLogMgr()->WriteLog("CWarrViewL", "OnUpdateOrderFilter", "");
    if (m_autoIoc) {
        GetLogMgr()->WriteLog("CWarrViewL", "OnUpdateOrderFilter", "OnSendIOCOder");
        m_autoIoc = false;
        Send(BuySendMode::Ioc);
    }
}

void CWarrViewL::RecalcEditedRows()
{
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOf(*grid)) {
            BuyRow& row = record->Row();
            if (row.manualPick) {
                row.SetPick(row.TakeBidOrAsk(0).value_or(0), row.TakeVolume(0).value_or(0));
            } else {
                row.SetPick(row.TakeBidOrAsk(m_argv.priceLevels - 1).value_or(0), row.units);
            }
            record->Refresh(true);
        }
        grid->Populate();
    }
}

void CWarrViewL::ApplyManualPick(Record& record)
{
    if (!m_editMode.GetCheck())
        return;
    BuyRow& row = record.Row();
    row.ticked = record.IsTicked();
    if (row.ticked) {
        row.SetPick(row.TakeBidOrAsk(0).value_or(0), row.TakeVolume(0).value_or(0));
        row.manualPick = true;
    } else {
        row.manualPick = false;
    }
    record.Refresh(true);
}

void CWarrViewL::OnValueChanged(const ReportNotify& notify)
{
    auto* record = dynamic_cast<Record*>(notify.record);
    if (!record)
        return;
    BuyRow& row = record->Row();
    if (notify.item == kCheckItem) {
        row.ticked = record->IsTicked();
        if (notify.report == &m_report)
            m_clickedSymbol = row.order.symbol;
        ApplyManualPick(*record);
    } else if (notify.item == kPriceItem) {
        row.SetPick(record->GetItem<CQvtRecItemEdit>(kPriceItem)->GetValue(), row.units);
        record->Refresh(m_editMode.GetCheck());
    } else if (notify.item == kUnitsItem) {
        row.SetPick(row.order.price,
                    ClampToInt(TruncateToInt64(record->GetItem<CQvtRecItemEdit>(kUnitsItem)->GetValue())));
        record->Refresh(m_editMode.GetCheck());
    }
    if (notify.report == &m_report)
        m_clickedSymbol = row.order.symbol;
    notify.report->RedrawControl();
    UpdateSummary();
}

void CWarrViewL::OnClick(const ReportNotify& notify)
{
    // The header of the check column picks every row by hand in edit mode.
    for (Record* record : RecordsOf(*notify.report))
        ApplyManualPick(*record);
    UpdateSummary();
}

void CWarrViewL::UpdateSummary()
{
    double amount = 0;
    double value = 0;
    for (Record* record : RecordsOf(m_report)) {
        if (record->IsTicked()) {
            amount += record->Row().amount;
            value += record->Row().value;
        }
    }
    m_summary.SetRows({{"資金和", COrderUtil::ConvertNumber(Decimals2(amount)), "當值和",
                        COrderUtil::ConvertNumber(Decimals2(value))}});
}

std::vector<COrder> CWarrViewL::CollectCheckedOrders()
{
    std::vector<COrder> orders;
    const bool immediate =
        m_sendMode == BuySendMode::Ioc || m_sendMode == BuySendMode::AppendIoc || m_sendMode == BuySendMode::ReCalcIoc;
    for (Record* record : RecordsOf(m_report)) {
        if (!record->IsTicked())
            continue;
        COrder order = record->Row().order;
        order.condition = immediate ? OrderCondition::StockIoc : OrderCondition::Rod;
        order.origin = static_cast<CStockTradeRec*>(record);
        if (!m_allAccounts) {
            // A ticked row without lots goes on unsplit, so that the checks stop the batch on it and tell the trader
            // why, rather than leave it out of a send the trader expects it in.
            for (COrder& piece : SplitOrder(order))
                orders.push_back(std::move(piece));
        } else if (!m_accounts.IsAllAccountsSelected()) {
            orders.push_back(std::move(order));
        } else {
            if (m_allotment.accounts.empty()) {
                TellTrader(this, kMsgNoAllotment, TradeMessageKind::Warning);
                return {};
            }
            for (COrder& copy : AllotOrder(m_allotment, order, record->Row().VolumeUnit()))
                orders.push_back(std::move(copy));
        }
    }
    if (m_sendMode == BuySendMode::AppendIoc)
        return orders;
    for (Record* record : RecordsOf(m_futReport)) {
        if (!record->IsTicked())
            continue;
        COrder order = record->Row().order;
        order.condition = m_sendMode == BuySendMode::Start ? OrderCondition::Rod : OrderCondition::Ioc;
        order.origin = static_cast<CStockTradeRec*>(record);
        orders.push_back(std::move(order));
    }
    return orders;
}

OrderOutcome CWarrViewL::CheckOrders(RowCommand command, std::vector<COrder>& orders)
{
    const auto showRow = [this](const COrder& order) {
        if (auto* const* record = std::get_if<CStockTradeRec*>(&order.origin))
            (IsFutOpt(order.dealKind) ? m_futReport : m_report).HandleFocusRow(*record);
    };
    return CheckWarrantBatch(*this, command, orders, showRow, [](const COrder& order) -> std::optional<BatchFault> {
        if (IsFutOpt(order.dealKind) && order.accountId.empty())
            return BatchFault{.outcome = OrderOutcome::NotCollected, .text = kMsgNoFuturesAccount};
        return std::nullopt;
    });
}

void CWarrViewL::Send(BuySendMode mode)
{
    constexpr const char* kModeTexts[] = {"Start", "IOC", "AppendIOC", "ReCalcIOC", "DelayIOC"};
    GetLogMgr()->WriteLog("CWarrViewL-Order", "Send Order", kModeTexts[static_cast<int>(mode)]);
    if (mode == BuySendMode::AppendIoc || mode == BuySendMode::ReCalcIoc || mode == BuySendMode::DelayIoc) {
        if (m_report.GetRecords().empty())
            return;
        m_sendMode = mode;
        if (!ValidateInputs()) {
            m_sendMode = BuySendMode::Start;
            return;
        }
        EnableSendButtons(false);
        m_refreshed = true; // a full pick even in edit mode
        const bool autoIoc = std::exchange(m_autoIoc, false);
        RunFilter();
        m_autoIoc = autoIoc;
    } else {
        m_sendMode = mode;
        EnableSendButtons(false);
    }
    const OrderOutcome outcome = RunOrderCommand();
    m_sendMode = BuySendMode::Start;
    EnableSendButtons(true);
    if (mode == BuySendMode::DelayIoc && outcome == OrderOutcome::Sent)
        ArmDelayedIoc(true);
    if (mode == BuySendMode::Start && outcome == OrderOutcome::Sent && m_argv.afterStart == 'C')
        CloseTab();
}

bool CWarrViewL::SendChosenRow()
{
    if (m_clickedSymbol.empty())
        return false;
    Record* found = nullptr;
    for (Record* record : RecordsOf(m_report)) {
        if (record->Row().order.symbol == m_clickedSymbol) {
            found = record;
            break;
        }
    }
    if (!found)
        return true;
    COrder order = found->Row().order;
    std::vector<COrder> orders;
    if (!m_accounts.IsAllAccountsSelected()) {
        FillOrderAccount(order);
        orders = SplitOrder(order);
    } else if (m_allotment.accounts.empty()) {
        TellTrader(this, kMsgNoAllotment, TradeMessageKind::Warning);
        return true;
    } else {
        orders = AllotOrder(m_allotment, order, found->Row().VolumeUnit());
    }
    // Every copy is checked, the allotted ones too: a share of nothing or a missing price never goes out.
    for (COrder& copy : orders) {
        DealMgr()->GetOrderTDate(copy);
        if (const std::optional<OrderFault> fault = FindOrderFault(copy)) {
            TellTraderId(this, fault->message);
            return true;
        }
    }
    SendOrders(RowCommand::Send, orders);
    return true;
}

void CWarrViewL::HandUnderlyingOrder(bool future)
{
    // The stock future goes to the futures account, the underlying to the selected one.
    COrder order = BaseOrder(future ? BuyRowKind::StockFuture : BuyRowKind::Warrant);
    order.dealKind = future ? DealKind::Futures : DealKind::Stock;
    order.tradeType = future ? TradeType::Futures : TradeType::RoundLot;
    order.symbol = future ? m_stockFuture : m_argv.underlying;
    order.side = Side::Buy;
    order.originTag = "Warrant";
    ShowInQuickOrder(order);
}

void CWarrViewL::EnableSendButtons(bool enable)
{
    for (CButton* button : {&m_iocButton, &m_appendButton, &m_recalcButton, &m_delayButton})
        button->EnableWindow(enable);
}

void CWarrViewL::ShowGrids()
{
    m_report.ShowWindow(!m_argv.futuresOnly);
    m_futReport.ShowWindow(m_argv.stockFutures || m_argv.futuresOnly);
    (void)kFuturesGridHeight;
}

namespace {
const ViewClass<CWarrViewL> kClass{"CWarrViewL"};
} // namespace
