// Labels and check buttons with a font or a colour of their own. All paint over their parent's background.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Palette.h"

// How a label's font differs from the form's. Where a style is both added and removed, removing wins.
struct FontChange
{
    FontStyle add;
    FontStyle remove;
    int height = 0; // 0 keeps the height
};

inline constexpr FontChange kFontBold20{.add = {.bold = true}, .height = 20};
inline constexpr FontChange kFontBold18{.add = {.bold = true}, .height = 18};
inline constexpr FontChange kFontBold12{.add = {.bold = true}, .height = 12};
inline constexpr FontChange kFont15{.height = 15}; // the caption above a grid
inline constexpr FontChange kFont14{.height = 14};
inline constexpr FontChange kFont12{.height = 12};

class CFontLabel : public CStatic
{
public:
    CFontLabel(CFormWnd* parent, ControlId id, const FontChange& change = {});
};

class CColorLabel : public CFontLabel
{
public:
    CColorLabel(CFormWnd* parent, ControlId id, const FontChange& change = {}, COLORREF color = kBlack);
};
