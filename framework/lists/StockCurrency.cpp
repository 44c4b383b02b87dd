/*
 * Works with currency codes throughout; CurrencyCaption compares the code with kTaiwanDollar and
 * turns it into a name only for display.
 */
#include "framework/lists/StockCurrency.h"

#include "framework/controls/CurrencyName.h"
#include "platform/base/Format.h"
#include "platform/quotes/QuoteProxy.h"

CString StockCurrencyOf(const COrder& order)
{
    if (!order.currency.empty())
        return CurrencyCode(order.currency);
    // The symbol is looked up only when the order itself carries no currency.
    const std::optional<SymbolInfo> info = LookUpSymbol(order.symbol);
    return info && !info->currency.empty() ? info->currency : CString(kTaiwanDollar);
}

CString CurrencyCaption(const CString& caption, const CString& currency)
{
    return currency == kTaiwanDollar ? caption : Format("%s(%s)", caption, CurrencyName(currency));
}
