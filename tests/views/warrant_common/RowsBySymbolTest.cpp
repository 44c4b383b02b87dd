#include "views/warrant_common/RowsBySymbol.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Row
{
    int number = 0;
};

// A quote finds the rows of its symbol, whatever the case of either, in the order they were added: one row alone,
// kept beside its key, or several; and none once the rows are gone.
TEST(RowsBySymbolTest, AQuoteFindsTheRowsOfItsSymbolInTheirOrder)
{
    Row rows[] = {{1}, {2}, {3}, {4}};
    CRowsBySymbol<Row> bySymbol;
    EXPECT_THAT(bySymbol.Of("070001.TW"), IsEmpty());
    bySymbol.Add("070001.TW", rows[0]);
    bySymbol.Add("070002.tw", rows[1]);
    bySymbol.Add("070002.TW", rows[2]);
    bySymbol.Add("070002.TW", rows[3]);

    EXPECT_THAT(bySymbol.Of("070001.tw"), ElementsAre(&rows[0]));
    EXPECT_THAT(bySymbol.Of("070002.TW"), ElementsAre(&rows[1], &rows[2], &rows[3]));
    EXPECT_THAT(bySymbol.Of("070003.TW"), IsEmpty());

    bySymbol.Clear();
    EXPECT_THAT(bySymbol.Of("070001.TW"), IsEmpty());
}

} // namespace
