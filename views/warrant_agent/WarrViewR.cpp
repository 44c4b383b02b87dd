#include "views/warrant_agent/WarrViewR.h"

#include "framework/Library.h"
#include "framework/host/WarrantMessages.h"
#include "framework/orders/OrderChecks.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/quotes/StockKey.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/ServiceCenter.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeCenter.h"
#include "platform/trade/TradeNotify.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/warrant_agent/Forms.h"
#include "resources/warrant_agent/Strings.h"
#include "views/warrant_agent/ImmediateSales.h"
#include "views/warrant_agent/PaneCells.h"
#include "views/warrant_agent/SelWarrSellStockDlg.h"
#include "views/warrant_agent/SellColumns.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneAccounts.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/TargetCheck.h"

#include <algorithm>
#include <utility>

namespace {

constexpr UINT kPickTimer = 27;
constexpr int kSellQueryParams = 4;
constexpr size_t kParamUnderlying = 0;
constexpr size_t kParamCallOrPut = 3;

constexpr const char* kLogSource = "CWarrViewR";
constexpr const char* kOrderLog = "CWarrViewR-Order";
constexpr const char* kMsgNoSpreadAdd = "請輸入加碼價差!!";
constexpr const char* kMsgAboveHolding = "超出可用庫存，請重新輸入委託量!!";

constexpr int kSummaryLabelWidth = 60;
constexpr int kSummaryValueWidth = 76;
constexpr ListColumn kSummaryColumns[] = {
    {.align = Align::Left, .width = kSummaryLabelWidth}, {.align = Align::Right, .width = kSummaryValueWidth},
    {.align = Align::Left, .width = kSummaryLabelWidth}, {.align = Align::Right, .width = kSummaryValueWidth},
    {.align = Align::Left, .width = kSummaryLabelWidth}, {.align = Align::Right, .width = kSummaryValueWidth},
    {.align = Align::Left, .width = kSummaryLabelWidth}, {.align = Align::Right, .width = kSummaryValueWidth},
};

constexpr ListColumn kUnderlyingColumns[] = {{.align = Align::Left, .width = 560}};

constexpr WarrantPaneSide kSellSide{
    .closeStrip = 2, .enlarged = WarrantLayout::SellOnly, .orderLog = kOrderLog, .sentLog = "SUCCESS [%d]"};

CString LabelOfUnderlying(const CString& underlying)
{
    CStockKey* key = StockMgr()->GetPoolStockKey(underlying);
    return key ? UnderlyingLabel(key->GetInfo().name, SymbolCode(underlying)) : CString("-");
}

std::optional<WarrantIdentity> LookUpWarrant(const CString& symbol)
{
    const std::optional<WarrantOfStock> warrant = ServiceCenter()->IsValidWarrStock(symbol);
    if (!warrant)
        return std::nullopt;
    return WarrantIdentity{warrant->underlying, static_cast<int>(warrant->type)};
}

std::optional<double> UnderlyingPriceOf(const CStockKey& key, bool future)
{
    const std::optional<int> last = key.GetField(QuoteField::LastPrice);
    if (last && *last != 0)
        return key.GetNumber(QuoteField::LastPrice);
    // A future is priced against the reference price of an underlying that has not traded yet.
    if (future && key.GetNumber(QuoteField::ReferencePrice) > 0)
        return key.GetNumber(QuoteField::ReferencePrice);
    return std::nullopt;
}

} // namespace

// A row of either grid.
class CWarrViewR::Record : public CWarrantPaneRecord<SellRow>
{
public:
    Record(SellRow row, bool editable)
        : CWarrantPaneRecord(SellColumns(), {.check = kSellCheckItem, .price = kSellPriceItem, .units = kSellLotsItem},
                             std::move(row))
    {
        RefreshEdits(editable);
    }

    // The tick as the user left it is kept in the row first.
    void Refresh(bool editable)
    {
        Row().ticked = IsTicked();
        CWarrantPaneRecord::Refresh(editable);
    }
};

