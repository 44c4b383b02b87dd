/*
 * Opens real screens on a simulated broker, gives them prepared replies, price changes and order
 * events, and times how long they take to deal with them. Each measurement builds a COpenScreen
 * and fills it through Query; the change and push measurements then run their own timed loop on
 * the filled screen. Prices, events and answers are made before that loop's stopwatch starts. What
 * the grid shows is checked after the timing, and a mismatch throws. The broker outlives each
 * screen, so a screen clears its replies when it goes, and the price measurements put the market
 * prices back.
 */
#include "bench/Screens.h"

#include "bench/LargeAccount.h"
#include "host/core/ConfigFolder.h"
#include "host/core/HostFrame.h"
#include "host/core/LiveScreen.h"
#include "host/core/PopupWatcher.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/proxy/HKQueries.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/OpenInterestQuery.h"
#include "platform/proxy/OrderLookUps.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/report/ReportCtrl.h"
#include "platform/ui/PostedMessages.h"
#include "resources/futopt/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "simulator/SimulatedBroker.h"
#include "views/tw_holdings/VorlHoldingDetailReportRec.h"

const Screen kFillHistory{"history", "CViewVorlStockHisMatch", "eHisMatch", FillHistoryReply};
const Screen kQuotas{.name = "quotas",
                     .className = "CViewVorlQueryQuota",
                     .service = "eCaveator",
                     .makeReply = QuotasReply,
                     .choice = IDC_QUOTA_CATEGORY};
const Screen kStatement{"statement", "CViewVorlStockQueryTrans", "eCustomersBills", StatementReply,
                        [](int rows) { return rows + kStatementDays; }};
const Screen kDayTrading{"day_trading", "CViewVorlStockDayTrading", "eDayTradeEX1001", DayTradesReply};
const Screen kHoldings{"holdings", "CViewVorlStockHolding", kServiceQueryHolding, HoldingsReply};
// Two grid rows for each row of the reply. ChangePrice uses the same function to find a stock's
// grid row: stock 3 is at row 6.
const Screen kPositions{"positions", "CViewVorlStockHoldingDetail", "ePositionListEx1000", PositionsReply,
                        [](int rows) { return 2 * rows; }};
const Screen kOrders{"orders", "CViewVorlQueryOrder", kServiceQueryAll, OrdersReply};
const Screen kOpenInterest{.name = "open_interest",
                           .className = "CViewVorlTFXQueryOI",
                           .service = kServiceTFXQueryOI,
                           .makeReply = OpenInterestReply,
                           .account = Customer::kFuturesAccount};
const Screen kEstimate{.name = "estimate",
                       .className = "CViewVorlStockOrderEstimate",
                       .service = kServiceQueryAll,
                       .makeReply = EstimateOrdersReply,
                       .secondService = kServiceQueryMatch,
                       .makeSecondReply = EstimateFillsReply};
const Screen kHKOrders{.name = "hk_orders",
                       .className = "CViewVorlHKQueryOrder",
                       .service = kServiceHKQueryMergeOrder,
                       .makeReply = HKOrdersReply,
                       .account = Customer::kHongKongAccount};

namespace {

// Long enough for the timers with which screens put work off.
constexpr int kSettleMilliseconds = 1000;

// A screen that is ready for the query button, on the large account.
class COpenScreen
{
public:
    COpenScreen(CSimulatedBroker& broker, const Screen& screen) : m_broker(broker), m_screen(screen)
    {
        // The controls are looked up inside m_view, which the callback below sets, so the screen
        // must be open before Settle and the combos. The last Settle lets the screen finish what
        // the picks set off, so that none of it falls into a measurement.
        ForgetEarlierScreens(broker);
        m_host.GetWidget()->resize(kWindowSize);
        m_host.ShowWindow(true);
        m_host.OpenView(screen.className, [this](CViewBase& view) {
            m_view = view.GetWidget();
            m_view->setParent(m_host.GetWidget());
            m_view->resize(kWindowSize);
        });
        Settle();
        auto& accounts = Find<QComboBox>(IDC_ACCOUNT);
        PickComboItem(accounts, FindAccountItem(accounts, screen.account));
        if (screen.choice != ControlId::None)
            PickComboItem(Find<QComboBox>(screen.choice), 1);
        Settle();
    }

    // Runs also when a failed check throws out of a measurement, so the next screen on the same
    // broker does not meet this one's replies.
    ~COpenScreen()
    {
        m_broker.ClearReply();
        m_broker.ClearReceived();
    }

