/*
 * Runs a table of symbols through the day-trade check and the options lookup, which must agree: a
 * symbol that may be day traded has options for credit and cash, and another has none.
 */
#include "platform/trade/DayTrade.h"

#include <gtest/gtest.h>

namespace {

TEST(DayTrade, StocksAndFundsOfTheListedMarketsMayBeDayTradedBothWays)
{
    const struct
    {
        // Fields left out take SymbolInfo's defaults, so the first row also shows that those
        // defaults allow day trading, and the last differs from it in currency alone.
        SymbolInfo symbol;
        bool dayTrade;
    } cases[] = {
        {{.id = "2330.TW", .name = "台積電"}, true},
        {{.id = "0050.TW", .name = "元大台灣50", .kind = SymbolKind::Fund}, true},
        {{.id = "030001.TW", .name = "權證", .kind = SymbolKind::Warrant}, false},
        {{.id = "6999.TE", .name = "興櫃", .market = SymbolMarket::Emerging}, false},
        {{.id = "0700.HK", .name = "騰訊", .market = SymbolMarket::HongKong, .currency = "HKD"}, false},
        {{.id = "2330.TW", .name = "外幣", .currency = "USD"}, false},
    };
    for (const auto& [symbol, dayTrade] : cases) {
        EXPECT_EQ(IsDayTradable(symbol), dayTrade) << symbol.name;
        const std::optional<DayTradeOptions> options = DayTradeOptionsOf(symbol);
        // A mismatch ends the test here, before options that are missing could be dereferenced
        // below.
        ASSERT_EQ(options.has_value(), dayTrade) << symbol.name;
        if (!options)
            continue;
        for (const DayTradeCategory category : {DayTradeCategory::Credit, DayTradeCategory::Cash}) {
            EXPECT_TRUE(OptionOf(*options, category).dayTrade);
            EXPECT_FALSE(OptionOf(*options, category).text.empty());
        }
        EXPECT_NE(OptionOf(*options, DayTradeCategory::Credit).text, OptionOf(*options, DayTradeCategory::Cash).text);
    }
}

} // namespace
