// The texts and sort keys of the cells that the grids of orders and fills have in common, whatever the market.
#pragma once

#include "platform/report/Cell.h"
#include "platform/trade/Order.h"

inline constexpr const char* kNoValueText = "--";

// Lots and contracts as a bare number, shares with their unit: "3", "500股". A volume that is no whole number of lots
// is given in shares too, so that no part of it is dropped.
CString FormatVolumeCell(const COrder& order, std::int64_t volume);

// With its thousands grouped; with six decimals when their count is unset.
CString FormatPriceCell(double price, int decimals);

// The amount of the order's fills: cut to whole dollars in Taiwan dollars, rounded to cents in any other currency.
CString FormatAmountCell(const COrder& order);
// The same for an amount of fills of the order's symbol.
CString FormatAmountCell(const COrder& order, double amount);

// Empty for the unset time.
CString FormatTimeCell(CTime time, TimeWriting writing);
CString FormatTimeCell(CTime time, TimeWriting writing, int milliseconds);

SortKey MakeTextKey(const CString& text);

template <class Code>
SortKey MakeCodeKey(Code code)
{
    return static_cast<std::int64_t>(code);
}
