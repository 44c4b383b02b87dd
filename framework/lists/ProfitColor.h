// The colour of a profit or a loss.
#pragma once

#include "platform/ui/Palette.h"

// The market's colours: a profit as a rise, a loss as a fall; nothing to colour in neither.
constexpr COLORREF ProfitColor(double profit)
{
    if (profit == 0)
        return kBlack;
    return profit > 0 ? kGainColor : kLossColor;
}