CWarrViewR::CWarrViewR()
    : CWarrantPane(kWarrantSellForm, SellColumns(), kSellSide), m_summary(this, IDC_SUMMARY, kSummaryColumns, 1),
      m_underlyingList(this, IDC_UNDERLYING_LIST, kUnderlyingColumns, 1),
      m_profitDirections{CCheckButton(this, IDC_PROFIT_AT_LEAST, CCheckButton::Look::Radio),
                         CCheckButton(this, IDC_PROFIT_AT_MOST, CCheckButton::Look::Radio)},
      m_ratios{CCheckButton(this, IDC_SELL_RATIO_1, CCheckButton::Look::Radio),
               CCheckButton(this, IDC_SELL_RATIO_2, CCheckButton::Look::Radio),
               CCheckButton(this, IDC_SELL_RATIO_3, CCheckButton::Look::Radio),
               CCheckButton(this, IDC_SELL_RATIO_4, CCheckButton::Look::Radio)},
      m_spreadLowEdit(this, IDC_SPREAD_LOW), m_spreadHighEdit(this, IDC_SPREAD_HIGH),
      m_spreadAddEdit(this, IDC_SPREAD_ADD), m_volumeRatioEdit(this, IDC_SELL_VOLUME_RATIO),
      m_profitLimitEdit(this, IDC_PROFIT_LIMIT), m_targetRatioEdit(this, IDC_TARGET_SPREAD_RATIO),
      m_targetTicksEdit(this, IDC_TARGET_SPREAD_TICKS), m_sellUnderlying(this, IDC_SELL_UNDERLYING),
      m_sellFuture(this, IDC_SELL_STOCK_FUTURE), m_selectStocks(this, IDC_SELECT_STOCKS)
{
    OnMessage(WM_WARRANT_APPLY_FILTER, [this](int, const CWarrantArgv& argv) {
        SetFilterInfo(argv);
        StartRound();
        return LRESULT{1};
    });
    OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
    OnMessage(NM_REPORT_ROW_CLICK, [this](const ReportNotify& notify) {
        auto* record = dynamic_cast<Record*>(notify.record);
        m_focused = record && notify.report == &m_report ? record : nullptr;
    });
    OnMessage(NM_REPORT_HEADER_CLICK, [this](const ReportNotify& notify) {
        if (notify.item != kSellCheckItem)
            return;
        for (Record* record : RecordsOf(*notify.report))
            ApplyEditPick(*record);
        UpdateSummary();
    });
    OnCommand(IDC_QUERY, [this] {
        EndSendMode();
        StartRound();
    });
    OnCommand(IDC_RUN_FILTER, [this] { Recalc(); });
    OnCommand(IDC_EDIT_MODE, [this] {
        const bool editable = m_editMode.GetCheck();
        for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
            for (Record* record : RecordsOf(*grid)) {
                if (!editable)
                    record->Row().manual = false;
                record->RefreshEdits(editable);
            }
            grid->Populate();
        }
    });
    OnCommand(IDC_START, [this] { Start(); });
    OnCommand(IDC_IOC, [this] { SendMode(SellSendMode::Ioc); });
    OnCommand(IDC_APPEND_IOC, [this] { SendMode(SellSendMode::AppendIoc); });
    OnCommand(IDC_DELAY_IOC, [this] { SendMode(SellSendMode::DelayIoc); });
    OnCommand(IDC_CANCEL_ALL, [this] { CancelAll(static_cast<int>(m_sendMode)); });
    OnCommand(IDC_SELL_UNDERLYING, [this] { HandOrder(false); });
    OnCommand(IDC_SELL_STOCK_FUTURE, [this] { HandOrder(true); });
    constexpr ControlId kRatioButtons[] = {IDC_SELL_RATIO_1, IDC_SELL_RATIO_2, IDC_SELL_RATIO_3, IDC_SELL_RATIO_4};
    for (int ratio = 1; ratio <= static_cast<int>(std::size(kRatioButtons)); ++ratio)
        OnCommand(kRatioButtons[ratio - 1], [this, ratio] { SetSellRatio(ratio); });
    OnCommand(IDC_PROFIT_AT_LEAST, [this] { m_argv.profitDirection = 0; });
    OnCommand(IDC_PROFIT_AT_MOST, [this] { m_argv.profitDirection = 1; });
    OnCommand(IDC_SELECT_STOCKS, [this] { SelectStocks(); });
}

CWarrViewR::~CWarrViewR() = default;

void CWarrViewR::OnCreate()
{
    CWarrantPane::OnCreate();
    m_profitDirections[0].SetCheck(true);
    m_ratios[0].SetCheck(true);
}

void CWarrViewR::OnInitialUpdate()
{
    CWarrantPane::OnInitialUpdate();
    m_sendMode = SellSendMode::Start;
    ShowGrids();
    UpdateSummary();
}

void CWarrViewR::OnDestroy()
{
    KillTimer(kPickTimer);
    ClearRows();
    if (!m_underlyingKey.empty())
        StockMgr()->DelPoolStockKey(std::exchange(m_underlyingKey, {}));
    CWarrantPane::OnDestroy();
}

void CWarrViewR::EnableDeal(const CString& tsid, bool connected)
{
    CWarrantPane::EnableDeal(tsid, connected);
    ClearRows();
    UpdateSummary();
}

void CWarrViewR::SetFilterInfo(const CWarrantArgv& argv)
{
    GetLogMgr()->WriteLog(kLogSource, "SetFilterInfo",
                          Format("%s[%s][%s][S][%d][%d][%d] From[%d]", Caption(), argv.account, argv.underlying,
                                 argv.tabKind, argv.stockFutures ? 1 : 0, argv.futuresOnly ? 1 : 0, argv.origin));
    EndSendMode();
    m_argv = argv;
    m_argv.priceLevels = std::clamp(argv.priceLevels, 1, kBookLevels);
    m_argv.sellRatio = std::clamp(argv.sellRatio, 1, static_cast<int>(m_ratios.size()));
    for (const size_t setting : {FuturesSetting::BoughtLevels, FuturesSetting::SoldLevels})
        m_argv.futures[setting] = std::clamp(argv.futures[setting], 1, kBookLevels);
    m_allAccounts = true;
    CViewTitleReport::EnableDeal(DealMgr()->GetActServiceTSID(), true);
    if (argv.account == LoadStringById(IDS_ALL_ACCOUNTS))
        OnAccountSelected(0, false);
    else
        SelectAccount(argv.account, false);
    m_editMode.SetCheck(false);
    m_underlyings.clear();
    if (m_argv.multiUnderlying) {
        for (const CString& code : Split(m_argv.underlyingList, ';')) {
            if (!Trim(code).empty())
                m_underlyings.push_back(ListedSymbol(Trim(code)));
        }
    }
    m_underlyingList.SetRows(m_argv.multiUnderlying ? CSummaryList::Rows{{m_argv.underlyingList}}
                                                    : CSummaryList::Rows{});
    ShowFilterInputs();
    SetSellRatio(m_argv.sellRatio);
    const CString underlying = m_argv.underlying.empty() ? CString() : ListedSymbol(m_argv.underlying);
    if (underlying != m_underlyingKey) {
        if (!m_underlyingKey.empty())
            StockMgr()->DelPoolStockKey(m_underlyingKey);
        m_underlyingKey = StockMgr()->AddPoolStockKey(underlying) ? underlying : CString();
    }
    const CStockKey* key = underlying.empty() ? nullptr : StockMgr()->GetPoolStockKey(underlying);
    const std::vector<CString> futures = StockFuturesOf(underlying);
    m_stockFuture = futures.empty() ? CString() : futures.front();
    m_sellUnderlying.EnableWindow(key && key->GetInfo().kind == SymbolKind::Stock);
    m_sellFuture.EnableWindow(!m_stockFuture.empty());
    // A tab that the user opens with automatic sending sells as soon as its first answer comes; a loaded one never.
    if (argv.origin == 0 && argv.autoSend)
        m_sendMode = SellSendMode::Automatic;
    m_argv.autoSend = false;
    ShowGrids();
}

