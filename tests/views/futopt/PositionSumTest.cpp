#include "views/futopt/PositionSum.h"
#include "platform/proxy/PositionSumQuery.h"
#include "platform/proxy/RecordXml.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/futopt/FutOptAccounts.h"

namespace {

constexpr const char* kScreen = "CViewVorlTfxPositionSum";
constexpr const char* kOtherAccount = "F901-0000002";

PositionSumRecord Contract(KXP_TTType kind, const char* symbol, double reference, const char* currency = "TWD")
{
    return {.kind = kind, .symbol = symbol, .name = symbol, .currency = currency, .referencePrice = reference};
}

PositionSumRecord SecondLeg(PositionSumRecord record, const char* symbol, KXP_BSType side, double average,
                            double reference)
{
    record.symbol2 = symbol;
    record.name2 = symbol;
    record.side2 = side;
    record.quantity2 = 1;
    record.average2 = average;
    record.referencePrice2 = reference;
    return record;
}

// A quantity that the reply does not give offsets nothing, where a written 0 still counts.
TEST(PositionSumRules, TheDaysFillsOffsetWhatWasCarriedOrEachOther)
{
    constexpr std::nullopt_t none = std::nullopt;
    const struct
    {
        BuySellCounts<std::optional<int>> carried;
        BuySellCounts<std::optional<int>> filled;
        std::optional<int> offset;
    } cases[] = {
        {{5, 0}, {2, 4}, 4},       {{0, 3}, {6, 1}, 4},       {{0, 0}, {2, 7}, 2},
        {{2, 1}, {5, 5}, 0},       {{3, 0}, {0, 0}, 0},       {{5, none}, {2, 4}, none},
        {{none, 3}, {6, 1}, none}, {{0, 0}, {none, 7}, none}, {{0, 0}, {2, none}, none},
    };
    for (const auto& c : cases) {
        PositionSumRecord record;
        record.carried = c.carried;
        record.filled = c.filled;
        EXPECT_EQ(OffsetQuantity(record), c.offset)
            << testing::PrintToString(c.carried.buy) << "/" << testing::PrintToString(c.carried.sell) << " "
            << testing::PrintToString(c.filled.buy) << "/" << testing::PrintToString(c.filled.sell);
    }
}

// A sold leg gains when the price falls below its average, as a sold first leg does.
TEST(PositionSumRules, EachSideGainsAgainstTheReferencePriceByItsOwnSign)
{
    const struct
    {
        KXP_BSType side;
        int quantity;
        std::optional<double> buy;
        std::optional<double> sell;
    } cases[] = {
        {KXP_BSType::Buy, 1, 43, std::nullopt},
        {KXP_BSType::Sell, 1, std::nullopt, -43},
        {KXP_BSType::Sell, 0, std::nullopt, std::nullopt},
        {KXP_BSType::None, 1, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        PositionSumRecord combination =
            SecondLeg(Contract(KXP_TTType::OptionCombo, "TXO23000C.TF", 355), "TXO23200C.TF", c.side, 205, 248);
        combination.quantity2 = c.quantity;
        const SideDifference difference = SecondLegDifference(combination);
        EXPECT_EQ(difference.buy, c.buy) << static_cast<int>(c.side) << " " << c.quantity;
        EXPECT_EQ(difference.sell, c.sell) << static_cast<int>(c.side) << " " << c.quantity;
    }
}

class PositionSumTest : public ScreenTest
{
protected:
    PositionSumTest()
    {
        AddFutOptAccount(kOtherAccount);
        Broker().SetReply(kServiceTFXPositionSum, WriteRecords(Records()));
        Open(kScreen);
        Query(Customer::kFuturesAccount);
    }

    // In no order of trade type. Priced as the sample market prices them.
    static std::vector<PositionSumRecord> Records()
    {
        PositionSumRecord spread =
            SecondLeg(Contract(KXP_TTType::FuturesSpread, "TXF1.TF", 23085), "TXF2.TF", KXP_BSType::Buy, 23050, 23122);
        spread.carried = {0, 1};
        spread.position = {0, 1};
        spread.averageShort = 22990;
        spread.amount = -4600;
        PositionSumRecord future = Contract(KXP_TTType::Futures, "TXF1.TF", 23085);
        future.carried = {2, 0};
        future.ordered = {0, 1};
        future.filled = {1, 2};
        future.position = {1, 0};
        future.averageLong = 22880;
        future.amount = 41000;
        PositionSumRecord combination = SecondLeg(Contract(KXP_TTType::OptionCombo, "TXO23000C.TF", 355),
                                                  "TXO23200C.TF", KXP_BSType::Sell, 205, 248);
        combination.position = {1, 0};
        combination.averageLong = 300;
        combination.amount = 600;
        PositionSumRecord gold = Contract(KXP_TTType::Futures, "GDF1.TF", 2331.8, "USD");
        gold.position = {2, 0};
        gold.averageLong = 2318.5;
        gold.amount = 266;
        return {spread, future, combination, gold};
    }
};

TEST_F(PositionSumTest, ShowsThePositionsByTradeTypeEachCombinationWithItsSecondLegBelow)
{
    EXPECT_EQ(LastRequest().GetInfo<KXP_TFX_POSITIONSUM_INFO>()->automatic, false);
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("台指期近月|2|0|0|1|1|2|2|1|0|23,085.0000|22,880.0000| |205.0000| |41,000|台幣",
                            "美元黃金期近月|0|0|0|0|0|0|0|2|0|2,331.8000|2,318.5000| |13.3000| |266|美元",
                            "台指選23000買權|0|0|0|0|0|0|0|1|0|355.0000|300.0000| |55.0000| |600|台幣",
                            "台指選23200買權|||||||| |1|248.0000| |205.0000| |-43.0000||台幣",
                            "台指期近月|0|1|0|0|0|0|0|0|1|23,085.0000| |22,990.0000| |-95.0000|-4,600|台幣",
                            "台指期次月||||||||1| |23,122.0000|23,050.0000| |72.0000| ||台幣"));
    // The list has room for four currencies, and they are always the same four. The gold's USD is the list's US$,
    // under the name that the grid gives it; a currency that the service does not list keeps its sign.
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("口數合計", " 買進", "5 ", " 賣出", "2 ", "", "", "", ""),
                                               ElementsAre("未實現損益", " 台幣", "37,000 ", " 美元", "266 ", " 人民幣",
                                                           "0 ", " JP$", "0 ")));
}

