/*
 * Turns a form's tree of items into nested Qt layouts and puts the window's controls in them.
 * BuildForm runs CFormBuilder once; it walks the items recursively, takes a declared control where
 * the id matches and makes a standard one otherwise, then reparents it to the widget that hosts
 * its container. Each control may be placed once, and the m_placed mark also decides what
 * FindControl returns after the build. Key handling is separate: a filter on the application
 * offers Enter and F4 to the window before the focused control gets them.
 */
#include "platform/ui/FormWnd.h"

#include "platform/ui/Controls.h"
#include "platform/ui/QtBand.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/QtWindows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

using Kind = FormItem::Kind;
using Items = std::vector<FormItem>;

constexpr QMargins kDialogMargins{14, 12, 14, 12};
constexpr QMargins kGroupMargins{10, 8, 10, 8};
constexpr QMargins kViewRowMargins{8, 4, 8, 4};
constexpr int kGap = 8;
constexpr int kEditFrameWidth = 14;
constexpr int kComboFrameWidth = 32;
constexpr int kDialogButtonWidth = 76;

bool Holds(const FormItem& item, Kind kind)
{
    return item.kind == kind ||
           std::ranges::any_of(item.children, [&](const auto& child) { return Holds(child, kind); });
}

// Slots, areas and bands reach the edges of a view; loose controls keep their distance.
bool LiesFlush(const FormItem& item)
{
    // An area at any depth makes the whole row or column flush, even beside loose controls.
    // Without one, all children must lie flush, which an empty container satisfies.
    if (item.kind == Kind::Row || item.kind == Kind::Column)
        return Holds(item, Kind::Area) || std::ranges::all_of(item.children, LiesFlush);
    return item.kind == Kind::Slot || item.kind == Kind::Area || item.kind == Kind::Band ||
           item.kind == Kind::TitleBand || item.kind == Kind::Stretch;
}

// A row or column that gives up even its margins while all that it holds is hidden.
class CBoxLayout : public QBoxLayout
{
public:
    CBoxLayout(Direction direction, int gap, QMargins margins = {}) : QBoxLayout(direction)
    {
        setSpacing(gap);
        setContentsMargins(margins);
    }

    // A box layout is empty when all its items are, and hidden widgets count as empty. The base
    // class would still report the margins, leaving a blank strip.
    QSize sizeHint() const override { return isEmpty() ? QSize(0, 0) : QBoxLayout::sizeHint(); }
    QSize minimumSize() const override { return isEmpty() ? QSize(0, 0) : QBoxLayout::minimumSize(); }
    QSize maximumSize() const override { return isEmpty() ? QSize(0, 0) : QBoxLayout::maximumSize(); }

    void Add(QLayoutItem* item, int stretch = 0)
    {
        // A nested layout has to go through addLayout, which gives it this layout as parent;
        // addItem does not.
        if (item->layout())
            addLayout(item->layout());
        else
            addItem(item);
        // The stretch belongs to the item just appended, which is the last one.
        setStretch(count() - 1, stretch);
    }
};

// A widget that asks for the form's size (where that is above 0) in place of its own, and can shrink below it.
class CSizedItem : public QWidgetItem
{
public:
    CSizedItem(QWidget* widget, QSize size) : QWidgetItem(widget), m_size(size) {}

    QSize sizeHint() const override
    {
        const QSize own = QWidgetItem::sizeHint();
        if (isEmpty())
            return own;
        // Each direction is chosen by itself: a form size of 200 by 0 over an own size of 80 by 24
        // gives 200 by 24. The widget's explicit minimum and maximum still win.
        return QSize(m_size.width() > 0 ? m_size.width() : own.width(),
                     m_size.height() > 0 ? m_size.height() : own.height())
            .expandedTo(widget()->minimumSize())
            .boundedTo(widget()->maximumSize());
    }

    // Uses the explicit minimum, not the widget's minimumSizeHint, which is what lets it shrink
    // below its preferred size.
    QSize minimumSize() const override { return isEmpty() ? QSize(0, 0) : widget()->minimumSize(); }

private:
    QSize m_size;
};

