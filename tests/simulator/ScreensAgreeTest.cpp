// A figure that two screens show of the sample customer is one figure: each pair below is read as the screens read
// it, from the replies and pages that show it, and must agree, so that a user who compares them sees one story.
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/RecordXml.h"
#include "platform/trade/TradeViewParser.h"

#include "tests/simulator/BrokerTesting.h"
#include "views/futopt/FutOptHistory.h"
#include "views/tw_account/DayTrades.h"
#include "views/tw_account/Settlement.h"
#include "views/tw_account/TradingLimits.h"
#include "views/tw_holdings/Positions.h"
#include "views/tw_margin/MarginHoldings.h"
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>
#include <regex>
#include <set>

namespace {

using namespace Customer;

// Early on a Tuesday morning, before the market opens.
constexpr int kEarlyMorning = 71100;

struct ScreensAgreeTest : BrokerTest
{
    ScreensAgreeTest()
    {
        Clock::Freeze(*CTime::FromNumbers(kToday, kEarlyMorning));
        Start({});
        for (const BookOrder& order : broker->Book().GetOrders()) {
            for (const OrderStep& step : order.steps)
                lastScripted = std::max(lastScripted, step.time);
        }
    }

    // What the screens show as the query time of a reply: its server time, hhmmss.
    static int QueryTimeOf(const ITSResult& result)
    {
        return ToInt(result.GetServerTime().substr(result.GetServerTime().find(' ') + 1));
    }

    // The cost price of the cash shares of a stock held by the main account, as the sell list reads it.
    double SellListCostOf(const CString& symbol)
    {
        const std::optional<std::vector<KXP_HOLDING>> holdings = ReadRecords<KXP_HOLDING>(
            Ask(KXPRequest_QueryVorlHolding(DealMgr()->GetTSObject(), KXP_QUERY_INFO2{})).GetReplyText());
        EXPECT_TRUE(holdings);
        for (const KXP_HOLDING& holding : holdings.value_or(std::vector<KXP_HOLDING>{})) {
            if (holding.symbol == symbol)
                return holding.cashCostPrice;
        }
        ADD_FAILURE() << symbol << " is not held";
        return 0;
    }

    // The average price of the same shares on the holding detail, by its own sums.
    double HoldingDetailCostOf(const CString& code)
    {
        const std::vector<::Position> positions = ParsePositions(Ask(Generic(kServicePositions)).GetReplyText());
        for (const SymbolPositions& groups : GroupReplyRows(PositionsOfAccount(positions, kMainAccount))) {
            for (const PositionGroup& group : groups) {
                if (group.kind != OrderType::Cash || group.positions.front()->symbol != code)
                    continue;
                PositionSums sums;
                for (const ::Position* position : group.positions)
                    sums.Add(*position);
                return sums.AveragePrice();
            }
        }
        ADD_FAILURE() << code << " has no cash positions";
        return 0;
    }

    // The limits screen's rows: the electronic, margin and short-sale limits.
    enum class Limit
    {
        Electronic,
        Margin,
        Short
    };
    double LimitUsed(const CString& account, Limit limit)
    {
        const auto limits =
            ParseTradingLimits(Ask(Generic("eCusfundedVoucherAmount", {"S"}), {account}).GetReplyText());
        EXPECT_TRUE(limits && limits->size() == 3);
        return limits && limits->size() == 3 ? ToDouble(limits->at(static_cast<std::size_t>(limit)).used) : -1;
    }

    // The totals of the margin holding detail: its purchases' loans, and its short sales' deposits.
    std::pair<double, double> MarginDetailTotals(const CString& account)
    {
        const std::optional<MarginHoldings> holdings = ParseMarginHoldings(
            Ask(Generic("eUnrelidPrfitLoss", {"1005", "", "A", "", "D1"}), {account}).GetReplyText());
        EXPECT_TRUE(holdings);
        if (!holdings)
            return {-1, -1};
        return {static_cast<double>(SumMarginHoldings(holdings->first).loan),
                static_cast<double>(SumMarginHoldings(holdings->second).shortFunds)};
    }

    // The page that a web screen opens at the address that the service answers, for an account.
    std::string Page(const CString& service, const CString& account)
    {
        const CString reply = Ask(Generic(service), {account}).GetReplyText();
        std::smatch address;
        if (!std::regex_search(reply, address, std::regex(R"(http://[^\]<"]+)"))) {
            ADD_FAILURE() << service << " gives no address";
            return {};
        }
        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        const std::unique_ptr<QNetworkReply> page(network.get(QNetworkRequest(QUrl(address.str().c_str()))));
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->isFinished(); }, 60'000));
        return page->readAll().toStdString();
    }

    // The overview of the customer's accounts, which the host opens at its own address.
    std::string AssetsPage()
    {
        broker->SetReply("eAssetsAddress", "{{pages}}/assets.html");
        return Page("eAssetsAddress", kMainAccount);
    }

    // The texts of the cells of a page's rows that hold that text, one list a row.
    static std::vector<std::vector<CString>> Rows(const std::string& page, const CString& holding = {})
    {
        static const std::regex kRow("<tr[^>]*>(.*?)</tr>");
        static const std::regex kCell("<td[^>]*>([^<]*)</td>");
        std::vector<std::vector<CString>> rows;
        for (std::sregex_iterator row(page.begin(), page.end(), kRow), end; row != end; ++row) {
            const std::string text = (*row)[1].str();
            if (text.find("<td") == std::string::npos || text.find(holding) == std::string::npos)
                continue;
            std::vector<CString>& cells = rows.emplace_back();
            for (std::sregex_iterator cell(text.begin(), text.end(), kCell); cell != end; ++cell)
                cells.push_back((*cell)[1].str());
        }
        return rows;
    }

