/*
 * Decides from a symbol's market, kind and currency whether it may be day-traded, and names both
 * ways if so.
 */
#include "platform/trade/DayTrade.h"

bool IsDayTradable(const SymbolInfo& symbol)
{
    return symbol.market == SymbolMarket::Listed && symbol.kind != SymbolKind::Warrant && symbol.currency == "TWD";
}

std::optional<DayTradeOptions> DayTradeOptionsOf(const SymbolInfo& symbol)
{
    if (!IsDayTradable(symbol))
        return std::nullopt;
    return DayTradeOptions{DayTradeOption{"資券當沖", true}, DayTradeOption{"現股當沖", true}};
}
