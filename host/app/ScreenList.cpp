/*
 * Builds a two-level tree from the host settings, with bold families on top and their screens
 * below. The constructor fills the tree, measures it once and connects the user's picks to the
 * callback. Class names tie it together: each screen item carries its own for the callback, and
 * m_screens maps it back to the item for Mark.
 */
#include "host/app/ScreenList.h"

#include "platform/base/QtText.h"
#include "platform/ui/FormView.h"

#include <QScrollBar>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kClassNameRole = Qt::UserRole;
constexpr int kRowHeight = 25;
constexpr int kIndentation = 16;
// Room at either side of a title, as the style leaves it.
constexpr int kTextMargins = 2 * 4;

} // namespace

CScreenList::CScreenList(const HostSettings& settings, std::function<void(const CString&)> open)
{
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setIndentation(kIndentation);
    QFont familyFont = font();
    familyFont.setBold(true);

    std::map<CString, QTreeWidgetItem*> families;
    for (const ScreenSettings& entry : settings.screens) {
        const CRuntimeClass* screen = CRuntimeClass::FromName(entry.className);
        // Entries whose class is not registered, or has no family, get no item, so Mark finds
        // nothing for them.
        if (!screen || screen->GetFamily().empty())
            continue;
        // A reference into the map: assigning the new item below also stores it, and the next
        // screen of that family reuses it.
        QTreeWidgetItem*& family = families[screen->GetFamily()];
        if (!family) {
            family = new QTreeWidgetItem(this, {ToQt(screen->GetFamily())});
            // Enabled but not selectable, so a family is a heading rather than a choice.
            family->setFlags(Qt::ItemIsEnabled);
            family->setFont(0, familyFont);
            family->setSizeHint(0, {0, kRowHeight});
        }
        auto* item = m_screens[entry.className] = new QTreeWidgetItem(family, {ToQt(entry.name)});
        item->setData(0, kClassNameRole, ToQt(entry.className));
        item->setToolTip(0, ToQt(entry.className));
        item->setSizeHint(0, {0, kRowHeight});
    }
    expandAll();
    // Has to follow the filling of the tree and precede sizeHint, which reads m_width.
    m_width = WidestTitle();
    // However narrow the window, no title is cut short.
    setMinimumWidth(sizeHint().width());

    const auto pick = [open = std::move(open)](const QTreeWidgetItem* item) {
        // Only screens have a parent, so a click on a family opens nothing.
        if (item->parent())
            open(FromQt(item->data(0, kClassNameRole).toString()));
    };
    connect(this, &QTreeWidget::itemClicked, pick);
    connect(this, &QTreeWidget::itemActivated, pick);
}

void CScreenList::Mark(const CString& className)
{
    // Changing the current item emits neither itemClicked nor itemActivated, so marking a screen
    // does not open it again.
    setCurrentItem(m_screens.contains(className) ? m_screens.at(className) : nullptr);
}

int CScreenList::WidestTitle()
{
    int widest = 0;
    for (QTreeWidgetItemIterator item(this); *item; ++item) {
        // The families stand one indentation in, for the expander; their screens one further.
        const int depth = (*item)->parent() ? 2 : 1;
        const int text = QFontMetrics((*item)->font(0)).horizontalAdvance((*item)->text(0));
        // A screen title 100 pixels wide needs 2 * 16 + 100 + 8 = 140; a family title of that
        // width needs 124.
        widest = std::max(widest, depth * indentation() + text + kTextMargins);
    }
    return widest;
}

QSize CScreenList::sizeHint() const
{
    return {m_width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), QTreeWidget::sizeHint().height()};
}
