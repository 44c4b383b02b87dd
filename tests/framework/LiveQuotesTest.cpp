/*
 * Checks that the quote table links each symbol to its own records and last price. Rows and prices
 * are entered alternately to make the table grow, then each symbol is read back, and finally the
 * table is cleared.
 */
#include "framework/report/LiveQuotes.h"
#include "platform/base/Format.h"
#include "platform/report/Record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Enough symbols for the table to grow several times while rows are listed and prices noted between them.
constexpr int kSymbols = 300;

CString SymbolAt(int index)
{
    return Format("%d.TW", 1000 + index);
}

TEST(LiveQuotesTest, EachSymbolKeepsItsRowsAndItsLastPriceWhileTheTableGrows)
{
    CLiveQuotes quotes;
    // Sized once and never resized, because the table is given the addresses of these elements and
    // the checks compare those addresses.
    std::vector<CStockTradeRec> rows(2 * kSymbols);
    for (int index = 0; index < kSymbols; ++index) {
        quotes.AddQuoteRecord(SymbolAt(index), &rows[2 * index]);
        EXPECT_TRUE(quotes.NotePrice(SymbolAt(index), 100 + index));
        quotes.AddQuoteRecord(SymbolAt(index), &rows[2 * index + 1]);
    }

    for (int index = 0; index < kSymbols; ++index) {
        const CString symbol = SymbolAt(index);
        EXPECT_THAT(quotes.GetRecords(symbol), ElementsAre(&rows[2 * index], &rows[2 * index + 1])) << symbol;
        // NotePrice tells whether the price changed: symbol 0 was noted at 100, so 100 again gives
        // false and 101 gives true.
        EXPECT_FALSE(quotes.NotePrice(symbol, 100 + index)) << symbol;
        EXPECT_TRUE(quotes.NotePrice(symbol, 101 + index)) << symbol;
    }
    EXPECT_THAT(quotes.GetRecords("9999.TW"), IsEmpty());

    quotes.Clear();
    EXPECT_THAT(quotes.GetRecords(SymbolAt(0)), IsEmpty());
    EXPECT_TRUE(quotes.NotePrice(SymbolAt(0), 100));
}

} // namespace