    Cost Query(int rows)
    {
        // Fetched before the heap is read, so that making and caching this text does not count as
        // memory of the screen.
        const CString& text = ReplyOf(m_screen, rows);
        const double heapBefore = HeapInUse();
        // Both stay empty until a handler makes them. A stopwatch that is still empty after the
        // click means that the screen sent no query.
        std::optional<CStopwatch> stopwatch;
        std::optional<CPaintWatch> filled;
        const bool twoReplies = m_screen.secondService != nullptr;
        m_broker.SetHandler(m_screen.service, [&](const ITSRequest&) {
            TSReply reply{text, Clock::Now().Format("%Y%m%d %H%M%S")};
            // The watch begins with the reply that brings the rows: here, or in the second handler
            // if there are two. The reply is built before the stopwatch starts, so copying its
            // text is not timed.
            if (!twoReplies)
                filled.emplace(Table(), [this] { return Grid().GetRowCount() > 0; });
            stopwatch.emplace();
            return reply;
        });
        if (twoReplies) {
            const CString& second = SecondReplyOf(m_screen, rows);
            m_broker.SetHandler(m_screen.secondService, [&](const ITSRequest&) {
                filled.emplace(Table(), [this] { return Grid().GetRowCount() > 0; });
                return TSReply{second, Clock::Now().Format("%Y%m%d %H%M%S")};
            });
        }
        Find<QPushButton>(IDC_QUERY).click();
        // The order matters: the event loop runs first, and only then is the stopwatch looked at,
        // since the query may go out after the click returns. The texts of any pop-ups go into the
        // message, as they may tell why the screen refused.
        Require(RunUntilIdle(m_broker) && stopwatch, "no query was sent: " + Join(m_popups.messages, "|"));
        filled->Wait();
        // Taken before RequireRows, which unfolds the grid and would add its own time and memory.
        // The handlers refer to locals of this function, so none may be called after it returns.
        const Cost cost{stopwatch->Seconds(), HeapInUse() - heapBefore};
        m_broker.ClearReply();
        RequireRows(rows);
        return cost;
    }

    void Settle()
    {
        // The first run lets work under way start its timers, the clock then jumps 1000 ms, and
        // the second run does what those timers put off. Only the second has to end idle.
        RunUntilIdle(m_broker);
        Clock::Advance(kSettleMilliseconds);
        Require(RunUntilIdle(m_broker), "the screen does not settle");
    }

    void RequireRows(int rows)
    {
        // gridRows counts unfolded rows. The grid stays unfolded afterwards, and the row numbers
        // that ChangePrice computes after its Query rely on that.
        Grid().ExpandAll();
        Require(Grid().GetRowCount() == m_screen.gridRows(rows),
                Format("%d rows are shown instead of %d", Grid().GetRowCount(), m_screen.gridRows(rows)));
    }

    QTableView& Table() const { return *ShownGrids(*m_view).at(0); }
    // The cast is to a reference, so a table whose window is another kind of control throws
    // std::bad_cast instead of giving null.
    CQvtReportCtrl& Grid() const { return dynamic_cast<CQvtReportCtrl&>(*WindowOf(Table())); }

private:
    template <class Widget>
    Widget& Find(ControlId id) const
    {
        // Widgets are found by object name, which is the control's number in decimal. One of
        // another class than Widget counts as missing.
        auto* widget = m_view->findChild<Widget*>(QString::number(static_cast<int>(id)));
        Require(widget, Format("control %d is missing", id));
        return *widget;
    }

    CSimulatedBroker& m_broker;
    const Screen& m_screen;
    CPopupWatcher m_popups;
    // Declared after m_broker, which its constructor takes, and after m_popups, so that the
    // watcher exists before the host and outlives it.
    CHostFrame m_host{LoadHostSettings(ConfigFolder()), m_broker};
    QWidget* m_view = nullptr;
};

// Each event is followed by the look-up of its order, which gets the next answer.
Cost TimePushes(CSimulatedBroker& broker, std::vector<TradeNotifyRecord> events, std::vector<TSReply> answers)
{
    // Answers go out strictly in the order of the pushes. One look-up too many makes at() throw;
    // one too few fails the check at the end. No event loop runs in between, so each look-up must
    // be answered before its push returns.
    std::size_t answered = 0;
    broker.SetHandler(kServiceQueryOrderMatch, [&](const ITSRequest&) { return std::move(answers.at(answered++)); });

    const CStopwatch stopwatch;
    for (TradeNotifyRecord& event : events)
        broker.PushTradeEvent(TradeNotifyKind::Order, std::move(event));
    // Moving the events out leaves the vector's size as it was, so this is the time for one event.
    const Cost cost{stopwatch.Seconds() / static_cast<double>(events.size())};

    Require(answered == answers.size(), "not every pushed order was looked up");
    return cost;
}

// A step up from the market price of every step-th stock, so many times.
std::vector<std::pair<CString, double>> RaisedPrices(int changes, int step)
{
    std::vector<std::pair<CString, double>> prices;
    for (int change = 0; change < changes; ++change) {
        // With a step of 80, change 3 takes stock 240. The caller checks the same stocks by the
        // same product, so the two must stay alike.
        const SymbolInfo stock = MarketStock(change * step);
        prices.emplace_back(stock.id, NextPriceUp(stock, MarketPrice(change * step)));
    }
    return prices;
}

} // namespace

