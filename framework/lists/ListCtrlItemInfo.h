// The alignment and colours of one cell of a summary list.
#pragma once

#include "platform/base/Export.h"
#include "platform/base/Types.h"

class QV_EXPORT CListCtrlItemInfo
{
public:
    // Alignment bits; right wins over centre.
    static constexpr UINT kLeft = 0;
    static constexpr UINT kRight = 1;
    static constexpr UINT kCenter = 2;

    // Nothing is inline, so that the library exports the class.
    CListCtrlItemInfo();
    CListCtrlItemInfo(UINT align, COLORREF text, COLORREF back);

    void swap(CListCtrlItemInfo& other) noexcept;

    UINT GetAlign() const;
    void SetAlign(UINT align);
    COLORREF GetTextColor() const;
    void SetTextColor(COLORREF color);
    COLORREF GetBkColor() const;
    void SetBkColor(COLORREF color);

private:
    UINT m_align = kLeft;
    COLORREF m_text = 0;
    COLORREF m_back = 0;
};
