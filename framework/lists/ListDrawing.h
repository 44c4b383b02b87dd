// How the cells of a summary list are drawn and its columns sized.
#pragma once

#include "framework/lists/ListCtrlItemInfo.h"
#include "platform/ui/ListCtrl.h"

#include <optional>

struct ListStyles
{
    std::vector<CListCtrlItemInfo> entries;
    bool perRow = false; // an entry for every cell, row by row; otherwise one for every column

    // Nothing for a cell that the entries do not reach.
    std::optional<CListCtrlItemInfo> Find(int itemCount, int item, int column) const;
};

// A cell without a style is drawn as a label in an even column and as a value in an odd one.
void DrawListItem(CDC& dc, const CRect& cell, const CListCtrl& list, int item, int column, const ListStyles& styles);

// Widens, and never narrows, the columns to their captions and texts. Returns their total width.
int AutoFitListColumns(CListCtrl& list);

// That many times the height of a Chinese character.
int ListItemHeight(double lines);