void CWarrViewR::ShowFilterInputs()
{
    m_spreadLowEdit.SetWindowText(m_argv.spreadLow);
    m_spreadHighEdit.SetWindowText(m_argv.spreadHigh);
    for (int level = 0; level < kBookLevels; ++level)
        m_levels[static_cast<size_t>(level)].SetCheck(m_argv.priceLevels == level + 1);
    m_spreadAddEdit.SetWindowText(m_argv.spreadAdd);
    m_profitDirections[0].SetCheck(m_argv.profitDirection == 0);
    m_profitDirections[1].SetCheck(m_argv.profitDirection != 0);
    m_profitLimitEdit.SetWindowText(m_argv.profitLimit);
    m_volumeRatioEdit.SetWindowText(m_argv.volumeRatioLimit == 0 ? CString() : Format("%d", m_argv.volumeRatioLimit));
    m_targetRatioEdit.SetWindowText(m_argv.targetSpreadRatio);
    m_targetTicksEdit.SetWindowText(m_argv.targetSpreadTicks > 0 ? Format("%d", m_argv.targetSpreadTicks) : "");
}

bool CWarrViewR::GetFilterInfo(CWarrantArgv& argv) const
{
    argv = SavedArgv(m_accounts.IsAllAccountsSelected());
    argv.autoSend = false;
    return true;
}

bool CWarrViewR::ReadSellInputs()
{
    m_argv.spreadLow = m_spreadLowEdit.GetWindowText();
    m_argv.spreadHigh = m_spreadHighEdit.GetWindowText();
    for (int level = 0; level < kBookLevels; ++level) {
        if (m_levels[static_cast<size_t>(level)].GetCheck())
            m_argv.priceLevels = level + 1;
    }
    if (m_sendMode == SellSendMode::AppendIoc) {
        m_argv.spreadAdd = Trim(m_spreadAddEdit.GetWindowText());
        if (m_argv.spreadAdd.empty()) {
            TellTrader(this, kMsgNoSpreadAdd);
            return false;
        }
    }
    m_argv.sellRatio = std::max(m_argv.sellRatio, 1);
    for (int direction = 0; direction < 2; ++direction) {
        if (m_profitDirections[static_cast<size_t>(direction)].GetCheck())
            m_argv.profitDirection = direction;
    }
    m_argv.profitLimit = Trim(m_profitLimitEdit.GetWindowText());
    m_argv.volumeRatioLimit = ToInt(Trim(m_volumeRatioEdit.GetWindowText()));
    m_argv.targetSpreadRatio = Trim(m_targetRatioEdit.GetWindowText());
    m_argv.targetSpreadTicks = ToInt(Trim(m_targetTicksEdit.GetWindowText()));
    // The underlyings' own spreads must lie within the user's limits before their warrants are sold.
    const CString symbols = m_argv.multiUnderlying ? m_argv.underlyingList : m_argv.underlying;
    if (const std::optional<CString> fault =
            DoCheckTarget(m_argv.multiUnderlying, symbols, m_argv.targetSpreadRatio, m_argv.targetSpreadTicks)) {
        TellTrader(this, *fault);
        return false;
    }
    return true;
}

void CWarrViewR::BuildQueryAccountLists()
{
    m_stockQueue.clear();
    m_futuresQueue.clear();
    const auto addOnce = [](std::deque<CString>& queue, const CString& id) {
        if (std::ranges::none_of(queue, [&id](const CString& queued) { return EqualsNoCase(queued, id); }))
            queue.push_back(id);
    };
    const int futuresIndex = m_futAccounts.GetCurSel();
    const std::vector<const TradeAccountRec*> futures = FuturesAccounts();
    if (m_accounts.IsAllAccountsSelected()) {
        if (!m_argv.futuresOnly) {
            for (const TradeAccountRec* account : StockAccounts())
                addOnce(m_stockQueue, account->accountId);
        }
        // The appended and the delayed rounds sell warrants only.
        const bool warrantsOnly = m_sendMode == SellSendMode::AppendIoc || m_sendMode == SellSendMode::DelayIoc;
        if (m_argv.stockFutures && !warrantsOnly) {
            for (const TradeAccountRec* account : futures)
                addOnce(m_futuresQueue, account->accountId);
        }
        return;
    }
    if (const TradeAccountRec* account = GetSelectedAccount(); account && !m_argv.futuresOnly)
        addOnce(m_stockQueue, account->accountId);
    if (m_argv.stockFutures && futuresIndex >= 0 && futuresIndex < static_cast<int>(futures.size()))
        addOnce(m_futuresQueue, futures[static_cast<size_t>(futuresIndex)]->accountId);
}

