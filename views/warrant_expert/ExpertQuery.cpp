// The expert tab's query: what it asks the server for its filter, and the rows that the reply lists, each with its
// quote held, ordered by the book's spread, then figured or sent once the first quotes are in.
#include "views/warrant_expert/WarrExpertView.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "platform/base/ReplyReading.h"
#include "platform/trade/StockMgr.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr UINT kRecomputeTimer = 26;
constexpr UINT kAutoSendTimer = 27;
// The rows' first quotes come in meanwhile; the choice is then made once more over all of them.
constexpr int kRecomputeDelayMs = 1000;
constexpr int kBuyQueryParams = 26;
constexpr int kSellQueryParams = 5;
constexpr int kDescending = 2;
constexpr int kIocOrders = 1;
constexpr int kBuyPuts = 2;

} // namespace

bool CWarrExpertView::MakeRequest()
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

bool CWarrExpertView::ParseReply(const CString& text)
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

void CWarrExpertView::ClearRecords()
{
    ClearRows();
    UpdateFooter();
}

// Every query forgets the one before it, its rows and its timers.
void CWarrExpertView::Requery()
{
    StopQuery();
    ClearRows();
    UpdateFooter();
    DoQuery();
}

void CWarrExpertView::HoldUnderlying(const CString& underlying)
{
    ReleaseUnderlying();
    m_underlying = underlying;
    m_underlyingHeld = !SymbolCode(underlying).empty() && StockMgr()->AddPoolStockKey(underlying);
}

void CWarrExpertView::ReleaseUnderlying()
{
    if (std::exchange(m_underlyingHeld, false))
        StockMgr()->DelPoolStockKey(m_underlying);
}

void CWarrExpertView::AddRows(const std::vector<ExpertReplyRow>& replies)
{
    COrder base;
    FillOrderAccount(base);
    base.condition = m_filter.nConditionFlag == kIocOrders ? OrderCondition::Ioc : OrderCondition::Rod;
    // The records are made as the rows are read and ordered as pointers: a row holds an order, which is moved once.
    std::vector<std::unique_ptr<CExpertRec>> records;
    records.reserve(replies.size());
    for (const ExpertReplyRow& reply : replies) {
        // Another account's holding is never sold as this one's.
        if (!IsAskedAccount(reply.account))
            continue;
        if (StockMgr()->AddPoolStockKey(reply.symbol))
            m_subscribed.push_back(reply.symbol);
        // Adding the key has read its quote as it stands now, which holds a holding's kind and underlying.
        CStockKey* key = StockMgr()->GetPoolStockKey(reply.symbol);
        if (!key)
            continue;
        ExpertRow row = MakeExpertRow(m_pane.side, reply, *key, base);
        if (const std::optional<CString> skip =
                Buying() ? std::nullopt : ExpertHoldingSkip(row, m_underlying, m_filter.nKind)) {
            GetLogMgr()->WriteLog(m_pane.logSource, "AddRecords SKIP", *skip);
            continue;
        }
        row.book = ReadBookQuote(*key);
        if (row.book.asks[0].price)
            row.listingDifference = ExpertPriceDifference(m_pane.side, row.book.bids[0].price, *row.book.asks[0].price);
        records.push_back(std::make_unique<CExpertRec>(m_pane.columns, m_items, std::move(row), Editable()));
    }
    std::ranges::stable_sort(records, std::less{},
                             [](const std::unique_ptr<CExpertRec>& record) { return record->Row().listingDifference; });
    for (std::unique_ptr<CExpertRec>& made : records) {
        auto& record = static_cast<CExpertRec&>(m_report.AddRecord(std::move(made)));
        m_bySymbol.Add(record.Row().order.symbol, record);
    }
    // Setting the sort shows the rows in its order: they are sorted once.
    m_report.SetSort(m_sortItem,
                     m_filter.nSortMode == kDescending ? SortDirection::Descending : SortDirection::Ascending);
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

void CWarrExpertView::StopTimers()
{
    KillTimer(kRecomputeTimer);
    KillTimer(kAutoSendTimer);
}

void CWarrExpertView::ClearRows()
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
