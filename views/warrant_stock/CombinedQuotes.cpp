// The combined pane's quotes: a quote of a row's symbol moves its book, and a row's first quote, or its
// underlying's, asks for what runs over every row, once for a burst of quotes.
#include "views/warrant_stock/WarrStockViewL1.h"

#include "platform/base/Text.h"
#include "platform/trade/StockMgr.h"
#include "views/warrant_common/RowInfo.h"

#include <span>
#include <utility>

using namespace warr_stock;
using namespace combined_pane;

void CWarrStockViewL1::OnQuote(const CString& symbol)
{
    std::span<CWarrStockViewL1Rec* const> rows = m_bySymbol.Of(symbol);
    CStockKey* key = !rows.empty() ? StockMgr()->GetPoolStockKey(symbol) : nullptr;
    if (!key)
        rows = {}; // a symbol that the feed does not know moves no row
    bool warrant = false;
    for (CWarrStockViewL1Rec* record : rows) {
        CombinedRow& row = record->Row();
        warrant |= row.Warrant();
        bool firstQuote = false;
        if (StockBuyRow* buy = row.Buy()) {
            // Only a row's first quote allocates.
            if (TakeRowQuote(*buy, *key, CombinedSort(m_buy.filter.nSortMode), m_buy.filter.nMaxTicks)) {
                buy->firstQuoteDone = true;
                m_due.allocate = firstQuote = true;
            }
        } else if (StockSellRow* sell = row.Sell();
                   TakeSellQuote(*sell, *key, static_cast<int>(CombinedSort(m_sell.filter.nSortMode)))) {
            PriceHeldRow(*sell, m_sell.filter, m_sell.depthRule, key);
            m_due.tick = firstQuote = true;
        }
        // A later quote moves the book (and a sell row's profit) alone, which the following cells show; the
        // amounts and the ticks stay, and so do the estimates.
        if (firstQuote)
            record->Refresh(EditByHand());
        else
            record->BookMoved();
    }
    // A warrant is no row's underlying.
    if (!warrant)
        m_due.underlying |= m_underlyings.contains(ToUpper(symbol));
    // What runs over every row is done once for a burst of quotes.
    if (m_due.allocate || m_due.tick || m_due.underlying)
        m_rowsDue.Ask();
    m_report.RedrawControl();
}

// After a burst of quotes: the allocation or the ticks that first quotes ask for, the underlying's price, the
// estimates.
void CWarrStockViewL1::UpdateEveryRow()
{
    const DueWork due = std::exchange(m_due, DueWork{});
    if (due.allocate && !EditByHand())
        Allocate();
    else if (due.tick)
        TickSellRows();
    if (due.underlying)
        UpdateUnderlyingPrices();
    m_report.RedrawControl();
    ShowEstimates();
}

CString CWarrStockViewL1::UnderlyingOf(CombinedRow& row)
{
    return row.Buy() ? ListedSymbol(row.Buy()->baseId) : row.Sell()->baseId;
}

// Each warrant row shows its underlying's last price.
void CWarrStockViewL1::UpdateUnderlyingPrices()
{
    for (CWarrStockViewL1Rec* record : Records()) {
        CombinedRow& row = record->Row();
        if (!row.Warrant())
            continue;
        const CStockKey* key = StockMgr()->GetPoolStockKey(UnderlyingOf(row));
        const std::optional<BookQuote> quote = key ? std::optional(ReadBookQuote(*key)) : std::nullopt;
        if (!quote || !quote->last)
            continue;
        std::visit(
            [&quote](auto& side) {
                side.underlyingPrice = quote->last;
                side.underlyingChange = quote->change;
            },
            row.kind);
        record->Refresh(EditByHand());
    }
}
