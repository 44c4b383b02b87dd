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
#include "views/tw_account/TradingLimits.h"
#include "views/tw_holdings/Positions.h"
#include "views/tw_margin/MarginHoldings.h"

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
