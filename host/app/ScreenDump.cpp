/*
 * Turns what a view shows, and the requests its broker received, into one JSON object. DumpScreen
 * gathers the requests, grids, lists, messages and page source, and gives each collection to
 * ArrayOf with a converter for one item. The converters nest: a grid's rows pass through DumpRows,
 * each row through DumpTexts and each text through ToQt.
 */
#include "host/app/ScreenDump.h"

#include "host/core/LiveScreen.h"
#include "platform/base/QtText.h"
#include "simulator/SimulatedBroker.h"

#include <QJsonArray>
#include <QTableView>

namespace {

// Keeps the order of the items, so an index in the array is the index in the container.
template <class Items, class Convert>
QJsonArray ArrayOf(const Items& items, Convert convert)
{
    QJsonArray array;
    for (const auto& item : items)
        array.append(convert(item));
    return array;
}

QJsonArray DumpTexts(const Texts& texts)
{
    return ArrayOf(texts, ToQt);
}

QJsonArray DumpRows(const QTableView* table)
{
    return ArrayOf(ReadRows(*table, true), DumpTexts);
}

QJsonValue DumpParam(const ITSParam::Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        return *number;
    if (const CString* text = std::get_if<CString>(&value))
        return ToQt(*text);
    // A value that is neither int nor CString becomes null, so later parameters keep their
    // positions.
    return QJsonValue::Null;
}

QJsonObject DumpRequest(const std::shared_ptr<const ITSRequest>& request)
{
    const auto idOf = [](const KXP_ACCOUNT_INFO& account) { return ToQt(account.accountId); };
    return {{"service", ToQt(request->GetService())},
            {"params", ArrayOf(request->GetParams().GetValues(), DumpParam)},
            {"accounts", ArrayOf(request->GetAccounts(), idOf)}};
}

QJsonObject DumpGrid(const QTableView* grid)
{
    const QAbstractItemModel& model = *grid->model();
    QJsonArray columns;
    for (int column = 0; column < model.columnCount(); ++column) {
        // Hidden columns are listed too, marked by "visible"; a header without a number under
        // UserRole gives item 0.
        columns.append(QJsonObject{{"item", model.headerData(column, Qt::Horizontal, Qt::UserRole).toInt()},
                                   {"caption", model.headerData(column, Qt::Horizontal).toString()},
                                   {"visible", !grid->isColumnHidden(column)}});
    }
    return {{"columns", columns}, {"rows", DumpRows(grid)}};
}

} // namespace

QJsonObject DumpScreen(const QWidget& view, const CSimulatedBroker& broker, const std::vector<CString>& messages)
{
    const QWidget* page = ShownPage(view);
    // Without a shown page, "page" is an empty string, so the key is present either way.
    return {{"requests", ArrayOf(broker.GetRequests(), DumpRequest)},
            {"grids", ArrayOf(ShownGrids(view), DumpGrid)},
            {"lists", ArrayOf(ShownLists(view), DumpRows)},
            {"messages", DumpTexts(messages)},
            {"page", page ? ToQt(PageSource(*page)) : QString()}};
}
