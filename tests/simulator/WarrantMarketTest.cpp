/*
 * Checks that the warrants of the simulated broker agree wherever they are shown: the sample
 * table, the quote keys and the replies to the buy and sell queries. Tests build texts by
 * position, send them through Ask and parse a block of the reply into rows whose cells follow a
 * field table. The feed and the order book are reached through the fixture's broker, so a price
 * moved or an order placed in a test shows in the queries after it. Hence the tests take their
 * readings before a change and query again afterwards.
 */
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/SampleWarrants.h"
#include "tests/simulator/BrokerTesting.h"

#include <set>

namespace {

using ::testing::ElementsAre;

struct WarrantMarketTest : BrokerTest
{
    // A reply that cannot be parsed gives no rows, just as a query without matches does. A caller
    // that loops over the rows must first assert that there are some, or its loop passes without
    // checking anything.
    static ReplyRows Warrants(ITSParam params)
    {
        // The tests read cells by these positions: row[0] is the ID, row[1] the underlying, row[2]
        // the issuer, row[3] the days left. A field put in the middle would shift them all.
        constexpr ViewFieldDef kFields[] = {{0, "ID"}, {1, "BaseID"}, {2, "BrokerID"}, {3, "RemainDay"}, {4, "WAsk"}};
        const ITSResult result = Ask(Generic("eWBuyQuery", std::move(params)));
        return CTradeViewParser::ParseXml_Data1(result.GetReplyText(), kFields).value_or(ReplyRows{});
    }