// Makes a label without an id, which no code can reach, show and hide with the control that it names.
void LinkLabel(const FormItem& item, QLayoutItem* label, QLayoutItem* control)
{
    // A label with an id is left to the code that can reach it. Layouts and spacers have no widget
    // to follow.
    if (item.kind != Kind::Label || item.id != ControlId::None || !control->widget())
        return;
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false
    // merely because the window has not been shown yet.
    label->widget()->setVisible(!control->widget()->isHidden());
    // The callback holds a QPointer, so a change of visibility after the label has been deleted
    // does nothing.
    WatchVisibility(control->widget(), [widget = QPointer(label->widget())](bool shown) {
        if (widget)
            widget->setVisible(shown);
    });
}

} // namespace

// Turns the items of a form into layouts, and moves the controls from the shelf to their places.
class CFormBuilder
{
public:
    CFormBuilder(CFormWnd& form, bool isDialog) : m_form(form), m_isDialog(isDialog) {}

    void Build()
    {
        QWidget* root = m_form.GetWidget();
        CBoxLayout* column = BuildColumn(m_form.m_form.items, root, !m_isDialog);
        // A dialog gets margins around all its items. A view's layout must not force a minimum
        // size on the widget, or the host could not shrink it.
        if (m_isDialog)
            column->setContentsMargins(kDialogMargins);
        else
            column->setSizeConstraint(QLayout::SetNoConstraint);
        root->setLayout(column);
    }

private:
    // Where the items of one row, band or column go.
    struct Place
    {
        // The parent for the controls placed here. Rows and columns pass on their container's
        // host, while bands and groups bring a widget of their own.
        QWidget* host;
        bool sideBySide = false;
        bool flush = false;
        // Made at the first radio button and shared by the later ones in the same container.
        QButtonGroup* radios = nullptr;
    };