    // The figure in that column of the first row that holds the text.
    static double Figure(const std::string& page, const CString& holding, std::size_t column)
    {
        const std::vector<std::vector<CString>> rows = Rows(page, holding);
        EXPECT_FALSE(rows.empty()) << holding;
        return rows.empty() || rows[0].size() <= column ? -1 : ToDouble(ReplaceAll(rows[0][column], ",", ""));
    }

    // The balance of a stock account's settlement bank, as its balance page shows it.
    double BankBalance(const CString& account)
    {
        constexpr std::size_t kBalanceColumn = 3;
        return Figure(Page("eAuthBankBalance", account), "<td>台幣</td>", kBalanceColumn);
    }

    // What the account pays or receives today, as the three days' settlement screen shows it.
    double SettledToday(const CString& account)
    {
        const std::optional<Settlements> settlements =
            ParseSettlements(Ask(Generic("eSettleAmountBythreeDays", {"S"}), {account}).GetReplyText());
        EXPECT_TRUE(settlements);
        for (const Settlement& settlement : settlements ? settlements->rows : std::vector<Settlement>{}) {
            if (settlement.settlementDate == kToday && settlement.currency == "TWD")
                return settlement.actualAmount;
        }
        return 0;
    }

    // Of the account's round-lot cash sales of today: the shares sold of stocks that the day also bought.
    double SoldOfStocksBoughtToday(const CString& account)
    {
        std::set<CString> bought;
        double sold = 0;
        const auto cash = [](const BookOrder& order) {
            return order.orderType == OrderType::Cash && order.tradeType == KXP_TTType::RoundLot;
        };
        for (const BookOrder* order : broker->Book().GetOrders(account)) {
            if (cash(*order) && order->side == KXP_BSType::Buy && order->matchedVolume > 0)
                bought.insert(order->symbol);
        }
        for (const BookOrder* order : broker->Book().GetOrders(account)) {
            if (cash(*order) && order->side == KXP_BSType::Sell && bought.contains(order->symbol))
                sold += static_cast<double>(order->matchedVolume);
        }
        return sold;
    }

    // The shares that the cash day trades screen lists as sold.
    double DayTradedSales(const CString& account)
    {
        const std::optional<DayTradeReport> report =
            ParseDayTrades(Ask(Generic("eDayTradeEX1001"), {account}).GetReplyText(), DayTradeKind::Cash);
        EXPECT_TRUE(report);
        double sold = 0;
        for (const DayTrade& trade : report ? report->trades : std::vector<DayTrade>{})
            sold += trade.sell.matched;
        return sold;
    }

    int lastScripted = 0; // the time of the sample day's last step, hhmmss
};

enum class Relation
{
    Same,  // the two figures are one
    Later, // the first comes after the second
};

struct Pair
{
    const char* what;
    std::function<double(ScreensAgreeTest&)> first;
    Relation relation;
    std::function<double(ScreensAgreeTest&)> second;
};

const Pair kPairs[] = {
    {"the time of a query, after the day's last fill",
     [](ScreensAgreeTest& test) {
         return ScreensAgreeTest::QueryTimeOf(test.Ask(test.Generic("eRtTransEX1000", {"", "D"})));
     },
     Relation::Later, [](ScreensAgreeTest& test) { return test.lastScripted; }},
    {"a new order's time, after the day's last fill",
     [](ScreensAgreeTest& test) {
         test.broker->Book().Place(MakeTicket(kMainAccount, "2330.TW", KXP_BSType::Buy, 1000, 1000));
         return test.broker->Book().GetOrders().back().steps.front().time;
     },
     Relation::Later, [](ScreensAgreeTest& test) { return test.lastScripted; }},
    {"a past futures order said to be filled whole, and one that was",
     [](ScreensAgreeTest& test) {
         const auto orders = ParseFutOptOrderHistory(
             test.Ask(test.Generic("efQueryHisOrder", {"", "", "0", "", -1}), {kFuturesAccount}).GetReplyText(),
             TradeType::AllFutures);
         EXPECT_TRUE(orders && !orders->empty());
         return std::ranges::count_if(orders.value_or(std::vector<FutOptHisOrderRow>{}),
                                      [](const FutOptHisOrderRow& order) {
                                          return (order.stateMessage == "完全成交") != (order.matched == order.ordered);
                                      });
     },
     Relation::Same, [](ScreensAgreeTest&) { return 0; }},
    // 030001: 5,000 left of a lot of 15,000 at 1.77, and 5,000 at 2.08.
    {"a warrant's cost on the sell list and in the holding detail",
     [](ScreensAgreeTest& test) { return test.SellListCostOf("030001.TW"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.HoldingDetailCostOf("030001"); }},
    {"the margin limit used, and the loans of the margin holdings",
     [](ScreensAgreeTest& test) { return test.LimitUsed(kMainAccount, ScreensAgreeTest::Limit::Margin); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.MarginDetailTotals(kMainAccount).first; }},
    {"the short-sale limit used, and the deposits of the short sales",
     [](ScreensAgreeTest& test) { return test.LimitUsed(kMainAccount, ScreensAgreeTest::Limit::Short); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.MarginDetailTotals(kMainAccount).second; }},
    {"another branch's margin limit used, and its loans",
     [](ScreensAgreeTest& test) { return test.LimitUsed(kBranchAccount, ScreensAgreeTest::Limit::Margin); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.MarginDetailTotals(kBranchAccount).first; }},
};

TEST_F(ScreensAgreeTest, EachFigureIsOneOnBothScreens)
{
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.what);
        const double first = pair.first(*this);
        const double second = pair.second(*this);
        if (pair.relation == Relation::Same)
            EXPECT_DOUBLE_EQ(first, second);
        else
            EXPECT_GT(first, second);
    }
}

} // namespace
