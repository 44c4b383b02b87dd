// The colour of a profit or a loss.
#pragma once

#include "platform/base/Format.h"
#include "platform/ui/Palette.h"

#include <optional>

// The market's colours: a profit as a rise, a loss as a fall; nothing to colour in neither.
constexpr COLORREF ProfitColor(double profit)
{
    if (profit == 0)
        return kBlack;
    return profit > 0 ? kGainColor : kLossColor;
}

// The colour of a figure as it is shown with that many decimals: a loss or a gain that rounds to nothing, and a figure
// without a value, are not coloured.
inline COLORREF ShownProfitColor(std::optional<double> figure, int decimals)
{
    return figure ? ProfitColor(RoundAsShown(*figure, decimals)) : ProfitColor(0);
}
