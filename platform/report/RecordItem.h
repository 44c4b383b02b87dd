// The cells of a record.
#pragma once

#include "platform/base/Time.h"
#include "platform/report/Cell.h"

class CXTPReportRecordItem
{
public:
    virtual ~CXTPReportRecordItem() = default;

    // The text that is shown and exported. It is made on demand, so a cell that is never seen costs no formatting.
    virtual CString GetCaption() const = 0;
    // By default the caption, in Big5 order.
    virtual SortKey GetSortKey() const;
    // By default the caption in the item's colours.
    virtual CellMetrics GetMetrics() const;

    CXTPReportRecordItem& SetTextColor(COLORREF color);
    CXTPReportRecordItem& SetBackgroundColor(COLORREF color);
    CXTPReportRecordItem& SetBold(bool bold);
    // A click on a link raises NM_REPORT_HYPERLINK.
    CXTPReportRecordItem& SetLink(bool link);

protected:
    // The metrics without any content.
    CellMetrics GetLook() const;

private:
    std::optional<COLORREF> m_color;
    std::optional<COLORREF> m_background;
    bool m_bold = false;
    bool m_link = false;
};

class CXTPReportRecordItemText : public CXTPReportRecordItem
{
public:
    explicit CXTPReportRecordItemText(CString text = {}) : m_text(std::move(text)) {}

    void SetValue(CString text) { m_text = std::move(text); }
    CString GetCaption() const override { return m_text; }

private:
    CString m_text;
};

// A product's display text together with its symbol, by which it sorts.
class CReportRecordItemProdID : public CXTPReportRecordItemText
{
public:
    CReportRecordItemProdID(CString text, CString id) : CXTPReportRecordItemText(std::move(text)), m_id(std::move(id))
    {}

    const CString& GetID() const { return m_id; }
    SortKey GetSortKey() const override;

private:
    CString m_id;
};

// A number that sorts by its value.
class CXTPReportRecordItemNumber : public CXTPReportRecordItem
{
public:
    // The format is a literal such as "%.2f"; without one the value shows the decimals that it needs.
    explicit CXTPReportRecordItemNumber(double value, const char* format = nullptr) : m_value(value), m_format(format)
    {}

    double GetValue() const { return m_value; }
    // Also drops a caption that was set.
    void SetValue(double value);
    // Shown in place of the formatted value.
    void SetCaption(CString caption) { m_caption = std::move(caption); }
    CString GetCaption() const override;
    SortKey GetSortKey() const override { return m_value; }

private:
    double m_value;
    const char* m_format;
    std::optional<CString> m_caption;
};

// As above, with its thousands grouped.
class CReportRecordItemNumber : public CXTPReportRecordItemNumber
{
public:
    using CXTPReportRecordItemNumber::CXTPReportRecordItemNumber;
    // Keeps the text's own decimals; a text that is no number shows as it is, and sorts by the figure it starts with.
    explicit CReportRecordItemNumber(const CString& text);

    CString GetCaption() const override;
};

// Empty for the unset time.
class CXTPReportRecordItemDateTime : public CXTPReportRecordItem
{
public:
    explicit CXTPReportRecordItemDateTime(CTime time, TimeWriting writing = TimeWriting::DayAndTime)
        : m_time(time), m_writing(writing)
    {}

    CString GetCaption() const override;
    SortKey GetSortKey() const override { return m_time.GetTime(); }

private:
    CTime m_time;
    TimeWriting m_writing = TimeWriting::DayAndTime;
};

// A click flips it and raises NM_REPORT_VALUE_CHANGED.
class CQvtRecItemCheck : public CXTPReportRecordItem
{
public:
    explicit CQvtRecItemCheck(bool checked) : m_checked(checked) {}

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    CString GetCaption() const override { return {}; }
    SortKey GetSortKey() const override { return std::int64_t{m_checked}; }
    CellMetrics GetMetrics() const override;

private:
    bool m_checked;
};

// A click on an enabled button raises NM_REPORT_ROW_BUTTON.
class CQvtRecItemButton : public CXTPReportRecordItem
{
public:
    explicit CQvtRecItemButton(CellButton button) : m_buttons{std::move(button)} {}
    explicit CQvtRecItemButton(std::vector<CellButton> buttons) : m_buttons(std::move(buttons)) {}

    CString GetCaption() const override { return {}; }
    CellMetrics GetMetrics() const override;

private:
    std::vector<CellButton> m_buttons;
};

// One button that shows a text of the row's own, such as a quantity. It sorts by the number in that text.
class CQvtRecItemButtonText : public CQvtRecItemButton
{
public:
    CQvtRecItemButtonText(RowCommand command, CString text, bool enabled = true)
        : CQvtRecItemButton(CellButton{.command = command, .text = std::move(text), .enabled = enabled})
    {}

    CString GetCaption() const override { return GetMetrics().GetPlainText(); }
    SortKey GetSortKey() const override;
};
