/*
 * Runs a table of values, missing ones among them, through QuoteText and compares the text that
 * each gives in its format.
 */
#include "views/warrant_common/QuoteCells.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct QuoteTextCase
{
    std::optional<double> value;
    QuoteFormat format;
    const char* shown;
};

// The agent's panes mark an unchanged percent as risen; the by-stock panes mark only a move.
TEST(QuoteTextTest, WritesEachFormatWithItsMarkersAndMissingValues)
{
    // The arrow takes the place of the sign, so -1.25 reads ▼1.25 with no minus. Unsigned drops
    // the sign and adds no arrow. Price writes 0.0 as the dash that stands for a missing value
    // elsewhere.
    const QuoteTextCase cases[] = {
        {1.5, QuoteFormat::ArrowPercent, "▲1.50"}, {-1.25, QuoteFormat::ArrowPercent, "▼1.25"},
        {0.0, QuoteFormat::ArrowPercent, "▲0.00"}, {std::nullopt, QuoteFormat::ArrowPercent, "-"},
        {1.5, QuoteFormat::MovedPercent, "▲1.50"}, {-1.5, QuoteFormat::MovedPercent, "▼1.50"},
        {0.0, QuoteFormat::MovedPercent, "0.00"},  {std::nullopt, QuoteFormat::MovedPercent, "-"},
        {-0.35, QuoteFormat::Unsigned, "0.35"},    {0.0, QuoteFormat::Price, "-"},
        {2.8, QuoteFormat::Price, "2.80"},         {37.0, QuoteFormat::Volume, "37"},
        {std::nullopt, QuoteFormat::Volume, "-"},
    };
    for (const QuoteTextCase& test : cases)
        EXPECT_EQ(QuoteText(test.value, test.format), test.shown) << test.shown;
}

} // namespace
