/*
 * Lists the warrants that match a tab's filter, with the stock futures of the same underlying in a
 * second grid, as rows that can be bought. A new filter or a query command leads to StartQuery,
 * then to MakeRequest, and the answer comes back through ParseReply, which hands the offers to
 * AddRows. AddRows builds the rows, indexes them by symbol for OnQuote and sets a timer that runs
 * the pick once. ClearRecords takes all of this down together, because the index holds pointers to
 * records that the grids own. The query, the rows and the quote handling all read the filter from
 * m_argv, so it has to be set before any of them runs.
 */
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
#include "views/warrant_agent/BuyRecord.h"
#include "views/warrant_agent/PaneCells.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneAccounts.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/RowInfo.h"

#include "framework/host/WarrantMessages.h"
#include "views/warrant_common/TargetCheck.h"

#include <utility>

namespace {

using namespace buy_pane;

// The places run from 0 to 22, so ParamLeverTo is the last that fits; a bound at a higher place
// needs a larger count. MakeRequest writes nothing at places 2, 3, 12 and 17 to 20.
constexpr int kBuyQueryParams = 23;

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

constexpr ListColumn kSummaryColumns[] = {
    {.align = Align::Left, .width = 100},
    {.align = Align::Right, .width = 80},
    {.align = Align::Left, .width = 120},
    {.align = Align::Right, .width = 80},
};

// The pick timer given here is the one that AddRows sets and that StartQuery and ClearRecords
// stop, so they all have to use the same id.
constexpr WarrantPaneSide kBuySide{.closeStrip = 1,
                                   .enlarged = WarrantLayout::BuyOnly,
                                   .orderLog = kOrderLog,
                                   .sentLog = "USER Send [%d]",
                                   .pickTimer = kFilterTimer};

} // namespace

