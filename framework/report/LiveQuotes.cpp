/*
 * Keeps a grid's pooled symbols, their rows and last prices, and gives the pool keys back on
 * Clear.
 */
#include "framework/report/LiveQuotes.h"

#include "platform/trade/StockMgr.h"

#include <utility>

bool CLiveQuotes::AddPoolStockKey(const CString& symbol)
{
    if (m_pooled.contains(symbol))
        return true;
    if (!StockMgr()->AddPoolStockKey(symbol))
        return false;
    m_pooled.insert(symbol);
    return true;
}

const std::vector<CStockTradeRec*>& CLiveQuotes::GetRecords(const CString& symbol) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<CStockTradeRec*> kNone;
    const Followed* found = m_symbols.Find(symbol);
    return found ? found->records : kNone;
}

bool CLiveQuotes::NotePrice(const CString& symbol, double price)
{
    std::optional<double>& last = m_symbols[symbol].lastPrice;
    // The first price of a symbol is compared with an empty optional, so it counts as a change.
    return std::exchange(last, price) != price;
}

void CLiveQuotes::Clear()
{
    for (const CString& symbol : std::exchange(m_pooled, {}))
        StockMgr()->DelPoolStockKey(symbol);
    m_mapKeys.clear();
    m_symbols.clear();
}
