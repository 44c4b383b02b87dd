// A connected trade service with a tiny server and quote feed behind it.
#pragma once

#include "platform/proxy/TSObject.h"
#include "platform/quotes/QuoteFeed.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/Order.h"
#include "platform/ui/Controls.h"
#include "tests/platform/ui/WindowTesting.h"

#include <QMessageBox>
#include <QTest>
#include <gmock/gmock.h>

// Records what it is given; the public members let a test choose the answers and read the records.
struct CFakeServer : ITSObject
{
    bool Submit(const std::shared_ptr<ITSRequest>& request) override
    {
        // A request turned down is not recorded, and an accepted one is only stored, not answered.
        if (accepting)
            requests.push_back(request);
        return accepting;
    }
    void Cancel(const ITSRequest&) override { ++cancellations; }
    std::optional<TSReply> LookUp(const ITSRequest&) override { return std::nullopt; }
    std::optional<KXP_ORDER_RECEIPT> PlaceOrder(const KXP_ORDER_TICKET& ticket) override
    {
        // With a limit of 2, the third ticket gets no receipt and is not recorded.
        if (tickets.size() == ticketLimit)
            return std::nullopt;
        // Recorded before the refusal is decided, so a refused ticket counts: with refusedTicket
        // at 1, the next one becomes T2. Clearing the list restarts the count.
        tickets.push_back(ticket);
        // The server numbers what it takes: "T1" for the first ticket.
        return tickets.size() == refusedTicket ? refusal
                                               : KXP_ORDER_RECEIPT{.orderNo = "T" + std::to_string(tickets.size())};
    }

    bool accepting = true;
    int cancellations = 0;
    std::size_t ticketLimit = 100;
    std::size_t refusedTicket = 0; // counted from 1; 0 refuses none
    KXP_ORDER_RECEIPT refusal = {"E202", "委託數量超過單筆上限"};
    std::vector<std::shared_ptr<ITSRequest>> requests;
    std::vector<KXP_ORDER_TICKET> tickets;
};

struct CFakeFeed : IQuoteFeed
{
    CFakeFeed()
    {
        using enum SymbolMarket;
        Add({.id = "2330.TW", .name = "台積電"}, 1000);
        Add({.id = "2317.TW", .name = "鴻海"}, 200);
        Add({.id = "6999.TE", .name = "瀚生醫", .market = Emerging}, 50);
        Add({.id = "TXFA6.TF", .name = "台指期01", .market = FutOpt, .kind = SymbolKind::Future, .decimals = 0}, 23000);
    }

    // Puts the limits a tenth either side of the price: 1000 gives 1100 and 900. Adding an id
    // again replaces its entry.
    void Add(const SymbolInfo& info, double price)
    {
        using enum QuoteField;
        symbols[info.id] = info;
        quotes[info.id].numbers = {{LastPrice, price}, {LimitUp, price * 1.1}, {LimitDown, price * 0.9}};
    }

    std::optional<SymbolInfo> FindSymbol(const CString& id) const override
    {
        // Ids match whole, market suffix included: "2330.TW" is found, "2330" is not.
        return symbols.contains(id) ? std::optional(symbols.at(id)) : std::nullopt;
    }
    // Throws std::out_of_range for an id that was never added.
    Quote GetQuote(const CString& id) const override { return quotes.at(id); }
    void Subscribe(const CString&) override { ++subscriptions; }
    void Unsubscribe(const CString&) override { --subscriptions; }
    std::vector<BrokerInfo> GetBrokers() const override { return {}; }
    std::vector<SymbolList> GetSymbolLists() const override { return {}; }

    std::map<CString, SymbolInfo> symbols;
    std::map<CString, Quote> quotes;
    // A net count, back at 0 once each subscription is given up.
    int subscriptions = 0;
};

class TradeTest : public testing::Test
{
protected:
    static constexpr const char* kService = "Broker";
    static constexpr int kTradeDate = 20260105;

    TradeTest()
    {
        SetQuoteFeed(feed);
        DealMgr()->AddTradeService({.id = kService,
                                    .state = ConnState::Ready,
                                    .object = server,
                                    .accounts = {{MarketKind::Stock, "S1", "s1", "證券 9801-0000011 王小明"},
                                                 {MarketKind::Stock, "S2", "s2", "證券 9801-0000022 王小華"},
                                                 {MarketKind::FutOpt, "F1", "f1", "期貨 F002-0000033 王小明"}},
                                    .sessions = {{TradeDateType::Stock, {kTradeDate}}}});
    }
    // The members of a derived fixture are already destroyed when this runs, so no widget held
    // there outlives the reset.
    ~TradeTest() override { ResetTradePlatform(); }

    // Handed to the platform and also kept here, so that a test can set the server's answers and
    // read its tickets.
    std::shared_ptr<CFakeServer> server = std::make_shared<CFakeServer>();
    std::shared_ptr<CFakeFeed> feed = std::make_shared<CFakeFeed>();
};

// Passes the bar's checks as it stands: 3,000 shares are three lots, and 1,005 lies between the
// limits of 900 and 1,100. Each caller gets its own copy to spoil.
inline COrder StockOrder()
{
    return {.symbol = "2330.TW", .side = Side::Sell, .price = 1005, .volume = 3000, .accountId = "S2"};
}

inline COrder FuturesOrder()
{
    return {.dealKind = DealKind::Futures,
            .tradeType = TradeType::Futures,
            .symbol = "TXFA6.TF",
            .side = Side::Buy,
            .price = 23010,
            .volume = 3,
            .offset = OrderOffset::Close,
            .accountId = "F1"};
}

// Controls carry their id as a decimal object name. The result is null when the window has no such
// child.
inline QWidget* Child(QWidget& window, ControlId id)
{
    return window.findChild<QWidget*>(QString::number(static_cast<int>(id)));
}

inline void Click(QWidget& window, ControlId id)
{
    QTest::mouseClick(Child(window, id), Qt::LeftButton);
}

// Types over what the box holds.
inline void Type(QWidget& window, ControlId id, const char* text)
{
    // Clearing first means that an empty text leaves an empty box.
    QTest::keyClick(Child(window, id), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Child(window, id), Qt::Key_Delete);
    QTest::keyClicks(Child(window, id), text);
}

// The text of the message box that the action raises, which is dismissed; empty when it raises none.
template <class Action>
CString MessageOf(Action action)
{
    // A modal box holds the action in an event loop of its own, where the zero-interval timer
    // still fires and can close it. If several boxes follow one another, the last text is
    // returned. Other kinds of dialog are not dismissed, so the caller has to answer those itself.
    CString text;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text().toStdString();
            box->accept();
        }
    });
    watch.start(0);
    action();
    return text;
}
