/*
 * Holds one price per contract symbol: Take stores it, and Get reads that stored value without
 * asking the feed again.
 */
#include "views/futopt/LegPrices.h"

#include "platform/trade/Order.h"
#include "platform/trade/StockMgr.h"

void CLegPrices::Take(const CString& symbol)
{
    CStockKey* key = symbol.empty() ? nullptr : StockMgr()->GetPoolStockKey(symbol);
    if (key)
        key->UpdateQuote();
    // Unknown contracts are stored as 0 too, which overwrites any price taken earlier.
    m_prices[symbol] = key ? CStockMgr2::GetPriceNow(key).price : 0;
}

double CLegPrices::Get(const CString& symbol) const
{
    const auto found = m_prices.find(symbol);
    return found == m_prices.end() ? 0 : found->second;
}

int CLegPrices::DecimalsOf(const CString& symbol)
{
    const CStockKey* key = symbol.empty() ? nullptr : StockMgr()->GetPoolStockKey(symbol);
    return key ? key->GetInfo().decimals : kUnsetDecimals;
}