const CString& ReplyOf(const Screen& screen, int rows)
{
    // The key holds the screen's address, not its contents, so a Screen passed here must live as
    // long as the program, as the constants above do. References into a std::map survive later
    // insertions, so callers may keep the result.
    static std::map<std::pair<const Screen*, int>, CString> replies;
    CString& reply = replies[{&screen, rows}];
    if (reply.empty())
        reply = screen.makeReply(rows);
    return reply;
}

const CString& SecondReplyOf(const Screen& screen, int rows)
{
    // A map of its own, since the key is the same as for the first reply. Only for screens with a
    // makeSecondReply, which is called without a check for null.
    static std::map<std::pair<const Screen*, int>, CString> replies;
    CString& reply = replies[{&screen, rows}];
    if (reply.empty())
        reply = screen.makeSecondReply(rows);
    return reply;
}

Cost Fill(CSimulatedBroker& broker, const Screen& screen, int rows)
{
    // The screen is a temporary that closes after Query has returned its cost, so closing is not
    // measured.
    return COpenScreen(broker, screen).Query(rows);
}

Cost ChangePrice(CSimulatedBroker& broker, int stocks, Until until)
{
    // A change that is to be painted must be in sight, on the first rows. The others are spread over all the stocks.
    constexpr int kStocksInSight = 8;
    constexpr int kStocksSpread = 200;
    const int changes = until == Until::Painted ? kStocksInSight : kStocksSpread;
    // For 16,000 stocks, 200 handled changes are 80 apart: stocks 0, 80, up to 15,920. There must
    // be at least 200 stocks then, or the division gives 0.
    const int step = until == Until::Painted ? 1 : stocks / changes;

    COpenScreen screen(broker, kPositions);
    screen.Query(stocks);
    screen.Settle();
    const std::vector<std::pair<CString, double>> prices = RaisedPrices(changes, step);

    QTableView& table = screen.Table();
    // A change handled costs a couple of microseconds, so each stock's price goes up and back again many times, to
    // end up: enough work to be well above what disturbs a round now and then. A painted change costs milliseconds.
    constexpr int kHandledPasses = 25; // odd, so that the last pass raises the prices
    const int passes = until == Until::Painted ? 1 : kHandledPasses;
    const CStopwatch stopwatch;
    for (int pass = 0; pass < passes; ++pass) {
        for (int change = 0; change < changes; ++change) {
            const auto& [symbol, price] = prices[static_cast<size_t>(change)];
            // Even passes raise the price and odd ones restore it, so every pass really changes
            // each price. The 25 passes end on number 24, an even one, which leaves the raised
            // prices for the check below.
            broker.Feed().SetNumber(symbol, QuoteField::LastPrice, pass % 2 == 0 ? price : MarketPrice(change * step));
            // The watch is made after the price is set, so it relies on the grid leaving its paint
            // to the event loop.
            if (until == Until::Painted)
                CPaintWatch(table, [] { return true; }).Wait();
        }
    }
    // Per change: divided by 8 when painted, by 200 * 25 = 5000 when handled.
    const Cost cost{stopwatch.Seconds() / (changes * passes)};

    for (int change = 0; change < changes; ++change) {
        const auto& [symbol, price] = prices[change];
        const CString shown = screen.Grid()
                                  .GetCellMetrics(kPositions.gridRows(change * step),
                                                  CVorlHoldingDetailReportRec::ItemOf(DetailCell::LivePrice))
                                  .text;
        Require(shown == Format("%.2f", price), Format("%s shows %s instead of %.2f", symbol, shown, price));
        // Back to the market price, so that the next measurement on this broker starts from the
        // same quotes.
        broker.Feed().SetNumber(symbol, QuoteField::LastPrice, MarketPrice(change * step));
    }
    return cost;
}

