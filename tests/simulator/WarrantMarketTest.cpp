#include "platform/base/Numbers.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/SampleWarrants.h"
#include "tests/simulator/BrokerTesting.h"

#include <set>

namespace {

using ::testing::ElementsAre;

struct WarrantMarketTest : BrokerTest
{
    static ReplyRows Warrants(ITSParam params)
    {
        constexpr ViewFieldDef kFields[] = {{0, "ID"}, {1, "BaseID"}, {2, "BrokerID"}, {3, "RemainDay"}, {4, "WAsk"}};
        const ITSResult result = Ask(Generic("eWBuyQuery", std::move(params)));
        return CTradeViewParser::ParseXml_Data1(result.GetReplyText(), kFields).value_or(ReplyRows{});
    }

    static ITSParam BuyParams(const CString& underlying, const CString& kind)
    {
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
    EXPECT_GT(key->GetNumber(QuoteLevel(QuoteField::AskPrice, 2)), key->GetNumber(QuoteField::AskPrice));
    EXPECT_EQ(key->GetFieldString(QuoteField::Underlying), warrants.front().info.spotId);
    EXPECT_GT(CStockMgr2::RemainDay(&*key), 0);
}

TEST_F(WarrantMarketTest, TheBuyQueryFiltersByUnderlyingKindIssuerAndDays)
{
    const ReplyRows calls = Warrants(BuyParams("2330.TW", "C"));
    ASSERT_FALSE(calls.empty());
    for (const ReplyRow& row : calls) {
        EXPECT_EQ(row[1], "2330.TW");
        EXPECT_EQ(row[0].find('P'), CString::npos) << row[0];
    }
    ITSParam params = BuyParams("2330.TW", "P");
    params.SetTextAt(1, "1901,1902");
    params.SetTextAt(5, "120");
    const ReplyRows puts = Warrants(params);
    ASSERT_FALSE(puts.empty());
    for (const ReplyRow& row : puts) {
        EXPECT_NE(row[0].find('P'), CString::npos);
        EXPECT_TRUE(row[2] == "1901" || row[2] == "1902") << row[2];
        EXPECT_LE(ToInt(row[3]), 120);
    }
    EXPECT_LT(puts.size(), calls.size());
}

TEST_F(WarrantMarketTest, TheLongerFormNamesTheMarketAndMayListTheUnderlyingAsHeld)
{
    ITSParam params = BuyParams("2330.TW", "C");
    params.SetCount(26);
    params.SetTextAt(25, "1");
    const ITSResult result = Ask(Generic("eWBuyQuery", params));
    constexpr ViewFieldDef kStockFields[] = {{0, "STOCK"}, {1, "AORDQTY0"}, {2, "ORI_PRICE0"}};
    const std::optional<ReplyRows> stock = CTradeViewParser::ParseXml_Data2(result.GetReplyText(), kStockFields);
    ASSERT_TRUE(stock);
    // The main account holds 3,000 shares of it, bought at 868.50.
    EXPECT_THAT(*stock, ElementsAre(ElementsAre("2330.TW", "3000", "868.50")));
    EXPECT_FALSE(Warrants(params).empty());

    // Only the market: every underlying, and no stock block.
    params.SetTextAt(0, ".TW");
    const ITSResult all = Ask(Generic("eWBuyQuery", params));
    EXPECT_FALSE(CTradeViewParser::ParseXml_Data2(all.GetReplyText(), kStockFields).value_or(ReplyRows{}).size());
    std::set<CString> underlyings;
    constexpr ViewFieldDef kBase[] = {{0, "BaseID"}};
    for (const ReplyRow& row : CTradeViewParser::ParseXml_Data1(all.GetReplyText(), kBase).value_or(ReplyRows{}))
        underlyings.insert(row[0]);
    EXPECT_GT(underlyings.size(), 1U);
}

TEST_F(WarrantMarketTest, AnUnderlyingNamesItsStockFuturesNearestMonthFirst)
{
    const std::optional<CStockKey> tsmc = StockMgr()->GetNewStockKey("2330.TW");
    ASSERT_TRUE(tsmc);
    EXPECT_THAT(StockMgr()->GetGroupSymbols(tsmc->GetInfo().futuresGroup), ElementsAre("CDF1.TF", "CDF2.TF"));
    const std::optional<CStockKey> cement = StockMgr()->GetNewStockKey("1101.TW");
    EXPECT_TRUE(StockMgr()->GetGroupSymbols(cement->GetInfo().futuresGroup).empty());
}

} // namespace