void CWarrViewR::StartRound()
{
    // A new round forgets the one before it, whose late answer would list and sell the same holdings again.
    const SellSendMode mode = m_sendMode;
    StopQuery();
    m_sendMode = mode;
    KillTimer(kPickTimer);
    ReleaseSymbols(m_retired);
    m_retired = std::exchange(m_subscribed, {});
    BuildQueryAccountLists();
    m_gathered.clear();
    ForgetCancellable();
    if (m_sendMode == SellSendMode::Start) {
        ClearGrids();
        ReleaseSymbols(m_retired);
        UpdateSummary();
    } else {
        EnableSendButtons(false);
    }
    GetLogMgr()->WriteLog(
        kLogSource, "MakeRequest[Size]",
        Format("Size...[%d] [%d]", static_cast<int>(m_stockQueue.size()), static_cast<int>(m_futuresQueue.size())));
    if (m_stockQueue.empty() && m_futuresQueue.empty()) {
        AddRecordsView();
        return;
    }
    DoQuery();
}

bool CWarrViewR::MakeRequest()
{
    while (!m_stockQueue.empty()) {
        const CString accountId = m_stockQueue.front();
        m_stockQueue.pop_front();
        const std::optional<KXP_ACCOUNT_INFO> info = m_accounts.BuildAccInfoFor(accountId);
        if (!info)
            continue;
        ITSParam params;
        params.SetCount(kSellQueryParams);
        params.SetTextAt(kParamUnderlying, m_argv.multiUnderlying ? CString() : m_argv.underlying);
        params.SetTextAt(kParamCallOrPut, m_argv.tabKind == static_cast<int>(WarrantTabKind::SellCall) ? "C" : "P");
        m_futuresPhase = false;
        m_askedAccount = accountId;
        GetLogMgr()->WriteLog(kLogSource, "MakeRequest[STOCK]", Format("Send...[%s]", accountId));
        return SendQuery("eWSellQuery", std::move(params), {*info});
    }
    while (!m_futuresQueue.empty()) {
        const CString accountId = m_futuresQueue.front();
        m_futuresQueue.pop_front();
        const std::vector<const TradeAccountRec*> accounts = FuturesAccounts();
        const auto account = std::ranges::find(accounts, accountId, &TradeAccountRec::accountId);
        if (account == accounts.end())
            continue;
        const std::optional<KXP_ACCOUNT_INFO> info =
            DealMgr()->BuildRequestAccInfo(DealMgr()->GetTSObject(), accountId, (*account)->secondId);
        if (!info)
            continue;
        m_futuresPhase = true;
        m_askedAccount = accountId;
        GetLogMgr()->WriteLog(kLogSource, "MakeRequest[FUTOP]", Format("Send...[%s]", accountId));
        return SendQuery("efQueryFutSumOfPosition", ITSParam{}, {*info});
    }
    // The last accounts gave no request: the round ends with what it has gathered.
    AddRecordsView();
    return false;
}

bool CWarrViewR::ParseReply(const CString& text)
{
    GetLogMgr()->WriteLog(kLogSource, "MakeResult", "Recv...");
    // The whole reply is read, every figure of it, before anything is gathered from it or sold: a damaged reply ends
    // the round (OnQueryError) with nothing sent from it, and the user is told that it could not be read.
    if (m_futuresPhase) {
        const std::optional<std::vector<WarrFutPosition>> positions = ReadFuturesPositions(text);
        if (!positions || !IsReplySoundSoFar())
            return false;
        AddPositions(*positions);
    } else {
        const std::optional<std::vector<HeldWarrant>> holdings = ReadWarrantHoldings(text, LookUpWarrant);
        if (!holdings || !IsReplySoundSoFar())
            return false;
        AddHoldings(*holdings);
    }
    if (m_sendMode != SellSendMode::Start)
        SendImmediate();
    if (!m_stockQueue.empty() || !m_futuresQueue.empty()) {
        GetLogMgr()->WriteLog(kLogSource,
                              m_stockQueue.empty() ? "AddRecords Next Query Future" : "AddRecords Next Query", "");
        ContinueQuery();
    } else {
        AddRecordsView();
    }
    return true;
}

// A time-out stops the query: the round ends as an error ends it.
void CWarrViewR::OnQueryStopped()
{
    OnQueryError();
}

void CWarrViewR::OnContinueQuery()
{
    DoQuery();
}

void CWarrViewR::AfterQueryResult()
{
    UpdateSummary();
}

// A round that ends without an answer leaves nothing armed: the next plain query sends no order.
void CWarrViewR::OnQueryError()
{
    m_stockQueue.clear();
    m_futuresQueue.clear();
    m_gathered.clear();
    EndSendMode();
}

void CWarrViewR::OnAccountChanged()
{
    EndSendMode();
    StartRound();
}

void CWarrViewR::ClearRecords()
{
    ClearRows();
}

bool CWarrViewR::AcceptsUnderlying(const CString& underlying) const
{
    if (m_argv.multiUnderlying)
        return std::ranges::find(m_underlyings, underlying) != m_underlyings.end();
    return m_argv.underlying.empty() || EqualsNoCase(ListedSymbol(m_argv.underlying), underlying);
}

