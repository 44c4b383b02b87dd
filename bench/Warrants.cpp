#include "bench/Warrants.h"

#include "framework/host/WarrantMessages.h"
#include "host/core/ConfigFolder.h"
#include "host/core/HostFrame.h"
#include "host/core/LiveScreen.h"
#include "platform/base/Format.h"
#include "platform/report/ReportCtrl.h"
#include "platform/trade/StockMgr.h"
#include "simulator/SimulatedBroker.h"

#include <QTableWidget>
#include <set>

namespace {

constexpr const char* kUnderlying = "2330.TW";
constexpr int kPaneColumns = 36;
// The cells of a row that its book fills: three levels of prices and volumes a side, the last trade, the volume and
// the change.
constexpr int kBookCells = 16;
constexpr double kStartPrice = 1.00;
constexpr double kStep = 0.01;
constexpr int kTicksMoved = 5;

CString WarrantId(int index)
{
    return Format("7%05d.TW", index);
}

void ListWarrants(CSimulatedBroker& broker, int rows)
{
    static std::set<int> listed;
    for (int index = 0; index < rows; ++index) {
        if (!listed.insert(index).second)
            continue;
        const CString id = WarrantId(index);
        broker.Feed().AddSymbol(
            {.id = id, .name = Format("台積電模擬購%d", index), .kind = SymbolKind::Warrant, .spotId = kUnderlying},
            kStartPrice, kStartPrice);
    }
}

CString BuyReply(int rows)
{
    CString reply = "<Result><Data1>";
    for (int index = 0; index < rows; ++index)
        reply += Format("<Row ID='%s' BaseID='%s' BARatio='1.00' ImpVolalitity='35.00' ValidLeverRatio='5.00' "
                        "RemainDay='90' XPrice='1000' BrokerID='1900' Ratio='0.020' OutstandingRate='10'/>",
                        SymbolCode(WarrantId(index)), kUnderlying);
    return reply + "</Data1></Result>";
}

double PriceOf(int change)
{
    return kStartPrice + kStep * (1 + change % kTicksMoved);
}

} // namespace

Cost ChangeWarrantQuotes(CSimulatedBroker& broker, int rows, int changes)
{
    StockMgr()->ReclaimPoolStockKey();
    ListWarrants(broker, rows);
    const CString reply = BuyReply(rows);
    broker.SetHandler("eWBuyQuery", [&](const ITSRequest&) { return TSReply{reply}; });

    CHostFrame host{LoadHostSettings(ConfigFolder()), broker};
    host.GetWidget()->resize(kWindowSize);
    host.ShowWindow(true);
    QWidget* agent = nullptr;
    CViewBase& view = host.OpenView("CViewVorlWarrantAgent", [&](CViewBase& opened) {
        agent = opened.GetWidget();
        agent->setParent(host.GetWidget());
        agent->resize(kWindowSize);
    });
    RunUntilIdle(broker);
    SendMessage(
        view.GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag,
        CWarrantArgv{.account = host.FirstStockAccount(), .underlying = "2330", .tabKind = 1, .issuerIds = "1900"});
    RunUntilIdle(broker);
    QTableView& table = *ShownGrids(*agent).at(0);
    auto& grid = dynamic_cast<CQvtReportCtrl&>(*WindowOf(table));
    Require(grid.GetRowCount() == rows, Format("%d rows are shown instead of %d", grid.GetRowCount(), rows));
    const CPaintWatch settled(table, [] { return true; });
    table.viewport()->update();
    settled.Wait();

    // The changes go to the rows in sight first, then all over the pane.
    const CPaintWatch painted(table, [] { return true; });
    const CStopwatch stopwatch;
    for (int change = 0; change < changes; ++change)
        broker.Feed().SetNumber(WarrantId(change % rows), QuoteField::AskPrice, PriceOf(change));
    painted.Wait();
    const Cost cost{stopwatch.Seconds()};

    const int last = (changes - 1) % rows;
    const CString shown = grid.GetCellMetrics(last, 21).text;
    Require(shown == Format("%.2f", PriceOf(changes - 1)), "the last ask shows " + shown);
    broker.ClearReply();
    return cost;
}

Cost ChangeQuotesAsItems(int rows, int changes)
{
    QTableWidget table(rows, kPaneColumns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kPaneColumns; ++column)
            table.setItem(row, column, new QTableWidgetItem(QString::number(kStartPrice, 'f', 2)));
    }
    table.resize(kWindowSize);
    const CPaintWatch opened(table, [] { return true; });
    table.show();
    opened.Wait();

    const CPaintWatch painted(table, [] { return true; });
    const CStopwatch stopwatch;
    for (int change = 0; change < changes; ++change) {
        const int row = change % rows;
        const QString price = QString::number(PriceOf(change), 'f', 2);
        for (int cell = 0; cell < kBookCells; ++cell)
            table.item(row, cell + 1)->setText(price);
    }
    painted.Wait();
    return {stopwatch.Seconds()};
}
