/*
 * Checks the plain functions behind the open-interest view: those that turn ticked positions into
 * net-off requests, count positions and value them. The tests need no screen or broker: they build
 * records in memory, alter a few fields and pass them in, mostly as lists of pointers. A request
 * builder answers with either a message id or a filled-in info, and message 0 goes with the info.
 * The tests share nothing but the Record helper.
 */
#include "resources/common/Strings.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/OpenInterest.h"

#include <gtest/gtest.h>

namespace {

OpenInterestRecord Record(KXP_TTType kind, const char* symbol, PositionSide side, int quantity)
{
    // Both quantities get the same number, so a two-leg record has legs of equal size unless a
    // test overrides quantity2. The second side stays at its default; set side2 wherever the
    // result depends on it.
    return {.kind = kind, .symbol = symbol, .side = side, .quantity = quantity, .quantity2 = quantity};
}

TEST(NetOffRequests, APairNeedsTwoTickedSingleLegPositionsOfOneKind)
{
    const OpenInterestRecord sold = Record(KXP_TTType::Option, "TXO23000C.TF", PositionSide::Sell, 2);
    const OpenInterestRecord bought = Record(KXP_TTType::Option, "TXO23000C.TF", PositionSide::Buy, 5);
    const OpenInterestRecord future = Record(KXP_TTType::Futures, "TXF1.TF", PositionSide::Buy, 1);
    // Ticked twice, this passes the count of two and even matches in kind, yet is refused with the
    // kinds message, because each half of a pair must be a single leg.
    OpenInterestRecord combo = Record(KXP_TTType::OptionCombo, "TXO23000C.TF", PositionSide::Buy, 1);
    combo.symbol2 = "TXO23200C.TF";
    const struct
    {
        // These point at the records above, which must outlive the table.
        std::vector<const OpenInterestRecord*> checked;
        UINT message;
    } cases[] = {
        {{}, IDS_MSG_NOTHING_CHECKED},
        {{&sold}, IDS_MSG_NET_OFF_TWO_POSITIONS},
        {{&sold, &bought, &sold}, IDS_MSG_NET_OFF_TWO_POSITIONS},
        {{&sold, &future}, IDS_MSG_NET_OFF_KINDS},
        {{&combo, &combo}, IDS_MSG_NET_OFF_KINDS},
        {{&sold, &bought}, 0},
    };
    for (const auto& [checked, message] : cases) {
        const NetOffRequest request = MakePairNetOff(checked);
        EXPECT_EQ(request.message, message) << checked.size();
        EXPECT_EQ(request.info.has_value(), message == 0);
    }
    // Bought 5 against sold 2 nets off the smaller, 2, and both legs and the request carry that
    // number. The legs keep the order in which the positions are passed, so the bought one is leg1
    // here.
    const KXP_TFX_NETOPTAS_INFO info = *MakePairNetOff(std::vector{&bought, &sold}).info;
    EXPECT_EQ(info.function, NetOffFunction::Pair);
    EXPECT_EQ(info.leg1.side, PositionSide::Buy);
    EXPECT_EQ(info.leg2.side, PositionSide::Sell);
    EXPECT_EQ(info.leg1.quantity, 2);
    EXPECT_EQ(info.leg2.quantity, 2);
    EXPECT_EQ(info.quantity, 2);
    EXPECT_EQ(info.flag, 'Y');
}

TEST(NetOffRequests, ATwoLegPositionIsTakenApartByTheSmallerOfItsLegsAndASymbolIsCutToItsWidth)
{
    // The symbol has 26 characters, of which the request keeps the first 19.
    OpenInterestRecord combo = Record(KXP_TTType::OptionCombo, "TXO23000C.TF-AND-MORE-TEXT", PositionSide::Buy, 3);
    combo.symbol2 = "TXO23200C.TF";
    combo.side2 = PositionSide::Sell;
    combo.quantity2 = 5;
    // Legs of 3 and 5 can be taken apart only 3 times.
    const KXP_TFX_NETOPTAS_INFO info = *MakeTwoLegNetOff(std::vector{&combo}).info;
    EXPECT_EQ(info.function, NetOffFunction::TwoLeg);
    EXPECT_EQ(info.leg1.symbol, "TXO23000C.TF-AND-MO");
    EXPECT_EQ(info.leg2.symbol, "TXO23200C.TF");
    EXPECT_EQ(info.leg2.side, PositionSide::Sell);
    EXPECT_EQ(info.quantity, 3);

    const OpenInterestRecord single = Record(KXP_TTType::Option, "TXO23000C.TF", PositionSide::Buy, 1);
    EXPECT_EQ(MakeTwoLegNetOff(std::vector{&single}).message, IDS_MSG_NET_OFF_KINDS);
    EXPECT_EQ(MakeTwoLegNetOff(std::vector{&combo, &combo}).message, IDS_MSG_NET_OFF_ONE_POSITION);
    EXPECT_EQ(MakeAccountNetOff(NetOffFunction::AllOptions).leg1.symbol, "");
}

TEST(PositionCounting, CountsWhatCanBeClosedByLegAndEveryLegByItsSideAndRight)
{
    OpenInterestRecord future = Record(KXP_TTType::Futures, "TXF1.TF", PositionSide::Buy, 4);
    future.day = {.first = 9, .second = 1, .third = 9, .fourth = 0}; // a buy is held back by the second only
    OpenInterestRecord call = Record(KXP_TTType::AfterHoursOption, "TXO23000C.TF", PositionSide::Sell, 2);
    // The doubled space and the small c must not keep this from counting as a call.
    call.contractName = "TXO  c 23000";
    OpenInterestRecord combo = Record(KXP_TTType::OptionCombo, "TXO22800P.TF", PositionSide::Buy, 1);
    combo.contractName = "TXO P 22800";
    combo.symbol2 = "TXO23000C.TF";
    combo.contractName2 = "TXO C 23000";
    combo.side2 = PositionSide::Sell;
    OpenInterestRecord spread = Record(KXP_TTType::FuturesSpread, "TXF1.TF", PositionSide::Sell, 3);
    spread.symbol2 = "TXF2.TF";
    spread.side2 = PositionSide::Buy;

    // A two-leg position counts on both closable sides: the combo adds 1 and the spread 3 to each.
    // Closable counts deduct what is held back, 4 - 1 = 3 for the future, while futuresLong takes
    // its full 4.
    const PositionCounts counts = CountPositions(std::vector{&future, &call, &combo, &spread});
    EXPECT_EQ(counts.closableBuy.Value(), 3 + 1 + 3);
    EXPECT_EQ(counts.closableSell.Value(), 2 + 1 + 3);
    EXPECT_EQ(counts.calls.Value(), 2 + 1);
    EXPECT_EQ(counts.puts.Value(), 1);
    EXPECT_EQ(counts.futuresLong.Value(), 4 + 3);
    EXPECT_EQ(counts.futuresShort.Value(), 3);
    EXPECT_EQ(counts.soldCalls.Value(), 2 + 1);
    EXPECT_EQ(counts.boughtPuts.Value(), 1);
    EXPECT_EQ(counts.boughtCalls.Value(), 0);
}

TEST(PositionCounting, TheCheckMenuTicksBySideAndATwoLegPositionByItsSecondSide)
{
    const OpenInterestRecord buy = Record(KXP_TTType::Futures, "TXF1.TF", PositionSide::Buy, 1);
    OpenInterestRecord spent = buy;
    // One held and one held back leaves nothing to close, so the answer is no value, as distinct
    // from the false of a position on the other side.
    spent.day.second = 1;
    OpenInterestRecord spread = Record(KXP_TTType::FuturesSpread, "TXF1.TF", PositionSide::Buy, 1);
    spread.side2 = PositionSide::Sell;
    EXPECT_EQ(CheckedForSide(buy, PositionSide::Buy), true);
    EXPECT_EQ(CheckedForSide(buy, PositionSide::Sell), false);
    EXPECT_EQ(CheckedForSide(spent, PositionSide::Buy), std::nullopt);
    EXPECT_EQ(CheckedForSide(spread, PositionSide::Sell), true);
}

TEST(PositionValuation, ARecordIsValuedAtItsAveragePriceWithTheFirstLegsMultiplier)
{
    OpenInterestRecord future = Record(KXP_TTType::Futures, "TXF1.TF", PositionSide::Buy, 2);
    // priceAmount is the sum over the quantity, so the average is 45760 / 2 = 22880 and the profit
    // (23085 - 22880) x 2 x 200.
    future.priceAmount = 2 * 22880.0;
    future.productCode = "TXF";
    EXPECT_DOUBLE_EQ(RecordProfit(future, 23085, 0, TaifexProducts()), 82000);

    OpenInterestRecord spread = future;
    spread.kind = KXP_TTType::FuturesSpread;
    spread.quantity = 1;
    spread.priceAmount = 22990;
    spread.side = PositionSide::Sell;
    spread.side2 = PositionSide::Buy;
    spread.quantity2 = 1;
    spread.priceAmount2 = 23050;
    spread.productCode2 = "TXF";
    // The sold leg loses 95 x 200 = 19000 and the bought one gains 72 x 200 = 14400.
    EXPECT_DOUBLE_EQ(RecordProfit(spread, 23085, 23122, TaifexProducts()), -4600);
    spread.productCode2 = "";
    // Without the second product code neither leg is multiplied by 200: -95 + 72.
    EXPECT_DOUBLE_EQ(RecordProfit(spread, 23085, 23122, TaifexProducts()), -23);

    OpenInterestRecord empty = future;
    empty.quantity = 0;
    EXPECT_DOUBLE_EQ(PositionPrice(empty, Leg::First), 45760); // a price over no quantity keeps the price
}

} // namespace
