// An expert tab: the warrants that one of the host's filters finds (buying) or the account's warrant holdings that
// it names (selling), with live books, a price and a volume chosen for each row under the filter's caps and bounds,
// and the ticked rows sent as orders, by hand or once by themselves. The buy and sell tabs differ only in data.
#include "framework/Library.h"
#include "framework/controls/Labels.h"
#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/SymbolGroupDlg.h"
#include "framework/orders/OrderChecks.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/report/EditItems.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeCenter.h"
#include "platform/trade/TradeNotify.h"
#include "platform/ui/Controls.h"
#include "resources/warrant_expert/Forms.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/IssuerOrder.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneKeys.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/PaneRecord.h"
#include "views/warrant_common/QuotesDue.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_common/TabContainer.h"
#include "views/warrant_expert/ExpertCancelAll.h"
#include "views/warrant_expert/ExpertMessages.h"
#include "views/warrant_expert/ExpertRows.h"

#include <algorithm>
#include <utility>

namespace {

using warr_expert::WarrFilterInfo;

constexpr UINT kRecomputeTimer = 26;
constexpr UINT kAutoSendTimer = 27;
// The rows' first quotes come in meanwhile; the choice is then made once more over all of them.
constexpr int kRecomputeDelayMs = 1000;
constexpr int kBuyQueryParams = 26;
constexpr int kSellQueryParams = 5;
// A typed volume of this many characters, or a total cap of that many, is more than any filter allows.
constexpr size_t kTooLongVolume = 5;
constexpr size_t kTooLongTotalCap = 7;
constexpr int kDescending = 2;
constexpr int kIocOrders = 1;
constexpr int kAutoSend = 1;
constexpr int kBuyPuts = 2;
// The buy screen also opens tabs of the sell kinds; their rows show quotes and are never figured.
constexpr int kMostFiguredBuyKind = 2;
constexpr char kCloseAfterSend = 'C';
constexpr char kKeepAfterSend = 'K';
constexpr int kHoldingVolume = 2;
constexpr int kFixedVolume = 3;
constexpr int kSetVolume = 1;
constexpr int kHalveVolume = 2;
constexpr int kChooseFirstLevel = 1;
constexpr int kChooseLastDeal = 2;
constexpr int kChooseLimit = 3;
constexpr double kYuanPerAmountUnit = 10000;
// The long title heads the tab in bold.
constexpr FontChange kTitleFont{.add = {.bold = true}, .height = 16};

constexpr const char* kMsgEnterVolume = "請輸入委託量!!";
constexpr const char* kMsgVolumeTooLong = "委託量超過限定額度!!";
constexpr const char* kMsgBadVolume = "請輸入有效委託量!!";
constexpr const char* kMsgTotalCapTooLong = "總金超過限定額度!!";

CString Decimals2(double value)
{
    return FormatDecimals(value, 2);
}

CellItem Coloured(const CString& text, const ExpertRow& row)
{
    CellItem cell = TextItem(text);
    cell->SetTextColor(ChangeColor(row.book.change));
    return cell;
}

CellItem CheckCell(const ExpertRow& row)
{
    return std::make_unique<CQvtRecItemCheck>(row.ticked);
}

// A price of the limit kinds shows the kind's text in place of its number.
CellItem PriceCell(const ExpertRow& row)
{
    auto cell = std::make_unique<CQvtRecItemEdit>(row.price.price);
    cell->SetDP(2);
    if (row.price.textMode)
        cell->SetCaption(
            LoadStringById(row.price.kind == ExpertPriceKind::MarketBuy ? IDS_PRICE_LIMIT_UP : IDS_PRICE_LIMIT_DOWN));
    return cell;
}

CellItem UnitsCell(const ExpertRow& row)
{
    auto cell = std::make_unique<CQvtRecItemEdit>(row.units);
    cell->SetDP(0);
    return cell;
}

CellItem SymbolCell(const ExpertRow& row)
{
    return TextItem(row.order.FormatSymbolString(true));
}

// Until the row is figured the first spread is the server's, the others none.
CellItem SpreadCell(const ExpertRow& row, size_t level)
{
    if (row.figured)
        return NumberItem(Decimals2(row.spread[level]));
    return NumberItem(level == 0 ? row.firstSpreadText : CString("0.0"));
}

CellItem LastCell(const ExpertRow& row)
{
    return Coloured(QuoteText(row.book.last, QuoteFormat::Price), row);
}
CellItem TotalVolumeCell(const ExpertRow& row)
{
    return TextItem(QuoteText(row.book.totalVolume));
}
// An unchanged price shows no arrow at all.
CellItem ChangeCell(const ExpertRow& row)
{
    const std::optional<double> change = row.book.changePercent;
    return Coloured(change && *change != 0 ? QuoteText(change, QuoteFormat::ArrowPercent) : CString(), row);
}
CellItem ConditionCell(const ExpertRow& row)
{
    return TextItem(row.order.condition == OrderCondition::Ioc ? LoadStringById(IDS_CONDITION_IOC) : CString());
}
CellItem SortKeyCell(const ExpertRow& row)
{
    return NumberItem(row.figured ? Decimals2(row.SortKey()) : CString());
}
CellItem TicksCell(const ExpertRow& row)
{
    return NumberItem(row.figured ? Format("%d", row.ticks) : CString());
}

// The columns that both tabs show, each the same in either.
const RecordColumn<ExpertRow> kSelectColumn{.caption = IDS_COL_SELECT,
                                            .width = 36,
                                            .align = Align::Left,
                                            .sortable = false,
                                            .fitToText = false,
                                            .cell = CheckCell};
const RecordColumn<ExpertRow> kPriceColumn{.caption = IDS_COL_ORDER_PRICE, .width = 80, .cell = PriceCell};
const RecordColumn<ExpertRow> kUnitsColumn{.caption = IDS_COL_ORDER_VOLUME, .width = 80, .cell = UnitsCell};
const RecordColumn<ExpertRow> kProductColumn{
    .caption = IDS_COL_PRODUCT, .width = kWarrantNameWidth, .cell = SymbolCell};
const RecordColumn<ExpertRow> kSpreadColumns[] = {
    {.caption = IDS_COL_SPREAD_RATIO_1, .width = 64, .cell = [](const ExpertRow& row) { return SpreadCell(row, 0); }},
    {.caption = IDS_COL_SPREAD_RATIO_2,
     .width = 64,
     .visible = false,
     .cell = [](const ExpertRow& row) { return SpreadCell(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3,
     .width = 64,
     .visible = false,
     .cell = [](const ExpertRow& row) { return SpreadCell(row, 2); }},
};
const RecordColumn<ExpertRow> kLastColumn{.caption = IDS_COL_LAST_PRICE, .width = 52, .cell = LastCell};
const RecordColumn<ExpertRow> kTotalVolumeColumn{.caption = IDS_COL_TOTAL_VOLUME, .width = 52, .cell = TotalVolumeCell};
const RecordColumn<ExpertRow> kChangeColumn{.caption = IDS_COL_CHANGE_PERCENT, .width = 52, .cell = ChangeCell};
// The book's far side: the asks for buying, the bids for selling; the first level is shown, the others on demand.
template <auto Side, size_t Level>
CellItem LevelPriceCell(const ExpertRow& row)
{
    return Coloured(QuoteText((row.book.*Side)[Level].price, QuoteFormat::Price), row);
}

template <auto Side, size_t Level>
CellItem LevelVolumeCell(const ExpertRow& row)
{
    return TextItem(QuoteText((row.book.*Side)[Level].volume));
}

// A price and a volume column a level, with the captions in that order.
template <auto Side>
std::array<RecordColumn<ExpertRow>, 2 * kBookLevels> LevelColumns(const std::array<UINT, 2 * kBookLevels>& captions)
{
    constexpr int kWidth = 52;
    return {{{.caption = captions[0], .width = kWidth, .cell = LevelPriceCell<Side, 0>},
             {.caption = captions[1], .width = kWidth, .cell = LevelVolumeCell<Side, 0>},
             {.caption = captions[2], .width = kWidth, .visible = false, .cell = LevelPriceCell<Side, 1>},
             {.caption = captions[3], .width = kWidth, .visible = false, .cell = LevelVolumeCell<Side, 1>},
             {.caption = captions[4], .width = kWidth, .visible = false, .cell = LevelPriceCell<Side, 2>},
             {.caption = captions[5], .width = kWidth, .visible = false, .cell = LevelVolumeCell<Side, 2>}}};
}

const auto kAskColumns = LevelColumns<&BookQuote::asks>(
    {IDS_COL_ASK_1, IDS_COL_ASK_VOLUME_1, IDS_COL_ASK_2, IDS_COL_ASK_VOLUME_2, IDS_COL_ASK_3, IDS_COL_ASK_VOLUME_3});
const auto kBidColumns = LevelColumns<&BookQuote::bids>(
    {IDS_COL_BID_1, IDS_COL_BID_VOLUME_1, IDS_COL_BID_2, IDS_COL_BID_VOLUME_2, IDS_COL_BID_3, IDS_COL_BID_VOLUME_3});
const RecordColumn<ExpertRow> kConditionColumn{
    .caption = IDS_COL_ESTIMATE_CONDITION, .width = 52, .cell = ConditionCell};
const RecordColumn<ExpertRow> kSortKeyColumn{
    .caption = IDS_COL_SORT_KEY, .width = 76, .visible = false, .cell = SortKeyCell};
const RecordColumn<ExpertRow> kTicksColumn{.caption = IDS_COL_SPREAD, .width = 76, .visible = false, .cell = TicksCell};

// Buying shows the amount of each row and the book's nearest bid; selling the holding and what it leaves.
const RecordColumn<ExpertRow> kBuyColumns[] = {
    kSelectColumn,
    kPriceColumn,
    kUnitsColumn,
    kProductColumn,
    {.caption = IDS_COL_TRADE_AMOUNT,
     .width = 64,
     .cell = [](const ExpertRow& row) { return NumberItem(Decimals2(row.amount)); }},
    kSpreadColumns[0],
    kSpreadColumns[1],
    kSpreadColumns[2],
    kLastColumn,
    kTotalVolumeColumn,
    kChangeColumn,
    kBidColumns[0],
    kBidColumns[1],
    kAskColumns[0],
    kAskColumns[1],
    kAskColumns[2],
    kAskColumns[3],
    kAskColumns[4],
    kAskColumns[5],
    kConditionColumn,
    kSortKeyColumn,
    kTicksColumn,
};

const RecordColumn<ExpertRow> kSellColumns[] = {
    kSelectColumn,
    kPriceColumn,
    {.caption = IDS_COL_AVAILABLE_VOLUME,
     .width = 80,
     .visible = false,
     .cell = [](const ExpertRow& row) { return TextItem(Format("%d", row.holding)); }},
    kUnitsColumn,
    kProductColumn,
    {.caption = IDS_COL_LOTS_LEFT,
     .width = 80,
     .cell = [](const ExpertRow& row) { return TextItem(Format("%d", row.UnitsLeft())); }},
    kSpreadColumns[0],
    kSpreadColumns[1],
    kSpreadColumns[2],
    kLastColumn,
    kTotalVolumeColumn,
    kChangeColumn,
    kAskColumns[0],
    kAskColumns[1],
    kBidColumns[0],
    kBidColumns[1],
    kBidColumns[2],
    kBidColumns[3],
    kBidColumns[4],
    kBidColumns[5],
    kConditionColumn,
    kSortKeyColumn,
    kTicksColumn,
};

// What sets the two tabs apart.
struct ExpertPane
{
    ExpertSide side;
    const char* logSource;
    std::span<const RecordColumn<ExpertRow>> columns;
    const char* service;
    const char* recomputeText; // the buy side recomputes under the typed total cap; the sell side queries again
    ControlId firstLevelButton;
    ControlId hiddenPriceButton;
    UINT limitText;
};

const ExpertPane kBuyPane{.side = ExpertSide::Buy,
                          .logSource = kExpertBuyPaneClass,
                          .columns = kBuyColumns,
                          .service = "eWBuyQuery",
                          .recomputeText = "重新計算",
                          .firstLevelButton = IDC_EXPERT_PRICE_ASK,
                          .hiddenPriceButton = IDC_EXPERT_PRICE_BID,
                          .limitText = IDS_PRICE_LIMIT_UP};

const ExpertPane kSellPane{.side = ExpertSide::Sell,
                           .logSource = kExpertSellPaneClass,
                           .columns = kSellColumns,
                           .service = "eWSellQuery",
                           .recomputeText = "重新查詢",
                           .firstLevelButton = IDC_EXPERT_PRICE_BID,
                           .hiddenPriceButton = IDC_EXPERT_PRICE_ASK,
                           .limitText = IDS_PRICE_LIMIT_DOWN};

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .rememberedAccount = false};

// Where a side's table has the cells that the tab reads and writes.
PaneItems ItemsOf(std::span<const RecordColumn<ExpertRow>> columns)
{
    return {.check = ItemOf(columns, &CheckCell),
            .price = ItemOf(columns, &PriceCell),
            .lots = ItemOf(columns, &UnitsCell)};
}

using CExpertRec = CWarrPaneRec<ExpertRow>;

std::optional<double> BoundText(const CString& text)
{
    const CString trimmed = Trim(text);
    if (trimmed.empty())
        return std::nullopt;
    return ToDouble(trimmed);
}

class CWarrExpertView : public CViewTitleReport, public IWarrantTabPane
{
public:
    explicit CWarrExpertView(const ExpertPane& pane)
        : CViewTitleReport(kWarrantExpertPaneForm, kTraits, pane.columns), m_pane(pane), m_items(ItemsOf(pane.columns)),
          m_sortItem(ItemOf(pane.columns, &SortKeyCell)), m_title(this, IDC_EXPERT_TITLE, kTitleFont),
          m_amountCaption(this, IDC_EXPERT_AMOUNT_CAPTION), m_amount(this, IDC_EXPERT_AMOUNT),
          m_totalCapCaption(this, IDC_EXPERT_TOTAL_CAP_CAPTION), m_totalCapEdit(this, IDC_EXPERT_TOTAL_CAP),
          m_volumeEdit(this, IDC_EXPERT_VOLUME), m_keepTab(this, IDC_EXPERT_KEEP_TAB),
          m_recompute(this, IDC_EXPERT_RECOMPUTE), m_limitButton(this, IDC_EXPERT_PRICE_LIMIT),
          m_hiddenPrice(this, pane.hiddenPriceButton), m_cancelAll(this, IDC_EXPERT_CANCEL_ALL),
          m_send(this, IDC_EXPERT_SEND)
    {
        SetKeepRequestOnHide(true);
        WatchStockMgr();
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice) && !symbol.empty())
                OnQuote(symbol);
        });
        OnMessage(WM_EXPERT_FILTER, [this](int, const ExpertTabFilter& tabFilter) {
            TakeFilter(tabFilter);
            return LRESULT{1};
        });
        OnMessage(NM_REPORT_ROW_CLICK, [this](const ReportNotify& notify) { OnRowClick(notify); });
        OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
        OnCommand(IDC_EXPERT_RECOMPUTE, [this] {
            if (Buying())
                ApplyTotalCap();
            else
                Requery();
        });
        OnCommand(IDC_EXPERT_CLOSE, [this] { CloseOwnTab(); });
        OnCommand(pane.firstLevelButton, [this] { ApplyPriceChoice(kChooseFirstLevel); });
        OnCommand(IDC_EXPERT_PRICE_LAST, [this] { ApplyPriceChoice(kChooseLastDeal); });
        OnCommand(IDC_EXPERT_PRICE_LIMIT, [this] { ApplyPriceChoice(kChooseLimit); });
        OnCommand(IDC_EXPERT_SET_VOLUME, [this] { OnSetVolume(); });
        OnCommand(IDC_EXPERT_HALVE_VOLUME, [this] { ApplyVolume(kHalveVolume, 0); });
        OnCommand(IDC_EXPERT_CANCEL_ALL, [this] { m_cancel.Start(); });
        OnCommand(IDC_EXPERT_SEND, [this] { Send(true); });
        OnCommand(IDC_EXPERT_ADD_TO_GROUP, [this] { AddTickedToGroup(); });
        // Which accounts answered is not read: the flow asks for the next one on every notice.
        OnMessage(WM_ORDER_QUERY_DONE, [this](OrderQueryKind, OrderQueryState) { m_cancel.OnQueryDone(); });
        OnKeyDown([this](Key key) {
            if (key == Key::Enter) {
                m_closeGuard.OnEnter();
                return false;
            }
            return key == Key::F4 && SendClickedRow();
        });
    }

    void SetContainerWnd(HWND container) override { m_container = container; }
    void SetTabCaption(const CString& caption) override { m_caption = caption; }
    // The expert tabs take the container's one strip whole.
    void SetLayoutMode(int) override {}

