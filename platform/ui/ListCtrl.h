// A small read-only table of texts with grid lines, for totals and short lists. Large data belongs in the report grid.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Drawing.h"

#include <vector>

// The widget is a QTableWidget with the dynamic property "qvList".
class CListCtrl : public CControl
{
public:
    using CellPainter = std::function<void(CDC& dc, const CRect& cell, int item, int column)>;
    using HeaderPainter = std::function<void(CDC& dc, const CRect& header, const CRect& firstColumn)>;

    CListCtrl(CFormWnd* parent, ControlId id);

    // The header shows only while some column has a caption or a header painter is set.
    void AddColumn(const CString& caption, Align align, int width);
    void DeleteAllColumns();
    int GetColumnCount() const;
    CString GetColumnCaption(int column) const;
    Align GetColumnAlign(int column) const;
    int GetColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);

    // Appends an item with these texts, one per column, and returns its index.
    int AddItem(const std::vector<CString>& texts);
    void DeleteAllItems();
    int GetItemCount() const;
    // Empty for a cell that does not exist.
    CString GetItemText(int item, int column) const;
    void SetItemText(int item, int column, const CString& text);

    // Whole rows, one at a time. Off to begin with.
    void EnableSelection(bool enable);
    void SetItemHeight(int pixels);
    // Makes the list exactly as high as its header and at most that many items, plus a scroll bar when the columns
    // do not fit. An empty list then takes no room at all, whatever ShowWindow said.
    void FitHeightToItems(int maxItems);

    void SetCellPainter(CellPainter painter);
    void SetHeaderPainter(HeaderPainter painter);
    void OnHeaderClick(std::function<void(int column)> handler);
    // Column -1 shows no mark.
    void SetSortMark(int column, bool ascending);

private:
    class Widget;
};
