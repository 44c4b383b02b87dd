/*
 * Wraps Qt widgets as the controls of a form. The constructors hand a new widget to CControl and,
 * where the user can change something, connect a Qt signal to NotifyParent, so that the change
 * reaches the parent as a command. Setters called by code send no command: the signals chosen are
 * those that Qt emits for the user's actions, and the date picker blocks its signal. What the Qt
 * classes have no place for is kept in small widget subclasses, so methods that need it cast to
 * those and not to the Qt base.
 */
#include "platform/ui/Controls.h"

#include "platform/base/Clock.h"
#include "platform/base/Time.h"
#include "platform/ui/FormWnd.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/QtWindows.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <utility>

namespace {

constexpr int kMaxVisibleComboItems = 20;
constexpr int kNoTextLimit = 32767;

// The disabled colour stays the style's grey.
void SetEnabledColor(QWidget* widget, QPalette::ColorRole role, COLORREF color)
{
    QPalette palette = widget->palette();
    // Both groups are written, or the colour would change whenever the window lost the focus.
    palette.setColor(QPalette::Active, role, ToQColor(color));
    palette.setColor(QPalette::Inactive, role, ToQColor(color));
    widget->setPalette(palette);
}

struct LabelWidget : QLabel
{
    FontStyle fontStyle;
};

struct PushButtonWidget : QPushButton
{
    bool menuArrow = false;

    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        // The flag only makes the style draw the arrow. No menu is attached, so a click still
        // arrives as an ordinary click.
        option->features.setFlag(QStyleOptionButton::HasMenu, menuArrow);
    }

    QSize sizeHint() const override
    {
        // Qt makes room for the arrow only when the button has a real menu, so the room is added
        // here.
        const int arrow = menuArrow ? style()->pixelMetric(QStyle::PM_MenuButtonIndicator) : 0;
        return QPushButton::sizeHint() + QSize(arrow, 0);
    }

    // A focused button takes Enter as it takes Space, also outside a dialog. A held key presses it once.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!IsEnterKey(event)) {
            QPushButton::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat())
            click();
        // Repeats are accepted as well, so that a held Enter does not travel on to the parent.
        event->accept();
    }
};

struct ComboWidget : QComboBox
{
    // The selection that the parent knows of: picking it again is no change.
    int knownIndex = CComboBox::kNone;

    void Select(int index)
    {
        setCurrentIndex(index);
        // Read back and not copied from the argument, because Qt turns an index without an item
        // into -1.
        knownIndex = currentIndex();
    }
};

struct EditWidget : QLineEdit
{
    std::function<void()> onEnter;

    void keyPressEvent(QKeyEvent* event) override
    {
        // The handler is copied before it runs, so it may replace onEnter without destroying the
        // function that is executing.
        if (const auto handler = onEnter; handler && IsEnterKey(event))
            handler();
        else
            QLineEdit::keyPressEvent(event);
    }
};

struct DateWidget : QDateEdit
{
    QTime timeOfDay;
    std::function<void()> onDropDown;
};

QWidget* NewCheckButton(CCheckButton::Look look)
{
    if (look == CCheckButton::Look::CheckBox)
        return new QCheckBox;
    // The form says which radio buttons belong together, not the Qt parent that they happen to share.
    auto* radio = new QRadioButton;
    radio->setAutoExclusive(false);
    return radio;
}

QDateTime ToQDateTime(CTime time)
{
    return QDateTime::fromSecsSinceEpoch(time.GetTime());
}

} // namespace

CStatic::CStatic(CFormWnd* parent, ControlId id) : CControl(new LabelWidget, parent, id)
{
    WidgetOf<QLabel>(*this).setTextFormat(Qt::PlainText);
}

void CStatic::SetWindowText(const CString& text)
{
    WidgetOf<QLabel>(*this).setText(ToQt(text));
}

CString CStatic::GetWindowText() const
{
    return FromQt(WidgetOf<QLabel>(*this).text());
}

void CStatic::SetTextColor(COLORREF color)
{
    SetEnabledColor(GetWidget(), QPalette::WindowText, color);
}

void CStatic::SetFont(const FontStyle& font)
{
    // The request is kept as it was given, so that GetFont returns exactly that and not what Qt
    // made of it.
    WidgetOf<LabelWidget>(*this).fontStyle = font;
    GetWidget()->setFont(ToQFont(font));
}

FontStyle CStatic::GetFont() const
{
    return WidgetOf<LabelWidget>(*this).fontStyle;
}