Cost ChangeOpenInterestPrice(CSimulatedBroker& broker, int positions)
{
    constexpr int kChanges = 200;
    // As in ChangePrice, at least 200 positions are needed for a step above 0.
    const int step = positions / kChanges;

    COpenScreen screen(broker, kOpenInterest);
    screen.Query(positions);
    screen.Settle();
    const std::vector<std::pair<CString, double>> prices = RaisedPrices(kChanges, step);

    // Each change with the totals and the underlyings' sums that the screen shows after it, which it puts off until
    // its posted messages come round.
    const CStopwatch stopwatch;
    for (const auto& [symbol, price] : prices) {
        broker.Feed().SetNumber(symbol, QuoteField::LastPrice, price);
        MessageQueue::DeliverPosted();
    }
    const Cost cost{stopwatch.Seconds() / kChanges};

    const CQvtReportCtrl& grid = screen.Grid();
    const CString profitCaption = LoadStringById(IDS_COL_OI_PROFIT);
    int profitItem = -1;
    // GetCellMetrics wants the column's item index, which is looked up by caption here and not
    // taken from its place in the grid.
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        if (grid.GetColumnAt(index).GetCaption() == profitCaption)
            profitItem = grid.GetColumnAt(index).GetItemIndex();
    }
    for (int change = 0; change < kChanges; ++change) {
        const int row = change * step;
        const auto& [symbol, price] = prices[change];
        // Worked out apart from the screen, from the data of the position: a price 2 above its
        // own, at a quantity of 3, makes 6 times the multiplier. Position n must stand in grid row
        // n for this to match.
        const double profit = (price - OpenInterestPrice(row)) * OpenInterestQuantity(row) * kOpenInterestMultiplier;
        const CString shown = grid.GetCellMetrics(row, profitItem).text;
        Require(shown == Format("%.0f", profit), Format("%s shows %s instead of %.0f", symbol, shown, profit));
        broker.Feed().SetNumber(symbol, QuoteField::LastPrice, MarketPrice(row));
    }
    return cost;
}

Cost PushOrder(CSimulatedBroker& broker, int stored)
{
    constexpr int kNewOrders = 100;

    COpenScreen screen(broker, kOrders);
    screen.Query(stored);

    // The screen looks each pushed order up, so the answers are written beforehand. Every new order is followed by
    // the cancellation of a stored one, or by a repeat of it where it has been filled.
    COrderBook book(broker.Feed());
    // The book must hold the same orders as the filled screen, so that an event for a stored order
    // meets its row and only the new orders add rows.
    EnterOrders(book, stored);
    std::vector<TradeNotifyRecord> events;
    std::vector<TSReply> answers;
    for (int push = 0; push < kNewOrders; ++push) {
        // Multiplying before dividing spreads the picks evenly: with 5000 stored orders, push 3
        // takes order 150.
        const BookOrder& old = book.GetOrders()[push * stored / kNewOrders];
        const BookOrder& added = book.Add(MakeTicket(kAccount, old.symbol, old.side, old.price, old.volume));
        if (old.OpenVolume() > 0)
            book.Place(MakeTicket(old, OrderAction::Cancel));
        // Written after the cancellation, so that the old order's answer includes it. Each round
        // adds two events and their two answers in the same order, which makes 200 pushes to
        // divide the time by.
        for (const BookOrder* order : {&added, &old}) {
            events.push_back({.serviceId = Customer::kServiceId,
                              .accountId = kAccount,
                              .marketKind = MarketKind::Stock,
                              .orders = {{order->tradeDate, order->orderId}}});
            answers.push_back(
                {WriteOrderMatch(order->StockRecord(), order->FillRecords()), Clock::Now().Format("%Y%m%d %H%M%S")});
        }
    }
    const Cost cost = TimePushes(broker, std::move(events), std::move(answers));
    screen.Settle();
    // Cancellations and repeats change rows that exist, so only the 100 new orders count.
    screen.RequireRows(stored + kNewOrders);
    return cost;
}

Cost PushEstimateOrder(CSimulatedBroker& broker, int entries)
{
    constexpr int kPushes = 100;

    COpenScreen screen(broker, kEstimate);
    screen.Query(entries);

    // Each push buys more of a listed stock, filled at once; the answers are written beforehand.
    COrderBook book(broker.Feed());
    EnterEstimateOrders(book, entries);
    std::vector<TradeNotifyRecord> events;
    std::vector<TSReply> answers;
    for (int push = 0; push < kPushes; ++push) {
        // The book grows by one order a push, and the index with it: from 1000 orders, push 50
        // takes 50 * 1050 / 100 = 525, and push 99 takes 1088, an order added by this loop. It
        // copied its symbol from an earlier order, so the stock is still a listed one.
        const BookOrder& old = book.GetOrders()[push * book.GetOrders().size() / kPushes];
        const BookOrder& added = book.Add(MakeTicket(kAccount, old.symbol, KXP_BSType::Buy, old.price, old.volume));
        // Before the answer is written, so that the answer carries the fill.
        book.Fill(added.orderId);
        events.push_back({.serviceId = Customer::kServiceId,
                          .accountId = kAccount,
                          .marketKind = MarketKind::Stock,
                          .orders = {{added.tradeDate, added.orderId}}});
        answers.push_back(
            {WriteOrderMatch(added.StockRecord(), added.FillRecords()), Clock::Now().Format("%Y%m%d %H%M%S")});
    }
    const Cost cost = TimePushes(broker, std::move(events), std::move(answers));
    screen.Settle();
    // The pushes buy stocks that have their row already, so the count must not grow.
    screen.RequireRows(entries);
    return cost;
}
