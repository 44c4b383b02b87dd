#include "tests/support/ScreenTest.h"
#include "views/warrant_common/SelectBrokerBox.h"
#include "views/warrant_common/TargetCheck.h"

namespace {

class PaneChecksTest : public ScreenTest
{
protected:
    void SetBook(const CString& id, double bid, double ask)
    {
        Quote quote;
        quote.numbers[QuoteField::LastPrice] = bid;
        quote.numbers[QuoteField::BidPrice] = bid;
        quote.numbers[QuoteField::AskPrice] = ask;
        Broker().Feed().SetQuote(id, quote);
        Settle();
    }
};

TEST_F(PaneChecksTest, TheUnderlyingsOfATabMustHaveABookWithinTheLimits)
{
    // 2330 two ticks of 5 wide (1.00 % of its bid); 2317 three ticks of 0.5 (0.83 %).
    SetBook("2330.TW", 1000, 1010);
    SetBook("2317.TW", 180, 181.5);
    struct Case
    {
        bool multi;
        const char* symbols;
        const char* ratioLimit;
        int tickLimit;
        std::optional<CString> message;
    };
    const Case cases[] = {
        {false, "2330.TW", "", 0, std::nullopt},
        {false, "2330", "0.99", 0, "[2330]台積電 母股價差比不符合設定值"},
        {false, "2330.TW", "1", 2, std::nullopt},
        {false, "2330.TW", "", 1, "[2330]台積電 母股價差Tick不符合設定值"},
        // Each underlying of the list in turn; an unknown one is not held back.
        {true, "9999;2330;; 2317", "", 2, "[2317]鴻海 母股價差Tick不符合設定值"},
        {true, "9999;2317;2330", "0.9", 0, "[2330]台積電 母股價差比不符合設定值"},
        {true, "2317;2330;", "", 3, std::nullopt},
        // Without the list, the text is one symbol.
        {false, "2317;2330", "", 1, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DoCheckTarget(test.multi, test.symbols, test.ratioLimit, test.tickLimit), test.message)
            << test.symbols << " " << test.ratioLimit << " " << test.tickLimit;

    // A book without an ask cannot be measured.
    SetBook("2317.TW", 180, 0);
    EXPECT_EQ(DoCheckTarget(false, "2317", "", 5), "[2317]鴻海 母股價差計算不符");
}

TEST_F(PaneChecksTest, TheIssuerPickersHeaderTicksEveryIssuerAndThenNone)
{
    CWarrantArgv argv{.issuerIds = "9A0T"};
    OnDialog([&] {
        Grid().ClickHeader(0);
        Click(IDC_OK);
    });
    ASSERT_TRUE(SelectBrokerBox(nullptr, argv));
    const CString all = argv.issuerIds;
    EXPECT_GT(std::ranges::count(all, ','), 1);

    OnDialog([&] {
        Grid().ClickHeader(0);
        Grid().ClickHeader(0);
        EXPECT_FALSE(Grid().IsChecked(0, 0));
        Click(IDC_OK); // refused: a tab without issuers lists nothing
        EXPECT_THAT(TakeMessages(), ElementsAre("請至少勾選一家發行券商"));
        Click(IDC_CANCEL);
    });
    EXPECT_FALSE(SelectBrokerBox(nullptr, argv));
    EXPECT_EQ(argv.issuerIds, all);
}

} // namespace
