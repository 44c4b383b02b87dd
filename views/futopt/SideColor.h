// The colour in which the futures screens write what was bought and what was sold.
#pragma once

#include "platform/proxy/TradeCodes.h"
#include "platform/trade/OrderCodes.h"
#include "platform/ui/Palette.h"

#include <optional>

// Nothing for a side that is neither: such a text keeps the grid's own colour.
constexpr std::optional<COLORREF> SideColor(Side side)
{
    if (side == Side::Buy)
        return kBuyColor;
    return side == Side::Sell ? std::optional(kSellColor) : std::nullopt;
}

constexpr std::optional<COLORREF> SideColor(KXP_BSType side)
{
    return SideColor(side == KXP_BSType::Buy ? Side::Buy : side == KXP_BSType::Sell ? Side::Sell : Side::None);
}