    static ITSParam BuyParams(const CString& underlying, const CString& kind)
    {
        // The positions are the query's contract: text 0 is the underlying and text 10 the kind, C
        // or P. The texts not set here are free for a caller's further filters, such as issuers in
        // text 1 and a limit of days in text 5.
        ITSParam params;
        params.SetCount(23);
        params.SetTextAt(0, underlying);
        params.SetTextAt(10, kind);
        params.SetTextAt(11, "B");
        return params;
    }
};

TEST_F(WarrantMarketTest, HasCallsAndPutsOfSeveralIssuersWithBooks)
{
    const std::vector<SampleWarrant>& warrants = SampleWarrants();
    EXPECT_GE(warrants.size(), 300U);
    // Sets drop duplicates, so their sizes count different issuers and underlyings rather than
    // warrants.
    std::set<int> issuers;
    std::set<CString> underlyings;
    for (const SampleWarrant& warrant : warrants) {
        issuers.insert(warrant.issuer);
        underlyings.insert(warrant.info.spotId);
        ASSERT_GT(warrant.price, 0) << warrant.info.id;
        ASSERT_GT(warrant.leverage, 0) << warrant.info.id;
    }
    EXPECT_GE(issuers.size(), 3U);
    EXPECT_GE(underlyings.size(), 5U);
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(warrants.front().info.id);
    ASSERT_TRUE(key);
    // The second ask level must lie above the best ask, which shows that the book is more than one
    // price deep and runs in the right order.
    EXPECT_GT(key->GetNumber(QuoteLevel(QuoteField::AskPrice, 2)), key->GetNumber(QuoteField::AskPrice));
    EXPECT_EQ(key->GetFieldString(QuoteField::Underlying), warrants.front().info.spotId);
    EXPECT_GT(CStockMgr2::RemainDay(&*key), 0);
}

// Each warrant is priced by the option model at its own volatility: the volatility that its price implies lies
// between those of its bid and ask, its change follows its underlying's, and its expiry is one of many months.
TEST_F(WarrantMarketTest, AWarrantIsWorthItsPriceByItsOwnVolatility)
{
    using enum QuoteField;
    const CSimulatedFeed& feed = broker->Feed();
    std::set<double> volatilities;
    std::set<int> months;
    for (const SampleWarrant& warrant : SampleWarrants()) {
        SCOPED_TRACE(warrant.info.id);
        const CString& id = warrant.info.id;
        // Both sides of every comparison below come from the feed's prices at this moment: the
        // underlying's, the warrant's own, then its bid and its ask.
        const WarrantFigures figures =
            WarrantFiguresAt(warrant, feed.GetPriceNow(warrant.info.spotId), feed.GetPriceNow(id),
                             feed.GetNumber(id, BidPrice), feed.GetNumber(id, AskPrice));
        // The volatility of a bid or an ask is optional, and without one there is nothing to
        // compare. Calls and puts alike are worth more at a higher volatility, so the bid's must
        // be the lowest of the three; the 1e-6 only absorbs floating-point noise.
        if (figures.bidVolatility) {
            EXPECT_LE(*figures.bidVolatility, figures.impliedVolatility + 1e-6);
        }
        if (figures.askVolatility) {
            EXPECT_GE(*figures.askVolatility, figures.impliedVolatility - 1e-6);
        }
        // The one tick that the price is rounded to moves its volatility a little, and no more.
        EXPECT_NEAR(figures.impliedVolatility, warrant.impliedVolatility, 2.5);
        const double underlyingChange = feed.GetNumber(warrant.info.spotId, Change);
        const double change = feed.GetNumber(id, Change);
        // A change of zero has no direction to compare. Otherwise a call must move with its
        // underlying and a put against it: with the underlying up, the right side is true for a
        // call and false for a put.
        if (underlyingChange != 0 && change != 0) {
            EXPECT_EQ(change > 0, (underlyingChange > 0) == warrant.call);
        }
        volatilities.insert(warrant.impliedVolatility);
        // Dividing by 100 drops the day, so 20250618 would count as 202506: two expiries in one
        // month count once, and the same month of two years counts twice.
        months.insert(warrant.info.expiry.GetDateNumber() / 100);
    }
    EXPECT_GE(volatilities.size(), 100U);
    EXPECT_GE(months.size(), 12U);

    // Calls of 2330 rise with it and puts fall; each stays within its limits.
    CSimulatedFeed& moving = broker->Feed();
    // This reads the feed at each call, and feed and moving are the same object, so the same call
    // gives the old price before the move and the new one after it.
    const auto priceOf = [&](const char* id) { return feed.GetPriceNow(id); };
    const double call = priceOf("070001.TW");
    const double put = priceOf("07001P.TW");
    moving.SetLastPrice("2330.TW", 1050, 1);
    EXPECT_GT(priceOf("070001.TW"), call);
    EXPECT_LT(priceOf("07001P.TW"), put);
    EXPECT_LE(priceOf("070001.TW"), feed.GetNumber("070001.TW", LimitUp));
}

TEST_F(WarrantMarketTest, TheBuyQueryFiltersByUnderlyingKindIssuerAndDays)
{
    // The query without issuers or a limit of days is the wider one, against which the narrowed
    // query for puts is measured at the end.
    const ReplyRows calls = Warrants(BuyParams("2330.TW", "C"));
    ASSERT_FALSE(calls.empty());
    for (const ReplyRow& row : calls) {
        EXPECT_EQ(row[1], "2330.TW");
        // The letter P in a code marks a put, as in 07001P, so a call's code must not contain it.
        EXPECT_EQ(row[0].find('P'), CString::npos) << row[0];
    }
    ITSParam params = BuyParams("2330.TW", "P");
    // One text holds several issuers separated by commas, and a row may come from either of them.
    params.SetTextAt(1, "1901,1902");
    params.SetTextAt(5, "120");
    const ReplyRows puts = Warrants(params);
    ASSERT_FALSE(puts.empty());
    for (const ReplyRow& row : puts) {
        EXPECT_NE(row[0].find('P'), CString::npos);
        EXPECT_TRUE(row[2] == "1901" || row[2] == "1902") << row[2];
        EXPECT_LE(ToInt(row[3]), 120);
    }
    // Holds by the sample's numbers: the puts of two issuers with at most 120 days left are fewer
    // than all the calls.
    EXPECT_LT(puts.size(), calls.size());
}

TEST_F(WarrantMarketTest, TheLongerFormNamesTheMarketAndMayListTheUnderlyingAsHeld)
{
    ITSParam params = BuyParams("2330.TW", "C");
    // The short form ends at text 22. The count has to grow before text 25, which asks for the
    // underlying as held, has a place; the texts already set must survive that.
    params.SetCount(26);
    params.SetTextAt(25, "1");
    const ITSResult result = Ask(Generic("eWBuyQuery", params));
    constexpr ViewFieldDef kStockFields[] = {{0, "STOCK"}, {1, "AORDQTY0"}, {2, "ORI_PRICE0"}};
    const std::optional<ReplyRows> stock = CTradeViewParser::ParseXml_Data2(result.GetReplyText(), kStockFields);
    ASSERT_TRUE(stock);
    // As the sell query lists the account's holding of it.
    ITSParam sell;
    // In the sell query the kind is text 3 and the request for the stock is text 4, not 10 and 25
    // as in the buy query.
    sell.SetCount(5);
    sell.SetTextAt(0, "2330.TW");
    sell.SetTextAt(3, "C");
    sell.SetTextAt(4, "1");
    const ITSResult held = Ask(Generic("eWSellQuery", sell));
    // Compares the optionals whole. As stock is known to hold rows, a sell reply whose second
    // block fails to parse fails here too.
    EXPECT_EQ(stock, CTradeViewParser::ParseXml_Data2(held.GetReplyText(), kStockFields));
    ASSERT_EQ(stock->size(), 1U);
    EXPECT_EQ(stock->front()[0], "2330.TW");
    EXPECT_GT(ToInt(stock->front()[1]), 0);
    EXPECT_FALSE(Warrants(params).empty());

    // Only the market: every underlying, and no stock block.
    params.SetTextAt(0, ".TW");
    // Only text 0 has changed, and text 25 still asks for the stock. The missing stock block is
    // therefore due to there being no single underlying.
    const ITSResult all = Ask(Generic("eWBuyQuery", params));
    // A missing block and an empty one both count as no stock.
    EXPECT_FALSE(CTradeViewParser::ParseXml_Data2(all.GetReplyText(), kStockFields).value_or(ReplyRows{}).size());
    std::set<CString> underlyings;
    constexpr ViewFieldDef kBase[] = {{0, "BaseID"}};
    for (const ReplyRow& row : CTradeViewParser::ParseXml_Data1(all.GetReplyText(), kBase).value_or(ReplyRows{}))
        underlyings.insert(row[0]);
    EXPECT_GT(underlyings.size(), 1U);
}

// A warrant's quote gives its figures as the buy query words them; those that hang on prices follow them.
TEST_F(WarrantMarketTest, TheQuoteGivesTheWarrantsFiguresAsTheReplyDoes)
{
    using enum QuoteField;
    // Static, so that the lambda below can pass the table on without capturing it.
    static constexpr ViewFieldDef kFields[] = {
        {0, "ID"},        {1, "IOM"},    {2, "ImpVolalitity"}, {3, "ValidLeverRatio"},
        {4, "RemainDay"}, {5, "XPrice"}, {6, "Ratio"},         {7, "BidImpVolalitity"}};
    // Asks for all warrants of the same underlying and kind and picks out the one wanted. The
    // reply's ID has no market, so the symbol is cut to its code before comparing. An unlisted
    // warrant gives an empty row, which the check of the row's size catches before any cell is
    // read.
    const auto replied = [](const SampleWarrant& warrant) {
        ITSParam params;
        params.SetCount(23);
        params.SetTextAt(0, warrant.info.spotId);
        params.SetTextAt(10, warrant.call ? "C" : "P");
        const ITSResult result = Ask(Generic("eWBuyQuery", std::move(params)));
        for (const ReplyRow& row :
             CTradeViewParser::ParseXml_Data1(result.GetReplyText(), kFields).value_or(ReplyRows{})) {
            if (row[0] == SymbolCode(warrant.info.id))
                return row;
        }
        return ReplyRow{};
    };
    const struct
    {
        CString id;
        CString kind;
        double moveUnderlyingTo; // then the moneyness and leverage move, and the reply with them
    } cases[] = {
        {"070001.TW", "C", 1020}, // 2330, strike 0.9 of its price: in the money
        {"07001P.TW", "P", 1020}, // strike 1.1 of it: in the money, less so when the underlying rises
        {"070004.TW", "C", 1010}, // strike 1.2 of it: out of the money
    };
    CSimulatedFeed& feed = broker->Feed();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.id);
        const SampleWarrant* warrant = FindSampleWarrant(test.id);
        ASSERT_TRUE(warrant);
        // Each case is checked before and after its move, so figures that stayed at their first
        // values would fail the second pass. The feed keeps a moved price: the next case on the
        // same underlying starts from it.
        for (const bool moved : {false, true}) {
            if (moved)
                feed.SetLastPrice(warrant->info.spotId, test.moveUnderlyingTo);
            // Fetched after the move, so that the key, the spot below and the reply all speak of
            // the same prices.
            const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(test.id);
            ASSERT_TRUE(key);
            const double spot = feed.GetPriceNow(warrant->info.spotId);
            // Positive in the money for either kind. With a strike of 900 and a spot of 1020 a
            // call has 120, or 13.33% of the strike, and a put -120, or -13.33%. The tolerance of
            // 0.005 allows for a text rounded to two decimals.
            const double inTheMoney = warrant->call ? spot - warrant->strike : warrant->strike - spot;
            EXPECT_EQ(key->GetFieldString(WarrantKind), test.kind);
            EXPECT_NEAR(ToDouble(key->GetFieldString(WarrantMoneynessPercent)), inTheMoney / warrant->strike * 100,
                        0.005);
            EXPECT_TRUE(key->GetFieldString(WarrantMoneyness).starts_with(inTheMoney > 0 ? "價內" : "價外"))
                << key->GetFieldString(WarrantMoneyness);
            EXPECT_GT(ToDouble(key->GetFieldString(WarrantEffectiveLeverage)), 1);
            EXPECT_LT(ToDouble(key->GetFieldString(WarrantBidImpliedVolatility)),
                      ToDouble(key->GetFieldString(WarrantAskImpliedVolatility)));
            const ReplyRow row = replied(*warrant);
            // Has to stop the test rather than merely fail, since the lines below index the row.
            ASSERT_EQ(row.size(), std::size(kFields));
            EXPECT_EQ(row[1], key->GetFieldString(WarrantMoneynessPercent));
            EXPECT_EQ(row[2], key->GetFieldString(WarrantImpliedVolatility));
            EXPECT_EQ(row[3], key->GetFieldString(WarrantEffectiveLeverage));
            EXPECT_EQ(row[4], key->GetFieldString(WarrantRemainingDays));
            // The days are compared a second time as a number, which ties the text in the reply to
            // the platform's own count.
            EXPECT_EQ(ToInt(row[4]), CStockMgr2::RemainDay(&*key));
            EXPECT_EQ(row[5], key->GetFieldString(WarrantStrike));
            EXPECT_EQ(row[6], key->GetFieldString(WarrantExerciseRatio));
            EXPECT_EQ(row[7], key->GetFieldText(WarrantBidImpliedVolatility));
        }
    }
    // A cheaper warrant on the same underlying gears more, and its bid implies a lower volatility.
    const auto figure = [](QuoteField field) {
        return ToDouble(StockMgr()->GetNewStockKey("070004.TW")->GetFieldString(field));
    };
    // Both readings are taken before the price is lowered, because figure asks for a new key each
    // time and would then see only the new price.
    const double leverage = figure(WarrantEffectiveLeverage);
    const double bidVolatility = figure(WarrantBidImpliedVolatility);
    // One price step down with the underlying left alone. The warrant's price is the divisor of
    // its leverage, so that rises.
    feed.SetLastPrice("070004.TW", NextPriceDown(FindSampleWarrant("070004.TW")->info, feed.GetPriceNow("070004.TW")));
    EXPECT_GT(figure(WarrantEffectiveLeverage), leverage);
    EXPECT_LT(figure(WarrantBidImpliedVolatility), bidVolatility);
}

