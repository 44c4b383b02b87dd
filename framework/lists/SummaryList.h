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
    int GetListWidth() const { return m_width; }

private:
    ListStyles m_styles;
    int m_width = 0;
};

// Replaces the list's columns.
void InitListColumns(CListCtrl& list, std::span<const ListColumn> columns);
