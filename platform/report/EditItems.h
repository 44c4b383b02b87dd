// The cells that the user can change. Each change raises NM_REPORT_VALUE_CHANGED once the cell holds the new value.
//
// A click on the text opens an editor, a QLineEdit in the grid's viewport. Enter, focus loss and CommitEdit take the
// text over; Escape and the removal of the row discard it; an invalid text keeps the editor open and marked. A click
// on the drop-down arrow opens a QMenu. A test does both with GridInput::Type and GridInput::Pick
// (tests/support/GridInput.h).
#pragma once

#include "platform/report/RecordItem.h"

class CXTPReportRecord;

// One line of a cell's drop-down list, with the text and value that the cell or its column's picker gives it.
struct CellChoice
{
    CString text;
    CString note; // shown beside the text
    double value = 0;
    // A kind of value that the cell knows by this code, in place of a value; raises NM_REPORT_PRICE_KIND. The list
    // puts a line between the kinds and the values after them.
    std::optional<int> kind;
};

class CEditableItem : public CXTPReportRecordItem
{
public:
    // A disabled cell looks like any other, and takes no input.
    void Enable(bool enable) { m_enabled = enable; }
    bool IsEnabled() const { return m_enabled; }
    CellMetrics GetMetrics() const override;

    virtual CellField GetField() const = 0;

private:
    bool m_enabled = true;
};

// A number that is typed. It takes no negative number and no more decimals than it shows.
class CQvtRecItemEdit : public CEditableItem
{
public:
    // Starts empty, and the user can empty it again. In any other cell a deleted text means 0.
    CQvtRecItemEdit() = default;
    explicit CQvtRecItemEdit(double value) : m_value(value), m_mayBeEmpty(false) {}

    bool IsEmpty() const { return !m_value; }
    // 0 while empty.
    double GetValue() const { return m_value.value_or(0); }
    // The value as a count of lots or shares is read: a fraction cut off, and held within the range of an int.
    int GetWholeValue() const;
    // Also drops a caption that was set.
    void SetValue(double value);
    // Shown in place of the number until the value changes.
    void SetCaption(CString caption) { m_caption = std::move(caption); }
    // Without this the cell shows the decimals that its value needs.
    CQvtRecItemEdit& SetDP(int decimals);
    // Nothing unless SetDP has fixed them.
    std::optional<int> GetDP() const { return m_decimals; }
    // The most that the user can enter.
    CQvtRecItemEdit& SetMaxValue(double most);
    // Without this the cell groups the digits of what it shows; its editor never does.
    CQvtRecItemEdit& SetGrouping(bool grouped);
    bool IsInRange(double value) const { return value >= 0 && value <= m_most; }

    CString GetCaption() const override;
    SortKey GetSortKey() const override { return GetValue(); }
    CellField GetField() const override { return {.typed = true}; }

    // What the editor starts with.
    virtual CString GetEditText() const;
    // False, and no change, for a text that the cell does not take.
    virtual bool EnterText(const CString& text);
    // A value that the user typed, picked or stepped to.
    virtual void EnterValue(double value) { SetValue(value); }
    // False, and no change, for a choice that the cell does not take. Takes a value in range, and no kind.
    virtual bool PickChoice(const CellChoice& choice);

protected:
    bool HasCaption() const { return m_caption.has_value(); }
    virtual CString FormatValue() const;

private:
    static constexpr double kNoLimit = 1e15;

    std::optional<double> m_value;
    std::optional<CString> m_caption;
    std::optional<int> m_decimals;
    double m_most = kNoLimit;
    bool m_mayBeEmpty = true;
    bool m_grouped = true;
};

// A number with step arrows; the up and down keys of its editor step too.
class CSpinItem : public CQvtRecItemEdit
{
public:
    explicit CSpinItem(double value) : CQvtRecItemEdit(value) {}

    CellField GetField() const override { return {.typed = true, .spin = true}; }
    // Where one step leads, on that row.
    virtual double GetNextValue(const CXTPReportRecord& row, bool up) const = 0;
};

// One of a few codes, picked from a list.
class CComboItem : public CEditableItem
{
public:
    CellField GetField() const override { return {.dropDown = true}; }
    virtual std::vector<CellChoice> GetChoices() const = 0;
    virtual void Pick(const CellChoice& choice) = 0;
};

// A code of the caller's, shown by the caller's name for it; the list offers the codes given, in that order.
template <class Code>
class CQvtRecItemCombo : public CComboItem
{
public:
    using Namer = CString (*)(Code);

    CQvtRecItemCombo(Code value, std::vector<Code> choices, Namer name)
        : m_value(value), m_choices(std::move(choices)), m_name(name)
    {}

    Code GetValue() const { return m_value; }
    void SetValue(Code value) { m_value = value; }
    CString GetCaption() const override { return m_name(m_value); }
    SortKey GetSortKey() const override { return static_cast<std::int64_t>(m_value); }

    std::vector<CellChoice> GetChoices() const override
    {
        std::vector<CellChoice> choices;
        for (const Code code : m_choices)
            choices.push_back({.text = m_name(code), .value = static_cast<double>(choices.size())});
        return choices;
    }
    void Pick(const CellChoice& choice) override { m_value = m_choices.at(static_cast<size_t>(choice.value)); }

private:
    Code m_value;
    std::vector<Code> m_choices;
    Namer m_name;
};
