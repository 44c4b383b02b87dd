#include "bench/Warrants.h"

#include "framework/host/WarrantMessages.h"
#include "host/core/ConfigFolder.h"
#include "host/core/HostFrame.h"
#include "host/core/LiveScreen.h"
#include "platform/base/Format.h"
#include "platform/report/ReportCtrl.h"
#include "platform/trade/StockMgr.h"
#include "simulator/SimulatedBroker.h"

#include <QHeaderView>
#include <QTableWidget>
#include <optional>

namespace {

using enum QuoteField;

constexpr const char* kUnderlying = "2330.TW";
constexpr double kStartPrice = 1.00;
constexpr double kTick = 0.01;
constexpr int kLevelDepth = 40;
constexpr int kTradeVolume = 10;
constexpr double kPercent = 100;
// Row 0's ask, which the pane shows in this column.
constexpr int kAskColumn = 21;

CString WarrantId(int index)
{
    return Format("7%05d.TW", index);
}

// Every measurement starts from the same books: each warrant is listed again, one tick wide around its start price.
void ListWarrants(CSimulatedBroker& broker, int rows)
{
    for (int index = 0; index < rows; ++index) {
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

// A row's `pass`-th change; the first pass goes to the rows in sight first, then all over the pane.
int PassOf(int change, int rows)
{
    return 1 + change / rows;
}

double PriceOf(int pass)
{
    return kStartPrice + kTick * pass;
}

// The start book moved up by `pass` ticks, its levels deeper and more traded: every figure that the pane shows of a
// book moves, and again at the next pass.
using Book = std::vector<std::pair<QuoteField, double>>;

Book MovedBook(const CSimulatedFeed& feed, int pass)
{
    const CString id = WarrantId(0);
    const double price = PriceOf(pass);
    const double change = price - feed.GetNumber(id, ReferencePrice);
    Book book;
    for (int level = 0; level < kQuoteLevels; ++level) {
        book.emplace_back(QuoteLevel(BidPrice, level), price - kTick * level);
        book.emplace_back(QuoteLevel(AskPrice, level), price + kTick * (level + 1));
        book.emplace_back(QuoteLevel(BidVolume, level), kLevelDepth * (level + 1) + pass);
        book.emplace_back(QuoteLevel(AskVolume, level), kLevelDepth * (level + 1) + 2 * pass);
    }
    book.insert(book.end(), {{LastPrice, price},
                             {LastVolume, kTradeVolume},
                             {TotalVolume, feed.GetNumber(id, TotalVolume) + kTradeVolume * pass},
                             {Change, change},
                             {ChangePercent, change / feed.GetNumber(id, ReferencePrice) * kPercent},
                             {DayHigh, price}});
    return book;
}

// The host with the warrant agent, and its buy pane listing `rows` warrants, all painted.
class CBuyPane
{
public:
    CBuyPane(CSimulatedBroker& broker, int rows)
        : m_broker(broker), m_reply(BuyReply(rows)), m_host(LoadHostSettings(ConfigFolder()), broker)
    {
        StockMgr()->ReclaimPoolStockKey();
        ListWarrants(broker, rows);
        broker.SetHandler("eWBuyQuery", [this](const ITSRequest&) { return TSReply{m_reply}; });
        m_host.GetWidget()->resize(kWindowSize);
        m_host.ShowWindow(true);
        QWidget* agent = nullptr;
        CViewBase& view = m_host.OpenView("CViewVorlWarrantAgent", [&](CViewBase& opened) {
            agent = opened.GetWidget();
            agent->setParent(m_host.GetWidget());
            agent->resize(kWindowSize);
        });
        RunUntilIdle(broker);
        SendMessage(
            view.GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag,
            CWarrantArgv{
                .account = m_host.FirstStockAccount(), .underlying = "2330", .tabKind = 1, .issuerIds = "1900"});
        RunUntilIdle(broker);
        m_table = ShownGrids(*agent).at(0);
        m_grid = &dynamic_cast<CQvtReportCtrl&>(*WindowOf(*m_table));
        Require(m_grid->GetRowCount() == rows, Format("%d rows are shown instead of %d", m_grid->GetRowCount(), rows));
        const CPaintWatch settled(*m_table, [] { return true; });
        m_table->viewport()->update();
        settled.Wait();
    }
    ~CBuyPane() { m_broker.ClearReply(); }

    QTableView& Table() { return *m_table; }
    CString TextAt(int row, int column) const { return m_grid->GetCellMetrics(row, column).text; }

private:
    CSimulatedBroker& m_broker;
    CString m_reply;
    CHostFrame m_host;
    QTableView* m_table = nullptr;
    CQvtReportCtrl* m_grid = nullptr;
};

// How the pane's grid stands, for the table of items to stand the same way.
struct GridShape
{
    QSize size;
    int rowHeight = 0;
    std::vector<int> widths;
    // The columns that a book's move changes, and whether each shows decimals.
    std::vector<std::pair<int, bool>> bookColumns;
};

GridShape MeasureShape(CSimulatedBroker& broker, int rows)
{
    CBuyPane pane(broker, rows);
    QTableView& table = pane.Table();
    GridShape shape{.size = table.size(), .rowHeight = table.rowHeight(0)};
    const int columns = table.model()->columnCount();
    Texts before;
    for (int column = 0; column < columns; ++column) {
        shape.widths.push_back(table.columnWidth(column));
        before.push_back(pane.TextAt(0, column));
    }
    broker.Feed().SetNumbers(WarrantId(0), MovedBook(broker.Feed(), 1));
    RunUntilIdle(broker);
    for (int column = 0; column < columns; ++column) {
        if (const CString after = pane.TextAt(0, column); after != before[static_cast<size_t>(column)])
            shape.bookColumns.emplace_back(column, after.find('.') != CString::npos);
    }
    Require(!shape.bookColumns.empty(), "a book's move changed no cell");
    return shape;
}

} // namespace

Cost ChangeWarrantQuotes(CSimulatedBroker& broker, int rows, int changes)
{
    CBuyPane pane(broker, rows);
    // The feed is handed books made beforehand: what is measured is their way to the pane, not their invention.
    std::vector<CString> ids;
    for (int row = 0; row < rows; ++row)
        ids.push_back(WarrantId(row));
    std::vector<Book> books; // by pass, from the first
    for (int pass = 1; pass <= PassOf(changes - 1, rows); ++pass)
        books.push_back(MovedBook(broker.Feed(), pass));

    const CPaintWatch painted(pane.Table(), [] { return true; });
    const CStopwatch stopwatch;
    for (int change = 0; change < changes; ++change)
        broker.Feed().SetNumbers(ids[static_cast<size_t>(change % rows)],
                                 books[static_cast<size_t>(PassOf(change, rows) - 1)]);
    painted.Wait();
    const Cost cost{stopwatch.Seconds()};

    const int last = changes - 1;
    const CString ask = FormatDecimals(PriceOf(PassOf(last, rows)) + kTick, 2);
    const CString shown = pane.TextAt(last % rows, kAskColumn);
    Require(shown == ask, Format("the last ask shows %s instead of %s", shown, ask));
    return cost;
}

Cost ChangeQuotesAsItems(CSimulatedBroker& broker, int rows, int changes)
{
    static const GridShape shape = MeasureShape(broker, rows);
    const int columns = static_cast<int>(shape.widths.size());
    QTableWidget table(rows, columns);
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(shape.rowHeight);
    for (int column = 0; column < columns; ++column) {
        table.setColumnWidth(column, shape.widths[static_cast<size_t>(column)]);
        for (int row = 0; row < rows; ++row)
            table.setItem(row, column, new QTableWidgetItem(QString::number(kStartPrice, 'f', 2)));
    }
    table.resize(shape.size);
    const CPaintWatch opened(table, [] { return true; });
    table.show();
    opened.Wait();

    // Each change sets the text of every cell that it changes on the pane, formatted from its number as the pane's.
    const CPaintWatch painted(table, [] { return true; });
    const CStopwatch stopwatch;
    for (int change = 0; change < changes; ++change) {
        const int row = change % rows;
        const int pass = PassOf(change, rows);
        int figure = 0;
        for (const auto& [column, decimals] : shape.bookColumns) {
            ++figure;
            table.item(row, column)
                ->setText(decimals ? QString::number(PriceOf(pass) + kTick * figure, 'f', 2)
                                   : QString::number(kLevelDepth * figure + pass));
        }
    }
    painted.Wait();
    return {stopwatch.Seconds()};
}
