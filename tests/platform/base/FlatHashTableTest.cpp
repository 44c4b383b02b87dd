#include "platform/base/FlatHashTable.h"
#include "platform/base/Format.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

CString SymbolAt(int index)
{
    return Format("7%05d.TW", index);
}

// Through the table's growth, taking away and clearing, every key finds what a sorted map of the same changes holds,
// and a key that is not there finds nothing.
TEST(FlatHashTableTest, EveryKeyFindsWhatAMapOfTheSameChangesHolds)
{
    constexpr int kSymbols = 3'000; // enough for the table to grow many times
    CFlatTextMap<int> table;
    std::map<CString, int> expected;
    const auto agrees = [&](const char* step) {
        EXPECT_EQ(table.size(), expected.size()) << step;
        for (int index = 0; index < kSymbols + 10; ++index) {
            const CString symbol = SymbolAt(index);
            const int* found = table.Find(symbol);
            ASSERT_EQ(found != nullptr, expected.contains(symbol)) << step << " " << symbol;
            if (found) {
                EXPECT_EQ(*found, expected.at(symbol)) << step << " " << symbol;
            }
        }
    };
    EXPECT_EQ(table.Find("2330.TW"), nullptr);
    EXPECT_TRUE(table.empty());

    for (int index = 0; index < kSymbols; ++index)
        table[SymbolAt(index)] = expected[SymbolAt(index)] = index;
    agrees("added");
    ++table[SymbolAt(7)];
    ++expected[SymbolAt(7)];
    table[""] = expected[""] = -1;
    agrees("an existing key and an empty one");

    table.EraseIf([](const CString& symbol, int value) { return value % 3 == 0 || symbol.empty(); });
    std::erase_if(expected, [](const auto& entry) { return entry.second % 3 == 0 || entry.first.empty(); });
    agrees("every third taken away");
    for (int index = 0; index < kSymbols; index += 3)
        table[SymbolAt(index)] = expected[SymbolAt(index)] = -index;
    agrees("added again");

    table.clear();
    expected.clear();
    agrees("cleared");
    table["2330.TW"] = 1;
    EXPECT_EQ(*table.Find("2330.TW"), 1);
}

struct Listing
{
    CString id;
    int number = 0;
};

struct IdOfListing
{
    const CString& operator()(const std::unique_ptr<Listing>& listing) const { return listing->id; }
};

// A table of values that hold their keys finds each by the key that it holds, adds nothing for a key that it has, and
// leaves what its values point to where it was while it grows.
TEST(FlatHashTableTest, ValuesThatHoldTheirKeysAreFoundByThem)
{
    CFlatTextTable<std::unique_ptr<Listing>, IdOfListing> table;
    const auto add = [&](const CString& id, int number) -> Listing& {
        return *table.FindOrAdd(id, [&] { return std::make_unique<Listing>(Listing{id, number}); });
    };
    Listing& first = add("2330.TW", 1);
    EXPECT_EQ(&add("2330.TW", 2), &first);
    EXPECT_EQ(first.number, 1);
    for (int index = 0; index < 1'000; ++index)
        add(SymbolAt(index), index);
    EXPECT_EQ(table.size(), 1'001U);
    EXPECT_EQ(table.Find("2330.TW")->get(), &first);
    EXPECT_EQ((*table.Find(SymbolAt(999)))->number, 999);
    EXPECT_EQ(table.Find("2330"), nullptr);

    table.EraseIf([](const std::unique_ptr<Listing>& listing) { return listing->number % 2 != 0; });
    EXPECT_EQ(table.size(), 500U);
    EXPECT_EQ(table.Find(SymbolAt(1)), nullptr);
    EXPECT_EQ((*table.Find(SymbolAt(2)))->number, 2);
    EXPECT_EQ(table.Find("2330.TW"), nullptr);
}

struct Itself
{
    int operator()(int key) const { return key; }
};

// Few homes, the last slots of a table of any size: the keys crowd together and their runs go round past its end.
struct CrowdedHash
{
    static constexpr size_t kHomes = 5;
    size_t operator()(int key) const { return std::numeric_limits<size_t>::max() - static_cast<size_t>(key) % kHomes; }
};

// Taking keys away from runs of crowded keys, in any order, leaves every other key found and none of those taken.
TEST(FlatHashTableTest, KeysTakenAwayFromCrowdedRunsLeaveTheOthersFound)
{
    constexpr int kKeys = 60;
    constexpr int kSteps = 2'000;
    CFlatHashTable<int, int, Itself, CrowdedHash> table;
    std::set<int> expected;
    std::minstd_rand random(7);
    for (int step = 0; step < kSteps; ++step) {
        const int key = static_cast<int>(random() % kKeys) + 1;
        if (random() % 2 == 0) {
            EXPECT_EQ(table.FindOrAdd(key, [key] { return key; }), key);
            expected.insert(key);
        } else {
            table.Erase(key);
            expected.erase(key);
        }
        ASSERT_EQ(table.size(), expected.size()) << step;
        for (int probe = 1; probe <= kKeys; ++probe)
            ASSERT_EQ(table.Find(probe) != nullptr, expected.contains(probe)) << step << " " << probe;
    }
}

} // namespace