// A row's greeks and leverage come from the volatility that it shows beside them, not from the issuer's own. 070128
// (聯電北辰購28), a call struck at 58.20 on 聯電 at 48.20, 0.49 shares a warrant, 59 days to run, trades at 0.23, which
// implies 39.16%: there d1 = (ln(48.20 / 58.20) + 0.3916² / 2 x 59 / 365) / (0.3916 x √(59 / 365)) = -1.1187, the delta
// N(d1) = 0.13163, the hedge factor 0.0645 and the leverage 0.13163 x 0.49 x 48.20 / 0.23 = 13.52. (At the issuer's
// 39.40% the delta would be 0.13330 and the leverage 13.69.)
TEST_F(WarrantMarketTest, TheLeverageComesFromTheVolatilityThatTheRowShows)
{
    using enum QuoteField;
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey("070128.TW");
    ASSERT_TRUE(key);
    // The worked figures hold only for this warrant at this price, spot and number of days. Should
    // the sample change, the test stops here at the cause instead of failing on the figures below.
    ASSERT_EQ(key->GetInfo().name, "聯電北辰購28");
    ASSERT_EQ(broker->Feed().GetPriceNow("070128.TW"), 0.23);
    ASSERT_EQ(broker->Feed().GetPriceNow("2303.TW"), 48.2);
    ASSERT_EQ(key->GetFieldString(WarrantRemainingDays), "59");
    EXPECT_EQ(key->GetFieldString(WarrantImpliedVolatility), "39.16");
    EXPECT_EQ(key->GetFieldString(WarrantEffectiveLeverage), "13.52");
    // The hedge factor is the delta for the shares of one warrant: 0.13163 x 0.49 = 0.0645.
    EXPECT_NEAR(key->GetNumber(WarrantHedgeFactor), 0.0645, 0.00005);
    // The sample table must carry the same leverage as the quote; worked out at the issuer's
    // volatility it would be 13.69, far outside the tolerance.
    EXPECT_NEAR(FindSampleWarrant("070128.TW")->leverage, 13.52, 0.005);
}

