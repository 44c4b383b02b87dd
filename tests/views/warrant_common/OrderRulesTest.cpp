/*
 * Checks the rules that turn one order into the orders to send, and the limits on the amount per
 * issuer. SplitOrder cuts an order at the size limit of its kind. AllotOrder first divides the
 * volume among the accounts of an Allotment and then cuts each account's copy in the same way.
 * Issuer caps are parsed from text and keep a running total, so the order of the bookings matters.
 */
#include "framework/orders/VolumeSplit.h"
#include "platform/base/Format.h"
#include "views/warrant_common/Allotment.h"
#include "views/warrant_common/IssuerCaps.h"
#include "views/warrant_common/OrderSplit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Full pieces come first and the remainder last. A volume that is an exact multiple of the limit
// leaves no empty piece behind: 998,000 gives two of 499,000.
TEST(OrderSplitTest, CutsAtTheLimitOfTheOrderKind)
{
    struct Case
    {
        DealKind kind;
        std::int64_t volume;
        std::vector<std::int64_t> pieces;
    };
    const Case cases[] = {
        {DealKind::Stock, 499000 * 2 + 5, {499000, 499000, 5}},
        {DealKind::Stock, 499000 * 2, {499000, 499000}},
        {DealKind::Stock, 499001, {499000, 1}},
        {DealKind::Stock, 600000, {499000, 101000}},
        {DealKind::Stock, 1000, {1000}},
        {DealKind::Futures, 400, {199, 199, 2}},
        {DealKind::Futures, 199, {199}},
    };
    for (const Case& test : cases) {
        const COrder order{.dealKind = test.kind, .symbol = "03001.TW", .volume = test.volume};
        std::vector<std::int64_t> volumes;
        for (const COrder& piece : SplitOrder(order)) {
            EXPECT_EQ(piece.symbol, order.symbol);
            volumes.push_back(piece.volume);
        }
        EXPECT_THAT(volumes, ElementsAreArray(test.pieces)) << test.volume;
    }
    // The plain split gives no piece for 0, so SplitOrder has to treat an order without volume on
    // its own.
    EXPECT_THAT(SplitVolume(0, kStockOrderLimit), IsEmpty());
}

TEST(OrderSplitTest, LeavesTheRowsOwnOrderWhole)
{
    const COrder order{.volume = 1200 * 1000};
    // 1,200,000 less two pieces of 499,000 leaves 202,000.
    const std::vector<COrder> pieces = SplitOrder(order);
    EXPECT_EQ(order.volume, 1200000);
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces.back().volume, 202000);
    // An order without volume stays for the checks to refuse.
    EXPECT_THAT(SplitOrder(COrder{.volume = 0}), ElementsAre(::testing::Field(&COrder::volume, 0)));
}

// The texts are derived from the id, so a copy that mixed the data of two accounts would show. The
// owner decides whether an account takes part.
TradeAccountRec Account(const CString& id, const CString& owner)
{
    return {.accountId = id, .secondId = id + "-2", .displayText = "帳號" + id, .ownerId = owner};
}

std::vector<std::int64_t> UnitsOf(const Allotment& allotment, std::int64_t units)
{
    std::vector<std::int64_t> shares;
    for (const AllottedShare& share : DivideUnits(allotment, units))
        shares.push_back(share.units);
    return shares;
}

