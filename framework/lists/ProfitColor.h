// The colour of a profit or a loss.
#pragma once

#include "platform/ui/Palette.h"

// Blue for a profit and red for a loss, as in a ledger; not the colours of a rising and a falling price.
constexpr COLORREF ProfitColor(double profit)
{
    constexpr COLORREF kProfit = RGB(0, 0, 255);
    constexpr COLORREF kLoss = RGB(255, 0, 0);
    if (profit == 0)
        return kBlack;
    return profit > 0 ? kProfit : kLoss;
}
