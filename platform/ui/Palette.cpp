/*
 * Turns a colour role into a fixed RGB value with a single switch and no state.
 */
#include "platform/ui/Palette.h"

COLORREF GetColor(PaletteColor role)
{
    switch (role) {
    case PaletteColor::BuyFrame:
        return RGB(214, 69, 69);
    case PaletteColor::SellFrame:
        return RGB(66, 112, 214);
    case PaletteColor::BuyFill:
        return RGB(255, 230, 230);
    case PaletteColor::SellFill:
        return RGB(225, 236, 255);
    case PaletteColor::BandTop:
        return RGB(243, 247, 252);
    case PaletteColor::BandBottom:
        return RGB(221, 230, 241);
    case PaletteColor::NeutralFrame:
        return RGB(150, 163, 181);
    case PaletteColor::TitleText:
        return RGB(20, 52, 110);
    case PaletteColor::AccountText:
        return RGB(28, 72, 140);
    case PaletteColor::SummaryLabelFill:
        return RGB(230, 237, 246);
    case PaletteColor::SummaryLabelText:
        return RGB(36, 58, 94);
    case PaletteColor::HeaderTop:
        return RGB(250, 252, 254);
    case PaletteColor::HeaderBottom:
        return RGB(226, 233, 243);
    case PaletteColor::HeaderLine:
        return RGB(190, 201, 216);
    case PaletteColor::TimeText:
        return RGB(84, 98, 120);
    }
    // Every enumerator has its case above, so only a number cast to the type, such as 8, gets here
    // and is drawn black. With no default label in the switch, a compiler can warn about a new
    // role that has no case.
    return kBlack;
}
