// Hong Kong codes in the trade bar, as people type them.
#include "platform/trade/TradeBar.h"
#include "tests/support/ScreenTest.h"

namespace {

class TradeBarCodesTest : public ScreenTest
{
protected:
    TradeBarCodesTest() { Open("CViewVorlHKAccount"); }
};

// The exchange writes five digits, the listing four, and people often none of the leading zeros.
TEST_F(TradeBarCodesTest, AHongKongCodeIsFoundWithOrWithoutItsLeadingZeros)
{
    Select(IDC_BAR_KIND, "港股");
    const std::pair<const char*, const char*> cases[] = {
        {"700", "0700.HK"},     {"0700", "0700.HK"},   {"00700", "0700.HK"},
        {" 00700 ", "0700.HK"}, {"80700", "80700.HK"}, {"080700", "80700.HK"},
        {"5", "0005.HK"},       {"2330", ""},          {"07OO", ""},
    };
    for (const auto& [typed, symbol] : cases) {
        SCOPED_TRACE(typed);
        Type(IDC_BAR_SYMBOL, typed);
        EXPECT_EQ(TradeBarOrder().symbol, symbol);
        EXPECT_EQ(Text(IDC_BAR_QUOTE).find("查無此商品") == CString::npos, !CString(symbol).empty());
    }
}

// A code of one market names nothing, or something else, on another: it goes when the market changes.
TEST_F(TradeBarCodesTest, ChangingTheMarketClearsTheSymbol)
{
    Select(IDC_BAR_KIND, "證券");
    Type(IDC_BAR_SYMBOL, "2330");
    ASSERT_EQ(TradeBarOrder().symbol, "2330.TW");
    Select(IDC_BAR_KIND, "港股");
    EXPECT_EQ(Text(IDC_BAR_SYMBOL), "");
    EXPECT_EQ(Text(IDC_BAR_QUOTE), "");
    EXPECT_EQ(TradeBarOrder().symbol, "");
    Type(IDC_BAR_SYMBOL, "700");
    Select(IDC_BAR_KIND, "證券");
    EXPECT_EQ(Text(IDC_BAR_SYMBOL), "");
    EXPECT_EQ(TradeBarOrder().symbol, "");
}

} // namespace
