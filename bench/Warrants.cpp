#include "bench/Warrants.h"

#include "framework/host/FolderCriteria.h"
#include "framework/host/WarrExpertMessages.h"
#include "framework/host/WarrStockMessages.h"
#include "framework/host/WarrantMessages.h"
#include "host/core/ConfigFolder.h"
#include "host/core/HostFrame.h"
#include "host/core/LiveScreen.h"
#include "platform/base/Format.h"
#include "platform/base/Percent.h"
#include "platform/base/QtText.h"
#include "platform/report/ReportCtrl.h"
#include "simulator/SimulatedBroker.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

using enum QuoteField;

constexpr const char* kUnderlying = "2330.TW";
constexpr double kStartPrice = 1.00;
constexpr double kTick = 0.01;
constexpr int kLevelDepth = 40;
constexpr int kTradeVolume = 10;
// The header of the best ask, which every pane shows as a price of two decimals.
constexpr const char* kAskCaption = "賣一價";
constexpr const char* kLastCaption = "成交價";
// The kinds of the by-stock and the expert's filters that buy calls, and the by-stock kind that sells them.
constexpr int kStockBuyCalls = 1;
constexpr int kStockSellCalls = 3;
constexpr int kExpertBuyCalls = 1;
// The agent's strip of buy tabs, as its close message names it.
constexpr int kBuyStrip = 1;
// The folder prices its rows at the best ask, a lot each, as the host's filter panel asks.
constexpr int kFolderBestAsk = 3;
constexpr int kFolderLots = 1;

CString WarrantId(int index)
{
    return Format("7%05d.TW", index);
}

constexpr double kStartLeverage = 5.00;
constexpr double kStartBidVolatility = 30.00;
constexpr double kStartAskVolatility = 40.00;
constexpr double kFigureStep = 0.01;
constexpr int kFigureDecimals = 2;

// The warrant's figures that follow its prices, as texts, as a warrant's quote carries them: the effective leverage
// and the volatilities that the best bid and ask imply, moved by `pass` steps from their start.
std::vector<std::pair<QuoteField, CString>> FiguresAt(int pass)
{
    const double moved = kFigureStep * pass;
    return {{WarrantEffectiveLeverage, FormatDecimals(kStartLeverage + moved, kFigureDecimals)},
            {WarrantBidImpliedVolatility, FormatDecimals(kStartBidVolatility + moved, kFigureDecimals)},
            {WarrantAskImpliedVolatility, FormatDecimals(kStartAskVolatility + moved, kFigureDecimals)}};
}

} // namespace

// Every measurement starts from the same books: each warrant is listed again, one tick wide around its start price,
// with its figures at their start.
void ListWarrants(CSimulatedFeed& feed, int rows)
{
    const std::vector<std::pair<QuoteField, CString>> figures = FiguresAt(0);
    for (int index = 0; index < rows; ++index) {
        const CString id = WarrantId(index);
        feed.AddSymbol(
            {.id = id, .name = Format("台積電模擬購%d", index), .kind = SymbolKind::Warrant, .spotId = kUnderlying},
            kStartPrice, kStartPrice);
        feed.SetFields(id, {}, figures);
    }
}