    QLayoutItem* BuildItem(const FormItem& item, Place& place)
    {
        switch (item.kind) {
        case Kind::Title:
            m_form.GetWidget()->setWindowTitle(ToQt(item.caption.Text()));
            // The title takes no room, but the caller needs an item to add, so it gets an empty
            // spacer.
            return new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        case Kind::Stretch:
            // Expands only along the direction of its container: sideways in a row, downwards in a
            // column.
            return place.sideBySide ? new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum)
                                    : new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        case Kind::OkCancel:
            return BuildClosingRow({Button{IDC_OK, "確定"}, Button{IDC_CANCEL, "取消"}}, place.host);
        case Kind::OkOnly:
            return BuildClosingRow({Button{IDC_OK, item.caption}}, place.host);
        case Kind::Row:
            return BuildRow(item, place);
        case Kind::Column:
            // A column goes to the edges only if its container does and its own contents qualify;
            // otherwise it gets normal gaps, and a flush parent pads it.
            return BuildColumn(item.children, place.host, place.flush && LiesFlush(item));
        case Kind::Band:
        case Kind::TitleBand:
            return BuildBand(item, place.host);
        case Kind::Fields:
            return BuildFields(item.children, place.host);
        case Kind::Group:
            return BuildGroup(item, place.host);
        default:
            return BuildControl(item, place);
        }
    }

    CBoxLayout* BuildColumn(const Items& items, QWidget* host, bool flush)
    {
        auto* column = new CBoxLayout(QBoxLayout::TopToBottom, flush ? 0 : kGap);
        Place place{.host = host, .flush = flush};
        bool endsAtBottom = false;
        for (const FormItem& item : items) {
            // The stretch above the closing buttons pushes them to the bottom when the dialog is
            // taller than its contents.
            if (item.kind == Kind::OkCancel || item.kind == Kind::OkOnly)
                column->addStretch();
            endsAtBottom = endsAtBottom || item.kind == Kind::OkCancel || item.kind == Kind::OkOnly;
            QLayoutItem* built = BuildItem(item, place);
            // A flush column has neither gaps nor margins, so a loose item brings its own: an edit
            // directly in a view gets 8 pixels at the sides and 4 above and below.
            if (flush && !LiesFlush(item)) {
                auto* padded = new CBoxLayout(QBoxLayout::TopToBottom, 0, kViewRowMargins);
                padded->Add(built);
                built = padded;
            }
            // The bool serves as the stretch factor: 1 for an area or a Stretch, 0 for the rest,
            // which keep to their own height.
            column->Add(built, Holds(item, Kind::Area) || item.kind == Kind::Stretch);
        }
        // Spare room that no area takes goes below the items, not between them.
        if (!endsAtBottom)
            column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        return column;
    }

    QLayout* BuildRow(const FormItem& item, const Place& outer)
    {
        auto* row = new CBoxLayout(QBoxLayout::LeftToRight, kGap);
        Place place{.host = outer.host, .sideBySide = true, .flush = outer.flush && LiesFlush(item)};
        for (const FormItem& child : item.children)
            row->Add(BuildItem(child, place), Holds(child, Kind::Area));
        // If nothing in the row can grow sideways, a stretch at the end takes the spare width and
        // keeps the controls together at the left.
        if (!row->expandingDirections().testFlag(Qt::Horizontal))
            row->addStretch();
        return row;
    }

    QLayout* BuildClosingRow(const Items& buttons, QWidget* host)
    {
        auto* row = new CBoxLayout(QBoxLayout::LeftToRight, kGap, {0, kGap / 2, 0, 0});
        row->addStretch();
        Place place{.host = host, .sideBySide = true};
        for (const FormItem& button : buttons) {
            QLayoutItem* built = BuildControl(button, place);
            // Short captions still give buttons of equal width: a hint of 60 becomes 76, while one
            // of 110 stays.
            built->widget()->setMinimumWidth(std::max(kDialogButtonWidth, built->sizeHint().width()));
            row->Add(built);
        }
        if (auto* ok = m_form.GetDlgItem<CButton>(IDC_OK))
            ok->SetPrimary();
        return row;
    }

    QLayoutItem* BuildBand(const FormItem& item, QWidget* host)
    {
        auto* band = new CBandWidget(host, item.kind == Kind::TitleBand);
        auto* layout = new CBandLayout(band);
        // The band is the host, so its controls become its children rather than those of the
        // window's widget.
        Place place{.host = band, .sideBySide = true};
        const FormItem* previous = nullptr;
        for (const FormItem& child : item.children) {
            QLayoutItem* built = BuildItem(child, place);
            // Two labels in a row belong together only when the first is the fixed caption of the second.
            const bool named = previous && previous->kind == Kind::Label &&
                               (child.kind != Kind::Label || previous->id == ControlId::None);
            // Nothing has been added since the previous child, so the layout's last item is that
            // label.
            if (named)
                LinkLabel(*previous, layout->itemAt(layout->count() - 1), built);
            layout->Add(built, named);
            previous = &child;
        }
        // A new child widget counts as hidden until shown, and the layouts treat a hidden widget's
        // item as empty.
        band->show();
        return new QWidgetItem(band);
    }

    QLayout* BuildFields(const Items& items, QWidget* host)
    {
        auto* grid = new QGridLayout;
        grid->setSpacing(kGap);
        // Spare width goes to the controls in column 1, so the labels stay as narrow as their text
        // allows.
        grid->setColumnStretch(1, 1);
        Place place{.host = host};
        QLayoutItem* previous = nullptr;
        for (int index = 0; index < std::ssize(items); ++index) {
            QLayoutItem* built = BuildItem(items[index], place);
            const int column = index % 2;
            if (built->layout())
                grid->addLayout(built->layout(), index / 2, column);
            else
                grid->addItem(built, index / 2, column);
            if (column == 1)
                LinkLabel(items[index - 1], previous, built);
            previous = built;
        }
        return grid;
    }

    QLayoutItem* BuildGroup(const FormItem& item, QWidget* host)
    {
        auto* group = new QGroupBox(ToQtCaption(item.caption.Text()), host);
        // Not flush even inside a view, so the framed controls keep the usual gap. The group box
        // becomes their parent.
        CBoxLayout* column = BuildColumn(item.children, group, false);
        column->setContentsMargins(kGroupMargins);
        group->setLayout(column);
        group->show();
        return new QWidgetItem(group);
    }

    QLayoutItem* BuildControl(const FormItem& item, Place& place)
    {
        CControl& control = ControlFor(item);
        // A widget can sit in only one layout place, so a second item that resolves to the same
        // control is an error in the form. Items without an id never collide, since each gets a
        // new control.
        if (std::exchange(control.m_placed, true))
            FailForm(m_form.GetFormId(), item.id, "placed twice");
        SetCaption(control, item.caption.Text());

        QWidget* widget = control.GetWidget();
        // Must be read before setParent, which hides the widget; a control that its window hid
        // earlier then stays hidden.
        const bool shown = control.IsWindowVisible();
        widget->setParent(place.host);
        widget->setVisible(shown);
        // Chains the tab stops in the order of the form, across nested containers. Controls that
        // Tab cannot reach are skipped.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (m_lastTabStop)
                QWidget::setTabOrder(m_lastTabStop, widget);
            m_lastTabStop = widget;
        }
        // Qt's own exclusion goes by parent widget, and several rows can share one host. The
        // button group keeps the radio buttons of separate rows independent.
        if (auto* radio = qobject_cast<QAbstractButton*>(widget); radio && item.kind == Kind::Radio) {
            if (!place.radios)
                place.radios = new QButtonGroup(place.host);
            place.radios->addButton(radio);
        }
        return SizeControl(item, widget, place.sideBySide);
    }

    static QLayoutItem* SizeControl(const FormItem& item, QWidget* widget, bool sideBySide)
    {
        // Widths are counted in digits: 12 columns measure a string of twelve zeros. With 0
        // columns the width is 0, which the cases below read as the natural width.
        const int width = MeasureText(CString(std::max(item.columns, 0), '0')).cx;
        switch (item.kind) {
        case Kind::Area:
            widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // The form's size is only the preferred one; CSizedItem lets the area shrink, and the
            // expanding policy lets it take spare room.
            return new CSizedItem(widget, {width, item.lines * widget->fontMetrics().height()});
        case Kind::Paragraph:
            // A declared control need not be a QLabel, and then only the width is applied.
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setWordWrap(true);
            widget->setMinimumWidth(width);
            return new CSizedItem(widget, {width, 0});
        case Kind::Edit:
            if (width > 0) {
                // The frame comes on top of the text: digits 70 pixels wide give a minimum of 84.
                // Beside other controls that width is fixed; in a column the edit may grow wider.
                widget->setMinimumWidth(width + kEditFrameWidth);
                if (sideBySide)
                    widget->setFixedWidth(widget->minimumWidth());
                widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            }
            break;
        case Kind::Combo:
            if (width > 0)
                widget->setMinimumWidth(width + kComboFrameWidth);
            break;
        case Kind::Button:
            widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            break;
        default:
            break;
        }
        return new QWidgetItem(widget);
    }

    static void SetCaption(CControl& control, const CString& text)
    {
        // An item without a caption leaves the text that the window's code has already given the
        // control.
        if (text.empty())
            return;
        // Only labels and buttons take a caption; for other controls it is ignored.
        if (auto* label = dynamic_cast<CStatic*>(&control))
            label->SetWindowText(text);
        else if (auto* button = dynamic_cast<CButtonBase*>(&control))
            button->SetWindowText(text);
    }

    CControl& ControlFor(const FormItem& item)
    {
        // A declared control wins over the item's kind, so the window can put its own class in
        // place of a standard one. Controls made here are owned by the form window.
        if (CControl* declared = m_form.FindDeclared(item.id))
            return *declared;
        return *m_form.m_standardControls.emplace_back(MakeStandardControl(item));
    }

    std::unique_ptr<CControl> MakeStandardControl(const FormItem& item)
    {
        switch (item.kind) {
        case Kind::Label:
        case Kind::Paragraph:
            return std::make_unique<CStatic>(&m_form, item.id);
        case Kind::Button:
            return std::make_unique<CButton>(&m_form, item.id);
        case Kind::CheckBox:
            return std::make_unique<CCheckButton>(&m_form, item.id);
        case Kind::Radio:
            return std::make_unique<CCheckButton>(&m_form, item.id, CCheckButton::Look::Radio);
        case Kind::Combo:
            return std::make_unique<CComboBox>(&m_form, item.id);
        case Kind::Edit:
            return std::make_unique<CEdit>(&m_form, item.id);
        case Kind::DatePicker:
            return std::make_unique<CDateTimeCtrl>(&m_form, item.id);
        default:
            // Slots and areas say nothing about what belongs in them, so no standard control can
            // stand in.
            FailForm(m_form.GetFormId(), item.id, "the window declares no control for this slot or area");
        }
    }

    CFormWnd& m_form;
    bool m_isDialog;
    QWidget* m_lastTabStop = nullptr;
};

