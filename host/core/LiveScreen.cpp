/*
 * Finds the shown grids, lists and pages of a window by the dynamic properties on their Qt
 * widgets, reads or works its controls, and runs the event loop until the effects have arrived.
 * RunUntilIdle watches the broker and the message queue in this process; RunUntil polls a
 * condition, and WaitForPages and SaveScreenshot build on it for the browser. The searches return
 * plain pointers to widgets that others own, so look them up again once the event loop has run.
 */
#include "host/core/LiveScreen.h"

#include "platform/base/QtText.h"
#include "platform/ui/HtmlMessageWnd.h"
#include "resources/common/Forms.h"
#include "simulator/SimulatedBroker.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <set>

namespace {

using namespace std::chrono_literals;

// Counts for each wait separately, not for a whole run.
constexpr auto kPatience = 60s;
constexpr auto kPollInterval = 10ms;
// The browser tells when a page has loaded, but not when its picture has arrived from the rendering process.
constexpr auto kPagePaintTime = 700ms;
// A layout takes a round of the event loop for each level of nesting.
constexpr int kQuietRounds = 4;

// The mere presence of the property marks a widget; its value does not matter here. Comparing
// window() leaves out what sits in a child dialog, and isVisibleTo also works while the window
// itself is hidden.
template <class Widget>
std::vector<Widget*> ShownWith(const QWidget& window, const char* property)
{
    std::vector<Widget*> shown;
    for (Widget* widget : window.findChildren<Widget*>()) {
        if (widget->property(property).isValid() && widget->window() == window.window() && widget->isVisibleTo(&window))
            shown.push_back(widget);
    }
    // Top to bottom, then left to right: corners (200,10), (5,40) and (0,10) come out as (0,10),
    // (200,10), (5,40).
    std::ranges::stable_sort(shown, {}, [&](const QWidget* widget) {
        const QPoint corner = widget->mapTo(&window, QPoint());
        return std::pair(corner.y(), corner.x());
    });
    return shown;
}

// Includes the footer, unlike ShownPage, because it has to load as well. Pages without a source
// have nothing to wait for.
std::vector<QWidget*> FilledPages(const QWidget& window)
{
    std::vector<QWidget*> pages = ShownWith<QWidget>(window, "qvPage");
    std::erase_if(pages, [](const QWidget* page) { return PageSource(*page).empty(); });
    return pages;
}

} // namespace

CWnd* WindowOf(const QWidget& widget)
{
    return CWnd::FromHandle(HWND{widget.property("qvHandle").toULongLong()});
}

std::vector<QTableView*> ShownGrids(const QWidget& window)
{
    return ShownWith<QTableView>(window, "qvGrid");
}

std::vector<QTableView*> ShownLists(const QWidget& window)
{
    std::vector<QTableView*> lists = ShownWith<QTableView>(window, "qvList");
    // A summary list without rows shrinks to nothing.
    std::erase_if(lists, [](const QTableView* list) { return list->maximumHeight() == 0; });
    return lists;
}

QWidget* ShownPage(const QWidget& window)
{
    for (QWidget* page : ShownWith<QWidget>(window, "qvPage")) {
        if (page->objectName().toInt() != static_cast<int>(IDC_FOOTER))
            return page;
    }
    return nullptr;
}

CString PageSource(const QWidget& page)
{
    return FromQt(page.property("qvPage").toString());
}

// Skipped columns leave no gap: with the second of three hidden, the third column's text stands at
// index 1 of the row.
TextRows ReadRows(const QTableView& table, bool withHiddenColumns)
{
    const QAbstractItemModel& model = *table.model();
    TextRows rows(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (withHiddenColumns || !table.isColumnHidden(column))
                rows[row].push_back(FromQt(model.index(row, column).data().toString()));
        }
    }
    return rows;
}

void PickComboItem(QComboBox& combo, int index)
{
    combo.setCurrentIndex(index);
    // Qt sends this signal only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand, even when the item was already current.
    emit combo.activated(index);
}

int FindAccountItem(const QComboBox& combo, const CString& accountId)
{
    const TradeAccountRec* account = Customer::FindAccount(accountId);
    // The display text is tried first, the bare id only when that finds nothing.
    const int index = account ? combo.findText(ToQt(account->displayText), Qt::MatchContains) : -1;
    return index >= 0 ? index : combo.findText(ToQt(accountId), Qt::MatchContains);
}

void SelectCustomerAccount(const QWidget& view)
{
    for (QComboBox* combo : view.findChildren<QComboBox*>()) {
        std::set<int> items;
        for (const TradeAccountRec& account : Customer::Accounts())
            items.insert(FindAccountItem(*combo, account.accountId));
        // Accounts that the combo lacks left a -1, which would sort first. With hits at 3, -1 and
        // 1 the item picked is 1.
        items.erase(-1);
        if (!items.empty() && combo->isVisible() && combo->isEnabled())
            return PickComboItem(*combo, *items.begin());
    }
}

QPushButton* FindQueryButton(const QWidget& view, ControlId id)
{
    QPushButton* byCaption = nullptr;
    for (QPushButton* button : view.findChildren<QPushButton*>()) {
        if (button->isVisible() && button->objectName().toInt() == static_cast<int>(id))
            return button;
        // Only remembered, since a button with the right id may still follow.
        if (button->isVisible() && button->text() == "查詢" && !byCaption)
            byCaption = button;
    }
    return byCaption;
}

bool RunUntilIdle(const CSimulatedBroker& broker)
{
    const QDeadlineTimer deadline(kPatience);
    // Any activity sets the count back to 0, so the quiet rounds must follow one another; two
    // quiet rounds and a busy one need four more.
    for (int quiet = 0; quiet < kQuietRounds; quiet = broker.IsIdle() && MessageQueue::IsIdle() ? quiet + 1 : 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

bool RunUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(kPatience);
    QTimer wakeUp;
    // Without a ticking timer, WaitForMoreEvents could sleep past the deadline when no event
    // comes.
    wakeUp.start(kPollInterval);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool WaitForPages(const QWidget& window)
{
    // The pages are looked up afresh for each check, as the events in between may replace them. No
    // page at all counts as loaded.
    return RunUntil([&] {
        return std::ranges::none_of(FilledPages(window), [](const QWidget* widget) {
            const auto* page = dynamic_cast<const CHtmlMessageWnd*>(WindowOf(*widget));
            return page && page->IsLoading();
        });
    });
}

bool SaveScreenshot(QWidget& window, const CString& file)
{
    if (!FilledPages(window).empty()) {
        // The result is ignored: a page that never finishes is pictured as it stands.
        WaitForPages(window);
        const QDeadlineTimer painted(kPagePaintTime);
        RunUntil([&] { return painted.hasExpired(); });
    }
    // A null format lets Qt choose by the extension.
    return window.grab().save(ToQt(file), QFileInfo(ToQt(file)).suffix().isEmpty() ? "PNG" : nullptr);
}