protected:
    void OnInitialUpdate() override
    {
        CViewTitleReport::OnInitialUpdate();
        ShowTitleBand(false); // the tab and its long title name the pane
        m_recompute.SetWindowText(m_pane.recomputeText);
        m_limitButton.SetWindowText(LoadStringById(m_pane.limitText));
        m_hiddenPrice.ShowWindow(false);
        // Selling has no amounts and no total cap.
        for (CControl* buyOnly :
             std::initializer_list<CControl*>{&m_totalCapCaption, &m_totalCapEdit, &m_amountCaption, &m_amount})
            buyOnly->ShowWindow(Buying());
        UpdateFooter();
        // A tab starts on the stock account last traded in; a filter that names an account moves it there.
        SelectAccount(DealMgr()->GetAccountName("S"), false);
        TradeCenter()->AddNotifyWnd(GetSafeHwnd());
    }

    void OnDestroy() override
    {
        TradeCenter()->RemoveNotifyWnd(GetSafeHwnd());
        m_cancel.Clear();
        ClearRows();
        ReleaseUnderlying();
        CViewTitleReport::OnDestroy();
    }

    // The container tells a tab only of a lost line and of its coming back. Back, the tab shows again what its
    // filter showed, for the account that it showed, without a click; an automatic send belonged to the moment its
    // filter came, so a line that returns later sends nothing by itself.
    void EnableDeal(const CString& tsid, bool connected) override
    {
        if (!connected) {
            if (const TradeAccountRec* account = GetSelectedAccount())
                m_accountBeforeDrop = account->accountId;
            m_autoSend = false;
        }
        CViewTitleReport::EnableDeal(tsid, connected);
        ClearRows();
        UpdateFooter();
        if (connected && m_hasFilter) {
            m_takingFilter = true;
            SelectAccount(m_accountBeforeDrop.empty() ? m_filter.strAccount : m_accountBeforeDrop, false);
            m_takingFilter = false;
            Requery();
        }
    }

    bool DoActive(bool) override { return true; }
    int GetCheckColumn() const override { return m_items.check; }

    void EnableQueryUI(bool enable) override
    {
        m_recompute.EnableWindow(enable);
        m_accounts.EnableWindow(enable);
        m_cancelAll.EnableWindow(enable);
        m_send.EnableWindow(enable);
    }

    // Another account's rows are asked for anew, never relabelled: one account's holdings would be sold from
    // another, and the rows of one would stand under the other's name.
    void OnAccountChanged() override
    {
        if (!m_takingFilter)
            Requery();
    }
    void OnAccountSetByHost() override { OnAccountChanged(); }

    bool MakeRequest() override
    {
        // Nothing is asked before the container hands over a filter.
        if (!m_hasFilter || !GetQvtViewFace() || !GetSelectedAccount())
            return false;
        ITSParam params;
        const CString callOrPut = m_filter.nKind == kBuyPuts ? "P" : "C";
        if (Buying()) {
            params.SetCount(kBuyQueryParams);
            for (size_t place = 0; place < kBuyQueryParams; ++place)
                params.SetTextAt(place, "");
            // The range texts go in the places that the server reads them from, in the filter's own order.
            const std::pair<size_t, CString> texts[] = {{0, m_underlying},
                                                        {1, m_filter.strIssuers},
                                                        {10, callOrPut},
                                                        {11, "B"},
                                                        {15, m_filter.strParam15},
                                                        {16, m_filter.strParam16},
                                                        {17, m_filter.strParam17},
                                                        {18, m_filter.strParam18},
                                                        {23, m_filter.strParam23},
                                                        {24, m_filter.strParam24},
                                                        {25, "0"}};
            for (const auto& [place, text] : texts)
                params.SetTextAt(place, text);
        } else {
            params.SetCount(kSellQueryParams);
            const CString texts[kSellQueryParams] = {m_underlying, "", "", callOrPut, "0"};
            for (size_t place = 0; place < kSellQueryParams; ++place)
                params.SetTextAt(place, texts[place]);
        }
        return SendQuery(m_pane.service, std::move(params));
    }

    bool ParseReply(const CString& text) override
    {
        // Every figure is read before a row is listed: a damaged reply lists nothing, so that a tab that sends by
        // itself never sends from it.
        const std::optional<std::vector<ExpertReplyRow>> rows = ParseExpertReply(m_pane.side, text);
        if (!rows || !IsReplySoundSoFar())
            return false;
        // A reply replaces the rows: a second filter never lists a warrant twice or mixes two filters' rows.
        ClearRows();
        AddRows(*rows);
        return true;
    }

    void AfterQueryResult() override { UpdateFooter(); }

    void ClearRecords() override
    {
        ClearRows();
        UpdateFooter();
    }

    std::vector<COrder> CollectCheckedOrders() override
    {
        std::vector<COrder> orders;
        for (CExpertRec* record : Records()) {
            if (!record->IsTicked())
                continue;
            COrder order = record->Row().order;
            order.origin = static_cast<CStockTradeRec*>(record);
            orders.push_back(std::move(order));
        }
        return orders;
    }

    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }

    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override
    {
        return CheckWarrantBatch(*this, command, orders, [this](const COrder& order) {
            if (auto* const* record = std::get_if<CStockTradeRec*>(&order.origin))
                m_report.HandleFocusRow(*record);
        });
    }

    // Buying, the orders go out issuer by issuer in the filter's order, and those of issuers that it does not list
    // stay at home. Selling sends them as they are.
    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override
    {
        if (!Buying())
            return {orders, OrderOutcome::Prepared};
        const std::optional<std::vector<COrder>> ordered =
            OrderByIssuers(orders, "S", m_filter.strIssuers, [](const COrder& order) {
                auto* const* record = std::get_if<CStockTradeRec*>(&order.origin);
                auto* row = record ? dynamic_cast<CExpertRec*>(*record) : nullptr;
                return row ? row->Row().issuer : 0;
            });
        GetLogMgr()->WriteLog(
            m_pane.logSource, "TradeSetOrder",
            Format("%d , %d ", ordered ? static_cast<int>(ordered->size()) : 0, static_cast<int>(orders.size())));
        if (!ordered)
            return {orders, OrderOutcome::NotPrepared};
        return {*ordered, OrderOutcome::Prepared};
    }

    OrderOutcome TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent) override
    {
        const int count = static_cast<int>(orders.size());
        if (count == 0) {
            GetLogMgr()->WriteLog(m_pane.logSource, "TradeHandleResult", "COMPLETE");
            return OrderOutcome::NothingToSend;
        }
        if (!sent.result && sent.count == 0) {
            GetLogMgr()->WriteLog(m_pane.logSource, "TradeHandleResult", Format("USER_CANCEL [%d]", count));
            return OrderOutcome::NotSent;
        }
        GetLogMgr()->WriteLog(m_pane.logSource, "TradeHandleResult", Format("SUCCESS [%d]", count));
        return OrderOutcome::Sent;
    }