// Each request asks for one account: a row of any other is no holding of the customer's, and is never sold as one.
bool CWarrViewR::IsOfAskedAccount(const CString& account) const
{
    const CString named = Trim(account);
    if (named.empty() || EqualsNoCase(named, m_askedAccount))
        return true;
    GetLogMgr()->WriteLog(kLogSource, "CHECK_RESULT", Format("Account:%s NotAsked", named));
    return false;
}

COrder CWarrViewR::FuturesAccountOrder(const CString& accountId) const
{
    COrder order;
    for (const TradeAccountRec* account : FuturesAccounts()) {
        if (EqualsNoCase(account->accountId, accountId)) {
            order.accountId = account->accountId;
            order.accountText = account->displayText;
            order.secondAccountId = account->secondId;
        }
    }
    return order;
}

void CWarrViewR::AddHoldings(const std::vector<HeldWarrant>& rows)
{
    size_t kept = 0;
    for (const auto& [reply, info] : rows) {
        if (!info || !IsOfAskedAccount(info->strAccount) || !AcceptsUnderlying(info->strUnderlying) ||
            info->nType != m_argv.tabKind)
            continue;
        SellRow row{.info = *info, .reply = reply, .tabKind = m_argv.tabKind};
        const TradeAccountRec* account = m_accounts.FindAccountById(info->strAccount);
        if (account) {
            row.order.accountId = account->accountId;
            row.order.accountText = account->displayText;
            row.order.secondAccountId = account->secondId;
        } else {
            row.order.accountId = row.order.accountText = info->strAccount;
        }
        row.order.symbol = info->strSymbol;
        row.order.dealKind = DealKind::Stock;
        row.order.tradeType = TradeType::RoundLot;
        row.order.side = Side::Sell;
        row.order.originTag = "Warrant";
        if (StockMgr()->AddPoolStockKey(row.order.symbol))
            m_subscribed.push_back(row.order.symbol);
        if (const CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol))
            row.order.symbolName = key->GetInfo().name;
        row.availableLots = info->nVolume;
        row.cost = ToDouble(Trim(info->strPrice));
        row.SetPick(0, row.availableLots);
        m_gathered.push_back(std::move(row));
        ++kept;
    }
    GetLogMgr()->WriteLog(kLogSource, "AddRecords End",
                          Format("%d = %d", static_cast<int>(rows.size()), static_cast<int>(kept)));
}

void CWarrViewR::AddPositions(const std::vector<WarrFutPosition>& rows)
{
    std::vector<WarrFutPosition> positions;
    for (WarrFutPosition position : rows) {
        if (!IsOfAskedAccount(position.strAccount))
            continue;
        if (StockMgr()->AddPoolStockKey(position.strQuoteSymbol))
            m_subscribed.push_back(position.strQuoteSymbol);
        if (const CStockKey* key = StockMgr()->GetPoolStockKey(position.strQuoteSymbol)) {
            position.strUnderlying = key->GetInfo().spotId;
            if (StockMgr()->AddPoolStockKey(position.strUnderlying)) {
                m_subscribed.push_back(position.strUnderlying);
                position.nSubType = 0;
            }
        }
        const CString& wanted = m_argv.underlying;
        if (position.nSubType < 0) {
            GetLogMgr()->WriteLog(kLogSource, "AddRecords SKIP[FUT]",
                                  Format("%s[%d]", position.strQuoteSymbol, position.nSubType));
        } else if (!wanted.empty() && !EqualsNoCase(ListedSymbol(wanted), position.strUnderlying)) {
            GetLogMgr()->WriteLog(kLogSource, "AddRecords SKIP[FUT]",
                                  Format("%s[%s][%s]", position.strQuoteSymbol, position.strUnderlying, wanted));
        } else if (position.nSide != m_argv.tabKind) {
            GetLogMgr()->WriteLog(kLogSource, "AddRecords SKIP[FUT]",
                                  Format("%s[%d][%d]", position.strQuoteSymbol, position.nSide, m_argv.tabKind));
        } else {
            positions.push_back(std::move(position));
        }
    }
    for (const WarrFutPosition& merged : MergePositions(positions)) {
        const WarrAgentRowInfo info = MakePositionInfo(merged, m_argv.futures[FuturesSetting::Multiplier],
                                                       m_argv.futures[FuturesSetting::SubtypeMultiplier]);
        SellRow row{.info = info, .tabKind = m_argv.tabKind, .order = FuturesAccountOrder(info.strAccount)};
        row.order.symbol = info.strSymbol;
        row.order.dealKind = DealKind::Futures;
        row.order.tradeType = TradeType::Futures;
        row.order.side = info.nType == kShortPosition ? Side::Buy : Side::Sell;
        row.order.offset = OrderOffset::Close;
        row.order.condition = OrderCondition::Rod;
        row.order.originTag = "Warrant";
        if (const CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
            row.order.symbolName = key->GetInfo().name;
            row.reply.remainDays = Format("%d", CStockMgr2::RemainDay(key));
        }
        row.availableLots = merged.nVolume;
        row.cost = ToDouble(info.strPrice);
        row.SetPick(0, row.availableLots);
        m_gathered.push_back(std::move(row));
    }
}