namespace {

CString BuyReply(const CString& /*account*/, int rows)
{
    CString reply = "<Result><Data1>";
    for (int index = 0; index < rows; ++index)
        reply += Format("<Row ID='%s' BaseID='%s' BARatio='1.00' ImpVolalitity='35.00' ValidLeverRatio='5.00' "
                        "RemainDay='90' XPrice='1000' BrokerID='1900' Ratio='0.020' OutstandingRate='10'/>",
                        SymbolCode(WarrantId(index)), kUnderlying);
    return reply + "</Data1></Result>";
}

// The customer holds ten lots of each warrant, bought at the start price.
CString SellReply(const CString& account, int rows)
{
    CString reply = "<Result><Data1>";
    for (int index = 0; index < rows; ++index)
        reply += Format("<Row STOCK='%s' BaseID='%s' AORDQTY0='10' ORI_PRICE0='%.2f' NETPL='0' Account='%s' "
                        "ImpVolalitity='35.00' ValidLeverRatio='5.00' RemainDay='90' XPrice='1000'/>",
                        WarrantId(index), kUnderlying, kStartPrice, account);
    return reply + "</Data1></Result>";
}

// The agent opens with a buy tab of its own, which lists the same warrants: the pane is measured alone.
void OpenAgentTab(CViewBase& agent, const CString& account, WarrantTabKind tab, const CSimulatedBroker& broker)
{
    SendMessage(agent.GetSafeHwnd(), WM_WARRANT_CLOSE_TAB, kBuyStrip);
    RunUntilIdle(broker);
    SendMessage(
        agent.GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag,
        CWarrantArgv{.account = account, .underlying = "2330", .tabKind = static_cast<int>(tab), .issuerIds = "1900"});
}

// A filter of a screen's own kind on the underlying, for the customer's account.
template <class Filter>
Filter FilterOnUnderlying(const CString& account)
{
    Filter filter;
    filter.strAccount = account;
    filter.strUnderlying = "2330";
    filter.strUnderlyingName = "台積電";
    return filter;
}

// The by-stock screen opens with a tab of calls on the underlying, which a filter of the same caption takes over; so
// does the expert's screen.
void OpenStockTab(CViewBase& screen, const CString& account, const CSimulatedBroker& /*broker*/)
{
    auto filter = FilterOnUnderlying<warr_stock::WarrFilterInfo>(account);
    filter.nTabType = kStockBuyCalls;
    filter.nBuyLevels = 1;
    filter.strParam1 = "1900";
    SendMessage(screen.GetSafeHwnd(), WM_WARR_STOCK_OPEN_TAB, kWarrantHostTag, filter);
}

// The first generation's sell tab, beside the screen's first tab, which takes no filter and so lists nothing.
void OpenStockSellTab(CViewBase& screen, const CString& account, const CSimulatedBroker& /*broker*/)
{
    auto filter = FilterOnUnderlying<warr_stock::WarrFilterInfo>(account);
    filter.nTabType = kStockSellCalls;
    SendMessage(screen.GetSafeHwnd(), WM_WARR_STOCK_OPEN_TAB, kWarrantHostTag, filter);
}

// The second generation's combined pane, on a tab that buys calls.
void OpenCombinedTab(CViewBase& screen, const CString& account, const CSimulatedBroker& /*broker*/)
{
    auto filter = FilterOnUnderlying<warr_stock::WarrFilterInfo2>(account);
    filter.nTabType = kStockBuyCalls;
    filter.nTabType2 = kStockBuyCalls;
    filter.strParam1 = "1900";
    SendMessage(screen.GetSafeHwnd(), WM_WARR_STOCK1_OPEN_TAB, kWarrantHostTag, warr_stock::WarrFilterList{filter});
}

// The folder of calls on the underlying, from the issuer.
void OpenFolder(CViewBase& screen, const CString& account, const CSimulatedBroker& /*broker*/)
{
    const FolderCriteria criteria{.account = account,
                                  .brokerId = "1900",
                                  .warrantKind = kStockBuyCalls,
                                  .buyPriceType = kFolderBestAsk,
                                  .buyVolume = kFolderLots,
                                  .symbol = "2330"};
    SendMessage(screen.GetSafeHwnd(), WM_FOLDER_HOST_CRITERIA, kWarrantHostTag, criteria);
}

void OpenExpertTab(CViewBase& screen, const CString& account, const CSimulatedBroker& /*broker*/)
{
    auto filter = FilterOnUnderlying<warr_expert::WarrFilterInfo>(account);
    filter.nKind = kExpertBuyCalls;
    filter.strIssuers = "1900";
    SendMessage(screen.GetSafeHwnd(), WM_WARR_EXPERT_BUY_OPEN, kWarrantHostTag, filter);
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

// How the benchmark opens a pane: its screen, the query that lists its rows and its answer, and the tab.
struct PaneSetup
{
    const char* screen;
    const char* query;
    CString (*reply)(const CString& account, int rows);
    void (*open)(CViewBase& screen, const CString& account, const CSimulatedBroker& broker);
    // The column whose text tells that the last change was shown, and the figure it then shows.
    const char* lastCaption = kAskCaption;
    double (*lastFigure)(int pass) = [](int pass) { return PriceOf(pass) + kTick; };
};

const PaneSetup& SetupOf(WarrantPaneKind kind)
{
    static const std::map<WarrantPaneKind, PaneSetup> setups = {
        {WarrantPaneKind::AgentBuy,
         {"CViewVorlWarrantAgent", "eWBuyQuery", BuyReply,
          [](CViewBase& screen, const CString& account, const CSimulatedBroker& broker) {
              OpenAgentTab(screen, account, WarrantTabKind::BuyCall, broker);
          }}},
        {WarrantPaneKind::AgentSell,
         {"CViewVorlWarrantAgent", "eWSellQuery", SellReply,
          [](CViewBase& screen, const CString& account, const CSimulatedBroker& broker) {
              OpenAgentTab(screen, account, WarrantTabKind::SellCall, broker);
          }}},
        {WarrantPaneKind::StockBuy, {"CViewVorlWarrStockAgent", "eWBuyQuery", BuyReply, OpenStockTab}},
        {WarrantPaneKind::StockSell, {"CViewVorlWarrStockAgent", "eWSellQuery", SellReply, OpenStockSellTab}},
        {WarrantPaneKind::StockCombined, {"CViewVorlWarrStockAgent1", "eWBuyQuery", BuyReply, OpenCombinedTab}},
        {WarrantPaneKind::ExpertBuy, {"CViewVorlWarrExpertBuy", "eWBuyQuery", BuyReply, OpenExpertTab}},
        // The folder asks for its warrants as it opens.
        {WarrantPaneKind::Folder, {"CViewVorlWarrFolder", "eWBuyQuery", BuyReply, OpenFolder, kLastCaption, PriceOf}},
    };
    return setups.at(kind);
}

// The start book moved up by `pass` ticks, its levels deeper and more traded, and the warrant's figures that follow
// its prices (the leverage, and the volatilities that the best bid and ask imply) moved with it: every figure that the
// pane shows of a quote moves, and again at the next pass.
struct Book
{
    std::vector<std::pair<QuoteField, double>> numbers;
    std::vector<std::pair<QuoteField, CString>> texts;
};

Book MovedBook(const CSimulatedFeed& feed, int pass)
{
    const CString id = WarrantId(0);
    const double price = PriceOf(pass);
    const double change = price - feed.GetNumber(id, ReferencePrice);
    Book book;
    for (int level = 0; level < kQuoteLevels; ++level) {
        book.numbers.emplace_back(QuoteLevel(BidPrice, level), price - kTick * level);
        book.numbers.emplace_back(QuoteLevel(AskPrice, level), price + kTick * (level + 1));
        book.numbers.emplace_back(QuoteLevel(BidVolume, level), kLevelDepth * (level + 1) + pass);
        book.numbers.emplace_back(QuoteLevel(AskVolume, level), kLevelDepth * (level + 1) + 2 * pass);
    }
    book.numbers.insert(book.numbers.end(),
                        {{LastPrice, price},
                         {LastVolume, kTradeVolume},
                         {TotalVolume, feed.GetNumber(id, TotalVolume) + kTradeVolume * pass},
                         {Change, change},
                         {ChangePercent, change / feed.GetNumber(id, ReferencePrice) * kPercentPerWhole},
                         {DayHigh, price}});
    // In the order of the fields, as a feed keeps them.
    std::ranges::sort(book.numbers, {}, &std::pair<QuoteField, double>::first);
    book.texts = FiguresAt(pass);
    return book;
}

void Publish(CSimulatedFeed& feed, const CString& id, const Book& book)
{
    feed.SetFields(id, book.numbers, book.texts);
}

// The host with a warrant screen, and one pane of it listing `rows` warrants, all painted.
class CWarrantPane
{
public:
    CWarrantPane(CSimulatedBroker& broker, WarrantPaneKind kind, int rows)
        : m_broker(broker), m_host(LoadHostSettings(ConfigFolder()), broker)
    {
        const PaneSetup& setup = SetupOf(kind);
        const CString account = m_host.FirstStockAccount();
        m_reply = setup.reply(account, rows);
        ForgetEarlierScreens(broker);
        ListWarrants(broker.Feed(), rows);
        // The pane's own query is timed, not the one that the screen's first tab may send as the screen opens.
        broker.SetHandler(setup.query, [this](const ITSRequest&) {
            if (m_paneAsks && !m_listingWatch)
                m_listingWatch.emplace();
            return TSReply{m_reply};
        });
        m_host.GetWidget()->resize(kWindowSize);
        m_host.ShowWindow(true);
        QWidget* screen = nullptr;
        CViewBase& view = m_host.OpenView(setup.screen, [&](CViewBase& opened) {
            screen = opened.GetWidget();
            screen->setParent(m_host.GetWidget());
            screen->resize(kWindowSize);
        });
        RunUntilIdle(broker);
        m_paneAsks = true;
        setup.open(view, account, broker);
        RunUntilIdle(broker);
        // The pane's grid is the one that lists the warrants; another tab in sight may show an empty one.
        for (QTableView* table : ShownGrids(*screen)) {
            auto& grid = dynamic_cast<CQvtReportCtrl&>(*WindowOf(*table));
            if (!m_table || grid.GetRowCount() > m_grid->GetRowCount()) {
                m_table = table;
                m_grid = &grid;
            }
        }
        Require(m_grid != nullptr, "the screen shows no grid");
        Require(m_grid->GetRowCount() == rows, Format("%d rows are shown instead of %d", m_grid->GetRowCount(), rows));
        Require(m_listingWatch.has_value(), "the pane did not ask for its warrants");
        const CPaintWatch listed(*m_table, [] { return true; });
        m_table->viewport()->update();
        listed.Wait();
        m_listing = {m_listingWatch->Seconds()};
        // The pane has followed every row's quote once, as a pane does soon after its list comes: what a row does
        // at its first quote (a by-stock pane allocates its amount) is done.
        for (int row = 0; row < rows; ++row)
            broker.Feed().SetNumbers(WarrantId(row), {});
        RunUntilIdle(broker);
        const CPaintWatch settled(*m_table, [] { return true; });
        m_table->viewport()->update();
        settled.Wait();
    }
    ~CWarrantPane() { m_broker.ClearReply(); }

    QTableView& Table() { return *m_table; }
    // From the reply to the pane's query until its rows are listed and painted.
    const Cost& Listing() const { return m_listing; }
    CString TextAt(int row, int column) const { return m_grid->GetCellMetrics(row, column).text; }
    int ColumnOf(const char* caption) const
    {
        for (int column = 0; column < m_table->model()->columnCount(); ++column) {
            if (FromQt(m_table->model()->headerData(column, Qt::Horizontal).toString()) == caption)
                return column;
        }
        throw std::runtime_error(Format("the pane has no column %s", caption));
    }

private:
    CSimulatedBroker& m_broker;
    CHostFrame m_host;
    CString m_reply;
    bool m_paneAsks = false;
    std::optional<CStopwatch> m_listingWatch;
    Cost m_listing;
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

GridShape MeasureShape(CSimulatedBroker& broker, WarrantPaneKind kind, int rows)
{
    CWarrantPane pane(broker, kind, rows);
    QTableView& table = pane.Table();
    GridShape shape{.size = table.size(), .rowHeight = table.rowHeight(0)};
    const int columns = table.model()->columnCount();
    Texts before;
    for (int column = 0; column < columns; ++column) {
        shape.widths.push_back(table.columnWidth(column));
        before.push_back(pane.TextAt(0, column));
    }
    Publish(broker.Feed(), WarrantId(0), MovedBook(broker.Feed(), 1));
    RunUntilIdle(broker);
    for (int column = 0; column < columns; ++column) {
        if (const CString after = pane.TextAt(0, column); after != before[static_cast<size_t>(column)])
            shape.bookColumns.emplace_back(column, after.find('.') != CString::npos);
    }
    Require(!shape.bookColumns.empty(), "a book's move changed no cell");
    return shape;
}

} // namespace

namespace {

// The books of every pass that so many changes reach, made beforehand: what is measured is their way to the pane, not
// their invention.
std::vector<Book> BooksFor(const CSimulatedFeed& feed, int changes, int rows)
{
    std::vector<Book> books; // by pass, from the first
    for (int pass = 1; pass <= PassOf(changes - 1, rows); ++pass)
        books.push_back(MovedBook(feed, pass));
    return books;
}

std::vector<CString> WarrantIds(int rows)
{
    std::vector<CString> ids;
    for (int row = 0; row < rows; ++row)
        ids.push_back(WarrantId(row));
    return ids;
}

void PublishChange(CSimulatedFeed& feed, const std::vector<CString>& ids, const std::vector<Book>& books, int change)
{
    const int rows = static_cast<int>(ids.size());
    Publish(feed, ids[static_cast<size_t>(change % rows)], books[static_cast<size_t>(PassOf(change, rows) - 1)]);
}

// Throws unless the pane shows the last change.
void RequireLastChange(const CWarrantPane& pane, WarrantPaneKind kind, int rows, int changes)
{
    const int last = changes - 1;
    const PaneSetup& setup = SetupOf(kind);
    const CString figure = FormatDecimals(setup.lastFigure(PassOf(last, rows)), 2);
    const CString shown = pane.TextAt(last % rows, pane.ColumnOf(setup.lastCaption));
    Require(shown == figure, Format("the last change shows %s instead of %s", shown, figure));
}

const GridShape& ShapeOf(CSimulatedBroker& broker, WarrantPaneKind kind, int rows)
{
    static std::map<WarrantPaneKind, GridShape> shapes;
    if (!shapes.contains(kind))
        shapes.emplace(kind, MeasureShape(broker, kind, rows));
    return shapes.at(kind);
}

// A table widget of as many rows as the pane, shaped as its grid: the same size, columns and row height; shown and
// painted.
class CItemsTable
{
public:
    CItemsTable(const GridShape& shape, int rows) : m_shape(shape), m_rows(rows), m_table(rows, ColumnCount())
    {
        m_table.verticalHeader()->hide();
        m_table.verticalHeader()->setDefaultSectionSize(shape.rowHeight);
        for (int column = 0; column < ColumnCount(); ++column) {
            m_table.setColumnWidth(column, shape.widths[static_cast<size_t>(column)]);
            for (int row = 0; row < rows; ++row)
                m_table.setItem(row, column, new QTableWidgetItem(QString::number(kStartPrice, 'f', 2)));
        }
        m_table.resize(shape.size);
        const CPaintWatch opened(m_table, [] { return true; });
        m_table.show();
        opened.Wait();
    }

    QTableWidget& Table() { return m_table; }

    // Sets the text of every cell that the change sets on the pane, formatted from its number as the pane's.
    void Change(int change)
    {
        const int row = change % m_rows;
        const int pass = PassOf(change, m_rows);
        int figure = 0;
        for (const auto& [column, decimals] : m_shape.bookColumns) {
            ++figure;
            m_table.item(row, column)
                ->setText(decimals ? QString::number(PriceOf(pass) + kTick * figure, 'f', 2)
                                   : QString::number(kLevelDepth * figure + pass));
        }
    }

    // The pane redraws its grid after its quotes, whether or not a changed cell is in sight; so does the table, at
    // once, without running the event loop, which would run the pane's work as well.
    void Repaint()
    {
        const CPaintWatch painted(m_table, [] { return true; });
        m_table.viewport()->repaint();
        Require(painted.Painted(), "the table of items was not painted at once");
    }

private:
    int ColumnCount() const { return static_cast<int>(m_shape.widths.size()); }

    const GridShape& m_shape;
    int m_rows = 0;
    QTableWidget m_table;
};

} // namespace

Cost ChangeWarrantQuotes(CSimulatedBroker& broker, WarrantPaneKind kind, int rows, int changes, bool paintEach)
{
    CWarrantPane pane(broker, kind, rows);
    const std::vector<CString> ids = WarrantIds(rows);
    const std::vector<Book> books = BooksFor(broker.Feed(), changes, rows);

    std::optional<CPaintWatch> painted;
    painted.emplace(pane.Table(), [] { return true; });
    const CStopwatch stopwatch;
    for (int change = 0; change < changes; ++change) {
        PublishChange(broker.Feed(), ids, books, change);
        if (paintEach && change + 1 < changes) {
            painted->Wait();
            painted.emplace(pane.Table(), [] { return true; });
        }
    }
    painted->Wait();
    const Cost cost{stopwatch.Seconds() / (paintEach ? changes : 1)};
    RequireLastChange(pane, kind, rows, changes);
    return cost;
}

Cost ListWarrantPane(CSimulatedBroker& broker, WarrantPaneKind kind, int rows)
{
    return CWarrantPane(broker, kind, rows).Listing();
}

std::pair<Cost, Cost> ChangeQuotesBesideItems(CSimulatedBroker& broker, WarrantPaneKind kind, int rows, int changes)
{
    const GridShape& shape = ShapeOf(broker, kind, rows);
    CWarrantPane pane(broker, kind, rows);
    CItemsTable items(shape, rows);
    const std::vector<CString> ids = WarrantIds(rows);
    const std::vector<Book> books = BooksFor(broker.Feed(), changes, rows);

    // Neither paints before the last change, as neither would while its changes come one after the other: the
    // paints and the work that the pane puts off wait for the event loop.
    const CPaintWatch panePainted(pane.Table(), [] { return true; });
    double paneSeconds = 0;
    double itemsSeconds = 0;
    // A pass over the rows at a time, a change of each row: a few milliseconds of each, far shorter than the seconds
    // over which the processor's speed was seen to change, so that each slice of the pane and the slice of the table
    // after it meet the same speed.
    for (int first = 0; first < changes; first += rows) {
        const int end = std::min(first + rows, changes);
        const CStopwatch paneWatch;
        for (int change = first; change < end; ++change)
            PublishChange(broker.Feed(), ids, books, change);
        paneSeconds += paneWatch.Seconds();
        const CStopwatch itemsWatch;
        for (int change = first; change < end; ++change)
            items.Change(change);
        itemsSeconds += itemsWatch.Seconds();
    }
    // The table first: the event loop that paints the pane then finds nothing of the table's to paint.
    const CStopwatch itemsWatch;
    items.Repaint();
    itemsSeconds += itemsWatch.Seconds();
    const CStopwatch paneWatch;
    panePainted.Wait();
    paneSeconds += paneWatch.Seconds();
    RequireLastChange(pane, kind, rows, changes);
    return {Cost{paneSeconds}, Cost{itemsSeconds}};
}