CWarrViewL::CWarrViewL()
    : CWarrantPane(kWarrantBuyForm, BuyColumns(), kBuySide), m_presets(this, IDC_PRESET),
      m_summary(this, IDC_SUMMARY, kSummaryColumns, 1), m_totalCapEdit(this, IDC_TOTAL_CAP),
      m_singleCapEdit(this, IDC_SINGLE_CAP), m_buyVolumeEdit(this, IDC_BUY_VOLUME),
      m_remainDaysEdit(this, IDC_REMAIN_DAYS_FROM), m_impliedVolEdit(this, IDC_IMPLIED_VOL_TO),
      m_leverFromEdit(this, IDC_LEVER_FROM), m_leverToEdit(this, IDC_LEVER_TO), m_issuersButton(this, IDC_ISSUERS),
      m_recalcButton(this, IDC_RECALC_IOC), m_buyUnderlying(this, IDC_BUY_UNDERLYING),
      m_buyFuture(this, IDC_BUY_STOCK_FUTURE), m_addGroupButton(this, IDC_ADD_TO_GROUP)
{
    HoldBackWithSends(m_recalcButton);
    // The settings go into m_argv first, since StartQuery takes the underlying and the choice of
    // futures alone from there.
    OnMessage(WM_WARRANT_APPLY_FILTER, [this](int, const CWarrantArgv& argv) {
        SetFilterInfo(argv);
        UpdateSummary();
        StartQuery();
        return LRESULT{1};
    });
    OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
    // A click may come with no record, or from the futures grid; either leaves the last clicked
    // warrant as it was. The symbol is kept, not the record, so it cannot dangle when the rows are
    // rebuilt.
    OnMessage(NM_REPORT_ROW_CLICK, [this](const ReportNotify& notify) {
        auto* record = dynamic_cast<Record*>(notify.record);
        if (record && notify.report == &m_report)
            m_clickedSymbol = record->Row().order.symbol;
    });
    OnMessage(NM_REPORT_HEADER_CLICK, [this](const ReportNotify& notify) {
        if (notify.item == kBuyCheckItem)
            OnClick(notify);
    });
    // No selection counts as preset 0, for which MakeRequest uses the tab's own bounds.
    OnCommand(IDC_PRESET, [this] { m_argv.preset = m_presets.GetSelectedData().value_or(0); });
    OnCommand(IDC_QUERY, [this] { StartQuery(); });
    OnCommand(IDC_ISSUERS, [this] { PickIssuers(); });
    // The issuers last picked become part of the filter here, before the inputs are checked. A
    // failed check returns before the rows are cleared or a query starts.
    OnCommand(IDC_REFRESH, [this] {
        m_argv.issuerIds = m_newIssuerIds;
        m_argv.issuerCaps = m_newIssuerCaps;
        if (!ValidateInputs())
            return;
        ClearRecords();
        UpdateSummary();
        StartQuery();
        m_refreshed = true;
    });
    OnCommand(IDC_RUN_FILTER, [this] { RunFilter(); });
    // Each row of both grids gets its edit cells switched before the grids are populated again.
    OnCommand(IDC_EDIT_MODE, [this] {
        for (Record* record : RecordsOfGrid<Record>(m_report))
            record->RefreshEdits(m_editMode.GetCheck());
        for (Record* record : RecordsOfGrid<Record>(m_futReport))
            record->RefreshEdits(m_editMode.GetCheck());
        // Leaving edit mode drops the manual picks of both grids; entering it changes none.
        if (!m_editMode.GetCheck()) {
            for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
                for (Record* record : RecordsOfGrid<Record>(*grid))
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
    // The send mode is read when the button is pressed, not when the handler is registered, so the
    // cancel goes by the mode held at that moment.
    OnCommand(IDC_CANCEL_ALL, [this] { CancelAll(static_cast<int>(m_sendMode)); });
    OnCommand(IDC_ADD_TO_GROUP, [this] { AddToGroup(); });
    // The flag chooses what is handed over: false for the underlying itself, true for its stock
    // future.
    OnCommand(IDC_BUY_UNDERLYING, [this] { HandUnderlyingOrder(false); });
    OnCommand(IDC_BUY_STOCK_FUTURE, [this] { HandUnderlyingOrder(true); });
}

void CWarrViewL::OnInitialUpdate()
{
    CWarrantPane::OnInitialUpdate();
    m_refreshed = false;
    m_addGroupButton.ShowWindow(false); // the pane fills a symbol group only when the command comes
}

void CWarrViewL::StartQuery()
{
    // A new query forgets the one before it, whose late answer would list the same warrants again.
    StopQuery();
    // A timer still waiting from the last rows would run the pick on a list that is about to be
    // replaced.
    KillTimer(kFilterTimer);
    SubscribeUnderlying();
    // With futures alone there is nothing to ask for: the empty list makes AddRows build just the
    // futures' rows, and those only if the stockFutures setting is on. On the other path the old
    // rows stay until ParseReply replaces them.
    if (m_argv.futuresOnly) {
        ClearRecords();
        AddRows({});
        return;
    }
    DoQuery();
}

// Puts the filter into the query's numbered places, all as text, and sends it. The result is false
// when no account can be named for the query, and otherwise what SendQuery returns.
bool CWarrViewL::MakeRequest()
{
    ITSParam params;
    params.SetCount(kBuyQueryParams);
    // Presets are numbered from 1 and stored from 0: preset 2 reads presets[1]. Number 0, or one
    // above kPresetCount, falls back to the tab's own value. The underlying and the issuers do not
    // pass through here, so a preset never changes them.
    const auto preset = [this](PresetText text, const CString& own) {
        if (m_argv.preset > 0 && m_argv.preset <= kPresetCount)
            return m_argv.presets[static_cast<size_t>(m_argv.preset - 1)].texts[text];
        return own;
    };
    // Tab kind 1 asks for calls and kind 2 for puts.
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
    // Calls and puts have lever bounds of their own, in the presets as in the tab. Tab kind 1
    // sends the call pair, from the preset if one is chosen and else from callLeverFrom and
    // callLeverTo; kind 2 does the same with the put pair.
    const bool callPair = m_argv.tabKind == 1;
    params.SetTextAt(ParamLeverFrom, preset(callPair ? PresetCallLeverFrom : PresetPutLeverFrom,
                                            callPair ? m_argv.callLeverFrom : m_argv.putLeverFrom));
    params.SetTextAt(ParamLeverTo, preset(callPair ? PresetCallLeverTo : PresetPutLeverTo,
                                          callPair ? m_argv.callLeverTo : m_argv.putLeverTo));
    if (m_accounts.IsAllAccountsSelected()) {
        // The query of every account is asked in the name of the first.
        const TradeAccountRec* first = m_accounts.GetAccounts().empty() ? nullptr : &m_accounts.GetAccounts().front();
        // An empty account list, or an account whose info cannot be built, leaves this empty, and
        // the method then returns false without sending.
        const std::optional<KXP_ACCOUNT_INFO> info =
            first ? m_accounts.BuildAccInfoFor(first->accountId) : std::nullopt;
        return info && SendQuery("eWBuyQuery", std::move(params), {*info});
    }
    // The account is tested first, so nothing is sent while none is selected.
    return GetSelectedAccount() && SendQuery("eWBuyQuery", std::move(params));
}

bool CWarrViewL::ParseReply(const CString& text)
{
    // A damaged reply lists nothing, so that neither the pick nor a tab's own IOC start ever buys from it.
    std::optional<std::vector<WarrantOffer>> offers = ParseWarrantOffers(text);
    // Both tests come before ClearRecords, so a refused reply leaves the rows of the last good one
    // in place.
    if (!offers || !IsReplySoundSoFar())
        return false;
    // A reply replaces the rows of the one before it.
    ClearRecords();
    AddRows(std::move(*offers));
    return true;
}

// A failed query brings no rows, so the tab's own IOC start must not stay pending for a later run.
void CWarrViewL::OnQueryError()
{
    m_autoIoc = false;
}

// The rows of one account are never left to be bought for another: a new list is asked for.
void CWarrViewL::OnAccountChanged()
{
    // Each row's order got its account when the row was made, so changing the account means making
    // the rows anew. Clearing comes first: it also stops the pick timer, and the summary then
    // finds no old rows.
    ClearRecords();
    UpdateSummary();
    StartQuery();
}

// Makes the order that every row of one kind starts from, with just the account filled in. A
// future's order keeps its account fields empty when there is no trade service or no futures
// account is selected.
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
        // The selected index counts futures and options accounts alone, while the service lists
        // all kinds. With accounts stock, future A, stock, future B and index 1, A is passed at
        // seen 0 and B matches at seen 1. Filling the box in another order would send orders to
        // the wrong account.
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

// The account of the rows' orders is the same for every row of a kind, and so is looked up once. The rows are made
// with their cells for edit mode as it stands, and then read their books alone.
void CWarrViewL::AddRows(std::vector<WarrantOffer> offers)
{
    const bool editable = m_editMode.GetCheck();
    const COrder warrantBase = BaseOrder(BuyRowKind::Warrant);
    CUnderlyingLabels labels;
    for (WarrantOffer& offer : offers) {
        const CString symbol = ListedSymbol(offer.id);
        // A symbol is noted only if the pool accepted it, so ClearRecords gives back just the
        // subscriptions that were really taken.
        if (StockMgr()->AddPoolStockKey(symbol))
            m_subscribed.push_back(symbol);
        // The symbol and the label are both read before the offer is moved into its row;
        // afterwards its texts can no longer be relied on.
        const CString& label = labels.Of(offer.underlying);
        auto& record = static_cast<Record&>(m_report.AddRecord(
            std::make_unique<Record>(MakeWarrantRow(std::move(offer), m_argv.tabKind, warrantBase, label), editable)));
        // The grid owns the record and the index keeps its address, so the entry is valid only
        // until the grid removes its records.
        m_bySymbol.Add(record.Row().order.symbol, record);
    }
    if (m_argv.stockFutures) {
        const COrder futureBase = BaseOrder(BuyRowKind::StockFuture);
        for (const CString& future : m_stockFutures) {
            if (StockMgr()->AddPoolStockKey(future))
                m_subscribed.push_back(future);
            auto& record = static_cast<Record&>(m_futReport.AddRecord(
                std::make_unique<Record>(MakeFutureRow(m_argv.underlying, future, m_argv.tabKind,
                                                       m_argv.futures[FuturesSetting::Multiplier], futureBase),
                                         editable)));
            m_bySymbol.Add(record.Row().order.symbol, record);
        }
    }
    // The rows start with their figures marked as not done and read the underlying and their books
    // once. Their edit cells were already made for the present mode, so only the book's cells need
    // to follow.
    ResetRowsForFilter(RowCells::BookOnly);
    m_report.Populate();
    m_futReport.Populate();
    // Moving the offers out one by one does not shorten the vector, so its size still counts the
    // warrants: 30 offers and 2 futures give 32.
    const size_t rows = offers.size() + (m_argv.stockFutures ? m_stockFutures.size() : 0);
    if (rows == 0) {
        // An empty answer ends the tab's immediate-or-cancel start too: a later run must not send IOC.
        m_autoIoc = false;
        return;
    }
    GetLogMgr()->WriteLog(kLogSource, "BUY_CALC_EVENT",
                          Format("size [%d] wait [%d]", static_cast<int>(rows), FilterDelayMs(rows)));
    // The wait depends on the number of rows. The timer is stopped before the pick runs, so each
    // list gets one automatic pick.
    SetTimer(kFilterTimer, FilterDelayMs(rows), [this] {
        KillTimer(kFilterTimer);
        RunFilter();
    });
}

void CWarrViewL::ClearRecords()
{
    // Without this the pick could run on an emptied list, or on the next one before its own wait
    // is over.
    KillTimer(kFilterTimer);
    // The index has to be emptied before the grids destroy the records it points to.
    m_bySymbol.Clear();
    m_clickedSymbol.clear();
    m_report.RemoveAllRecords();
    m_futReport.RemoveAllRecords();
    m_report.DoSortReset();
    // The underlying stays subscribed for the next query; the rows' symbols go with the rows.
    for (const CString& symbol : std::exchange(m_subscribed, {}))
        StockMgr()->DelPoolStockKey(symbol);
}

// The pool counts each subscription, so the underlying is asked for once however often the tab queries, and given
// up when the filter names another or the pane closes.
void CWarrViewL::SubscribeUnderlying()
{
    // Further queries for the same underlying end here and add no subscription. When the filter
    // changes from A to B, A is given up once and B is asked for once; an empty key stands for no
    // subscription.
    if (m_underlyingKey == m_argv.underlying)
        return;
    if (!m_underlyingKey.empty())
        StockMgr()->DelPoolStockKey(m_underlyingKey);
    m_underlyingKey = m_argv.underlying;
    if (!m_underlyingKey.empty())
        StockMgr()->AddPoolStockKey(m_underlyingKey);
}

void CWarrViewL::OnDestroy()
{
    CWarrantPane::OnDestroy();
    // The exchange empties the key as it is given up, so a second call would not release it twice.
    if (!m_underlyingKey.empty())
        StockMgr()->DelPoolStockKey(std::exchange(m_underlyingKey, {}));
}

// Empty when the pool has no key for the underlying or no price can be read from it. Callers read
// it once and pass it to all rows, so one pass shows the same price throughout.
std::optional<UnderlyingNow> CWarrViewL::UnderlyingOfRows() const
{
    const CStockKey* underlying = StockMgr()->GetPoolStockKey(m_argv.underlying);
    return underlying ? ReadUnderlyingNow(*underlying) : std::nullopt;
}

// Brings one row up to date from the underlying's price and its own quote, then redraws the cells
// asked for. A row whose symbol is not in the pool keeps its last book, but its cells are still
// refreshed.
void CWarrViewL::RefreshRow(Record& record, bool figuresAgain, const std::optional<UnderlyingNow>& underlying,
                            RowCells cells)
{
    BuyRow& row = record.Row();
    // Clearing this mark lets the figures be worked out again; an ordinary quote of the underlying
    // passes false and leaves the mark alone.
    if (figuresAgain)
        row.figuresDone = false;
    UpdateRowUnderlying(row, underlying);
    if (CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
        // The key may be older than the latest quote here, because this call need not come from a
        // quote of the row's own symbol.
        key->UpdateQuote();
        RefreshRowQuote(row, *key, m_argv.volumeRatioLimit);
    }
    if (cells == RowCells::BookOnly)
        record.BookMoved();
    else
        record.Refresh(m_editMode.GetCheck());
}

// Makes every row of both grids ready for a new pick by asking for its figures again.
void CWarrViewL::ResetRowsForFilter(RowCells cells)
{
    const std::optional<UnderlyingNow> underlying = UnderlyingOfRows();
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOfGrid<Record>(*grid))
            RefreshRow(*record, true, underlying, cells);
    }
}

void CWarrViewL::OnQuote(const CString& symbol)
{
    // Each grid that has rows follows its quotes, the stock futures' grid too when no warrant is listed.
    if (EqualsNoCase(symbol, m_argv.underlying)) {
        // The underlying's price enters every row, so both grids are refreshed in full, but
        // without asking for the figures again.
        const std::optional<UnderlyingNow> underlying = UnderlyingOfRows();
        for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
            for (Record* record : RecordsOfGrid<Record>(*grid))
                RefreshRow(*record, false, underlying);
            grid->RedrawControl();
        }
        return;
    }
    // The stock manager has brought the key up to date; the book's cells show the row's book as it stands.
    const std::span<Record* const> rows = m_bySymbol.Of(symbol);
    // The pool is asked only if some row shows the symbol; quotes for anything else end here.
    const CStockKey* key = !rows.empty() ? StockMgr()->GetPoolStockKey(symbol) : nullptr;
    if (!key)
        return;
    // Several rows may share a symbol, so the grids touched are noted and each is redrawn once
    // after the loop.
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

// Collects the ticked warrants, leaving out the futures' grid, and passes them on as one
// comma-separated text. With nothing ticked the text is empty and nothing is called.
void CWarrViewL::AddToGroup()
{
    std::vector<CString> symbols;
    for (Record* record : RecordsOfGrid<Record>(m_report)) {
        if (record->IsTicked())
            symbols.push_back(record->Row().order.symbol);
    }
    if (const CString list = Join(symbols, ","); !list.empty())
        DoGroupSymbolAdd(this, list);
}

namespace {
// The name is plain text, so renaming the class does not change it; both have to be changed
// together.
const ViewClass<CWarrViewL> kClass{"CWarrViewL"};
} // namespace
