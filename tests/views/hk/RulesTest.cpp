#include "views/hk/HKFills.h"
#include "views/hk/HKMarkets.h"
#include "views/hk/HKOrderRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

KXP_QUERYMATCH_RECORD_HK Fill(const char* account, const char* order, const char* symbol, std::int64_t volume,
                              double amount)
{
    return {.accountId = account,
            .orderId = order,
            .market = 1,
            .symbol = symbol,
            .tradeDate = 20261228,
            .side = KXP_BSType::Buy,
            .currency = "HKD",
            .price = volume == 0 ? 0 : amount / static_cast<double>(volume),
            .volume = volume,
            .amount = amount};
}

TEST(HKFillMerge, SumsGroupsAndLetsALaterRecordOfAnOrderReplaceItsEarlierFigures)
{
    const std::vector<KXP_QUERYMATCH_RECORD_HK> records = {
        Fill("H1", "O1", "0700.HK", 100, 41'180),  Fill("H1", "O2", "0700.HK", 200, 82'400),
        Fill("H1", "O1", "0700.HK", 300, 123'580), // O1 again, with two more lots filled
        Fill("H1", "O3", "0005.HK", 400, 28'960),  Fill("H2", "O4", "0700.HK", 100, 41'000),
    };
    std::vector<const KXP_QUERYMATCH_RECORD_HK*> pointers;
    for (const auto& record : records)
        pointers.push_back(&record);

    const std::vector<KXP_QUERYMATCH_RECORD_HK> groups = MergeHKFills(pointers);

    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[0].volume, 500);
    EXPECT_DOUBLE_EQ(groups[0].amount, 205'980);
    EXPECT_DOUBLE_EQ(groups[0].price.value(), 411.96);
    EXPECT_EQ(groups[1].symbol, "0005.HK");
    EXPECT_EQ(groups[2].accountId, "H2");
    EXPECT_EQ(groups[2].volume, 100);
}

TEST(HKFillMerge, AGroupWithoutQuantityHasPriceZeroRatherThanAQuotientOfZero)
{
    const std::vector<KXP_QUERYMATCH_RECORD_HK> records = {Fill("H1", "O1", "0700.HK", 100, 41'000),
                                                           Fill("H1", "O1", "0700.HK", 0, 0)};
    const std::vector<KXP_QUERYMATCH_RECORD_HK> groups = MergeHKFills(std::vector{&records[0], &records[1]});
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_EQ(groups[0].volume, 0);
    EXPECT_EQ(groups[0].price, 0);
}

TEST(HKFillList, ListsAFillThatTheRepliesBringTwiceOnce)
{
    const auto fill = [](const char* account, const char* order, const char* id) {
        KXP_QUERYMATCH_RECORD_HK record = Fill(account, order, "0700.HK", 100, 41'180);
        record.fillId = id;
        return record;
    };
    const std::vector<KXP_QUERYMATCH_RECORD_HK> records = {
        fill("H1", "O1", "F1"), fill("H1", "O1", "F2"), fill("H1", "O1", "F1"), // F1 again
        fill("H2", "O1", "F1"),                       // another account's order of that number
        fill("H1", "O2", ""),   fill("H1", "O2", ""), // no fill number: nothing tells them apart
    };
    std::vector<const KXP_QUERYMATCH_RECORD_HK*> pointers;
    for (const auto& record : records)
        pointers.push_back(&record);

    std::vector<CString> listed;
    for (const KXP_QUERYMATCH_RECORD_HK& shown : DistinctHKFills(pointers))
        listed.push_back(shown.accountId + "/" + shown.orderId + "/" + shown.fillId);
    EXPECT_EQ(listed, (std::vector<CString>{"H1/O1/F1", "H1/O1/F2", "H2/O1/F1", "H1/O2/", "H1/O2/"}));
}

TEST(HKStateFilter, SortsOrdersByWhatIsLeftOfThemAndWhetherTheyWereAccepted)
{
    const auto order = [](std::int64_t matched, std::int64_t cancelled, int result) {
        KXP_QUERYORDER_RECORD_HK record;
        record.volume = 1000;
        record.matchedVolume = matched;
        record.cancelledVolume = cancelled;
        record.resultFlag = result;
        return record;
    };
    const struct
    {
        const char* what;
        KXP_QUERYORDER_RECORD_HK record;
        bool working, failed, filled;
    } cases[] = {
        {"open", order(0, 0, 1), true, false, false},
        {"partly filled", order(400, 0, 1), true, false, false},
        {"filled", order(1000, 0, 1), false, false, true},
        {"filled and cancelled", order(400, 600, 1), false, false, true},
        {"cancelled", order(0, 1000, 1), false, false, false},
        {"refused", order(0, 0, 0), false, true, false},
        {"pending", order(0, 0, 2), true, true, false},
    };
    for (const auto& test : cases) {
        EXPECT_TRUE(PassesHKStateFilter(test.record, HKStateFilter::All)) << test.what;
        EXPECT_EQ(PassesHKStateFilter(test.record, HKStateFilter::Working), test.working) << test.what;
        EXPECT_EQ(PassesHKStateFilter(test.record, HKStateFilter::Failed), test.failed) << test.what;
        EXPECT_EQ(PassesHKStateFilter(test.record, HKStateFilter::Filled), test.filled) << test.what;
    }
}

TEST(HKOrderArrangement, KeepsOrdersInTheTopStateAboveTheOthersEachNewestFirst)
{
    const auto order = [](const char* id, int state, int time) {
        KXP_QUERYORDER_RECORD_HK record;
        record.orderId = id;
        record.stateCode = state;
        record.orderDate = 20261228;
        record.orderTime = time;
        return record;
    };
    const KXP_QUERYORDER_RECORD_HK records[] = {order("a", 1, 93000), order("b", 5, 91000), order("c", 1, 100000),
                                                order("d", 5, 94000), order("e", 1, 93000)};
    std::vector<const KXP_QUERYORDER_RECORD_HK*> pointers;
    for (const auto& record : records)
        pointers.push_back(&record);
    CString ids;
    for (const KXP_QUERYORDER_RECORD_HK* record : ArrangeHKOrders(pointers))
        ids += record->orderId;
    EXPECT_EQ(ids, "dbcae");
}

TEST(HKMarketFilter, PassesTheChosenMarketAndItsSubMarketsWhereAsked)
{
    const std::vector<HKMarket> markets =
        ToHKMarkets({{"100", "香港", {"101", "102"}}, {"101", "主板"}, {"HK", "舊代碼"}, {"199", "全部"}});
    ASSERT_EQ(markets.size(), 3U);
    const struct
    {
        int chosen, number;
        bool withParts, passes;
    } cases[] = {
        {199, 7, false, true},
        {100, 0, false, true},
        {100, 1, false, false},
        {100, 1, true, true},
        {100, 3, true, false},
        {101, 1, false, true},
        {102, 2, true, false}, // 102 is not in the list
        {101, std::numeric_limits<int>::max(), true, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(PassesHKMarket(markets, test.chosen, test.number, test.withParts), test.passes)
            << test.chosen << " " << test.number;
    EXPECT_EQ(HKMarketName(markets, 1), "主板");
    EXPECT_EQ(HKMarketName(markets, std::numeric_limits<int>::max()), "");
}

} // namespace

namespace {

TEST(HKCancelGroups, OnlyTwoNamedGroupsThatDifferKeepABatchApart)
{
    const std::pair<std::vector<CString>, bool> cases[] = {
        {{}, true},
        {{"", ""}, true},
        {{"G1", "", "G1"}, true},
        {{"", "G1", "G2"}, false},
        {{"G1", "g1"}, false}, // the names are compared as they are
    };
    for (const auto& [groups, together] : cases)
        EXPECT_EQ(MayCancelTogether(groups), together) << groups.size();
}

} // namespace
