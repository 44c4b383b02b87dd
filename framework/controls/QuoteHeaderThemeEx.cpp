#include "framework/controls/QuoteHeaderThemeEx.h"

#include "platform/ui/Palette.h"

void CQuoteHeaderThemeEx::operator()(CDC& dc, const CRect& header, const CRect& firstColumn) const
{
    constexpr COLORREF kFrameColor = RGB(100, 100, 100);
    constexpr int kCaptionMargin = 12;
    const int lastLine = header.bottom - 1;

    dc.FillVerticalGradient(header, GetColor(PaletteColor::HeaderTop), GetColor(PaletteColor::HeaderBottom));
    dc.DrawLine({header.left, header.top}, {header.right, header.top}, kFrameColor);
    dc.DrawLine({header.left, lastLine}, {header.right, lastLine}, GetColor(PaletteColor::HeaderLine));
    dc.DrawText(caption, firstColumn.Deflated(kCaptionMargin, 0), Align::Left, kBlack);
}
