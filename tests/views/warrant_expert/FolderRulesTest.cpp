#include "views/warrant_expert/FolderRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

TEST(FolderRulesTest, TheQueryNamesEachKindWithItsOwnLeverageBounds)
{
    FolderCriteria criteria{.brokerId = "9800",
                            .remainDaysFrom = "30",
                            .callLeverFrom = "3",
                            .callLeverTo = "8",
                            .putLeverFrom = "2",
                            .putLeverTo = "6",
                            .symbol = "2330.TW"};
    struct Case
    {
        int kind;
        const char* kindText;
        std::vector<std::pair<size_t, const char*>> set; // leverage places that hold a bound
        std::vector<size_t> unset;
    };
    const Case cases[] = {
        {0, "A", {{26, "3"}, {27, "8"}, {28, "2"}, {29, "6"}}, {21, 22}},
        {2, "P", {{21, "2"}, {22, "6"}}, {26, 27, 28, 29}},
        {1, "C", {{21, "3"}, {22, "8"}}, {26, 27, 28, 29}},
        {7, "C", {{21, "3"}, {22, "8"}}, {26, 27, 28, 29}},
    };
    for (const Case& test : cases) {
        criteria.warrantKind = test.kind;
        const ITSParam params = FolderQueryParams(criteria);
        ASSERT_EQ(params.GetValues().size(), 30U);
        EXPECT_EQ(params.GetTextAt(0), "2330.TW");
        EXPECT_EQ(params.GetTextAt(1), "9800");
        EXPECT_EQ(params.GetTextAt(4), "30");
        EXPECT_EQ(params.GetTextAt(10), test.kindText);
        EXPECT_EQ(params.GetTextAt(11), "B");
        for (const auto& [place, bound] : test.set)
            EXPECT_EQ(params.GetTextAt(place), bound) << test.kindText << " " << place;
        for (const size_t place : test.unset)
            EXPECT_TRUE(std::holds_alternative<ITSParam::Unset>(params.GetValues()[place])) << test.kindText << place;
    }
    EXPECT_EQ(FolderQueryParams({}).GetTextAt(0), "ALL");
}

TEST(FolderRulesTest, SymbolsNumbersAndColumns)
{
    EXPECT_EQ(NormalizeFolderSymbol("2330"), "2330.TW");
    EXPECT_EQ(NormalizeFolderSymbol("03456.tw"), "03456.TW");
    EXPECT_EQ(NormalizeFolderSymbol("1234.TW.TW"), "1234.TW");
    EXPECT_EQ(NormalizeFolderSymbol(""), "");

    CFolderNumbers numbers;
    for (const int number : {1, 2, 3, 0, 11, -1})
        numbers.Take(number); // numbers outside 1 to 10 are not kept, nor do they overrun
    EXPECT_EQ(numbers.Next(), 4);
    numbers.Release(2);
    EXPECT_EQ(numbers.Next(), 2);
    for (int number = 1; number <= kMaxFolders; ++number)
        numbers.Take(number);
    EXPECT_EQ(numbers.Next(), std::nullopt);

    EXPECT_THAT(DefaultFolderColumns(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14));
    const std::vector<FolderColumn> header = FolderHeader(std::vector<int>{14, 2, 0, 15, -1, 2});
    ASSERT_EQ(header.size(), 15U);
    EXPECT_THAT(
        std::vector(header.begin(), header.begin() + 4),
        ElementsAre(FolderColumn{0, true}, FolderColumn{14, true}, FolderColumn{2, true}, FolderColumn{1, false}));
    EXPECT_EQ(header.back(), (FolderColumn{13, false}));
    EXPECT_THAT(FolderHeader({}), testing::Contains(FolderColumn{0, true}));
}

// A quote without a value must not price a row.
TEST(FolderRulesTest, PricesFromQuotesAndRefusesWhatIsNoPrice)
{
    const auto upperTick = [](double price) { return price + 0.05; };
    const FolderQuote quote{.reference = 1.2, .bestAsk = 1.3, .bestBid = std::nullopt};
    struct Case
    {
        int type;
        std::optional<FolderPrice> expected;
    };
    const Case cases[] = {
        {1, FolderPrice{.kind = PriceKind::LimitDown, .caption = 37227}},
        {2, FolderPrice{.price = 1.25}},
        {3, FolderPrice{.price = 1.3}},
        {4, FolderPrice{.missing = true}},
        {5, FolderPrice{.kind = PriceKind::Reference, .caption = 37228}},
        {6, FolderPrice{.kind = PriceKind::LimitUp, .caption = 37226}},
        {7, FolderPrice{.price = 0.88}},
        {8, std::nullopt},
        {0, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FolderBuyPrice(test.type, quote, 0.88, upperTick), test.expected) << test.type;
    EXPECT_EQ(FolderBuyPrice(2, {}, 0, upperTick), (FolderPrice{.missing = true}));

    EXPECT_EQ(ParseFolderPrice(" 1.25 "), 1.25);
    for (const char* refused : {"", "  ", "-1", "0", "abc"})
        EXPECT_EQ(ParseFolderPrice(refused), std::nullopt) << refused;
}

} // namespace