// The shelf is a hidden child of the window's widget, where controls wait until the form is built,
// and it goes with that widget.
CFormWnd::CFormWnd(QWidget* widget, CWnd* parent, Form form)
    : CWnd(widget, parent), m_form(std::move(form)), m_shelf(new QWidget(widget))
{
    m_shelf->hide();
}

void CFormWnd::OnKeyDown(std::function<bool(Key)> handler)
{
    // The application's filter sees a key before the focused control; the filter goes with the window's widget.
    class CKeyWatcher : public QObject
    {
    public:
        CKeyWatcher(CFormWnd& window, std::function<bool(Key)> handler)
            : QObject(window.GetWidget()), m_window(window), m_handler(std::move(handler))
        {}

        bool eventFilter(QObject* object, QEvent* event) override
        {
            // Key events also pass through objects that are not widgets, such as the native
            // window. Ignoring those keeps one key press from being handled twice.
            if (event->type() != QEvent::KeyPress || !object->isWidgetType())
                return false;
            QWidget* target = static_cast<QWidget*>(object);
            // isAncestorOf does not look across window borders, so keys typed in a separate dialog
            // opened from here are left alone.
            if (target != m_window.GetWidget() && !m_window.GetWidget()->isAncestorOf(target))
                return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            std::optional<Key> known;
            // Qt tells the main Return key from Enter on the keypad; the handler gets Key::Enter
            // for both.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                known = Key::Enter;
            else if (key == Qt::Key_F4)
                known = Key::F4;
            // Stays false for keys that are not offered, so they go on to the focused control. A
            // handler that returns true swallows the key.
            bool handled = false;
            if (known)
                m_window.Dispatch([&] { handled = m_handler(*known); });
            return handled;
        }

    private:
        CFormWnd& m_window;
        std::function<bool(Key)> m_handler;
    };
    qApp->installEventFilter(new CKeyWatcher(*this, std::move(handler)));
}

CFormWnd::~CFormWnd()
{
    // Members are destroyed only after this body, and a control may outlive the window, so the
    // back pointers are cleared first.
    for (CControl* control : m_controls)
        control->m_form = nullptr;
}

void CFormWnd::BuildForm(bool margins)
{
    // The flag is set before the build starts, so a repeated or nested call does nothing and
    // FindControl already applies its rule for built forms.
    if (!std::exchange(m_built, true))
        CFormBuilder(*this, margins).Build();
}

CControl* CFormWnd::FindDeclared(ControlId id) const
{
    // Finds the first control with the id. ControlId::None never matches, because any number of
    // controls may share it.
    const auto found = std::ranges::find(m_controls, id, &CControl::GetDlgCtrlID);
    return id == ControlId::None || found == m_controls.end() ? nullptr : *found;
}

CControl* CFormWnd::FindControl(ControlId id) const
{
    CControl* control = FindDeclared(id);
    // Before the build a declared control is found at once, so code can prepare it. Afterwards one
    // that the form did not place counts as absent.
    return control && (control->m_placed || !m_built) ? control : nullptr;
}
