// A total for each of the currencies that Taiwan stocks trade in.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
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

    // The total that a position in that currency adds to, which from then on has positions; null as for Find.
    Total* Hold(std::string_view code)
    {
        if (const std::optional<std::size_t> index = IndexOf(code))
            held[*index] = true;
        return Find(code);
    }
    // A summary lists the currencies that have positions, and none that has none.
    bool IsHeld(std::string_view code) const
    {
        const std::optional<std::size_t> index = IndexOf(code);
        return index && held[*index];
    }

    // Calls each(caption, total) for each caption, in the captions' order, whose currency has positions.
    template <class Captions, class Each>
    void ForEachHeld(const Captions& captions, Each&& each) const
    {
        for (const auto& caption : captions) {
            if (IsHeld(caption.code))
                each(caption, *Find(caption.code));
        }
    }

    std::array<bool, std::size(kStockCurrencyCodes)> held{};

private:
    static std::optional<std::size_t> IndexOf(std::string_view code)
    {
        for (std::size_t index = 0; index < std::size(kStockCurrencyCodes); ++index) {
            if (code == kStockCurrencyCodes[index])
                return index;
        }
        return std::nullopt;
    }
};