TEST(AllotmentTest, DividesTradingUnitsAsTheTextSays)
{
    const TradeAccountRec a = Account("A", "me"), b = Account("B", "me"), c = Account("C", "me");
    const TradeAccountRec x = Account("X", "other"), y = Account("Y", "other");
    struct Case
    {
        // The first field chooses the rule: 1, or an empty text, divides equally, 2 goes by pairs
        // of account and per cent, and the unknown 9 gives no shares.
        const char* text;
        std::vector<const TradeAccountRec*> accounts;
        std::int64_t units;
        std::vector<std::int64_t> shares;
    };
    // The last account takes what the others leave, so no unit is lost to rounding: 10 among three
    // is 3, 3 and 10 - 6 = 4, and 30 per cent of 7 is 2, which leaves 5. A share of 0 is left out,
    // so 1 unit halved makes a single share.
    const Case cases[] = {
        {"", {&a, &b, &c}, 10, {3, 3, 4}},
        {"1", {&a, &b, &c}, 10, {3, 3, 4}},
        // Other users' accounts in the list take no share and divide nothing.
        {"1", {&x, &a, &y, &b}, 10, {5, 5}},
        {"2;A;30;B;70", {&a, &b}, 7, {2, 5}},
        {"2;A;50;B;50", {&a, &b}, 1, {1}},
        // The first pair of an account counts; an unknown or foreign account's share goes to the last key.
        {"2;A;30;A;60;B;10", {&a, &b}, 10, {3, 7}},
        {"2;A;40;X;40;B;20", {&a, &b, &x}, 10, {4, 6}},
        // Above 100 per cent the last account is left with nothing or less, for the checks to refuse.
        {"2;A;80;B;80", {&a, &b}, 10, {8, 2}},
        {"2;A;120;B;10", {&a, &b}, 10, {12, -2}},
        {"9", {&a, &b}, 10, {}},
    };
    for (const Case& test : cases)
        EXPECT_THAT(UnitsOf(BuildAllotment(test.text, test.accounts, "me"), test.units), ElementsAreArray(test.shares))
            << test.text;
}

TEST(AllotmentTest, CopiesTheOrderForEachAccountAndSplitsEachCopy)
{
    const TradeAccountRec a = Account("A", "me"), b = Account("B", "me");
    const Allotment allotment = BuildAllotment("2;A;50;B;50", {&a, &b}, "me");
    const COrder order{.symbol = "03001.TW", .volume = 1200 * 1000, .accountId = "Z"};
    // The division runs in units of 1000: half of 1200 units is 600,000 for each account, which is
    // then cut into 499,000 and 101,000.
    const std::vector<COrder> copies = AllotOrder(allotment, order, 1000);
    std::vector<CString> made;
    for (const COrder& copy : copies)
        made.push_back(Format("%s %s %s %d", copy.accountId, copy.accountText, copy.secondAccountId,
                              static_cast<int>(copy.volume)));
    EXPECT_THAT(made,
                ElementsAre("A 帳號A A-2 499000", "A 帳號A A-2 101000", "B 帳號B B-2 499000", "B 帳號B B-2 101000"));
    // The order passed in is only a pattern: its own account stays, while each copy carries the
    // account it was made for.
    EXPECT_EQ(order.accountId, "Z");
    // A volume unit of 0 counts as 1 instead of dividing by nothing.
    EXPECT_EQ(AllotOrder(allotment, COrder{.volume = 10}, 0).back().volume, 5);
}

// A later entry for the same issuer is ignored. An entry without a dash, such as 77, is stored
// under issuer 0, and an issuer that is not listed has no limit.
TEST(IssuerCapsTest, ReadsTheFirstLimitOfEachIssuer)
{
    const IssuerCaps caps = ParseIssuerCaps("1902-0.5;1902-1.0;1900-2;77");
    EXPECT_EQ(LookupIssuerCap(caps, 1902), 0.5);
    EXPECT_EQ(LookupIssuerCap(caps, 1900), 2.0);
    EXPECT_EQ(LookupIssuerCap(caps, 0), 77.0);
    EXPECT_EQ(LookupIssuerCap(caps, 5), std::nullopt);
}

TEST(IssuerCapsTest, BooksAmountsUpToTheLimit)
{
    IssuerCaps caps = ParseIssuerCaps("1-5;");
    // Starts at a value that no result here has, to show that even a call for an issuer without a
    // limit sets it.
    double room = -1;
    EXPECT_TRUE(AddIssuerAmount(caps, 9, 100, room));
    EXPECT_EQ(room, 0);
    EXPECT_TRUE(AddIssuerAmount(caps, 1, 3, room));
    EXPECT_TRUE(AddIssuerAmount(caps, 1, 2, room)); // up to and including the limit
    EXPECT_FALSE(AddIssuerAmount(caps, 1, 1, room));
    // The booked amounts live in the caps object, so parsing again starts from nothing.
    caps = ParseIssuerCaps("1-5");
    EXPECT_TRUE(AddIssuerAmount(caps, 1, 4, room));
    // 4 + 3 would exceed 5. The refused 3 is not booked, and room tells what still fits: 5 - 4 =
    // 1.
    EXPECT_FALSE(AddIssuerAmount(caps, 1, 3, room));
    EXPECT_EQ(room, 1);
}

} // namespace
