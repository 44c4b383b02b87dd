/*
 * Works a trade bar as a user would, by keys and clicks on its controls, and checks what reaches
 * the fake server. The base fixture registers the service before the bar is created and shown.
 * Orders are typed box by box or handed over with SetOrder, and Send returns the text of the
 * message box, empty when none came up. The tests then compare the recorded tickets and what the
 * bar still holds: a volume of 0 after a success, the old volume after a refusal.
 */
#include "platform/trade/TradeBar.h"

#include "tests/trade/TradeTesting.h"

#include <QComboBox>

namespace {

using testing::HasSubstr;

struct TradeBar : TradeTest
{
    TradeBar()
    {
        // With no options set, an order goes out without a confirming dialog; a test that wants
        // the dialog sets ConfirmOrders itself.
        DealMgr()->GetTradeSetting().stockOptions = 0;
        DealMgr()->GetTradeSetting().futOptOptions = 0;
        bar.Create(nullptr);
        ShowAtWidth(bar, 1000);
    }

    void Enter(ControlId box, const char* text) { Type(*bar.GetWidget(), box, text); }

    // Steps with the arrow keys from the current entry: from entry 0 to entry 2 it presses Down
    // twice. A text missing from the list gives index -1 and fails the closing assertion, which
    // ends only this helper, not the calling test.
    void Pick(ControlId id, const char* text)
    {
        auto* combo = static_cast<QComboBox*>(Child(*bar.GetWidget(), id));
        const int steps = combo->findText(text) - combo->currentIndex();
        for (int step = 0; step < std::abs(steps); ++step)
            QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(combo->currentText(), text);
    }

    // The reason why the order is refused.
    CString Send()
    {
        return MessageOf([this] { Click(*bar.GetWidget(), IDC_BAR_SEND); });
    }

    void SetConnected(bool connected)
    {
        DealMgr()->SetConnState(kService, connected ? ConnState::Ready : ConnState::Disconnected);
        bar.EnableDeal(kService, connected);
    }

