/*
 * Runs KeepOncePerKey over small lists of rows and compares what is left, order included, with the
 * list expected. KeyOf supplies the key, built from account and fillNo, so equal numbers in two
 * accounts stay apart.
 */
#include "platform/base/OncePerKey.h"
#include "platform/base/Types.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Fill
{
    CString account;
    CString fillNo; // empty: the row has no key
    int volume = 0;

    // Volume counts here though it is no part of the key, so keeping a stale record fails the
    // comparison.
    bool operator==(const Fill&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a row as A/1:10.
void PrintTo(const Fill& fill, std::ostream* out)
{
    *out << fill.account << "/" << fill.fillNo << ":" << fill.volume;
}

// The key holds views, not copies, so it must not outlive the row's text.
std::optional<std::tuple<std::string_view, std::string_view>> KeyOf(const Fill& fill)
{
    return NumberedKey(fill.fillNo, std::string_view(fill.account));
}

// Each key is kept where it came first, with what came last; rows without a key are never merged.
TEST(OncePerKeyTest, KeepsOneRowOfEachKeyWithItsLastRecord)
{
    // In "a later word" A/1 brings 10, 15, then 12: only the last passes, not the largest.
    const struct
    {
        const char* name;
        std::vector<Fill> rows;
        std::vector<Fill> kept;
    } cases[] = {
        {"none twice", {{"A", "1", 10}, {"A", "2", 20}}, {{"A", "1", 10}, {"A", "2", 20}}},
        {"all twice",
         {{"A", "1", 10}, {"A", "2", 20}, {"A", "1", 10}, {"A", "2", 20}},
         {{"A", "1", 10}, {"A", "2", 20}}},
        {"a later word",
         {{"A", "1", 10}, {"A", "2", 20}, {"A", "1", 15}, {"A", "1", 12}},
         {{"A", "1", 12}, {"A", "2", 20}}},
        {"another account's number", {{"A", "1", 10}, {"B", "1", 10}}, {{"A", "1", 10}, {"B", "1", 10}}},
        {"without keys",
         {{"A", "", 10}, {"A", "", 10}, {"A", "3", 5}, {"A", "3", 5}},
         {{"A", "", 10}, {"A", "", 10}, {"A", "3", 5}}},
        {"empty", {}, {}},
    };
    for (const auto& tested : cases) {
        // The cases are const and the call changes its rows in place, hence a copy.
        std::vector<Fill> rows = tested.rows;
        KeepOncePerKey(rows, KeyOf);
        EXPECT_EQ(rows, tested.kept) << tested.name;
    }
}

} // namespace