// The immediate rounds sell what each answer holds at once (ImmediateSales.h).
void CWarrViewR::SendImmediate()
{
    const std::vector<COrder> orders = PickImmediateSales(m_gathered, m_sendMode, m_argv);
    if (orders.empty())
        return;
    GetLogMgr()->WriteLog(kOrderLog, "Send Order",
                          Format("IOC[%d] [%d]", static_cast<int>(m_sendMode), static_cast<int>(orders.size())));
    SendOrders(RowCommand::Send, orders);
}

void CWarrViewR::AddRecordsView()
{
    ClearGrids();
    std::ranges::stable_sort(
        m_gathered, [](const SellRow& left, const SellRow& right) { return CompareVolumeDesc(left.info, right.info); });
    const bool editable = m_editMode.GetCheck();
    for (SellRow& gathered : m_gathered) {
        gathered.underlyingLabel = LabelOfUnderlying(gathered.info.strUnderlying);
        CQvtReportCtrl& grid = gathered.IsFuture() ? m_futReport : m_report;
        auto& record = static_cast<Record&>(grid.AddRecord(std::make_unique<Record>(std::move(gathered), editable)));
        m_bySymbol.Add(record.Row().order.symbol, record);
        m_byUnderlying.Add(record.Row().info.strUnderlying, record);
        if (StockMgr()->AddPoolStockKey(record.Row().info.strUnderlying))
            m_subscribed.push_back(record.Row().info.strUnderlying);
        UpdateRow(record, false);
    }
    const size_t rows = m_gathered.size();
    m_gathered.clear();
    ReleaseSymbols(m_retired);
    m_report.Populate();
    m_futReport.Populate();
    m_report.AdjustColWidth();
    EnableSendButtons(true);
    if (rows == 0 || m_sendMode != SellSendMode::Start) {
        if (m_sendMode == SellSendMode::DelayIoc)
            ArmDelayedIoc(false);
        EndSendMode();
        GetLogMgr()->WriteLog(kLogSource, "MakeResult", "AddRecordsView...");
    } else {
        const int wait = SellPickDelay(rows);
        GetLogMgr()->WriteLog(kLogSource, "AddRecords",
                              Format("SELL_CALC_EVENT size [%d] wait [%d]", static_cast<int>(rows), wait));
        SetTimer(kPickTimer, wait, [this] {
            KillTimer(kPickTimer);
            RefreshAllRows();
        });
    }
    UpdateSummary();
}

void CWarrViewR::EndSendMode()
{
    m_sendMode = SellSendMode::Start;
    EnableSendButtons(true);
}

void CWarrViewR::ClearRows()
{
    ClearGrids();
    ReleaseSymbols(m_subscribed);
    ReleaseSymbols(m_retired);
}

void CWarrViewR::ClearGrids()
{
    m_focused = nullptr;
    m_summed.clear();
    m_summedPlace.clear();
    m_sums.Reset({});
    m_bySymbol.Clear();
    m_byUnderlying.Clear();
    m_report.RemoveAllRecords();
    m_futReport.RemoveAllRecords();
    m_report.Populate();
    m_futReport.Populate();
}

void CWarrViewR::ReleaseSymbols(std::vector<CString>& symbols)
{
    for (const CString& symbol : symbols)
        StockMgr()->DelPoolStockKey(symbol);
    symbols.clear();
}

std::vector<CWarrViewR::Record*> CWarrViewR::RecordsOf(const CQvtReportCtrl& grid)
{
    return RecordsOfGrid<Record>(grid);
}

// Every row of the symbol, in both grids and whatever its account, follows its quote.
void CWarrViewR::OnQuote(const CString& symbol)
{
    if (symbol.empty())
        return;
    bool warrants = false;
    bool futures = false;
    for (const std::span<Record* const> rows : {m_bySymbol.Of(symbol), m_byUnderlying.Of(symbol)}) {
        for (Record* record : rows) {
            UpdateRow(*record, true);
            const bool future = record->Row().IsFuture();
            (future ? futures : warrants) = true;
            if (future)
                continue;
            if (const auto place = m_summedPlace.find(record); place != m_summedPlace.end())
                m_sums.Set(place->second, SummaryRowOf(*record));
            else
                m_sumsStale = true;
        }
    }
    if (warrants)
        m_report.RedrawControl();
    if (futures)
        m_futReport.RedrawControl();
    // A burst of quotes shows the totals once.
    if (warrants || futures)
        m_summaryDue.Ask();
}

void CWarrViewR::UpdateRow(Record& record, bool pick)
{
    SellRow& row = record.Row();
    if (const CStockKey* underlying = StockMgr()->GetPoolStockKey(row.info.strUnderlying)) {
        if (const std::optional<double> price = UnderlyingPriceOf(*underlying, row.IsFuture()))
            row.underlyingPrice = price;
    }
    if (const CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
        row.book = ReadBookQuote(*key);
        row.spreads = row.IsFuture() ? PositionSpreads(row.PositionType(), row.underlyingPrice, row.book.AskPrices(),
                                                       row.book.BidPrices())
                                     : WarrantSpreads(row.book.asks[0].price, row.book.BidPrices());
        row.profit = row.ProfitNow();
        if (pick && !row.processed) {
            row.quoted = ReadWarrantQuoteTexts(*key);
            PickRow(row);
        }
    }
    record.Refresh(m_editMode.GetCheck());
}

