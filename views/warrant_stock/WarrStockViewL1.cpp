// The combined pane: the queries of its side and the rows that their replies list.
#include "views/warrant_stock/WarrStockViewL1.h"

#include "framework/Library.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Text.h"
#include "platform/trade/StockMgr.h"
#include "resources/warrant_stock/Forms.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_stock/CombinedColumns.h"
#include "views/warrant_stock/StockQueries.h"

#include <utility>

using namespace warr_stock;
using namespace combined_pane;

namespace {

// Runs the pane's cycle of asking, reading and listing. MakeRequest sends the query named by
// m_next and notes it in m_sent, and ParseReply reads the answer by that note. On a switch tab the
// buy reply is parked in m_firstReply until the sell reply has been read, and LoadRows then lists
// both. Each row passes through AddRow, which seeds its quote, hands the record to the report and
// indexes it by symbol. LoadRows starts with ClearRows, so timers and indexes of the former list
// are gone before new rows arrive.
constexpr ListColumn kEstimateColumns[] = {
    {.align = Align::Left, .width = 100},
    {.align = Align::Right, .width = 80},
    {.align = Align::Left, .width = 100},
    {.align = Align::Right, .width = 80},
};

constexpr StockPaneStrip kStrip{.closeStrip = 1,
                                .enlarged = WarrantLayout::BuyOnly,
                                .logSource = kLogSource,
                                .closeMessage = WM_WARR_STOCK1_CLOSE_TAB.id,
                                .layoutMessage = WM_WARR_STOCK1_LAYOUT.id,
                                .filterFromContainer = false,
                                .showsEnlarge = false};

const PaneItems kItems{.check = kCombinedCheckItem, .price = kCombinedPriceItem, .lots = kCombinedLotsItem};

const ViewClass<CWarrStockViewL1> kClass{"CWarrStockViewL1"};

} // namespace

// Each mode that does not convert to LastPrice comes out as Spread, so callers get one of just
// these two.
SortMode combined_pane::CombinedSort(int mode)
{
    return ToSortMode(mode) == SortMode::LastPrice ? SortMode::LastPrice : SortMode::Spread;
}

CWarrStockViewL1::CWarrStockViewL1()
    : CWarrStockPane(kWarrStockCombinedForm, kStockPaneTraits, CombinedColumns(), kStrip),
      m_estimate(this, IDC_SUMMARY, kEstimateColumns, 1)
{
    OnMessage(WM_WARR_STOCK1_FILTER, [this](int mode, const WarrFilterList& filters) {
        OnSetFilter(mode, filters);
        return LRESULT{1};
    });
    OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
    OnCommand(IDC_SEND_ROWS, [this] { SendChecked(); });
}

void CWarrStockViewL1::OnInitialUpdate()
{
    CWarrStockPane::OnInitialUpdate();
    ShowEstimates();
}

int CWarrStockViewL1::GetCheckColumn() const
{
    return kCombinedCheckItem;
}

bool CWarrStockViewL1::MakeRequest()
{
    // Nothing is asked before the container hands over a filter.
    if (!HasFilter() || !GetQvtViewFace() || !GetSelectedAccount())
        return false;
    const bool sent = m_next == Query::Buy ? SendBuyQuery() : SendSellQuery();
    // Noted only once the query has gone out: after a failed send, m_sent still names the query
    // whose reply may come.
    if (sent)
        m_sent = m_next;
    return sent;
}

bool CWarrStockViewL1::ParseReply(const CString& text)
{
    if (m_sent == Query::Buy) {
        std::optional<BuyReply> buys = ParseBuyReply(text);
        // Both tests come before any change to the grid, so a reply that fails here leaves the
        // listed rows as they are.
        if (!buys || !IsReplySoundSoFar())
            return false;
        if (m_side == PaneSide::Switch) {
            // The sell rows are asked for a second later, and both are listed together; a buy reply that cannot
            // be read is told at once, and nothing more is asked.
            m_firstReply = std::move(buys);
            if (m_switchSell)
                SetTimer(kSecondQueryTimer, kSecondQueryDelayMs, [this] { AskSwitchSellRows(); });
            return true;
        }
        LoadRows(&*buys, nullptr);
        return true;
    }
    const std::optional<SellReply> sells = ParseSellReply(text);
    if (!sells || !IsReplySoundSoFar())
        return false;
    // A null side means that it has no rows to list: a sell tab passes no buys, and a switch tab
    // passes the parked ones if there are any.
    LoadRows(m_side == PaneSide::Switch && m_firstReply ? &*m_firstReply : nullptr, &*sells);
    return true;
}

void CWarrStockViewL1::ClearRecords()
{
    ClearRows();
    ShowEstimates();
}

std::vector<CString> CWarrStockViewL1::GroupSymbols() const
{
    std::vector<CString> symbols;
    for (CWarrStockViewL1Rec* record : Records()) {
        // Only ticked buy rows count; a ticked sell row adds no symbol.
        if (record->Row().Buy() && record->IsTicked())
            symbols.push_back(record->Row().Order().symbol);
    }
    return symbols;
}

// Every query of the tab again, on rows cleared first: a late answer for the account before is not listed.
void CWarrStockViewL1::QueryAgain()
{
    StopQuery();
    // Otherwise a sell query still waiting out its second would go out in the middle of the new
    // round.
    KillTimer(kSecondQueryTimer);
    ClearRecords();
    // A parked buy reply belongs to the round being dropped and must not be listed with the next
    // sell reply.
    m_firstReply.reset();
    // A switch tab starts over with its buy query, because its sell query follows from the buy
    // reply.
    m_next = m_side == PaneSide::Sell ? Query::Sell : Query::Buy;
    DoQuery();
}

