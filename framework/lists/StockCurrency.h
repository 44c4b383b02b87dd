// The currency that a Taiwan stock's order or fill is paid in, and how a total of a currency other than the Taiwan
// dollar is told apart from the Taiwan dollar's. Amounts of two currencies never go into one sum.
#pragma once

#include "platform/trade/Order.h"

inline constexpr const char* kTaiwanDollar = "TWD";

// The currency that the reply names, by its code; where it names none, that of the symbol, which is the Taiwan
// dollar's for a symbol that no list knows.
CString StockCurrencyOf(const COrder& order);

// The Taiwan dollar's totals keep their plain captions; another currency's name it after the caption.
CString CurrencyCaption(const CString& caption, const CString& currency);