// The pick of a shown row, by its cells: the spread levels inside the range, up to the part of the holding to sell.
void CWarrViewR::PickRow(SellRow& row)
{
    const int target = SellTargetLots(row.availableLots, m_argv.sellRatio);
    std::vector<PickLevel> levels;
    for (int level = 0; level < kBookLevels; ++level) {
        const BookLevel& close = row.CloseLevel(level);
        levels.push_back({.spread = row.IsFuture() ? 0 : row.spreads[static_cast<size_t>(level)],
                          .price = close.price,
                          .volume = close.volume});
    }
    const bool appended = m_sendMode == SellSendMode::AppendIoc;
    const int levelCount =
        row.IsFuture() ? m_argv.futures[row.ClosesAtAsk() ? FuturesSetting::BoughtLevels : FuturesSetting::SoldLevels]
                       : m_argv.priceLevels;
    const SpreadRange range = row.IsFuture()
                                  ? SpreadRange{}
                                  : SellSpreadRange(m_argv.spreadLow, m_argv.spreadHigh, appended, m_argv.spreadAdd);
    const SellPick pick = PickSell(PickForm::Row, levels, levelCount, range, target, row.availableLots);
    row.SetPick(pick.price, pick.lots);
    row.picked = !(row.IsFuture() && appended) &&
                 WithinVolumeRatio(m_argv.volumeRatioLimit, row.book.bids[0].volume, row.book.asks[0].volume) &&
                 WithinProfitLimit(m_argv.profitLimit, m_argv.profitDirection, row.profit ? row.profit->percent : 0);
    row.processed = true;
}

// After a round the pick runs again on every row with the quotes of now, and ticks what it took.
void CWarrViewR::RefreshAllRows()
{
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOf(*grid)) {
            record->Row().processed = false;
            UpdateRow(*record, true);
            const SellRow& row = record->Row();
            record->SetTicked(row.picked && row.order.price > 0 && row.lots > 0);
            record->Refresh(m_editMode.GetCheck());
        }
        grid->Populate();
    }
    UpdateSummary();
    EndSendMode();
    GetLogMgr()->WriteLog(kLogSource, "OnTimer", "SELL_CALC_EVENT...");
}

void CWarrViewR::ApplyEditPick(Record& record)
{
    if (!m_editMode.GetCheck())
        return;
    SellRow& row = record.Row();
    row.ticked = record.IsTicked();
    row.manual = row.ticked;
    if (row.ticked) {
        const BookLevel& best = row.CloseLevel(0);
        row.SetPick(best.price.value_or(0), std::min(best.volume.value_or(0), row.availableLots));
    }
    record.Refresh(true);
}

void CWarrViewR::OnValueChanged(const ReportNotify& notify)
{
    auto* record = dynamic_cast<Record*>(notify.record);
    if (!record)
        return;
    SellRow& row = record->Row();
    if (notify.item == kSellCheckItem) {
        row.ticked = record->IsTicked();
        ApplyEditPick(*record);
    } else if (notify.item == kSellPriceItem) {
        row.SetPick(record->GetItem<CQvtRecItemEdit>(kSellPriceItem)->GetValue(), row.lots);
        record->Refresh(m_editMode.GetCheck());
    } else if (notify.item == kSellLotsItem) {
        int lots = ClampToInt(TruncateToInt64(record->GetItem<CQvtRecItemEdit>(kSellLotsItem)->GetValue()));
        if (lots > row.availableLots) {
            TellTrader(this, kMsgAboveHolding);
            lots = row.availableLots;
        }
        row.SetPick(row.order.price, std::max(lots, 0));
        record->Refresh(m_editMode.GetCheck());
    }
    notify.report->RedrawControl();
    UpdateSummary();
}

SellSummaryRow CWarrViewR::SummaryRowOf(Record& record)
{
    SellRow& row = record.Row();
    return {.availableLots = row.availableLots,
            .cost = row.cost,
            .profit = row.profit ? row.profit->amount : 0,
            .checked = record.IsTicked(),
            .orderShares = row.order.volume};
}

void CWarrViewR::UpdateSummary()
{
    const std::vector<Record*> records = RecordsOf(m_report);
    std::vector<SellSummaryRow> rows;
    m_summed.assign(records.begin(), records.end());
    m_summedPlace.clear();
    for (Record* record : records) {
        m_summedPlace.emplace(record, rows.size());
        rows.push_back(SummaryRowOf(*record));
    }
    m_sums.Reset(rows);
    m_sumsStale = false;
    ShowSummary();
}

void CWarrViewR::ShowSummary()
{
    // The last row's unit counts for all of them.
    const int volumeUnit = m_summed.empty() ? 1 : m_summed.back()->Row().VolumeUnit();
    const SellSummary summary = m_sums.Summarise(volumeUnit);
    const auto money = [](double value) { return COrderUtil::ConvertNumber(FormatDecimals(value, 2)); };
    m_summary.SetRows(
        {{"總成本", money(summary.totalCost), "損益", money(summary.profit), "賣出成本", money(summary.sellCost),
          "成本比",
          summary.costRatio < 0 ? CString("--") : COrderUtil::ConvertNumber(FormatDecimals(summary.costRatio, 0))}});
}

std::vector<COrder> CWarrViewR::CollectCheckedOrders()
{
    std::vector<COrder> orders;
    for (Record* record : RecordsOf(m_report)) {
        if (!record->IsTicked() || record->Row().order.volume <= 0)
            continue;
        COrder order = record->Row().order;
        order.origin = static_cast<CStockTradeRec*>(record);
        orders.push_back(std::move(order));
    }
    for (Record* record : RecordsOf(m_futReport)) {
        if (!record->IsTicked())
            continue;
        COrder order = record->Row().order;
        order.condition = OrderCondition::Rod;
        order.origin = static_cast<CStockTradeRec*>(record);
        orders.push_back(std::move(order));
    }
    return orders;
}