CButtonBase::CButtonBase(QWidget* button, CFormWnd* parent, ControlId id) : CControl(button, parent, id)
{
    QObject::connect(&WidgetOf<QAbstractButton>(*this), &QAbstractButton::clicked, [this] { NotifyParent(); });
}

void CButtonBase::SetWindowText(const CString& text)
{
    WidgetOf<QAbstractButton>(*this).setText(ToQtCaption(text));
}

CString CButtonBase::GetWindowText() const
{
    // A caption held as "P&&L" reads back as "P&L". Qt takes a single & as the mark of a shortcut
    // letter, so a literal one is held doubled.
    return FromQt(WidgetOf<QAbstractButton>(*this).text().replace("&&", "&"));
}

void CButtonBase::SetTextColor(COLORREF color)
{
    // Push buttons paint their caption in the first role, check boxes and radio buttons in the
    // second. Setting both serves every kind.
    SetEnabledColor(GetWidget(), QPalette::ButtonText, color);
    SetEnabledColor(GetWidget(), QPalette::WindowText, color);
}

CButton::CButton(CFormWnd* parent, ControlId id) : CButtonBase(new PushButtonWidget, parent, id) {}

void CButton::SetPrimary()
{
    SetEnabledColor(GetWidget(), QPalette::Button, kAccentColor);
    SetTextColor(kWhite);
}

void CButton::ShowMenuArrow()
{
    WidgetOf<PushButtonWidget>(*this).menuArrow = true;
    // The size hint has just grown by the arrow, so the layout has to ask for it again.
    GetWidget()->updateGeometry();
    Invalidate();
}

CCheckButton::CCheckButton(CFormWnd* parent, ControlId id, Look look) : CButtonBase(NewCheckButton(look), parent, id) {}

void CCheckButton::SetCheck(bool checked)
{
    auto& button = WidgetOf<QAbstractButton>(*this);
    // An exclusive group refuses to have its checked button cleared.
    QButtonGroup* group = button.group();
    // Exclusivity is lifted only for clearing. While checking it stays on, so that the group
    // clears the button that was checked before.
    if (group)
        group->setExclusive(checked);
    button.setChecked(checked);
    if (group)
        group->setExclusive(true);
}

bool CCheckButton::GetCheck() const
{
    return WidgetOf<QAbstractButton>(*this).isChecked();
}

CComboBox::CComboBox(CFormWnd* parent, ControlId id) : CControl(new ComboWidget, parent, id)
{
    auto* combo = &WidgetOf<ComboWidget>(*this);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMaxVisibleItems(kMaxVisibleComboItems);
    QObject::connect(combo, &QComboBox::activated, [this, combo](int index) {
        // Qt also reports a pick of the item already shown. With 2 known, picking 2 stays silent,
        // while picking 3 stores 3 and tells the parent once. The index is stored before the
        // parent's handler runs, so that handler may select another item.
        if (std::exchange(combo->knownIndex, index) != index)
            NotifyParent();
    });
}

void CComboBox::ResetContent()
{
    WidgetOf<QComboBox>(*this).clear();
    // Also forgets the known index, or a pick at the same place in the refilled list would pass
    // for no change.
    SetCurSel(kNone);
}

int CComboBox::InsertItem(int index, const CString& text, int data)
{
    // An index out of range appends, a negative one too, and the return value tells the place
    // really used.
    if (index < 0 || index > GetCount())
        index = GetCount();
    const int selected = GetCurSel();
    WidgetOf<QComboBox>(*this).insertItem(index, ToQt(text), data);
    // Undoes Qt's habit of selecting the first item put into an empty list, and keeps the
    // selection on its item. With 2 selected, inserting at 1 gives 3 and inserting at 3 leaves 2;
    // -1 stays -1, because the index is at least 0 here.
    SetCurSel(selected >= index ? selected + 1 : selected);
    return index;
}

int CComboBox::GetCount() const
{
    return WidgetOf<QComboBox>(*this).count();
}

int CComboBox::GetCurSel() const
{
    return WidgetOf<QComboBox>(*this).currentIndex();
}

void CComboBox::SetCurSel(int index)
{
    WidgetOf<ComboWidget>(*this).Select(index);
}

CString CComboBox::GetLBText(int index) const
{
    return FromQt(WidgetOf<QComboBox>(*this).itemText(index));
}

int CComboBox::GetItemData(int index) const
{
    return WidgetOf<QComboBox>(*this).itemData(index).toInt();
}

int CComboBox::FindData(int data) const
{
    return WidgetOf<QComboBox>(*this).findData(data);
}

