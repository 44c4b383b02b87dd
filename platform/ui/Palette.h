// The colours of the trading screens, by role.
#pragma once

#include "platform/base/Types.h"

enum class PaletteColor
{
    BuyFrame = 0,
    SellFrame = 1,
    BuyFill = 2,
    SellFill = 3,
    BandBottom = 4,
    NeutralFrame = 5,
    BandTop = 6, // also fills the badge of an order without a side
    TitleText = 7,
    AccountText = 17,
    SummaryLabelFill = 18,
    SummaryLabelText = 19,
    HeaderTop = 21,
    HeaderBottom = 31,
    HeaderLine = 34,
    TimeText = 41,
};

COLORREF GetColor(PaletteColor role);

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kAccentColor = RGB(16, 82, 170);
inline constexpr COLORREF kBuyColor = RGB(254, 16, 16);
inline constexpr COLORREF kSellColor = RGB(61, 104, 254);
// A gain or a rise red, a loss or a fall green, as the Taiwan market shows them: one pair for every screen and for
// the service pages, so that no screen's red is another's loss.
inline constexpr COLORREF kGainColor = RGB(220, 0, 0);
inline constexpr COLORREF kLossColor = RGB(0, 140, 0);
