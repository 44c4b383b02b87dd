// Reads and works a window through its widgets, as a user sees it.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

class CSimulatedBroker;
class QComboBox;
class QPushButton;
class QTableView;

using Texts = std::vector<CString>;
using TextRows = std::vector<Texts>;

// Null for a widget that is not the widget of one of our windows.
CWnd* WindowOf(const QWidget& widget);

// Those that would show if the window did, in the order of the form.
std::vector<QTableView*> ShownGrids(const QWidget& window);
std::vector<QTableView*> ShownLists(const QWidget& window);
// The browser window, not counting the footer; null when there is none.
QWidget* ShownPage(const QWidget& window);
// The address or HTML text that a browser window was given.
CString PageSource(const QWidget& page);

// The rows in display order.
TextRows ReadRows(const QTableView& table, bool withHiddenColumns);

// Picks the item as the user would; the owner hears of it.
void PickComboItem(QComboBox& combo, int index);
// The item that stands for that account alone; -1 when there is none.
int FindAccountItem(const QComboBox& combo, const CString& accountId);
// In the first shown combo that lists one of the customer's accounts alone, picks the first such item.
void SelectCustomerAccount(const QWidget& view);
// The shown button of that id, else the first shown one captioned as a query; null when there is none.
QPushButton* FindQueryButton(const QWidget& view, ControlId id);

// Runs the event loop until no answer, message or layout is on its way. The clock is not moved. False when that
// never happens, as with a screen that queries without end.
bool RunUntilIdle(const CSimulatedBroker& broker);
// Runs the event loop until the condition holds, for what other processes do. False after a long wait in vain.
bool RunUntil(const std::function<bool()>& condition);
bool WaitForPages(const QWidget& window);

// Waits until the window's pages are painted. The file's extension chooses the format; PNG without one.
bool SaveScreenshot(QWidget& window, const CString& file);