OrderOutcome CWarrViewR::CheckOrders(RowCommand command, std::vector<COrder>& orders)
{
    // Copies are split: the row keeps its whole volume for a send after a declined confirmation.
    return CheckWarrantBatch(*this, command, orders, [this](const COrder& order) {
        if (auto* const* record = std::get_if<CStockTradeRec*>(&order.origin))
            (IsFutOpt(order.dealKind) ? m_futReport : m_report).HandleFocusRow(*record);
    });
}

void CWarrViewR::Start()
{
    EnableSendButtons(false);
    m_sendMode = SellSendMode::Start;
    GetLogMgr()->WriteLog(kOrderLog, "Send Order", "Start");
    const OrderOutcome outcome = RunOrderCommand();
    EnableSendButtons(true);
    if (outcome == OrderOutcome::Sent && m_argv.afterStart == 'C')
        CloseTab();
}

void CWarrViewR::SendMode(SellSendMode mode)
{
    if (m_report.GetRecords().empty())
        return;
    m_sendMode = mode;
    if (!ReadSellInputs()) {
        m_sendMode = SellSendMode::Start;
        return;
    }
    StartRound();
}

void CWarrViewR::Recalc()
{
    if (!m_editMode.GetCheck()) {
        if (!ReadSellInputs())
            return;
        EndSendMode();
        StartRound();
        return;
    }
    ReadSellInputs();
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOf(*grid)) {
            SellRow& row = record->Row();
            if (row.manual) {
                const BookLevel& best = row.CloseLevel(0);
                row.SetPick(best.price.value_or(0), std::min(best.volume.value_or(0), row.availableLots));
            } else {
                const int lots = row.lots;
                PickRow(row);
                row.SetPick(row.order.price, lots);
            }
            record->Refresh(true);
        }
        grid->Populate();
    }
    UpdateSummary();
}

// F4 sells the row that was clicked last, at once, split as a start would split it.
bool CWarrViewR::SendChosenRow()
{
    const std::vector<Record*> rows = RecordsOf(m_report);
    if (!m_focused || std::ranges::find(rows, m_focused) == rows.end())
        return false;
    COrder order = m_focused->Row().order;
    DealMgr()->GetOrderTDate(order);
    if (const std::optional<OrderFault> fault = FindOrderFault(order)) {
        TellTraderId(this, fault->message);
        return true;
    }
    SendOrders(RowCommand::Send, SplitOrder(order));
    return true;
}

void CWarrViewR::HandOrder(bool future)
{
    COrder order;
    if (future) {
        if (const std::vector<const TradeAccountRec*> accounts = FuturesAccounts(); !accounts.empty())
            order = FuturesAccountOrder(accounts.front()->accountId);
        order.dealKind = DealKind::Futures;
        order.tradeType = TradeType::Futures;
        order.symbol = m_stockFuture;
    } else {
        FillOrderAccount(order);
        order.dealKind = DealKind::Stock;
        order.tradeType = TradeType::RoundLot;
        order.symbol = ListedSymbol(m_argv.underlying);
    }
    order.side = Side::Sell;
    order.originTag = "Warrant";
    ShowInQuickOrder(order);
}

void CWarrViewR::SetSellRatio(int ratio)
{
    m_argv.sellRatio = ratio;
    for (size_t index = 0; index < m_ratios.size(); ++index)
        m_ratios[index].SetCheck(static_cast<int>(index) + 1 == ratio);
    bool any = false;
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOf(*grid)) {
            if (!StockMgr()->GetPoolStockKey(record->Row().order.symbol))
                continue;
            PickRow(record->Row());
            if (grid == &m_futReport)
                record->SetTicked(record->Row().picked);
            record->Refresh(m_editMode.GetCheck());
            any = true;
        }
        grid->Populate();
    }
    if (any)
        UpdateSummary();
}

void CWarrViewR::SelectStocks()
{
    CSelWarrSellStockDlg dialog(this);
    dialog.SetLists(m_argv.candidateList, m_argv.underlyingList);
    if (dialog.DoModal() != DialogResult::Ok)
        return;
    m_argv.underlyingList = dialog.GetSelection();
    m_underlyings.clear();
    for (const CString& code : Split(m_argv.underlyingList, ';')) {
        if (!Trim(code).empty())
            m_underlyings.push_back(ListedSymbol(Trim(code)));
    }
    m_underlyingList.SetRows({{m_argv.underlyingList}});
    if (!ReadSellInputs())
        return;
    EndSendMode();
    StartRound();
}

void CWarrViewR::EnableSendButtons(bool enable)
{
    for (CButton* button : {&m_iocButton, &m_appendButton, &m_delayButton})
        button->EnableWindow(enable);
}

void CWarrViewR::ShowGrids()
{
    m_report.ShowWindow(!m_argv.futuresOnly);
    m_futReport.ShowWindow(m_argv.stockFutures || m_argv.futuresOnly);
    m_underlyingList.ShowWindow(m_argv.multiUnderlying);
    m_selectStocks.ShowWindow(m_argv.multiUnderlying);
}

namespace {
const ViewClass<CWarrViewR> kClass{"CWarrViewR"};
} // namespace