private:
    bool Buying() const { return m_pane.side == ExpertSide::Buy; }
    bool AutoSending() const { return m_autoSend; }
    // The price and volume are typed in only while the tab does not send by itself.
    bool Editable() const { return !m_autoSend; }
    // The buy screen's tabs of the sell kinds only follow their quotes.
    bool Figures() const { return !Buying() || m_filter.nKind <= kMostFiguredBuyKind; }

    void TakeFilter(const ExpertTabFilter& tabFilter)
    {
        const WarrFilterInfo& filter = tabFilter.filter;
        GetLogMgr()->WriteLog(m_pane.logSource, "SetFilterArgv",
                              Format("%s[%s][%s][B][%d][%d]", m_caption, filter.strAccount, filter.strUnderlying,
                                     filter.nKind, filter.nAutoSend));
        // The last filter's answer and its timers go first: a late answer would list its rows again, and a timer
        // that fired after this filter's rows came would send them.
        StopQuery();
        StopTimers();
        m_filter = filter;
        m_hasFilter = true;
        m_autoSend = filter.nAutoSend == kAutoSend;
        m_totalCap = filter.nTotalCap;
        GetLogMgr()->WriteLog(m_pane.logSource, "Capi",
                              Format("sigle [%d] , sum [%d] arg sigle [%d] , sum [%d]", m_filter.nSingleCap, m_totalCap,
                                     filter.nSingleCap, filter.nTotalCap));
        m_title.SetWindowText(tabFilter.title);
        m_totalCapEdit.SetWindowText(m_totalCap > 0 ? Format("%d", m_totalCap) : CString());
        m_keepTab.SetCheck(filter.chSendMode == kKeepAfterSend);
        // Buying, the market alone asks for every underlying; selling, nothing does.
        HoldUnderlying(Buying() || !filter.strUnderlying.empty() ? filter.strUnderlying + ".TW" : CString());
        m_takingFilter = true;
        SelectAccount(filter.strAccount, false);
        m_takingFilter = false;
        ClearRows();
        UpdateFooter();
        DoQuery();
    }

    // Every query forgets the one before it, its rows and its timers.
    void Requery()
    {
        StopQuery();
        ClearRows();
        UpdateFooter();
        DoQuery();
    }

    void HoldUnderlying(const CString& underlying)
    {
        ReleaseUnderlying();
        m_underlying = underlying;
        m_underlyingHeld = !SymbolCode(underlying).empty() && StockMgr()->AddPoolStockKey(underlying);
    }

    void ReleaseUnderlying()
    {
        if (std::exchange(m_underlyingHeld, false))
            StockMgr()->DelPoolStockKey(m_underlying);
    }

    void AddRows(const std::vector<ExpertReplyRow>& replies)
    {
        COrder base;
        FillOrderAccount(base);
        base.condition = m_filter.nConditionFlag == kIocOrders ? OrderCondition::Ioc : OrderCondition::Rod;
        std::vector<ExpertRow> rows;
        for (const ExpertReplyRow& reply : replies) {
            // Another account's holding is never sold as this one's.
            if (!IsAskedAccount(reply.account))
                continue;
            if (StockMgr()->AddPoolStockKey(reply.symbol))
                m_subscribed.push_back(reply.symbol);
            CStockKey* key = StockMgr()->GetPoolStockKey(reply.symbol);
            if (!key)
                continue;
            // A holding's kind and underlying are in its quote as it stands now.
            key->UpdateQuote();
            ExpertRow row = MakeExpertRow(m_pane.side, reply, *key, base);
            if (const std::optional<CString> skip =
                    Buying() ? std::nullopt : ExpertHoldingSkip(row, m_underlying, m_filter.nKind)) {
                GetLogMgr()->WriteLog(m_pane.logSource, "AddRecords SKIP", *skip);
                continue;
            }
            row.book = ReadBookQuote(*key);
            if (row.book.asks[0].price)
                row.listingDifference =
                    ExpertPriceDifference(m_pane.side, row.book.bids[0].price, *row.book.asks[0].price);
            rows.push_back(std::move(row));
        }
        std::ranges::stable_sort(rows, std::less{}, &ExpertRow::listingDifference);
        for (ExpertRow& row : rows) {
            auto& record = static_cast<CExpertRec&>(
                m_report.AddRecord(std::make_unique<CExpertRec>(m_pane.columns, m_items, std::move(row), Editable())));
            m_bySymbol.Add(record.Row().order.symbol, record);
        }
        m_report.SetSort(m_sortItem,
                         m_filter.nSortMode == kDescending ? SortDirection::Descending : SortDirection::Ascending);
        m_report.Populate();
        if (m_autoSend) {
            SetTimer(kAutoSendTimer, kRecomputeDelayMs, [this] {
                KillTimer(kAutoSendTimer);
                RecomputeRows();
                Send(false);
                // Once a filter: the rows may be edited from now on.
                m_autoSend = false;
                RefreshRows();
            });
        } else {
            SetTimer(kRecomputeTimer, kRecomputeDelayMs, [this] {
                KillTimer(kRecomputeTimer);
                RecomputeRows();
            });
        }
    }

    void StopTimers()
    {
        KillTimer(kRecomputeTimer);
        KillTimer(kAutoSendTimer);
    }

    void ClearRows()
    {
        StopTimers();
        m_clickedSymbol.clear();
        m_bySymbol.Clear();
        m_report.RemoveAllRecords();
        m_report.DoSortReset();
        for (const CString& symbol : m_subscribed)
            StockMgr()->DelPoolStockKey(symbol);
        m_subscribed.clear();
    }

    std::vector<CExpertRec*> Records() const
    {
        std::vector<CExpertRec*> records;
        for (const auto& entry : m_report.GetRecords()) {
            if (auto* record = dynamic_cast<CExpertRec*>(entry.get()))
                records.push_back(record);
        }
        return records;
    }

    // The user's ticks are taken into the rows before a rule reads or rewrites them.
    std::vector<CExpertRec*> SyncedRecords() const
    {
        std::vector<CExpertRec*> records = Records();
        for (CExpertRec* record : records)
            record->Row().ticked = record->IsTicked();
        return records;
    }

    void RefreshRows()
    {
        for (CExpertRec* record : Records())
            record->Refresh(Editable());
        m_report.Populate();
        UpdateFooter();
    }

    ExpertBuySettings BuySettings() const
    {
        return {.spread = {BoundText(m_filter.strdiffPRatioS), BoundText(m_filter.strdiffPRatioE)},
                .levels = m_filter.nAskLevels,
                .maxTicks = m_filter.nMaxTicks,
                .singleCap = static_cast<double>(m_filter.nSingleCap),
                .totalCap = static_cast<double>(m_totalCap),
                .limitUnits = m_filter.nLimitVol,
                .brokerCaps = ParseIssuerCaps(m_filter.strBrokerCaps)};
    }

    ExpertSellSettings SellSettings() const
    {
        const SellVolumeMode mode = m_filter.nCLType == kHoldingVolume ? SellVolumeMode::Holding
                                    : m_filter.nCLType == kFixedVolume ? SellVolumeMode::Fixed
                                                                       : SellVolumeMode::Absorbed;
        return {.distance = {BoundText(m_filter.strDistanceLow), BoundText(m_filter.strDistanceHigh)},
                .levels = m_filter.nBidLevels,
                .maxTicks = m_filter.nMaxTicks,
                .mode = mode,
                .fixedUnits = m_filter.nLimitVol};
    }

    // The row's quote; the first after a recomputation figures it, and a holding is then priced and sized.
    bool UpdateRow(ExpertRow& row, const CStockKey& key)
    {
        if (!Figures()) {
            row.book = ReadBookQuote(key);
            return false;
        }
        if (!TakeExpertQuote(row, key, m_filter.nMaxTicks))
            return false;
        if (!Buying())
            ApplyExpertSellPick(row, ChooseSellPriceVolume(ToExpertSellRow(row), SellSettings()));
        return true;
    }

    // Buying: the ticks and volumes are chosen again over every row. Selling: a row is ticked when it may be sent
    // with a price and a volume, whatever the user ticked.
    void ChooseAgain(const std::vector<CExpertRec*>& records)
    {
        if (!Buying()) {
            for (CExpertRec* record : records) {
                ExpertRow& row = record->Row();
                row.ticked = row.eligible && row.price.price > 0 && row.units > 0;
            }
            return;
        }
        std::vector<ExpertBuyRow> rules;
        for (CExpertRec* record : records) {
            ExpertRow& row = record->Row();
            row.ticked = false;
            SetExpertUnits(row, 0);
            rules.push_back(ToExpertBuyRow(row));
        }
        const std::vector<ExpertBuyPick> picks = RunExpertBuyFilter(rules, BuySettings());
        for (size_t index = 0; index < records.size(); ++index)
            ApplyExpertBuyPick(records[index]->Row(), picks[index]);
    }

    void OnQuote(const CString& symbol)
    {
        CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
        // The stock manager has brought the key up to date.
        if (!key || m_report.GetRecords().empty())
            return;
        const std::span<CExpertRec* const> quoted = m_bySymbol.Of(symbol);
        bool figured = false;
        for (CExpertRec* record : quoted) {
            // The user's tick is taken into the row before a first quote figures it and makes its cells again; a
            // later quote keeps the check box as it is.
            if (!record->Row().figured)
                record->Row().ticked = record->IsTicked();
            // A row's first quote figures it; a later one moves its book alone.
            if (UpdateRow(record->Row(), *key)) {
                figured = true;
                record->Refresh(Editable());
            } else {
                record->BookMoved();
            }
        }
        // The choice runs over every row: the first quotes of a fresh list make it once. The quoted rows show what
        // their quote made of them until then.
        if (figured)
            m_choiceDue.Ask();
        m_report.RedrawControl();
    }

    // After the rows came, and again when the buy side's total cap is typed: every row figured from its quote anew.
    void RecomputeRows()
    {
        const std::vector<CExpertRec*> records = SyncedRecords();
        for (CExpertRec* record : records) {
            ExpertRow& row = record->Row();
            row.figured = false;
            if (CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
                key->UpdateQuote();
                UpdateRow(row, *key);
            }
        }
        if (Figures())
            ChooseAgain(records);
        RefreshRows();
    }

    void ApplyTotalCap()
    {
        const CString text = Trim(m_totalCapEdit.GetWindowText());
        if (text.size() >= kTooLongTotalCap) {
            TellTrader(this, kMsgTotalCapTooLong);
            return;
        }
        m_totalCap = ToInt(text);
        EnableQueryUI(false);
        RecomputeRows();
        EnableQueryUI(true);
    }

    // A price choice reaches every row, ticked or not; a limit price of 0 (a book without that price) unticks it.
    void ApplyPriceChoice(int choice)
    {
        for (CExpertRec* record : SyncedRecords()) {
            ExpertRow& row = record->Row();
            CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol);
            if (!key)
                continue;
            key->UpdateQuote();
            UpdateRow(row, *key);
            const BookLevel& first = Buying() ? row.book.asks[0] : row.book.bids[0];
            SetExpertPrice(row, ChoosePrice(m_pane.side, choice, first.price.value_or(0), row.book.last.value_or(0),
                                            CStockMgr2::GetPriceByField(key, QuoteField::LimitUp)));
            if (row.price.kind == ExpertPriceKind::Limit && row.price.price <= 0)
                row.ticked = false;
        }
        RefreshRows();
    }

    void OnSetVolume()
    {
        const CString text = Trim(m_volumeEdit.GetWindowText());
        if (text.empty()) {
            TellTrader(this, kMsgEnterVolume);
            return;
        }
        if (text.size() >= kTooLongVolume) {
            TellTrader(this, kMsgVolumeTooLong);
            return;
        }
        const int units = ToInt(text);
        if (units <= 0) {
            TellTrader(this, kMsgBadVolume);
            return;
        }
        ApplyVolume(kSetVolume, units);
    }

    // The volume commands reach the ticked rows only; a row left without volume is unticked.
    void ApplyVolume(int mode, int typed)
    {
        for (CExpertRec* record : SyncedRecords()) {
            ExpertRow& row = record->Row();
            if (!row.ticked || (!Buying() && row.holding == 0))
                continue;
            const std::optional<int> units =
                ExpertVolume(mode, row.units, typed, Buying() ? std::nullopt : std::optional<int>(row.holding));
            if (!units)
                continue;
            SetExpertUnits(row, *units);
            if (*units == 0)
                row.ticked = false;
        }
        RefreshRows();
    }

    void OnRowClick(const ReportNotify& notify)
    {
        m_clickedSymbol.clear();
        auto* record = dynamic_cast<CExpertRec*>(notify.record);
        if (!record)
            return;
        ExpertRow& row = record->Row();
        m_clickedSymbol = row.order.symbol;
        // A click into the price takes it as the limit price that it shows.
        if (notify.item == m_items.price) {
            row.ticked = record->IsTicked();
            SetExpertPrice(row, LimitPrice(record->GetItem<CQvtRecItemEdit>(m_items.price)->GetValue()));
            record->Refresh(Editable());
            m_report.RedrawControl();
            UpdateFooter();
        }
    }

    void OnValueChanged(const ReportNotify& notify)
    {
        auto* record = dynamic_cast<CExpertRec*>(notify.record);
        if (!record)
            return;
        ExpertRow& row = record->Row();
        row.ticked = record->IsTicked();
        if (notify.item == m_items.price) {
            SetExpertPrice(row, LimitPrice(record->GetItem<CQvtRecItemEdit>(m_items.price)->GetValue()));
        } else if (notify.item == m_items.lots) {
            const int typed = ClampToInt(TruncateToInt64(record->GetItem<CQvtRecItemEdit>(m_items.lots)->GetValue()));
            // What is typed into a holding's volume never sells more than the holding.
            SetExpertUnits(row, Buying() ? typed : ClampToHolding(typed, row.holding));
        }
        record->Refresh(Editable());
        m_report.RedrawControl();
        UpdateFooter();
    }

    void UpdateFooter()
    {
        if (!Buying())
            return;
        double total = 0;
        for (CExpertRec* record : Records()) {
            if (record->IsTicked())
                total += record->Row().amount;
        }
        m_amount.SetWindowText(COrderUtil::ConvertNumber(FormatDecimals(total * kYuanPerAmountUnit, 0)) + "(元)");
    }

    void Send(bool byHand)
    {
        m_filter.chSendMode = m_keepTab.GetCheck() ? kKeepAfterSend : kCloseAfterSend;
        SyncedRecords();
        const OrderOutcome outcome = RunOrderCommand();
        if (byHand && outcome == OrderOutcome::Sent && m_filter.chSendMode == kCloseAfterSend && !m_autoSend)
            CloseOwnTab();
    }

    // The ticked rows' warrants go into one of the user's symbol groups.
    void AddTickedToGroup()
    {
        std::vector<CString> symbols;
        for (CExpertRec* record : Records()) {
            if (record->IsTicked())
                symbols.push_back(record->Row().order.symbol);
        }
        if (!symbols.empty())
            DoGroupSymbolAdd(this, Join(symbols, ","));
    }

    // The guard is read and cleared before the close goes out: the container deletes the tab once it returns.
    void CloseOwnTab()
    {
        if (m_closeGuard.TakeClose() && m_container != HWND::None)
            SendMessage(m_container, WM_EXPERT_CLOSE_TAB, 1);
    }

    // F4: the row last clicked goes out at once, cut at the exchange's limit, without the send's regrouping.
    bool SendClickedRow()
    {
        if (m_clickedSymbol.empty())
            return false;
        for (CExpertRec* record : Records()) {
            if (record->Row().order.symbol != m_clickedSymbol)
                continue;
            COrder order = record->Row().order;
            DealMgr()->GetOrderTDate(order);
            std::optional<OrderFault> fault = FindOrderFault(order);
            // Not even a limit kind leaves without a price of its own here.
            if (!fault && order.price <= 0)
                fault = OrderFault{.outcome = OrderOutcome::NoPrice, .message = IDS_MSG_ENTER_PRICE};
            if (fault) {
                ShowViewMessageId(this, fault->message);
                return true;
            }
            FillOrderAccount(order);
            SendOrders(RowCommand::Send, SplitOrder(order));
            return true;
        }
        return false;
    }

    const ExpertPane& m_pane;
    const PaneItems m_items;
    const int m_sortItem;
    CFontLabel m_title;
    CStatic m_amountCaption;
    CStatic m_amount;
    CStatic m_totalCapCaption;
    CEdit m_totalCapEdit;
    CEdit m_volumeEdit;
    CCheckButton m_keepTab;
    CButton m_recompute;
    CButton m_limitButton;
    CButton m_hiddenPrice;
    CButton m_cancelAll;
    CButton m_send;

    WarrFilterInfo m_filter; // copied: the host's record lives only while its message is handled
    bool m_hasFilter = false;
    bool m_takingFilter = false;
    bool m_autoSend = false;
    CString m_accountBeforeDrop; // the account shown when the line went
    int m_totalCap = 0;          // units of 10,000; 0 or less: none
    CString m_caption;
    HWND m_container = HWND::None;
    CString m_underlying; // "2330.TW"; ".TW" alone asks for every underlying
    bool m_underlyingHeld = false;
    std::vector<CString> m_subscribed;
    CRowsBySymbol<CExpertRec> m_bySymbol;
    CQuotesDue m_choiceDue{*this, [this] {
                               ChooseAgain(SyncedRecords());
                               RefreshRows();
                           }};
    CString m_clickedSymbol;
    CCloseGuard m_closeGuard;
    CExpertCancelAll m_cancel{*this, m_pane.logSource,
                              [this]() -> const std::vector<TradeAccountRec>& { return m_accounts.GetAccounts(); },
                              [this](const std::vector<COrder>& orders) { SendOrders(RowCommand::Cancel, orders); }};
};

const ViewClass<CWarrExpertView> kBuyClass{kExpertBuyPaneClass, {}, {}, std::cref(kBuyPane)};
const ViewClass<CWarrExpertView> kSellClass{kExpertSellPaneClass, {}, {}, std::cref(kSellPane)};

} // namespace
