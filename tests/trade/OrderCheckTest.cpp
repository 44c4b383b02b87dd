// What an order must satisfy, at its bounds: the limit prices themselves can be ordered and a step beyond them cannot,
// for stocks and futures alike, and a volume of one and a price above nothing are the least that is taken.
#include "platform/trade/OrderCheck.h"
#include "platform/trade/Order.h"
#include "tests/trade/TradeTesting.h"

namespace {

using testing::IsEmpty;

struct LimitCase
{
    const char* symbol;
    double price;
    const char* refusal; // the reason, or "" for a price that is taken
};

// 2330 steps by 5 above 1,000 and by 1 below it; the futures step by 1.
constexpr double kStockLimitUp = 1100;
constexpr double kStockLimitDown = 900;
constexpr double kFuturesLimitUp = 25300;
constexpr double kFuturesLimitDown = 20700;

constexpr LimitCase kLimitCases[] = {
    {"2330.TW", kStockLimitUp, ""},
    {"2330.TW", kStockLimitUp - 5, ""},
    {"2330.TW", kStockLimitUp + 5, "委託價格高於漲停價 1,100.00"},
    {"2330.TW", kStockLimitDown, ""},
    {"2330.TW", kStockLimitDown + 1, ""},
    {"2330.TW", kStockLimitDown - 1, "委託價格低於跌停價 900.00"},
    {"TXFA6.TF", kFuturesLimitUp, ""},
    {"TXFA6.TF", kFuturesLimitUp - 1, ""},
    {"TXFA6.TF", kFuturesLimitUp + 1, "委託價格高於漲停價 25,300"},
    {"TXFA6.TF", kFuturesLimitDown, ""},
    {"TXFA6.TF", kFuturesLimitDown + 1, ""},
    {"TXFA6.TF", kFuturesLimitDown - 1, "委託價格低於跌停價 20,700"},
};

struct OrderCheck : TradeTest
{
    void SetLimits(const CString& symbol, double up, double down)
    {
        feed->quotes[symbol].numbers[QuoteField::LimitUp] = up;
        feed->quotes[symbol].numbers[QuoteField::LimitDown] = down;
    }
};

TEST_F(OrderCheck, TheLimitPricesThemselvesCanBeOrderedAndAStepBeyondCannot)
{
    SetLimits("2330.TW", kStockLimitUp, kStockLimitDown);
    SetLimits("TXFA6.TF", kFuturesLimitUp, kFuturesLimitDown);
    for (const LimitCase& row : kLimitCases) {
        EXPECT_EQ(CheckLimitPrice(row.symbol, row.price), row.refusal) << row.symbol << " " << row.price;
    }
}

// A limit worked out as a percentage of the reference price may lie a rounding error off its step: the price on the
// step is still the limit.
TEST_F(OrderCheck, ALimitARoundingErrorOffItsStepStillTakesTheLimitPrice)
{
    constexpr double kRoundingError = 1e-9;
    SetLimits("2330.TW", kStockLimitUp - kRoundingError, kStockLimitDown + kRoundingError);
    EXPECT_THAT(CheckLimitPrice("2330.TW", kStockLimitUp), IsEmpty());
    EXPECT_THAT(CheckLimitPrice("2330.TW", kStockLimitDown), IsEmpty());
}

// The volume's bound is one share or contract, and a limit price's is above nothing: each at its own value is taken,
// one below it is refused, whichever action carries it.
TEST_F(OrderCheck, AVolumeOfOneAndAPriceAboveNothingAreTheBounds)
{
    constexpr const char* kBadVolume = "委託數量不正確";
    constexpr const char* kBadPrice = "委託價格不正確";
    const auto check = [](OrderAction action, auto change) {
        COrder order = StockOrder();
        order.orderNo = "A0007";
        order.reduceVolume = 1;
        change(order);
        return CheckOrder(order, action);
    };
    EXPECT_EQ(check(OrderAction::New, [](COrder& order) { order.volume = 1; }), "");
    EXPECT_EQ(check(OrderAction::New, [](COrder& order) { order.volume = 0; }), kBadVolume);
    EXPECT_EQ(check(OrderAction::Amend, [](COrder& order) { order.volume = 1; }), "");
    EXPECT_EQ(check(OrderAction::Amend, [](COrder& order) { order.volume = 0; }), kBadVolume);
    EXPECT_EQ(check(OrderAction::Reduce, [](COrder&) {}), "");
    EXPECT_EQ(check(OrderAction::Reduce, [](COrder& order) { order.reduceVolume = 0; }), kBadVolume);
    EXPECT_EQ(check(OrderAction::New, [](COrder& order) { order.price = 0.01; }), "");
    EXPECT_EQ(check(OrderAction::New, [](COrder& order) { order.price = 0; }), kBadPrice);
    EXPECT_EQ(check(OrderAction::ChangePrice, [](COrder& order) { order.price = 0; }), kBadPrice);
    // A price that the order does not set may be nothing, but never less.
    EXPECT_EQ(check(OrderAction::Reduce, [](COrder& order) { order.price = 0; }), "");
    EXPECT_EQ(check(OrderAction::Reduce, [](COrder& order) { order.price = -0.01; }), kBadPrice);
}

} // namespace