TEST_F(WarrantMarketTest, AnUnderlyingNamesItsStockFuturesNearestMonthFirst)
{
    const std::optional<CStockKey> tsmc = StockMgr()->GetNewStockKey("2330.TW");
    ASSERT_TRUE(tsmc);
    // ElementsAre compares the order too, so the nearer CDF1 has to come before CDF2.
    EXPECT_THAT(StockMgr()->GetGroupSymbols(tsmc->GetInfo().futuresGroup), ElementsAre("CDF1.TF", "CDF2.TF"));
    const std::optional<CStockKey> cement = StockMgr()->GetNewStockKey("1101.TW");
    // A stock without futures must give an empty list.
    EXPECT_TRUE(StockMgr()->GetGroupSymbols(cement->GetInfo().futuresGroup).empty());
}

// The customer's warrants, and with the fifth text the stocks too, of one underlying and kind, in whole lots.
TEST_F(WarrantMarketTest, TheSellQueryListsTheHoldingsOfAnUnderlyingAndKind)
{
    constexpr ViewFieldDef kWarrantFields[] = {
        {0, "STOCK"}, {1, "BaseID"}, {2, "AORDQTY0"}, {3, "ORI_PRICE0"}, {4, "Account"}};
    constexpr ViewFieldDef kStockFields[] = {{0, "STOCK"}, {1, "AORDQTY0"}, {2, "ORI_PRICE0"}};
    // Takes a pointer and a count because the two field tables differ in length. Each row becomes
    // one text, its cells joined by blanks in the order of the table, so a case can state a whole
    // row at once. An unreadable block gives an empty list.
    const auto rows = [](const CString& reply, const ViewFieldDef* begin, size_t count, bool stocks) {
        std::vector<CString> texts;
        const std::span<const ViewFieldDef> table(begin, count);
        const std::optional<ReplyRows> parsed =
            stocks ? CTradeViewParser::ParseXml_Data2(reply, table) : CTradeViewParser::ParseXml_Data1(reply, table);
        for (const ReplyRow& row : parsed.value_or(ReplyRows{}))
            texts.push_back(Join(row, " "));
        return texts;
    };
    const struct
    {
        // By position: text 0 is the underlying, with or without its market, text 3 the kind, and
        // text 4 asks for the stocks with "1" but not with "0". Quantities in the expected rows
        // are lots of 1,000.
        std::vector<CString> params;
        CString account;
        std::vector<CString> warrants;
        std::vector<CString> stocks;
    } cases[] = {
        {{"2330", "", "", "C"},
         Customer::kMainAccount,
         {"030001.TW 2330.TW 10 1.93 9A01-1234567", "070002.TW 2330.TW 30 1.42 9A01-1234567",
          "070011.TW 2330.TW 12 1.60 9A01-1234567"},
         {}},
        {{"2330", "", "", "P"}, Customer::kMainAccount, {"07002P.TW 2330.TW 20 1.55 9A01-1234567"}, {}},
        {{"2317.TW", "", "", "C", "1"},
         Customer::kMainAccount,
         {"070034.TW 2317.TW 15 1.38 9A01-1234567"},
         {"2317.TW 2 152.50"}},
        {{"2330.TW", "", "", "C", "0"}, Customer::kSavingsAccount, {"070002.TW 2330.TW 8 1.50 9A01-1234580"}, {}},
        {{"", "", "", "P"}, Customer::kSavingsAccount, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << Join(test.params, ",") << " " << test.account);
        ITSParam params;
        params.SetCount(test.params.size());
        for (size_t index = 0; index < test.params.size(); ++index) {
            // An empty text in a case stands for one that is never set, although the count above
            // still includes it.
            if (!test.params[index].empty())
                params.SetTextAt(index, test.params[index]);
        }
        const ITSResult result = Ask(Generic("eWSellQuery", std::move(params)), {test.account});
        const CString reply = result.GetReplyText();
        std::vector<CString> warrants = rows(reply, kWarrantFields, std::size(kWarrantFields), false);
        // The order of the reply is not under test, so the expected warrants are written in sorted
        // order. The stocks are compared as they come.
        std::ranges::sort(warrants);
        EXPECT_EQ(warrants, test.warrants);
        EXPECT_EQ(rows(reply, kStockFields, std::size(kStockFields), true), test.stocks);
    }
}

