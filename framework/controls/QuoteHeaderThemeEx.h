// A list header that shows one caption for the whole list in place of column captions.
#pragma once

#include "platform/ui/Drawing.h"

// Give it to CListCtrl::SetHeaderPainter.
struct CQuoteHeaderThemeEx
{
    CString caption;

    void operator()(CDC& dc, const CRect& header, const CRect& firstColumn) const;
};
