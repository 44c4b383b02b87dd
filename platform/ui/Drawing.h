// Drawing for the controls that paint themselves.
#pragma once

#include "platform/base/Types.h"

class QPainter;

struct CPoint
{
    int x = 0;
    int y = 0;
};

struct CSize
{
    int cx = 0;
    int cy = 0;
};

// The right and bottom edges lie just outside.
struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CRect Deflated(int x, int y) const { return {left + x, top + y, right - x, bottom - y}; }
};

enum class Align
{
    Left,
    Center,
    Right
};

struct FontStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int height = 0; // in pixels; 0 is that of the application's font

    bool operator==(const FontStyle&) const = default;
};

// One line of text in the application's font with that style.
CSize MeasureText(const CString& text, const FontStyle& font = {});

class CDC
{
public:
    explicit CDC(QPainter& painter) : m_painter(painter) {}

    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillVerticalGradient(const CRect& rect, COLORREF top, COLORREF bottom);
    void DrawLine(CPoint from, CPoint to, COLORREF color);
    // One line, centred vertically, ending in an ellipsis when it does not fit.
    void DrawText(const CString& text, const CRect& rect, Align align, COLORREF color, const FontStyle& font = {});

private:
    QPainter& m_painter;
};
