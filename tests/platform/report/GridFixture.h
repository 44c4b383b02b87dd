// A shown view with a grid, which notes what the grid tells it.
#pragma once

#include "platform/base/Format.h"
#include "tests/platform/ui/WindowTesting.h"
#include "tests/support/GridInput.h"

#include <gmock/gmock.h>

// Subscribes to the grid's notifications before the view is created, so that none is missed. A
// derived test adds its own columns and rows and may set onNotify to act from inside a
// notification.
struct GridFixture : testing::Test
{
    using Texts = std::vector<CString>;

    static constexpr ControlId IDC_GRID{10}, IDC_OTHER{11};

    struct View : CFormView
    {
        View() : CFormView(Form{1, Row{Edit{IDC_OTHER}}, Area{IDC_GRID}}) {}

        CQvtReportCtrl grid{this, IDC_GRID};
    };

    GridFixture()
    {
        Listen(NM_REPORT_ROW_BUTTON, "button");
        Listen(NM_REPORT_HYPERLINK, "link");
        Listen(NM_REPORT_VALUE_CHANGED, "changed");
        Listen(NM_REPORT_PRICE_KIND, "kind");
        Listen(NM_REPORT_ROW_DOUBLE_CLICK, "double");
        Listen(NM_REPORT_HEADER_CLICK, "header");
        Listen(WM_REPORT_SORT_COLUMN, "sort");
        Listen(NM_REPORT_SORT_CHANGED, "sorted");
        view->Create(nullptr);
        ShowAtWidth(*view, 700);
    }

    void Listen(Message<ReportNotify> message, const char* name)
    {
        // The entry is noted before onNotify runs, so a handler that closes the view still leaves
        // it to be checked. The name is kept as a pointer and has to outlive the view, as a
        // literal does.
        view->OnMessage(message, [this, name](const ReportNotify& notify) {
            m_heard.push_back(Format("%s %d,%d", name, notify.row, notify.item));
            last = notify;
            if (onNotify)
                onNotify();
        });
    }

    // The notifications since the last call, each as "name row,item".
    Texts Heard() { return std::exchange(m_heard, {}); }

    // Goes by the rows as they are shown, so sorting and hiding change the result.
    Texts Shown(int item) const
    {
        Texts texts;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            texts.push_back(grid.GetCellMetrics(row, item).GetPlainText());
        return texts;
    }

    CXTPReportRecord& AddRow() { return grid.AddRecord(std::make_unique<CStockTradeRec>()); }

    // Must be declared before grid and table, which are initialised from it. Once a test moves the
    // view out and closes it, both references are dead.
    std::unique_ptr<View> view = std::make_unique<View>();
    CQvtReportCtrl& grid = view->grid;
    QTableView& table = GridInput::Table(grid);
    ReportNotify last;
    std::function<void()> onNotify;

private:
    Texts m_heard;
};
