// The columns of the grid, and the tables that declare them.
#pragma once

#include "platform/ui/Drawing.h"

#include <memory>
#include <span>

// One column as the grid sees it. A screen declares its columns as a table of QvqFieldReport (ColumnTable.h), whose
// entries make these; an entry without item, caption and width is skipped.
struct ColumnLook
{
    int item = 0;     // the index of the cell in the record
    UINT caption = 0; // a string id
    int width = 60;
    Align align = Align::Center;
    bool visible = true;
    bool sortable = true;
    bool fitToText = true;     // AdjustColWidth may change the width
    bool exportAsText = false; // a spreadsheet must not read the column's cells as numbers
    bool exportOnly = false;   // never shown; exported where it is listed, when the column listed before it is
};

// A caption that spans the columns from firstItem to lastItem, one level above them or above the groups inside it.
struct TreeReportHeaderField
{
    UINT caption = 0;
    int firstItem = 0;
    int lastItem = 0;
};

class CQvtPicker;
class CReportView;

class CQvtReportCol
{
public:
    CQvtReportCol(CReportView& view, int position, const ColumnLook& field);
    // Headed by that text rather than by the field's string id.
    CQvtReportCol(CReportView& view, int position, const ColumnLook& field, CString caption);
    ~CQvtReportCol();

    int GetItemIndex() const { return m_field.item; }
    Align GetAlignment() const { return m_field.align; }
    bool IsSortable() const { return m_field.sortable; }
    bool IsExportedAsText() const { return m_field.exportAsText; }
    bool IsExportOnly() const { return m_field.exportOnly; }
    const CString& GetCaption() const { return m_caption; }
    void SetCaption(const CString& caption);
    bool IsVisible() const { return m_field.visible; }
    void SetVisible(bool visible);
    // Gives the column's editable cells a drop-down list (see Picker.h).
    void SetPicker(std::unique_ptr<CQvtPicker> picker);
    const CQvtPicker* GetPicker() const { return m_picker.get(); }

private:
    friend class CColumnFitter;
    CReportView& m_view;
    int m_position;
    ColumnLook m_field;
    CString m_caption;
    std::unique_ptr<CQvtPicker> m_picker;
    bool m_sizedByUser = false;
};
