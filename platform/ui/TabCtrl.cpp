/*
 * Keeps a strip of tab buttons above a stack of views, one view for each tab. The tab list, the
 * row of buttons and the stack hold the same order, so AddView and DeleteView must change all
 * three together. Every change of selection ends in Select, which brings the buttons, the views
 * and the stack into line with m_current. Clicks come through UserSelects, which adds the hooks;
 * selection by code skips them.
 */
#include "platform/ui/TabCtrl.h"

#include "platform/ui/QtWindows.h"

#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTabSpacing = 2;
constexpr int kTabPaddingX = 6;
constexpr int kTabPaddingY = 3;

// The tab buttons, in rows as wide as the strip.
class CTabRows : public QWidget
{
public:
    // Borrowed, in tab order. A button must leave this list before it is deleted, since Place
    // visits every entry.
    std::vector<QPushButton*> buttons;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return Place(width, false); }
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }

    void Relayout()
    {
        // Moves the buttons at once, then tells the parent layout that the height may have
        // changed.
        Place(width(), true);
        updateGeometry();
    }

protected:
    void resizeEvent(QResizeEvent*) override { Place(width(), true); }

private:
    // Both measures and places, so that the height reported always matches the rows drawn. In a
    // width of 100, buttons of 40 by 24 go to x = 0 and 42; the third would end at 124, so it
    // starts a row at y = 24 + 2 = 26.
    int Place(int width, bool move) const
    {
        int x = 0;
        int y = 0;
        int lineHeight = 0;
        for (QPushButton* button : buttons) {
            const QSize size = button->sizeHint();
            // The first button of a row stays there even if it is wider than the strip; otherwise
            // an empty row would come before it.
            if (x > 0 && x + size.width() > width) {
                x = 0;
                y += lineHeight + kTabSpacing;
                lineHeight = 0;
            }
            if (move)
                button->setGeometry(x, y, size.width(), size.height());
            x += size.width() + kTabSpacing;
            lineHeight = std::max(lineHeight, size.height());
        }
        return buttons.empty() ? 0 : y + lineHeight;
    }
};

} // namespace

class CTabCtrlEx::Widget : public QWidget
{
public:
    Widget() : rows(new CTabRows), stack(new QStackedWidget)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(kTabSpacing);
        layout->addWidget(rows);
        // The stretch gives the views all the height that the rows leave.
        layout->addWidget(stack, 1);
        rows->setParent(this);
    }

    CTabRows* rows;
    QStackedWidget* stack;
};

// Held by pointer in m_tabs, so its address stays the same while tabs are added and removed around
// it. It owns the view; the button belongs to the row widget.
struct CTabCtrlEx::Tab
{
    CString caption;
    std::unique_ptr<CFormView> view;
    QPushButton* button;
};

CTabCtrlEx::CTabCtrlEx(CFormWnd* parent, ControlId id) : CControl(new Widget, parent, id) {}

CTabCtrlEx::~CTabCtrlEx()
{
    // Must happen here, while the widget still exists: DeleteView uses its rows and stack, and the
    // base class deletes it later. Going from the end keeps the remaining indexes valid.
    while (!m_tabs.empty())
        DeleteView(static_cast<int>(m_tabs.size()) - 1);
}

CFormView* CTabCtrlEx::AddView(const CString& caption, const CString& className, int index,
                               const std::function<void(CFormView&)>& prepare)
{
    const CRuntimeClass* viewClass = CRuntimeClass::FromName(className);
    std::unique_ptr<CFormView> view = viewClass ? viewClass->CreateObject() : nullptr;
    // An unknown class ends the call before anything in the strip has changed.
    if (!view)
        return nullptr;
    Widget& widget = WidgetOf<Widget>(*this);
    const size_t place = index < 0 || index > GetItemCount() ? m_tabs.size() : static_cast<size_t>(index);
    auto* button = new QPushButton(QString::fromStdString(caption), widget.rows);
    button->setCheckable(true);
    // Otherwise Enter in a dialog could press a tab.
    button->setAutoDefault(false);
    button->setStyleSheet(QString("padding: %1px %2px").arg(kTabPaddingY).arg(kTabPaddingX));
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    Tab* tab = m_tabs
                   .insert(m_tabs.begin() + static_cast<std::ptrdiff_t>(place),
                           std::make_unique<Tab>(Tab{caption, std::move(view), button}))
                   ->get();
    // Looks the tab up by address at each click, because its index shifts when others come or go.
    // The connection ends with the button.
    QObject::connect(button, &QPushButton::clicked, button, [this, tab] {
        Dispatch([&] {
            for (size_t at = 0; at < m_tabs.size(); ++at) {
                if (m_tabs[at].get() == tab)
                    UserSelects(static_cast<int>(at));
            }
        });
    });
    QObject::connect(button, &QPushButton::customContextMenuRequested, button, [this, button](const QPoint& point) {
        QMenu menu;
        menu.addAction("關閉");
        // Closes the current tab, whichever one the menu was opened on.
        if (menu.exec(button->mapToGlobal(point)))
            Dispatch([this] { DeleteView(GetCurSel()); });
    });
    widget.rows->buttons.insert(widget.rows->buttons.begin() + static_cast<std::ptrdiff_t>(place), button);
    // A child added to a parent that is already visible stays hidden until it is shown.
    button->show();
    widget.rows->Relayout();

    CFormView& created = *tab->view;
    // Creation comes first because the stack needs the view's widget. The tab is selected before
    // the initial update, so the view is already the current one when that handler runs.
    created.Create(this);
    widget.stack->insertWidget(static_cast<int>(place), created.GetWidget());
    if (prepare)
        prepare(created);
    Select(static_cast<int>(place));
    // Run through the view's own Dispatch, which holds back its deletion until the handler has
    // returned.
    created.Dispatch([&] { created.OnInitialUpdate(); });
    return &created;
}

