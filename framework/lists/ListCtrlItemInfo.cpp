/*
 * Carries the alignment and the two colours of a list item as plain values; setting one changes
 * only this object and repaints nothing.
 */
#include "framework/lists/ListCtrlItemInfo.h"

#include <utility>

CListCtrlItemInfo::CListCtrlItemInfo() = default;

// Both colours have the same type, so arguments in the wrong order still compile.
CListCtrlItemInfo::CListCtrlItemInfo(UINT align, COLORREF text, COLORREF back)
    : m_align(align), m_text(text), m_back(back)
{}

void CListCtrlItemInfo::swap(CListCtrlItemInfo& other) noexcept
{
    // The library's swap moves through a temporary and does not call this member, so there is no
    // recursion.
    std::swap(*this, other);
}

UINT CListCtrlItemInfo::GetAlign() const
{
    return m_align;
}

void CListCtrlItemInfo::SetAlign(UINT align)
{
    m_align = align;
}

COLORREF CListCtrlItemInfo::GetTextColor() const
{
    return m_text;
}

void CListCtrlItemInfo::SetTextColor(COLORREF color)
{
    m_text = color;
}

COLORREF CListCtrlItemInfo::GetBkColor() const
{
    return m_back;
}

void CListCtrlItemInfo::SetBkColor(COLORREF color)
{
    m_back = color;
}
