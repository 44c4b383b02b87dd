// A figure that two screens show of the sample customer is one figure: each pair below is read as the screens read
// it, from the replies and pages that show it, and must agree, so that a user who compares them sees one story.
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"
#include "tests/simulator/BrokerTesting.h"
#include "views/futopt/FutOptHistory.h"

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
