/*
 * Tells a warrant's underlying and type from its symbol data, and keeps a list of armed timers on
 * one shared instance.
 */
#include "platform/trade/ServiceCenter.h"

#include "platform/quotes/QuoteProxy.h"

std::optional<WarrantOfStock> CServiceCenter::IsValidWarrStock(const CString& symbol) const
{
    const std::optional<SymbolInfo> info = LookUpSymbol(symbol);
    if (!info || info->kind != SymbolKind::Warrant)
        return std::nullopt;
    const CString code = SymbolCode(info->id);
    // A code ending in P, such as 12345P, gives Put; another ending or an empty code gives Call.
    return WarrantOfStock{info->spotId, !code.empty() && code.back() == 'P' ? WarrantType::Put : WarrantType::Call};
}

void CServiceCenter::SetDelayIOCTimer(const COrder& account, const CString& key, int delay)
{
    m_timers.push_back({account, key, delay});
}

CServiceCenter* ServiceCenter()
{
    static CServiceCenter center;
    return &center;
}
