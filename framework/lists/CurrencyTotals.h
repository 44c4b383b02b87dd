// A total for each of the currencies that Taiwan stocks trade in.
#pragma once

#include <string_view>

// In the order in which their totals are listed.
inline constexpr const char* kStockCurrencyCodes[] = {"TWD", "CNY", "USD"};

template <class Total>
struct CurrencyTotals
{
    Total twd = {};
    Total cny = {};
    Total usd = {};

    // Null for any other currency: its amounts belong in none of the totals.
    Total* Find(std::string_view code)
    {
        if (code == "TWD")
            return &twd;
        if (code == "CNY")
            return &cny;
        return code == "USD" ? &usd : nullptr;
    }
    const Total* Find(std::string_view code) const { return const_cast<CurrencyTotals*>(this)->Find(code); }
};