int CTabCtrlEx::GetItemCount() const
{
    return static_cast<int>(m_tabs.size());
}

int CTabCtrlEx::GetCurSel() const
{
    return m_current;
}

CFormView* CTabCtrlEx::GetView(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_tabs[static_cast<size_t>(index)]->view.get() : nullptr;
}

CString CTabCtrlEx::GetViewName(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_tabs[static_cast<size_t>(index)]->caption : CString();
}

void CTabCtrlEx::SetViewName(int index, const CString& caption)
{
    if (index < 0 || index >= GetItemCount())
        return;
    Tab& tab = *m_tabs[static_cast<size_t>(index)];
    tab.caption = caption;
    tab.button->setText(QString::fromStdString(caption));
    // A new caption changes the button's width and may move the later tabs to other rows.
    WidgetOf<Widget>(*this).rows->Relayout();
}

void CTabCtrlEx::SetActiveView(int index)
{
    if (index >= 0 && index < GetItemCount())
        Select(index);
}

void CTabCtrlEx::ActivateView(int index)
{
    // Leaves the selection alone: a view behind another tab is enabled but does not come to the
    // front.
    if (CFormView* view = GetView(index)) {
        view->EnableWindow(true);
        view->SetFocus();
    }
}

void CTabCtrlEx::DeleteView(int index)
{
    if (index < 0 || index >= GetItemCount())
        return;
    Widget& widget = WidgetOf<Widget>(*this);
    // Takes the tab out of the list before its view is closed, so that handlers which run during
    // the closing no longer find it.
    std::unique_ptr<Tab> tab = std::move(m_tabs[static_cast<size_t>(index)]);
    m_tabs.erase(m_tabs.begin() + index);
    std::erase(widget.rows->buttons, tab->button);
    // The button may be in the middle of its own signal, so Qt deletes it later; hiding it makes
    // it vanish at once.
    tab->button->deleteLater();
    tab->button->hide();
    widget.rows->Relayout();
    // The stack only lets go of the widget; the view still owns it.
    widget.stack->removeWidget(tab->view->GetWidget());
    CloseAndDelete(std::move(tab->view));
    if (m_tabs.empty())
        m_current = -1;
    else
        Select(std::min(index < m_current ? m_current - 1 : m_current, GetItemCount() - 1));
}

void CTabCtrlEx::SetSelectionHooks(std::function<void()> changing, std::function<void()> changed)
{
    m_changing = std::move(changing);
    m_changed = std::move(changed);
}

void CTabCtrlEx::Select(int index)
{
    Widget& widget = WidgetOf<Widget>(*this);
    m_current = index;
    for (size_t at = 0; at < m_tabs.size(); ++at) {
        // A click on a checkable button toggles it, so a click on the current tab would leave it
        // unchecked without this. setChecked does not emit clicked, so UserSelects is not called
        // again.
        m_tabs[at]->button->setChecked(static_cast<int>(at) == index);
        m_tabs[at]->view->ShowWindow(static_cast<int>(at) == index);
    }
    if (CFormView* view = GetView(index))
        widget.stack->setCurrentWidget(view->GetWidget());
}

void CTabCtrlEx::UserSelects(int index)
{
    // The first hook still sees the old tab as the current one, the second sees the new one. Both
    // also run when the user clicks the tab that is already current.
    if (m_changing)
        m_changing();
    Select(index);
    if (m_changed)
        m_changed();
}
