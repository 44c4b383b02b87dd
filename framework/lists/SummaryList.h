// The small list of totals above or below a grid. It is as high as its rows and takes no room while it has none.
#pragma once

#include "framework/lists/ListDrawing.h"

#include <span>

struct ListColumn
{
    UINT caption = 0; // a string id; a list without captions has no header
    Align align = Align::Center;
    int width = 64;
};

class CSummaryList : public CListCtrl
{
public:
    using Rows = std::vector<std::vector<CString>>;
    static constexpr int kMaxVisibleRows = 3;

    CSummaryList(CFormWnd* parent, ControlId id, std::span<const ListColumn> columns, int maxRows = kMaxVisibleRows);

    // Replaces the rows and widens the columns to fit them.
    void SetRows(const Rows& rows, ListStyles styles = {});
    void Clear() { SetRows({}); }
    // Rewrites one row's cells where they changed, and widens the columns to fit them.
    void SetRow(int item, const std::vector<CString>& texts);
    int GetListWidth() const { return m_width; }

private:
    ListStyles m_styles;
    int m_width = 0;
};

// A caption beside its value, as one row of a summary shows them.
struct SummaryFigure
{
    CString caption;
    CString value;
    COLORREF color; // of the value
};

// One row of captions and values: the captions centred on the label colours, the values right-aligned on white.
void ShowFigures(CSummaryList& list, const std::vector<SummaryFigure>& figures);

// Replaces the list's columns.
void InitListColumns(CListCtrl& list, std::span<const ListColumn> columns);
