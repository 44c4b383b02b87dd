#include "framework/accounts/AccountKinds.h"
#include "platform/proxy/HKHoldings.h"
#include "platform/proxy/RecordXml.h"
#include "resources/common/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

namespace {

using namespace Customer;

// The holdings screen.
constexpr int kSellButtonItem = 0;
constexpr int kSymbolItem = 2;
constexpr int kServicePageItem = 3;
constexpr int kLivePriceItem = 4;
constexpr int kSoldTodayItem = 7;
constexpr int kSellableItem = 9;
constexpr int kYesterdayItem = 5;
constexpr int kCostItem = 10;
constexpr int kReferenceValueItem = 11;

// The sell list.
constexpr int kTickItem = 0;
constexpr int kListSymbolItem = 3;
constexpr int kListLivePriceItem = 4;
constexpr int kListVolumeItem = 6;
constexpr int kListPriceItem = 7;

class HKHoldingTest : public ScreenTest
{
protected:
    HKHoldingTest() { Broker().Book().Clear(); }

    void SellAndFill(const CString& symbol, std::int64_t volume, std::int64_t filled, double price)
    {
        const CString orderId =
            Broker().Book().Place(MakeTicket(kHongKongAccount, symbol, KXP_BSType::Sell, price, volume))->orderId;
        if (filled > 0) {
            EXPECT_TRUE(Broker().Book().Fill(orderId, filled, price));
        }
        Settle();
    }
};

// Opening holdings of 2,000 HSBC at 72.85, 300 Tencent at 415.20, 5,000 of the tracker at 20.25 and 200 of the
// yuan counter at 380.60; 400 HSBC are sold today out of an order of 1,200.
TEST_F(HKHoldingTest, HoldingsAreValuedAtTheLivePriceAndTotalledByCurrency)
{
    SellAndFill("0005.HK", 1200, 400, 72.85);
    Open("CViewVorlHKHolding");
    Query(kHongKongAccount);

    EXPECT_EQ(LastService(), kServiceHKQueryHolding);
    ASSERT_EQ(Grid().Column(kSymbolItem),
              (Texts{"匯豐控股(0005)", "騰訊控股(0700)", "盈富基金(2800)", "騰訊控股-R(80700)"}));
    EXPECT_EQ(Grid().Row(0).at(kSoldTodayItem), "400");
    EXPECT_EQ(Grid().Cell(0, kSellableItem), "800"); // 1,600 held, 800 of them under the working order
    EXPECT_EQ(Grid().Cell(0, kLivePriceItem), "72.850");
    EXPECT_EQ(Grid().Cell(0, kReferenceValueItem), "116,560.00");
    EXPECT_EQ(Grid().Cell(2, kServicePageItem), "");
    // The tracker's 104,250.00 with brokerage 260.63, levy 2.81, trading fee 5.89, settlement fee 4.38 and 0.16 to the
    // council: an exchange-traded fund pays no stamp duty.
    EXPECT_EQ(Grid().Cell(2, kCostItem), "104,523.87");
    // 1,600 x 72.85 + 500 x 415.20 + 5,000 x 20.25, and 200 x 380.60
    EXPECT_EQ(List(), (TextRows{{"幣別", "人民幣", "參考市值合計", "76,120.00"},
                                {"幣別", "港幣", "參考市值合計", "425,410.00"}}));
}

TEST_F(HKHoldingTest, ARowStartsASaleInTheTradeBar)
{
    SellAndFill("0005.HK", 1200, 400, 72.85);
    Open("CViewVorlHKHolding");
    Query(kHongKongAccount);

    // The button sells what is held; the sellable quantity sells itself; the symbol and the price sell nothing yet.
    const std::tuple<int, int, bool, std::int64_t, const char*> cases[] = {
        {0, kSellButtonItem, true, 1600, "0005.HK"},
        {0, kSellableItem, false, 800, "0005.HK"},
        {1, kSymbolItem, false, 0, "0700.HK"},
        {2, kLivePriceItem, false, 0, "2800.HK"},
    };
    for (const auto& [row, item, button, volume, symbol] : cases) {
        if (button)
            Grid().ClickButton(row, item);
        else
            Grid().ClickCell(row, item);
        const COrder order = TradeBarOrder();
        EXPECT_EQ(order.side, Side::Sell) << item;
        EXPECT_EQ(order.volume, volume) << item;
        EXPECT_EQ(order.symbol, symbol) << item;
    }
    EXPECT_DOUBLE_EQ(TradeBarOrder().price, 20.25);
    EXPECT_TRUE(Tickets().empty());
}

// A figure that the reply does not give is shown empty and valued at nothing; a row that does not say what it holds
// or can sell starts no sale of a made-up 0, where a row with its figures still does.
TEST_F(HKHoldingTest, AFigureWithoutAValueIsShownEmptyAndStartsNoSale)
{
    const auto holding = [](const char* symbol, std::int64_t held) {
        return KXP_HOLDING_HK{.accountId = kHongKongAccount,
                              .symbol = symbol,
                              .currencyName = "港幣",
                              .held = held,
                              .yesterday = held,
                              .sellable = static_cast<double>(held),
                              .cost = 1000,
                              .referenceValue = "1200"};
    };
    KXP_HOLDING_HK untold = holding("0005.HK", 0);
    untold.given = {.held = false, .yesterday = false, .sellable = false, .cost = false};
    untold.referenceValue = "--";
    const KXP_HOLDING_HK told = holding("0700.HK", 300);
    Broker().SetReply(kServiceHKQueryHolding, WriteRecords(std::vector{untold, told}));
    Open("CViewVorlHKHolding");
    Query(kHongKongAccount);

    ASSERT_EQ(Grid().Column(kSymbolItem), (Texts{"匯豐控股(0005)", "騰訊控股(0700)"}));
    // From 昨日庫存 to 未交割賣出金額: the reply gives no 昨日庫存, 可賣股數, 持有成本 or 參考市值.
    const Texts figures = {"", "0", "0", "0", "", "", "", "0.00", "0.00"};
    const Texts shown = Grid().Row(0);
    ASSERT_GE(shown.size(), kYesterdayItem + figures.size());
    EXPECT_EQ(Texts(shown.begin() + kYesterdayItem, shown.begin() + kYesterdayItem + figures.size()), figures);
    EXPECT_EQ(Grid().Cell(1, kReferenceValueItem), "1,200.00");
    EXPECT_EQ(List(), (TextRows{{"幣別", "港幣", "參考市值合計", "124,560.00"}})); // 300 x 415.20 alone

    Grid().ClickButton(0, kSellButtonItem);
    Grid().ClickCell(0, kSellableItem);
    EXPECT_EQ(TradeBarOrder().symbol, "");
    Grid().ClickButton(1, kSellButtonItem);
    EXPECT_EQ(TradeBarOrder().symbol, "0700.HK");
    EXPECT_EQ(TradeBarOrder().volume, 300);
    EXPECT_TRUE(Tickets().empty());
}

TEST_F(HKHoldingTest, PickingTheAccountRemembersItAsTheHongKongOneOnly)
{
    AddSecondHKAccount();
    RememberedAccountFor(MarketKind::Stock) = kMainAccount;
    for (const char* screen : {"CViewVorlHKHolding", "CViewVorlHKHoldingSell"}) {
        Open(screen);
        SelectAccount(kSecondHKAccount);
        SelectAccount(kHongKongAccount);
        EXPECT_EQ(RememberedAccountFor(MarketKind::Stock), kMainAccount) << screen;
        EXPECT_EQ(RememberedAccountFor(MarketKind::HongKong), kHongKongAccount) << screen;
        Close();
    }
}

TEST_F(HKHoldingTest, ABatchSellSendsTheTickedRowsInTheQuantitiesShown)
{
    SellAndFill("0005.HK", 1200, 400, 72.85);
    Open("CViewVorlHKHoldingSell");
    Query(kHongKongAccount);
    ASSERT_EQ(Grid().Column(kListSymbolItem),
              (Texts{"匯豐控股(0005)", "騰訊控股(0700)", "盈富基金(2800)", "騰訊控股-R(80700)"}));
    EXPECT_EQ(Grid().Column(kListVolumeItem), (Texts{"800", "500", "5,000", "200"}));
    // The price to sell at starts at the live price, in the decimals of the symbol's quotes.
    EXPECT_EQ(Grid().Column(kListPriceItem), (Texts{"72.850", "415.200", "20.250", "380.600"}));
    EXPECT_EQ(Grid().Column(kListPriceItem), Grid().Column(kListLivePriceItem));

    Grid().ClickCell(0, kTickItem);
    Grid().ClickCell(2, kTickItem);
    Grid().EditCell(2, kListVolumeItem, "1000");
    AcceptDialog();
    Click(IDC_SEND_CHECKED);

    ASSERT_EQ(Tickets().size(), 2U);
    EXPECT_EQ(Tickets()[0].symbol, "0005.HK");
    EXPECT_EQ(Tickets()[0].volume, 800);
    EXPECT_EQ(Tickets()[0].side, KXP_BSType::Sell);
    EXPECT_EQ(Tickets()[1].symbol, "2800.HK");
    EXPECT_EQ(Tickets()[1].volume, 1000);
    EXPECT_DOUBLE_EQ(Tickets()[1].price, 20.25);
}

} // namespace
