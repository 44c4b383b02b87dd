// The figures of an order or a fill that the trade server may leave without a value: empty, blank, dashes alone or
// left out. Such a figure is kept as 0, which is what an order made of it carries, with its bit in `missingFigures`
// beside it, so that a screen shows it empty and makes nothing of it.
#pragma once

namespace OrderFigure {

enum : unsigned
{
    Price = 1U << 0,
    Volume = 1U << 1,
    MatchedVolume = 1U << 2,
    CancelledVolume = 1U << 3,
    MatchPrice = 1U << 4,
    Amount = 1U << 5
};

// The figures that together tell what of an order is still open: what was ordered, less what was filled and what was
// cancelled. Without a value for any of them, no open volume is made.
inline constexpr unsigned kOpenVolume = Volume | MatchedVolume | CancelledVolume;

// Whether none of those figures is among the missing ones.
constexpr bool AreGiven(unsigned missing, unsigned figures)
{
    return (missing & figures) == 0;
}

} // namespace OrderFigure
