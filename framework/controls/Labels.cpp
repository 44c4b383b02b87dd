#include "framework/controls/Labels.h"

CFontLabel::CFontLabel(CFormWnd* parent, ControlId id, const FontChange& change) : CStatic(parent, id)
{
    FontStyle font = GetFont();
    for (bool FontStyle::*style : {&FontStyle::bold, &FontStyle::italic, &FontStyle::underline, &FontStyle::strikeOut})
        font.*style = (font.*style || change.add.*style) && !(change.remove.*style);
    if (change.height != 0)
        font.height = change.height;
    if (font != GetFont())
        SetFont(font);
}

CColorLabel::CColorLabel(CFormWnd* parent, ControlId id, const FontChange& change, COLORREF color)
    : CFontLabel(parent, id, change)
{
    SetTextColor(color);
}
