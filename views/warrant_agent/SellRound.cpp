// A round of the sell pane's queries: every stock account, then every futures account, one request at a time; the
// holdings and positions of each answer gathered, and the rows listed when the round ends.
#include "views/warrant_agent/WarrViewR.h"

#include "framework/Library.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/ServiceCenter.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeViewParser.h"
#include "views/warrant_agent/SellRecord.h"
#include "views/warrant_common/RowInfo.h"

#include <algorithm>
#include <utility>

namespace {

using namespace sell_pane;

constexpr int kSellQueryParams = 4;
constexpr size_t kParamUnderlying = 0;
constexpr size_t kParamCallOrPut = 3;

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

} // namespace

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
        std::optional<std::vector<HeldWarrant>> holdings = ReadWarrantHoldings(text, LookUpWarrant);
        if (!holdings || !IsReplySoundSoFar())
            return false;
        AddHoldings(std::move(*holdings));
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

// The holdings are moved into their rows, and the rows gathered in place: a row is large.
void CWarrViewR::AddHoldings(std::vector<HeldWarrant> rows)
{
    size_t kept = 0;
    // Room for every holding at once, and no less than twice the room before, as each account's reply adds its own.
    if (const size_t needed = m_gathered.size() + rows.size(); needed > m_gathered.capacity())
        m_gathered.reserve(std::max(needed, 2 * m_gathered.capacity()));
    for (auto& [reply, held] : rows) {
        if (!held || !IsOfAskedAccount(held->strAccount) || !AcceptsUnderlying(held->strUnderlying) ||
            held->nType != m_argv.tabKind)
            continue;
        SellRow& row = m_gathered.emplace_back(
            SellRow{.info = std::move(*held), .reply = std::move(reply), .tabKind = m_argv.tabKind});
        const WarrAgentRowInfo& info = row.info;
        const TradeAccountRec* account = m_accounts.FindAccountById(info.strAccount);
        if (account) {
            row.order.accountId = account->accountId;
            row.order.accountText = account->displayText;
            row.order.secondAccountId = account->secondId;
        } else {
            row.order.accountId = row.order.accountText = info.strAccount;
        }
        row.order.symbol = info.strSymbol;
        row.order.dealKind = DealKind::Stock;
        row.order.tradeType = TradeType::RoundLot;
        row.order.side = Side::Sell;
        row.order.originTag = "Warrant";
        if (StockMgr()->AddPoolStockKey(row.order.symbol))
            m_subscribed.push_back(row.order.symbol);
        if (const CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol))
            row.order.symbolName = key->GetInfo().name;
        row.availableLots = HeldLotsOf(info.strVolume);
        row.cost = ToFigure(Trim(info.strPrice));
        row.SetPick(0, row.availableLots.value_or(0));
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
        row.cost = ToFigure(info.strPrice);
        row.SetPick(0, row.availableLots.value_or(0));
        m_gathered.push_back(std::move(row));
    }
}

void CWarrViewR::AddRecordsView()
{
    ClearGrids();
    // The rows are listed the larger holding first, in the order gathered among equals: they are sorted as pointers,
    // since a row is large, and each is then moved once into its record.
    std::vector<SellRow*> sorted;
    sorted.reserve(m_gathered.size());
    for (SellRow& gathered : m_gathered)
        sorted.push_back(&gathered);
    std::ranges::stable_sort(
        sorted, [](const SellRow* left, const SellRow* right) { return CompareVolumeDesc(left->info, right->info); });
    const bool editable = m_editMode.GetCheck();
    // Many holdings share an underlying, whose label and prices are read once for each run of its rows.
    std::optional<CString> lastUnderlying;
    CString label;
    std::optional<UnderlyingPrices> prices;
    for (SellRow* const next : sorted) {
        SellRow& gathered = *next;
        const CString& underlying = gathered.info.strUnderlying;
        const bool another = !lastUnderlying || *lastUnderlying != underlying;
        if (another)
            label = LabelOfUnderlying(underlying);
        gathered.underlyingLabel = label;
        CQvtReportCtrl& grid = gathered.IsFuture() ? m_futReport : m_report;
        auto& record = static_cast<Record&>(grid.AddRecord(std::make_unique<Record>(std::move(gathered), editable)));
        m_bySymbol.Add(record.Row().order.symbol, record);
        m_byUnderlying.Add(record.Row().info.strUnderlying, record);
        // The pane follows each underlying once, for all of its rows, from its first.
        if (m_byUnderlying.Of(record.Row().info.strUnderlying).size() == 1 &&
            StockMgr()->AddPoolStockKey(record.Row().info.strUnderlying))
            m_subscribed.push_back(record.Row().info.strUnderlying);
        if (another) {
            const CStockKey* key = StockMgr()->GetPoolStockKey(record.Row().info.strUnderlying);
            prices = key ? std::optional(UnderlyingPricesOf(*key)) : std::nullopt;
            lastUnderlying = record.Row().info.strUnderlying;
        }
        // The record was just made from its row, its tick and typed cells as they stand: only its book is read.
        ReadRowQuote(record.Row(), true, prices ? &*prices : nullptr);
        record.BookMoved();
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