CEdit::CEdit(CFormWnd* parent, ControlId id) : CControl(new EditWidget, parent, id)
{
    QObject::connect(&WidgetOf<QLineEdit>(*this), &QLineEdit::textEdited, [this] { NotifyParent(); });
}

void CEdit::SetWindowText(const CString& text)
{
    WidgetOf<QLineEdit>(*this).setText(ToQt(text));
}

CString CEdit::GetWindowText() const
{
    return FromQt(WidgetOf<QLineEdit>(*this).text());
}

void CEdit::SetLimitText(int characters)
{
    // Zero or less lifts the limit by going back to Qt's own default.
    WidgetOf<QLineEdit>(*this).setMaxLength(characters > 0 ? characters : kNoTextLimit);
}

void CEdit::SelectAll()
{
    WidgetOf<QLineEdit>(*this).selectAll();
}

void CEdit::SetPassword()
{
    WidgetOf<QLineEdit>(*this).setEchoMode(QLineEdit::Password);
}

void CEdit::SetCueBanner(const CString& text)
{
    WidgetOf<QLineEdit>(*this).setPlaceholderText(ToQt(text));
}

void CEdit::AcceptNumbersOnly(int decimals)
{
    auto& edit = WidgetOf<QLineEdit>(*this);
    // With 2 decimals "12", "12." and ".5" fit, but "12.345" does not. An empty box fits as well,
    // so a reader of the text must expect it.
    const QString fraction = decimals > 0 ? QString(R"((\.[0-9]{0,%1})?)").arg(decimals) : QString();
    // The edit does not delete a validator that is replaced, so without this each call would leave
    // one more behind.
    delete edit.validator();
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*" + fraction), &edit));
}

void CEdit::SetEnterCommand(ControlId button)
{
    // The button is looked up when Enter is pressed and not now, so the form may declare it after
    // the box. If it is absent or disabled, Enter does nothing.
    WidgetOf<EditWidget>(*this).onEnter = [this, button] {
        auto* form = static_cast<CFormWnd*>(GetParent());
        if (const CControl* control = form ? form->GetDlgItem(button) : nullptr; control && control->IsWindowEnabled())
            form->SendCommand(button);
    };
}

CDateTimeCtrl::CDateTimeCtrl(CFormWnd* parent, ControlId id) : CControl(new DateWidget, parent, id)
{
    auto& picker = WidgetOf<QDateEdit>(*this);
    picker.setDisplayFormat(kDayPickerPattern);
    picker.setCalendarPopup(true);
    picker.setKeyboardTracking(false); // a half-typed date is no choice yet
    SetTime(Clock::Now());
    QObject::connect(&picker, &QDateEdit::dateChanged, [this] { NotifyParent(); });
}

CTime CDateTimeCtrl::GetTime() const
{
    const auto& picker = WidgetOf<DateWidget>(*this);
    // The picker supplies the day and the stored time the rest: after SetTime with 5 March 09:30,
    // picking 7 March gives 7 March 09:30. Both directions use local time.
    return CTime(QDateTime(picker.date(), picker.timeOfDay).toSecsSinceEpoch());
}

void CDateTimeCtrl::SetTime(CTime time)
{
    auto& picker = WidgetOf<DateWidget>(*this);
    // Without this, setting a date by code would reach the parent as if the user had picked it.
    const QSignalBlocker byCode(picker);
    picker.timeOfDay = ToQDateTime(time).time();
    picker.setDate(ToQDateTime(time).date());
}

void CDateTimeCtrl::SetRange(CTime first, CTime last)
{
    auto& picker = WidgetOf<QDateEdit>(*this);
    // A new range can move the shown day to its nearest end. The parent is not told, so a caller
    // that depends on the day has to read it again.
    const QSignalBlocker byCode(picker);
    picker.setDateRange(ToQDateTime(first).date(), ToQDateTime(last).date());
}

void CDateTimeCtrl::OnDropDown(std::function<void()> handler)
{
    auto* picker = &WidgetOf<DateWidget>(*this);
    // A handler was there already, so the calendar is being watched and swapping the handler is
    // enough. A second watch would call it twice for one opening.
    if (std::exchange(picker->onDropDown, std::move(handler)))
        return;
    // The calendar exists because the constructor turned the popup on.
    WatchEvents(picker->calendarWidget(), [this, picker](QEvent* event) {
        // A spontaneous show comes from the window system, as when a window is restored, and does
        // not mean that the user opened the calendar.
        if (event->type() == QEvent::Show && !event->spontaneous())
            Dispatch(picker->onDropDown);
        return false;
    });
}
