/*
 * Tests of the calculations and texts behind the order views, called directly with orders made in
 * the test, without a window or a broker. The budget tests go from the estimate of one order to
 * what is left of the budget and to the file that keeps it. The others cover the filter by trade
 * type, the merging of records into summed rows, the totals by side and the cell texts of uncommon
 * orders. Through many of them runs one distinction: a figure of 0 is a value, while a missing one
 * is std::nullopt or a bit in missingFigures, and has to stay missing in whatever is computed from
 * it.
 */
#include "platform/base/Format.h"
#include "views/tw_orders/Budget.h"
#include "views/tw_orders/Fills.h"
#include "views/tw_orders/MatchSums.h"
#include "views/tw_orders/OrderGrid.h"
#include "views/tw_orders/RowFilters.h"

#include <gtest/gtest.h>

namespace {

using enum Side;
using enum OrderType;

// Each figure is what the order's bill would charge the customer: the amount and the fee cut to the dollar, a margin
// loan cut to the thousand, a short sale's deposit without its fee, which comes out of its proceeds.
TEST(BudgetEstimate, IsWhatTheBillCharges)
{
    // The limits and the last price all differ, so an estimate shows which of them was used: 55
    // for a market order, 45 for limit down and 51 for a fixed price, each time in place of the
    // order's own price. The gold flag is set for every case but affects only the emerging one,
    // where 9,000 times 2 counts tenfold: 180,000 plus a fee of 256.
    const BudgetQuote quote{.limitUp = 55,
                            .limitDown = 45,
                            .lastPrice = 51,
                            .marginLoanPercent = 60,
                            .shortDepositPercent = 90,
                            .gold = true};
    const struct
    {
        // Names the case in a failure message, since the loop reports the same line for all of
        // them.
        const char* what;
        COrder order;
        double estimate;
    } cases[] = {
        {"cash", {.side = Buy, .price = 10, .volume = 4000}, 40'057},
        {"least fee", {.side = Buy, .price = 10, .volume = 1000}, 10'020},
        // 26,550 + 37.83: a fee rounded would be 38.
        {"the fee is cut", {.side = Buy, .price = 26.55, .volume = 1000}, 26'587},
        // One share at 10.60 is 10 dollars, and the least fee 20.
        {"the amount is cut", {.side = Buy, .price = 10.6, .volume = 1}, 30},
        {"margin", {.side = Buy, .orderType = Margin, .price = 50, .volume = 1000}, 20'071},
        // 125,100 of which 75,060 would be lent, but the loan is 75,000: 50,100 + a fee of 178.27.
        {"a margin loan is cut to the thousand",
         {.side = Buy, .orderType = Margin, .price = 41.7, .volume = 3000},
         50'278},
        // 56,700 of deposit; a fee of 89.78 is not added.
        {"short", {.side = Sell, .orderType = Short, .price = 31.5, .volume = 2000}, 56'700},
        {"deposit goes up to the hundred", {.side = Sell, .orderType = Short, .price = 50, .volume = 1010}, 45'500},
        {"market", {.side = Buy, .priceKind = PriceKind::Market, .volume = 1000}, 55'078},
        {"limit down", {.side = Buy, .priceKind = PriceKind::LimitDown, .price = 1, .volume = 1000}, 45'064},
        {"fixed price", {.tradeType = TradeType::FixedPrice, .side = Buy, .price = 1, .volume = 1000}, 51'072},
        {"gold", {.tradeType = TradeType::Emerging, .side = Buy, .price = 9000, .volume = 2}, 180'256},
        {"filled shares count, cancelled ones do not",
         {.side = Buy, .price = 10, .volume = 5000, .matchedVolume = 4000, .cancelledVolume = 1000},
         40'057},
        {"cancelled", {.side = Buy, .price = 10, .volume = 1000, .cancelledVolume = 1000}, 0},
        {"sale", {.side = Sell, .price = 10, .volume = 1000}, 0},
        {"short cover", {.side = Buy, .orderType = Short, .price = 10, .volume = 1000}, 0},
    };
    // Taken by value because the state is changed in the loop. Each order is estimated twice:
    // failed it ties up 0, accepted it ties up the listed amount.
    for (auto [what, order, estimate] : cases) {
        order.state = OrderState::Failed;
        EXPECT_EQ(EstimateOpenAmount(order, quote), 0) << what;
        order.state = OrderState::Accepted;
        EXPECT_EQ(EstimateOpenAmount(order, quote), estimate) << what;
    }
    // A price that is missing or below zero makes no amount, where it would make one of nothing or a negative one;
    // so does a market order without the quote that prices it.
    for (const double price : {-10.0, 0.0}) {
        const COrder order{.side = Buy, .price = price, .volume = 1000, .state = OrderState::Accepted};
        EXPECT_EQ(EstimateOpenAmount(order, quote), std::nullopt) << price;
    }
    const COrder market{.side = Buy, .priceKind = PriceKind::Market, .volume = 1000, .state = OrderState::Accepted};
    EXPECT_EQ(EstimateOpenAmount(market, {}), std::nullopt);
}

TEST(BudgetEstimate, LeavesNothingOfABudgetThatIsNotSet)
{
    // A budget of 0 stands for none set, so nothing can be left of it and the answer is no value
    // instead of -96,137. Once a budget is set the remainder may go below zero.
    EXPECT_EQ(BudgetLeft(0, 96'137), std::nullopt);
    EXPECT_EQ(BudgetLeft(100'000, 96'137), 3'863);
    EXPECT_EQ(BudgetLeft(90'000, 96'137), -6'137) << "a budget overspent shows as such";
}

TEST(BudgetFile, TellsABrokenFileFromOneWithoutAnAmount)
{
    // Text cut off in the middle cannot be read and gives no value. XML that is whole but has no
    // usable amount gives 0, the same as a budget that is not set; "nan" must not get through as a
    // number.
    EXPECT_EQ(ReadBudgetXml("<Result><DATA COST='5"), std::nullopt);
    for (const char* file : {"<Result/>", "<Result><DATA/></Result>", "<Result><DATA COST='nan'/></Result>"})
        EXPECT_EQ(ReadBudgetXml(file), 0) << file;
}

TEST(BudgetFile, IsWrittenAsItAlwaysWas)
{
    // The amount has six decimals even where they are zeros.
    EXPECT_EQ(WriteBudgetXml(1'234'567.5),
              "<?xml version='1.0' encoding='big5' ?>\n<Result>\n\t<DATA COST='1234567.500000' />\n</Result>");
    // As the files that users have were written.
    const auto earlier = [](double budget) {
        return Format("<?xml version='1.0' encoding='big5' ?>\n<Result>\n\t<DATA COST='%f' />\n</Result>", budget);
    };
    // Very small and very large amounts are included because a shorter number format would turn to
    // an exponent or drop digits there. 1e15 must come out in full, and 2.5e-7 as 0.000000.
    for (const double budget : {0.0, -1.0, 0.0000005, 2.5e-7, 1e15, 99'999'999.999999})
        EXPECT_EQ(WriteBudgetXml(budget), earlier(budget)) << budget;
    // Both amounts fit in six decimals and are exact in binary, so they can be compared for
    // equality after a round trip.
    for (const double budget : {0.0, 300'000.25})
        EXPECT_EQ(ReadBudgetXml(WriteBudgetXml(budget)), budget);
}

TEST(RowFilters, AfterHoursCountsWithItsMarket)
{
    // An after-hours future passes the filter for futures although its own trade type is another.
    // It passes neither the one for options nor an empty filter value.
    const COrder order{.tradeType = TradeType::AfterHoursFutures};
    EXPECT_TRUE(PassesTradeTypeFilter(order, TradeType::Futures));
    EXPECT_FALSE(PassesTradeTypeFilter(order, TradeType::Option));
    EXPECT_FALSE(PassesTradeTypeFilter(order, std::nullopt));
}

TEST(MatchSums, CountsAnOrdersVolumeOnceAndAllOfItsFills)
{
    // Order B arrives in several records that each repeat its volume of 10. The volume counts
    // once, 30 + 10 = 40, while the different fills add up, 30 + 4 + 6 = 40.
    CMatchSums sums;
    sums.Add({.price = 50, .volume = 30, .orderNo = "A", .matchedVolume = 30, .amount = 1500});
    sums.Add({.price = 52, .volume = 10, .orderNo = "B", .matchedVolume = 4, .amount = 208});
    sums.Add({.price = 52, .volume = 10, .orderNo = "B", .matchedVolume = 6, .amount = 312});
    // The same record again, as a reply that holds it twice.
    sums.Add({.price = 52, .volume = 10, .orderNo = "B", .matchedVolume = 6, .amount = 312});
    // The other side opens a second row, so the sale does not disturb the sums of the purchases.
    sums.Add({.side = Sell, .price = 60, .volume = 10, .orderNo = "C"});

    ASSERT_EQ(sums.GetRows().size(), 2u);
    const FillRow& row = sums.GetRows().front();
    // The price is weighted by volume: (30 x 50 + 10 x 52) / 40 = 50.5. The match price is the
    // amount over the matched volume, 2,020 / 40, which here gives the same.
    EXPECT_EQ(std::tuple(row.volume, row.price, row.matchedVolume, row.matchPrice, row.amount, row.unmatchedVolume),
              std::tuple(40, 50.5, 40, 50.5, 2020, 0));
}

TEST(Averages, AreZeroOverNoVolume)
{
    CMatchSums sums;
    // Amounts without any volume: an average would divide by zero and give infinity or nan. It has
    // to be 0, in the summed rows as well as in merged fills.
    sums.Add({.price = 50, .orderNo = "A", .amount = 100});
    sums.Add({.price = 52, .orderNo = "B", .amount = 100});
    EXPECT_EQ(sums.GetRows().at(0).price, 0);
    EXPECT_EQ(sums.GetRows().at(0).matchPrice, 0);

    const COrder fill{.price = 50, .amount = 100};
    EXPECT_EQ(MergeFills(std::array{&fill, &fill}, FillMode::BySymbolAndSide).at(0).price, 0);
}

// A merged row's figure of which one part has no value has none, and neither has an average made of it; what a later
// record of the same order does not count does not take a value away.
TEST(MatchSums, AFigureOfWhichAPartHasNoValueHasNone)
{
    using namespace OrderFigure;
    // A missing figure takes with it the average that needs it. Without a volume there is no
    // weighted price, and without an amount no match price. In the second case the order's volume
    // and price were counted from its first record, so their absence from the next one costs
    // nothing.
    const struct
    {
        const char* what;
        std::vector<COrder> records;
        unsigned missing;
    } cases[] = {
        {"all given",
         {{.price = 50, .volume = 30, .orderNo = "A", .matchedVolume = 30, .amount = 1500},
          {.price = 52, .volume = 10, .orderNo = "B", .matchedVolume = 4, .amount = 208}},
         0},
        {"a later record of the order leaves its ordered figures out",
         {{.price = 50, .volume = 30, .orderNo = "A", .matchedVolume = 10, .amount = 500},
          {.orderNo = "A", .matchedVolume = 20, .amount = 1000, .missingFigures = Price | Volume}},
         0},
        {"another order gives no volume",
         {{.price = 50, .volume = 30, .orderNo = "A", .matchedVolume = 30, .amount = 1500},
          {.price = 52, .orderNo = "B", .matchedVolume = 4, .amount = 208, .missingFigures = Volume}},
         Volume | Price},
        {"a fill gives no amount",
         {{.price = 50, .volume = 30, .orderNo = "A", .matchedVolume = 30, .amount = 1500},
          {.price = 52, .volume = 10, .orderNo = "B", .matchedVolume = 4, .missingFigures = Amount}},
         Amount | MatchPrice},
    };
    for (const auto& [what, records, missing] : cases) {
        CMatchSums sums;
        for (const COrder& record : records)
            sums.Add(record);
        ASSERT_EQ(sums.GetRows().size(), 1u) << what;
        EXPECT_EQ(sums.GetRows()[0].missingFigures, missing) << what;
        // The bits must also survive the way back from a row to an order, or a cell made from that
        // order would show a 0 for an unknown figure.
        EXPECT_EQ(sums.GetRows()[0].MakeOrder().missingFigures, missing) << what;
    }

    // Both orders give a volume, so 2,000 is known. Only one gives a price and an amount, so the
    // merged row has neither, instead of passing off half the sum as the whole.
    const COrder priced{.price = 50, .volume = 1000, .amount = 50'000};
    const COrder unpriced{.volume = 1000, .missingFigures = Price | Amount};
    const std::vector<FillRow> merged = MergeFills(std::array{&priced, &unpriced}, FillMode::BySymbolAndSide);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].volume, 2000);
    EXPECT_TRUE(merged[0].Gives(Volume));
    EXPECT_FALSE(merged[0].Gives(Price));
    EXPECT_FALSE(merged[0].Gives(Amount));
    EXPECT_TRUE(MergeFills(std::array{&priced, &priced}, FillMode::BySymbolAndSide).at(0).Gives(Price | Amount));
}

// An order of which the server gives no volume, or no price for a limit order, has no estimate: what it would take is
// not known, which is no order that takes nothing.
TEST(BudgetEstimate, IsNotMadeOfAFigureWithoutAValue)
{
    const BudgetQuote quote{.limitUp = 55, .limitDown = 45, .lastPrice = 51};
    const COrder order{.side = Buy, .price = 50, .volume = 1000, .state = OrderState::Accepted};
    // Shows that the complete order does have an estimate. Otherwise the missing values below
    // could come from something else in it.
    ASSERT_TRUE(EstimateOpenAmount(order, quote).value_or(0) > 0);
    // One figure at a time is marked as missing. The matched and cancelled volumes matter as much
    // as the volume itself, since each of them is enough to leave the estimate without a value.
    for (const unsigned missing : {OrderFigure::Volume, OrderFigure::MatchedVolume, OrderFigure::CancelledVolume}) {
        COrder unknown = order;
        unknown.missingFigures = missing;
        EXPECT_EQ(EstimateOpenAmount(unknown, quote), std::nullopt) << missing;
    }
    COrder unpriced = order;
    unpriced.price = 0;
    unpriced.missingFigures = OrderFigure::Price;
    EXPECT_EQ(EstimateOpenAmount(unpriced, quote), std::nullopt);
}

TEST(FillTotals, GoBySideAndByHowAFillIsPaidFor)
{
    CQueryMatchTotals totals;
    // The amounts double from type to type, so each sum can come from one set of types only: cash
    // 1 + 2, margin 4 + 8 + 16, short sale 32 + 64 + 128. The total of 255 shows that the last
    // type, with 256, is counted in none of them.
    double amount = 1;
    for (const OrderType type :
         {Cash, DayTradeShort, AgencyMargin, OwnMargin, Margin, AgencyShort, OwnShort, Short, BorrowedStock}) {
        totals.Add({.side = Sell, .orderType = type, .amount = amount});
        // An order without a side goes neither to the sales nor to the purchases.
        totals.Add({.side = None, .orderType = type, .amount = amount});
        amount *= 2;
    }
    const SideTotals& sells = totals.GetCurrencies().twd.sells;
    EXPECT_EQ(std::tuple(sells.cash, sells.margin, sells.shortSale, sells.GetTotal()), std::tuple(3, 28, 224, 255));
    EXPECT_EQ(totals.GetCurrencies().twd.buys.GetTotal(), 0);
}

TEST(OrderGrid, TextsOfTheRarerOrders)
{
    using namespace OrderGrid;
    const auto future = [](COrder order) {
        order.dealKind = DealKind::Futures;
        return order;
    };
    // An emerging order has no fixed unit on show: 2,000 appears as 2 lots, but 500 and 300, which
    // are not whole lots of 1,000, appear in shares. A matched part can thus be in shares beside a
    // volume in lots.
    const auto emerging = [](std::int64_t volume, std::int64_t matched) {
        return COrder{.dealKind = DealKind::Emerging,
                      .tradeType = TradeType::Emerging,
                      .volume = volume,
                      .matchedVolume = matched};
    };
    // The match price of a future follows its own number of decimals and not that of the order
    // price; without one it shows six. Nothing matched shows "--" even when a price is given. A
    // market order on a future shows its price where a stock shows the word for market.
    const std::tuple<COrder, CellMaker, const char*> cases[] = {
        {future({.matchedVolume = 1, .matchPrice = 1234.5, .priceDecimals = 2}), &MatchPriceCell, "1,234.500000"},
        {future({.matchedVolume = 1, .matchPrice = 1234.5, .matchPriceDecimals = 2}), &MatchPriceCell, "1,234.50"},
        {future({.matchPrice = 1234.5}), &MatchPriceCell, "--"},
        {future({.priceKind = PriceKind::MarketRange}), &PriceCell, "範圍市價"},
        {future({.priceKind = PriceKind::Market, .price = 12, .priceDecimals = 0}), &PriceCell, "12"},
        {{.priceKind = PriceKind::Market, .price = 12}, &PriceCell, "市價"},
        {{.side = Sell, .orderType = DayTradeSellFirst}, &SideCell, "現沖先賣"},
        {{.tradeType = TradeType::OddLot, .cancelledVolume = -5}, &CancelledCell, "0股"},
        {emerging(500, 0), &VolumeCell, "500股"},
        {emerging(2000, 0), &VolumeCell, "2"},
        {emerging(2000, 300), &MatchedCell, "300股"},
    };
    // Looks up each cell through the grid's own columns, so a cell function that has no column
    // would be noticed here too.
    for (const auto& [order, cell, text] : cases)
        EXPECT_EQ(CellOf(GetColumns(), ItemOf(cell), Line{.order = order}).text, text);
}

} // namespace
