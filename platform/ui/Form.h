// A form declares a window's controls as nested rows and columns; Qt measures and places them.
//
//   const Form kForm{IDD_BUDGET, Title{"設定額度"}, Row{Label{"金額"}, Edit{IDC_AMOUNT, 12}}, OkCancel{}};
//
// An item with an id shows the control that the window declared with that id; when the window declared none,
// a standard control is made for it (see CFormWnd::GetDlgItem).
#pragma once

#include "platform/ui/Message.h"

#include <vector>

// A string id or a literal text. An id is looked up when the text is needed.
class Caption
{
public:
    constexpr Caption() = default;
    constexpr Caption(UINT id) : m_id(id) {}
    constexpr Caption(const char* text) : m_text(text) {}

    CString Text() const;

private:
    UINT m_id = 0;
    const char* m_text = nullptr;
};

struct FormItem
{
    enum class Kind
    {
        Title,
        Label,
        Paragraph,
        Button,
        CheckBox,
        Radio,
        Combo,
        Edit,
        DatePicker,
        Slot,
        Area,
        Stretch,
        OkCancel,
        OkOnly,
        Row,
        Band,
        TitleBand,
        Column,
        Fields,
        Group
    };

    Kind kind;
    ControlId id = ControlId::None;
    Caption caption;
    int columns = 0; // least width, in digits of the font; 0 is the natural width
    int lines = 0;   // preferred height, in lines of the font
    std::vector<FormItem> children;
};

// The caption of a dialog's window.
struct Title : FormItem
{
    Title(Caption text) : FormItem{.kind = Kind::Title, .caption = text} {}
};

struct Label : FormItem
{
    Label(Caption text) : FormItem{.kind = Kind::Label, .caption = text} {}
    Label(ControlId control, Caption text = {}) : FormItem{Kind::Label, control, text} {}
};

// A label that wraps its text and makes the dialog grow with it.
struct Paragraph : FormItem
{
    Paragraph(ControlId control, int width, Caption text = {}) : FormItem{Kind::Paragraph, control, text, width} {}
};

struct Button : FormItem
{
    Button(ControlId control, Caption text) : FormItem{Kind::Button, control, text} {}
};

struct CheckBox : FormItem
{
    CheckBox(ControlId control, Caption text) : FormItem{Kind::CheckBox, control, text} {}
};

// The radio buttons of one row, band or column exclude each other.
struct Radio : FormItem
{
    Radio(ControlId control, Caption text) : FormItem{Kind::Radio, control, text} {}
};

struct Combo : FormItem
{
    Combo(ControlId control, int width = 0) : FormItem{Kind::Combo, control, {}, width} {}
};

struct Edit : FormItem
{
    Edit(ControlId control, int width = 10) : FormItem{Kind::Edit, control, {}, width} {}
};

struct DatePicker : FormItem
{
    DatePicker(ControlId control) : FormItem{Kind::DatePicker, control} {}
};

// The place of a control that the window declares, at its own size: a summary list, a footer, a drawn panel.
struct Slot : FormItem
{
    Slot(ControlId control) : FormItem{Kind::Slot, control} {}
};

// As Slot, but it takes all spare room: a grid, a browser window. The size is what a dialog opens with.
struct Area : FormItem
{
    Area(ControlId control, int width = 0, int height = 0) : FormItem{Kind::Area, control, {}, width, height} {}
};

struct Stretch : FormItem
{
    Stretch() : FormItem{Kind::Stretch} {}
};

// A dialog's closing row: the buttons IDC_OK and IDC_CANCEL, or IDC_OK alone.
struct OkCancel : FormItem
{
    OkCancel() : FormItem{Kind::OkCancel} {}
};

struct OkOnly : FormItem
{
    OkOnly(Caption text = "確定") : FormItem{.kind = Kind::OkOnly, .caption = text} {}
};

template <FormItem::Kind kKind>
struct FormContainer : FormItem
{
    FormContainer(std::initializer_list<FormItem> items) : FormItem{.kind = kKind, .children = items} {}
};

using Row = FormContainer<FormItem::Kind::Row>;
using Column = FormContainer<FormItem::Kind::Column>;
// A row of a view's query controls on the band colour. It wraps when the view is narrow; a label stays with the
// control that follows it, and what follows a Stretch sits at the right.
using Band = FormContainer<FormItem::Kind::Band>;
// The row at the very top of a view, with its title. It takes no room while all its controls are hidden.
using TitleBand = FormContainer<FormItem::Kind::TitleBand>;
// Pairs of a label and its control, one pair to a line.
using Fields = FormContainer<FormItem::Kind::Fields>;

// A framed column under a caption.
struct Group : FormItem
{
    Group(Caption text, std::initializer_list<FormItem> items)
        : FormItem{.kind = Kind::Group, .caption = text, .children = items}
    {}
};

// The items of a window from top to bottom.
struct Form
{
    template <class... Items>
    Form(UINT formId, const Items&... formItems) : id(formId), items{static_cast<const FormItem&>(formItems)...}
    {}

    Form WithTop(const FormItem& item) const;
    Form WithBottom(const FormItem& item) const;

    UINT id;
    std::vector<FormItem> items;
};