// Rows go with the account that they were asked for; the other account's are not asked for by a change of account.
TEST_F(PositionSumTest, AnotherAccountShowsNoneOfTheRowsUntilTheirOwnIsPickedAgain)
{
    Broker().ClearReceived();
    SelectAccount(kOtherAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(List(IDC_SUMMARY), IsEmpty());
    SelectAccount(Customer::kFuturesAccount);
    EXPECT_EQ(Grid().RowCount(), 6);
    EXPECT_THAT(RequestedServices(), IsEmpty());
}

TEST_F(PositionSumTest, AnEmptyReplySaysSoAndStillListsTheTotals)
{
    Broker().SetReply(kServiceTFXPositionSum, WriteRecords(std::vector<PositionSumRecord>{}));
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("查無資料")));
    EXPECT_THAT(List(IDC_SUMMARY).at(0), ElementsAre("口數合計", " 買進", "0 ", " 賣出", "0 ", "", "", "", ""));
}

// A figure that the reply leaves empty is shown empty and counted in no total; an average of 0 makes no gain against
// the reference price; a currency whose rows give no amount has no total, one without rows still 0.
TEST_F(PositionSumTest, AFigureWithoutAValueIsShownEmptyAndMakesNoFigureOfIt)
{
    constexpr std::nullopt_t none = std::nullopt;
    PositionSumRecord future = Contract(KXP_TTType::Futures, "TXF1.TF", 23085);
    future.carried = {2, none};
    future.ordered = {none, 1};
    future.filled = {1, 2};
    future.position = {1, none};
    future.averageLong = none;
    future.referencePrice = none;
    future.amount = none;
    PositionSumRecord gold = Contract(KXP_TTType::Futures, "GDF1.TF", 2331.8, "USD");
    gold.position = {2, 0};
    gold.averageLong = 0;
    gold.amount = 266;
    Broker().SetReply(kServiceTFXPositionSum, WriteRecords(std::vector{future, gold}));
    Query();
    EXPECT_THAT(Grid().Lines(), ElementsAre("台指期近月|2|||1|1|2||1|| | | | | ||台幣",
                                            "美元黃金期近月|0|0|0|0|0|0|0|2|0|2,331.8000| | | | |266|美元"));
    EXPECT_THAT(List(IDC_SUMMARY),
                ElementsAre(ElementsAre("口數合計", " 買進", "3 ", " 賣出", "0 ", "", "", "", ""),
                            ElementsAre("未實現損益", " 台幣", "", " 美元", "266 ", " 人民幣", "0 ", " JP$", "0 ")));

    future.position = {none, none};
    Broker().SetReply(kServiceTFXPositionSum, WriteRecords(std::vector{future}));
    Query();
    EXPECT_THAT(List(IDC_SUMMARY).at(0), ElementsAre("口數合計", " 買進", "", " 賣出", "", "", "", "", ""));
}

// The sample account's positions agree with its open interest, and a fill of today moves them.
TEST_F(PositionSumTest, TheSampleAccountSumsItsOpenInterestAndTheDaysFills)
{
    Broker().ClearReply();
    Query();
    const int future = Grid().FindRow(0, "小台指近月");
    // Three carried short; today's day trade bought one, which offsets one of them and opens nothing.
    EXPECT_EQ(Grid().Cell(future, 2), "3");
    EXPECT_EQ(Grid().Cell(future, 5), "1");
    EXPECT_EQ(Grid().Cell(future, 7), "1");
    EXPECT_EQ(Grid().Cell(future, 8), "0");
    EXPECT_EQ(Grid().Cell(future, 9), "2");
    EXPECT_EQ(Grid().Cell(future, 12), "23,150.0000");
    Screenshot("futopt-position-sum.png");
}

} // namespace

namespace {

// A fill reaches the screen as an event: it asks again by itself, and the close shows in the day's figures.
TEST_F(PositionSumTest, AFillOfTodayIsShownWithoutAQueryOfTheUser)
{
    Broker().ClearReply();
    Query();
    const BookOrder& close = TodaysClosingOrder(Broker().Book());
    ASSERT_EQ(close.symbol, "TXF1.TF");
    const int row = Grid().FindRow(0, "台指期近月");
    // Ordered to sell, filled, offset, held long.
    EXPECT_THAT((Texts{Grid().Cell(row, 4), Grid().Cell(row, 6), Grid().Cell(row, 7), Grid().Cell(row, 8)}),
                ElementsAre("1", "0", "0", "4"));

    Broker().ClearReceived();
    Broker().Book().Fill(close.orderId);
    Settle();
    EXPECT_THAT(RequestedServices(), ElementsAre(kServiceTFXPositionSum));
    EXPECT_TRUE(LastRequest().GetInfo<KXP_TFX_POSITIONSUM_INFO>()->automatic);
    EXPECT_THAT((Texts{Grid().Cell(row, 4), Grid().Cell(row, 6), Grid().Cell(row, 7), Grid().Cell(row, 8)}),
                ElementsAre("0", "1", "1", "3"));
}

} // namespace
