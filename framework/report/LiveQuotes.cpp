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

std::vector<CStockTradeRec*> CLiveQuotes::GetRecords(const CString& symbol) const
{
    const auto found = m_mapSymbolRecords.find(symbol);
    return found == m_mapSymbolRecords.end() ? std::vector<CStockTradeRec*>() : found->second;
}

bool CLiveQuotes::NotePrice(const CString& symbol, double price)
{
    const auto [entry, added] = m_mapLastPrice.try_emplace(symbol, price);
    return added || std::exchange(entry->second, price) != price;
}

void CLiveQuotes::Clear()
{
    for (const CString& symbol : std::exchange(m_pooled, {}))
        StockMgr()->DelPoolStockKey(symbol);
    m_mapKeys.clear();
    m_mapLastPrice.clear();
    m_mapSymbolRecords.clear();
}
