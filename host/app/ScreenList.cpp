#include "host/app/ScreenList.h"

#include "platform/base/QtText.h"
#include "platform/ui/FormView.h"

namespace {

constexpr int kClassNameRole = Qt::UserRole;
constexpr int kRowHeight = 25;
constexpr int kIndentation = 16;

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
        if (!screen || screen->GetFamily().empty())
            continue;
        QTreeWidgetItem*& family = families[screen->GetFamily()];
        if (!family) {
            family = new QTreeWidgetItem(this, {ToQt(screen->GetFamily())});
            family->setFlags(Qt::ItemIsEnabled);
            family->setFont(0, familyFont);
            family->setSizeHint(0, {0, kRowHeight});
        }
        auto* item = m_screens[entry.className] = new QTreeWidgetItem(family, {ToQt(screen->GetTitle())});
        item->setData(0, kClassNameRole, ToQt(entry.className));
        item->setToolTip(0, ToQt(entry.className));
        item->setSizeHint(0, {0, kRowHeight});
    }
    expandAll();

    const auto pick = [open = std::move(open)](const QTreeWidgetItem* item) {
        if (item->parent())
            open(FromQt(item->data(0, kClassNameRole).toString()));
    };
    connect(this, &QTreeWidget::itemClicked, pick);
    connect(this, &QTreeWidget::itemActivated, pick);
}

void CScreenList::Mark(const CString& className)
{
    setCurrentItem(m_screens.contains(className) ? m_screens.at(className) : nullptr);
}