// A working sell order holds back what it would sell; a fill takes it for good.
TEST_F(WarrantMarketTest, WhatAWorkingSellHoldsBackIsNotOfferedAgain)
{
    constexpr ViewFieldDef kFields[] = {{0, "STOCK"}, {1, "AORDQTY0"}};
    // The lots of 070002 that the sell query offers at the moment of the call, or 0 when it is not
    // listed.
    const auto lots = [&] {
        ITSParam params;
        params.SetCount(4);
        params.SetTextAt(0, "2330");
        params.SetTextAt(3, "C");
        const ITSResult result = Ask(Generic("eWSellQuery", std::move(params)));
        for (const ReplyRow& row :
             CTradeViewParser::ParseXml_Data1(result.GetReplyText(), kFields).value_or(ReplyRows{}))
            if (row[0] == "070002.TW")
                return ToInt(row[1]);
        return 0;
    };
    EXPECT_EQ(lots(), 30);
    const BookOrder& order = *broker->Book().Place(
        MakeTicket(Customer::kMainAccount, "070002.TW", KXP_BSType::Sell, SampleWarrants()[1].price, 12'000));
    // 12,000 units are 12 lots, and 30 - 12 = 18, although nothing has been sold yet.
    EXPECT_EQ(lots(), 18);
    broker->Book().Fill(order.orderId, 5000);
    // The fill lowers the holding from 30 to 25 lots and the working rest of the order from 12 to
    // 7. 25 - 7 is still 18; counting the filled part twice would give 13.
    EXPECT_EQ(lots(), 18);
}

TEST_F(WarrantMarketTest, TheFuturesPositionsOfTheFuturesAccountOnly)
{
    static constexpr ViewFieldDef kFields[] = {{0, "Account"}, {1, "CommID"}, {2, "BS"}, {3, "Qty"}, {4, "AvgPrice"}};
    const auto rows = [](const CString& account) {
        std::vector<CString> texts;
        const ITSResult result = Ask(Generic("efQueryFutSumOfPosition"), {account});
        for (const ReplyRow& row : CTradeViewParser::ParseXml(result.GetReplyText(), kFields).value_or(ReplyRows{}))
            texts.push_back(Join(row, " "));
        return texts;
    };
    const std::vector<CString> positions = rows(Customer::kFuturesAccount);
    // The cells in the order of the table: account, contract, side, quantity and average price.
    EXPECT_THAT(positions, testing::Contains("F901-2468013 CDF1 B 2 985.00"));
    EXPECT_THAT(positions, testing::Contains("F901-2468013 MXF1 S 2 23150.00")); // one of three bought back today
    // The reply names a contract without its market, so its code must be turned into the
    // platform's symbol before it can be looked up.
    EXPECT_EQ(CTradeViewParser::GetVexaID("CDF1", TradeType::Futures), "CDF1.TF");
    // The rows found above show that the query and the field table work, so an empty list here
    // means that this account has no futures positions.
    EXPECT_TRUE(rows(Customer::kMainAccount).empty());
}

} // namespace
