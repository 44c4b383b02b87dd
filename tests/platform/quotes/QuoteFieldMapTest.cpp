/*
 * Runs QuoteNumbers beside a std::map through the same edits and expects the same pairs in the
 * same order, so the map is the model of right behaviour. One test walks a script of single edits,
 * one builds from a list and one hands over whole batches through Assign. A repeated field is
 * treated differently by the last two: the list keeps its first number, while Assign ends at the
 * last one.
 */
#include "platform/quotes/QuoteFieldMap.h"

#include <gmock/gmock.h>
#include <map>

namespace {

using enum QuoteField;
using testing::ElementsAre;
using testing::Pair;

// Every change keeps the numbers in the order of their fields, with one number a field, as a sorted map would.
TEST(QuoteFieldMapTest, ChangesKeepOneNumberAFieldInTheOrderOfTheFields)
{
    enum class Edit
    {
        Set,
        Keep,
        Erase,
        EraseNegative
    };
    struct Step
    {
        Edit edit;
        QuoteField field;
        double number;
    };
    // The steps build on one another, so their order matters. Keeping BidPrice at 9.99 changes
    // nothing while 1.00 is held, the second erase of it finds nothing to erase, and EraseNegative
    // drops Name, OddLotLow and ReferencePrice in one pass. BidPrice is gone by then, so keeping
    // 0.98 does insert it.
    const Step steps[] = {
        {Edit::Set, AskPrice, 1.05},     {Edit::Set, BidPrice, 1.00},    {Edit::Set, LastPrice, 1.02},
        {Edit::Keep, BidPrice, 9.99},    {Edit::Keep, Name, -1},         {Edit::Set, AskPrice, 1.06},
        {Edit::Erase, BidPrice, 0},      {Edit::Erase, BidPrice, 0},     {Edit::Set, OddLotLow, -2},
        {Edit::Set, ReferencePrice, -3}, {Edit::EraseNegative, Name, 0}, {Edit::Keep, BidPrice, 0.98},
        {Edit::Set, TotalVolume, 120},
    };
    QuoteNumbers numbers;
    std::map<QuoteField, double> expected;
    for (const Step& step : steps) {
        switch (step.edit) {
        case Edit::Set:
            numbers[step.field] = step.number;
            expected[step.field] = step.number;
            break;
        case Edit::Keep:
            EXPECT_EQ(numbers.try_emplace(step.field, step.number).second,
                      expected.try_emplace(step.field, step.number).second);
            break;
        case Edit::Erase:
            EXPECT_EQ(numbers.erase(step.field), expected.erase(step.field));
            break;
        case Edit::EraseNegative:
            // This predicate gets the field and the number as two arguments, where std::erase_if
            // hands over one pair.
            numbers.EraseIf([](QuoteField, double number) { return number < 0; });
            std::erase_if(expected, [](const auto& entry) { return entry.second < 0; });
            break;
        }
        // A mismatch ends the test here, because the later steps would only repeat it. The map's
        // pairs have a const key, so the vector type is spelled out to make both sides comparable.
        ASSERT_EQ(std::vector(numbers.begin(), numbers.end()),
                  (std::vector<std::pair<QuoteField, double>>(expected.begin(), expected.end())));
        for (const QuoteField field : {BidPrice, AskPrice, Name, OddLotLow}) {
            EXPECT_EQ(numbers.contains(field), expected.contains(field));
            if (expected.contains(field))
                EXPECT_EQ(numbers.find(field)->second, expected.at(field));
            else
                EXPECT_EQ(numbers.find(field), numbers.end());
        }
    }
}

TEST(QuoteFieldMapTest, AFieldNamedTwiceInAListKeepsItsFirstNumber)
{
    // LastPrice comes as 2 and then as 3, and the 3 is dropped. BidPrice is named second but still
    // stands first.
    const QuoteNumbers numbers{{LastPrice, 2}, {BidPrice, 1}, {LastPrice, 3}};
    EXPECT_THAT(numbers, ElementsAre(Pair(BidPrice, 1), Pair(LastPrice, 2)));
}

// A whole book set at once gives what setting its fields one by one gives, whether its fields come in order or not,
// are new, are there already or are named twice.
TEST(QuoteFieldMapTest, AssigningNumbersAtOnceSetsEachAsOneAtATimeWould)
{
    using Numbers = std::vector<std::pair<QuoteField, double>>;
    const Numbers held = {{BidPrice, 1.00}, {AskPrice, 1.01}, {LastPrice, 1.00}, {TotalVolume, 50}};
    const struct
    {
        const char* name;
        Numbers numbers;
    } cases[] = {
        {"in order, all held", {{BidPrice, 1.01}, {AskPrice, 1.02}, {LastPrice, 1.01}, {TotalVolume, 60}}},
        {"in order, some new", {{Name, 7}, {BidPrice, 1.01}, {BidVolume, 30}, {TotalVolume, 60}, {DayHigh, 1.05}}},
        {"out of order", {{TotalVolume, 70}, {BidPrice, 0.99}, {DayHigh, 1.04}, {Name, 8}, {AskPrice, 1.00}}},
        {"a field twice", {{LastPrice, 1.03}, {AskPrice, 1.04}, {LastPrice, 1.05}, {LastPrice, 1.06}}},
        {"none", {}},
    };
    for (const auto& test : cases) {
        // Each batch goes once over the held numbers and once into an empty object, where even the
        // batch called all held brings only new fields.
        for (const bool empty : {false, true}) {
            QuoteNumbers numbers;
            std::map<QuoteField, double> expected;
            if (!empty) {
                for (const auto& [field, number] : held)
                    numbers[field] = expected[field] = number;
            }
            numbers.Assign(test.numbers);
            // Plain assignment in list order makes the last number win: LastPrice, named three
            // times in one batch, ends at 1.06.
            for (const auto& [field, number] : test.numbers)
                expected[field] = number;
            EXPECT_EQ(std::vector(numbers.begin(), numbers.end()), Numbers(expected.begin(), expected.end()))
                << test.name << (empty ? ", into none" : "");
        }
    }
}

} // namespace