    // Destroyed before the base fixture's destructor resets the trade platform.
    CTradeBar bar;
};

// Copies the compared fields into a tuple, so one comparison covers them. Of the account only the
// id counts.
auto Terms(const KXP_ORDER_TICKET& t)
{
    return std::tuple(t.account.accountId, t.tradeType, t.symbol, t.side, t.orderType, t.condition, t.offset,
                      t.priceKind, t.price, t.volume);
}

TEST_F(TradeBar, SendsATypedOrderInSharesAndOnlyOnce)
{
    Pick(IDC_BAR_ACCOUNT, "證券 9801-0000022 王小華");
    Enter(IDC_BAR_SYMBOL, "2317");
    Pick(IDC_BAR_SIDE, "賣出");
    Enter(IDC_BAR_PRICE, "200.5");
    Enter(IDC_BAR_VOLUME, "2");
    // 401,000 less a fee of 571 and a tax of 1,203.
    EXPECT_EQ(bar.GetDlgItem<CStatic>(IDC_BAR_ESTIMATE)->GetWindowText(), "預估應收 399,226");
    EXPECT_EQ(Send(), "");
    // The first send left a volume of 0, so the second click is refused.
    EXPECT_THAT(Send(), HasSubstr("數量"));

    ASSERT_EQ(server->tickets.size(), 1U);
    EXPECT_EQ(
        Terms(server->tickets[0]),
        Terms({.account = {"S2"}, .symbol = "2317.TW", .side = KXP_BSType::Sell, .price = 200.5, .volume = 2000}));
}

// A refused order stays in the bar, to be mended and sent again, and the bar says why it failed.
TEST_F(TradeBar, ARefusedOrderIsToldAndStaysInTheBar)
{
    server->refusedTicket = 1;
    bar.SetOrder(StockOrder());
    EXPECT_EQ(Send(), "委託失敗：E202 委託數量超過單筆上限");
    EXPECT_EQ(bar.GetDlgItem<CStatic>(IDC_BAR_ESTIMATE)->GetWindowText(), "委託失敗：E202 委託數量超過單筆上限");
    EXPECT_EQ(bar.GetOrder().volume, 3000);

    EXPECT_EQ(Send(), "");
    EXPECT_EQ(bar.GetDlgItem<CStatic>(IDC_BAR_ESTIMATE)->GetWindowText(),
              "委託成功：書號 T2 賣出 台積電(2330) 1,005.00 3張");
    EXPECT_EQ(bar.GetOrder().volume, 0);
    // The fake server records the refused ticket too, hence the number T2 above.
    EXPECT_EQ(server->tickets.size(), 2U);
}

TEST_F(TradeBar, AsksFirstWhenTheSettingSaysSo)
{
    DealMgr()->GetTradeSetting().stockOptions = TradeOption::ConfirmOrders;
    bar.SetOrder(StockOrder());
    WhenOpen<QDialog>([](QDialog& dialog) { Click(dialog, IDC_CANCEL); });
    Send();
    EXPECT_TRUE(server->tickets.empty());
    EXPECT_EQ(bar.GetOrder().volume, 3000);
}

TEST_F(TradeBar, RefusesWhatCannotBeMeant)
{
    // Each case spoils one box of a valid order. 1001 lies within the limits of 900 and 1,100 but
    // off the price step; 10050 is above the upper limit. TXFA6 is in the feed, but as a future.
    const std::tuple<ControlId, const char*, const char*> cases[] = {
        {IDC_BAR_SYMBOL, "233", "商品代號"}, {IDC_BAR_SYMBOL, "TXFA6", "商品代號"}, {IDC_BAR_PRICE, "", "價格"},
        {IDC_BAR_PRICE, "1001", "升降單位"}, {IDC_BAR_PRICE, "10050", "漲停"},      {IDC_BAR_VOLUME, "0", "數量"}};
    for (const auto& [box, text, reason] : cases) {
        bar.SetOrder(StockOrder());
        Enter(box, text);
        EXPECT_THAT(Send(), HasSubstr(reason));
    }
    EXPECT_TRUE(server->tickets.empty());
}

TEST_F(TradeBar, SharesNeverTurnIntoLots)
{
    Enter(IDC_BAR_SYMBOL, "2330");
    Pick(IDC_BAR_TRADE_TYPE, "盤中零股");
    Enter(IDC_BAR_VOLUME, "1000");
    EXPECT_THAT(Send(), HasSubstr("少於一張"));
    Enter(IDC_BAR_VOLUME, "500");
    EXPECT_EQ(bar.GetOrder().volume, 500);
    Pick(IDC_BAR_TRADE_TYPE, "整股");
    // Kept as it was, 500 would now mean 500 lots, or 500,000 shares.
    EXPECT_EQ(bar.GetOrder().volume, 0);
}

TEST_F(TradeBar, AScreensOrderLeavesAsItCameEvenAfterTheLineDropped)
{
    std::vector orders(5, StockOrder());
    orders[0].orderType = OrderType::OwnShort;
    orders[0].condition = OrderCondition::StockFok;
    orders[1].tradeType = TradeType::OddLot;
    orders[1].volume = 120;
    orders[2] = {.dealKind = DealKind::Emerging,
                 .tradeType = TradeType::Emerging,
                 .symbol = "6999.TE",
                 .side = Side::Buy,
                 .price = 50.1,
                 .volume = 1500,
                 .accountId = "S1"};
    orders[3] = FuturesOrder();
    orders[3].dealKind = DealKind::AfterHoursFutures;
    orders[3].tradeType = TradeType::AfterHoursFutures;
    orders[4].priceKind = PriceKind::LimitDown;
    orders[4].price = 0;

    for (const COrder& order : orders) {
        server->tickets.clear();
        // Sent without the bar, this ticket is the measure for the one the bar sends. The try
        // while disconnected must add no ticket and lose nothing of the order.
        MessageOf([&] { DealMgr()->SendOrder({order}, OrderAction::New, nullptr, nullptr, false); });
        bar.SetOrder(order);
        SetConnected(false);
        Send();
        SetConnected(true);
        EXPECT_EQ(Send(), "");
        ASSERT_EQ(server->tickets.size(), 2U);
        EXPECT_EQ(Terms(server->tickets[1]), Terms(server->tickets[0]));
    }
}

TEST_F(TradeBar, WhatAScreensOrderLacksIsNotTakenFromThePreviousOne)
{
    const std::pair<void (*)(COrder&), const char*> cases[] = {
        {[](COrder& o) { o.accountId = "gone"; }, "帳號"},
        {[](COrder& o) { o.side = Side::None; }, "買進或賣出"},
        {[](COrder& o) { o.volume = 999; }, "數量"},
        {[](COrder& o) { o.volume = 12'345'678'000; }, "數量"},
        {[](COrder& o) { o.dealKind = DealKind::HongKong; }, "商品代號"},
    };
    for (const auto& [spoil, reason] : cases) {
        COrder order = StockOrder();
        // The complete order goes in first, so that a field left over from it would let the
        // spoiled one through.
        bar.SetOrder(order);
        spoil(order);
        bar.SetOrder(order);
        EXPECT_THAT(Send(), HasSubstr(reason));
    }
    EXPECT_TRUE(server->tickets.empty());
}

} // namespace