// Another account's holdings are asked for anew, never relabelled; a buy tab's rows take the new account.
void CWarrStockViewL1::OnAccountChanged()
{
    if (TakingFilter())
        return;
    if (m_side != PaneSide::Buy) {
        QueryAgain();
        return;
    }
    for (CWarrStockViewL1Rec* record : Records())
        FillOrderAccount(record->Row().Order());
}

bool CWarrStockViewL1::SendBuyQuery()
{
    GetLogMgr()->WriteLog(kLogSource, "MakeRequest", m_buy.underlying);
    return SendQuery("eWBuyQuery",
                     BuyQueryParams(m_buy.filter, m_buy.underlying, m_buy.type == kBuyPuts, m_buy.withStock));
}

bool CWarrStockViewL1::SendSellQuery()
{
    GetLogMgr()->WriteLog(kLogSource, "MakeSellRequest", m_sell.underlying);
    // Type 3 passes false here and any other type, such as 4, passes true. The buy query tests the
    // other way round: only type 2 passes true.
    return SendQuery("eWSellQuery", SellQueryParams(m_sell.underlying, m_sell.type != kSellCalls, m_sell.withStock));
}

// The buy rows of one reply and the sell rows of the other replace the grid's rows; both have been read whole.
void CWarrStockViewL1::LoadRows(const BuyReply* buys, const SellReply* sells)
{
    ClearRows();
    COrder base;
    FillOrderAccount(base);
    if (buys)
        AddBuyRows(*buys, base);
    if (sells)
        AddSellRows(OfAskedAccount(*sells), base);
    UpdateUnderlyingPrices();
    m_report.Populate();
    // The timer would repeat, so the callback kills it first and the allocation runs once, 2000 ms
    // after the load. A load without buys starts none, and ClearRows cancels one still waiting.
    if (buys)
        SetTimer(kAllocateTimer, kAllocateDelayMs, [this] {
            KillTimer(kAllocateTimer);
            Recompute(false);
        });
    // A timer of its own, so a switch tab gets both its allocation and its sell pricing.
    if (sells)
        SetTimer(kSellPricingTimer, kSellPricingDelayMs, [this] {
            KillTimer(kSellPricingTimer);
            PriceSellRows();
        });
    ShowEstimates();
}

void CWarrStockViewL1::AddRow(CombinedRow row)
{
    // A symbol without a key in the pool is still listed, only without a book read here. This must
    // come before the row is moved into its record.
    if (CStockKey* key = StockMgr()->GetPoolStockKey(row.Order().symbol)) {
        key->UpdateQuote();
        std::visit([key](auto& side) { side.book = ReadBookQuote(*key); }, row.kind);
    }
    auto& record = static_cast<CWarrStockViewL1Rec&>(m_report.AddRecord(
        std::make_unique<CWarrStockViewL1Rec>(CombinedColumns(), kItems, std::move(row), EditByHand())));
    // The row has been moved from by now, so the symbol is read from the record.
    m_bySymbol.Add(record.Row().Order().symbol, record);
    if (record.Row().Warrant())
        m_underlyings.insert(ToUpper(UnderlyingOf(record.Row())));
}

// The warrants alone: a buy tab lists no stock rows.
void CWarrStockViewL1::AddBuyRows(const BuyReply& reply, const COrder& base)
{
    for (StockBuyRow& row : ListWarrantBuyRows(reply, m_buy.type, base, CombinedSort(m_buy.filter.nSortMode),
                                               [this](const CString& symbol) { Subscribe(symbol); })) {
        row.order.condition = m_buy.condition;
        // Copied first: the braces below initialise kind before underlyingLabel, and by then the
        // row has been moved from.
        CString label = row.underlyingLabel;
        AddRow({.kind = std::move(row), .underlyingLabel = std::move(label)});
    }
}

// The held warrants of the tab's kind and underlying; the others are logged and left out.
void CWarrStockViewL1::AddSellRows(const SellReply& reply, const COrder& base)
{
    const HeldListing listing{.tabType = m_sell.type,
                              .underlying = m_sell.underlying,
                              .sortMode = static_cast<int>(CombinedSort(m_sell.filter.nSortMode)),
                              .condition = m_sell.condition};
    const std::vector<StockSellRow> rows = ListHeldRows(
        reply, listing, base, [this](const CString& symbol) { Subscribe(symbol); },
        [this](const CString& detail) { GetLogMgr()->WriteLog(kSellLogSource, "AddRecords SKIP", detail); });
    for (const StockSellRow& row : rows) {
        // The underlying needs its own subscription, since its quotes give the row's underlying
        // price.
        Subscribe(row.baseId);
        AddRow({.kind = row, .underlyingLabel = row.underlyingLabel});
    }
}

void CWarrStockViewL1::ClearRows()
{
    // A timer left from the former list would fire on the next one before its own 2000 ms are
    // over.
    KillTimer(kAllocateTimer);
    KillTimer(kSellPricingTimer);
    m_due = {};
    // The index refers to records that the report owns, so it is emptied before they are removed.
    m_bySymbol.Clear();
    m_underlyings.clear();
    ClearClickedSymbol();
    m_report.RemoveAllRecords();
    m_report.DoSortReset();
    ReleaseSubscriptions();
}

std::vector<CWarrStockViewL1Rec*> CWarrStockViewL1::Records() const
{
    return GetRecordsOf<CWarrStockViewL1Rec>();
}
