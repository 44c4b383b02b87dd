// The alignment and colours of one cell of a summary list.
#pragma once

#include "platform/base/Types.h"

#include <utility>

class CListCtrlItemInfo
{
public:
    // Alignment bits; right wins over centre.
    static constexpr UINT kLeft = 0;
    static constexpr UINT kRight = 1;
    static constexpr UINT kCenter = 2;

    CListCtrlItemInfo() = default;
    CListCtrlItemInfo(UINT align, COLORREF text, COLORREF back) : m_align(align), m_text(text), m_back(back) {}

    void swap(CListCtrlItemInfo& other) noexcept { std::swap(*this, other); }

    UINT GetAlign() const { return m_align; }
    void SetAlign(UINT align) { m_align = align; }
    COLORREF GetTextColor() const { return m_text; }
    void SetTextColor(COLORREF color) { m_text = color; }
    COLORREF GetBkColor() const { return m_back; }
    void SetBkColor(COLORREF color) { m_back = color; }

private:
    UINT m_align = kLeft;
    COLORREF m_text = 0;
    COLORREF m_back = 0;
};
