/*
 * Feeds written replies to the maintenance rate and margin holding screens, and checks what the
 * grids, the trade bar and the outgoing parameters make of them. A reply is built from named
 * blocks of attribute rows, and the grids add a total row below the positions. Work inside the
 * trial dialog runs in a callback, which has to be registered before the click that opens the
 * dialog. The grouping of digits is tested on its own, without a screen.
 */
#include "resources/tw_margin/Forms.h"
#include "tests/support/ScreenTest.h"
#include "views/tw_margin/StockMaintainRateDlg.h"

namespace {

constexpr const char* kPurchase = "OTYPE='3' STOCK='2303' SNAME='聯電' RQTY='2000' ORI_PRICE='1050.5' RLPRICE='25' "
                                  "ADJPRICE='25' RTAMT='0' CRDBAMT='30000' SUTRATE='160' SUTRATE_A='1' SUTRATE_B='1'";
constexpr const char* kShortSale = "OTYPE='4' STOCK='2603' SNAME='長榮' RQTY='1000' ORI_PRICE='50' RLPRICE='55' "
                                   "ADJPRICE='55' RTAMT='0' CRDBAMT='27000' CRSFAMT='45000' SUTRATE='130'";

class MaintainRateTest : public ScreenTest
{
protected:
    MaintainRateTest() { Open("CViewVorlStockMaintainRate"); }

    void QueryRows(const Texts& rows)
    {
        Broker().SetReply("eUnrelidPrfitLoss", ReplyOfBlocks({{"Data1", rows}}));
        Query();
    }
};

TEST_F(MaintainRateTest, RecomputesTheRatesAtTrialPrices)
{
    QueryRows({kPurchase, "OTYPE='9' STOCK='1101' RQTY='1000' CRDBAMT='5'", kShortSale});
    // Three positions and the total. The 5 in the row of kind 9 is neither shown nor added, and
    // the short sale's 27,000 is no margin loan, so the total stays 30,000.
    ASSERT_EQ(Grid().RowCount(), 4);
    EXPECT_THAT(Grid().Column("融資金額"), ElementsAre("30,000", "0", "0", "30,000"))
        << "a row of another kind keeps its columns";

    // Row 0 is worth 2,000 x 25.5 = 51,000, over 30,000 a rate of 170. Row 2 has 27,000 + 45,000
    // over 55,000, which is 130.9 and shows as 130. The account has 123,000 over 85,000, which is
    // 144.7 and shows as 144; rates are cut, not rounded.
    Grid().EditCell(0, "試算價格", "25.5");
    Grid().EditCell(1, "試算價格", "10");
    Grid().EditCell(2, "試算價格", "55");
    Click(IDC_RECALCULATE);
    EXPECT_THAT(Grid().Column("試算維持率(%)"), ElementsAre("170", "", "130", "144"));

    // A blank or zero price leaves the row's last rate standing, but the row no longer counts for
    // the account, whose rate falls to 0.
    Grid().EditCell(0, "試算價格", "");
    Grid().EditCell(2, "試算價格", "0");
    Click(IDC_RECALCULATE);
    EXPECT_THAT(Grid().Column("試算維持率(%)"), ElementsAre("170", "", "130", "0"));
}

TEST_F(MaintainRateTest, TheRowButtonClosesThePositionOfItsOwnRow)
{
    QueryRows({kPurchase, kShortSale});
    // Two clicks put 2603 above 2303, the reverse of the reply, so a button that went by the
    // reply's order would close the wrong position.
    Grid().ClickHeader("商品");
    Grid().ClickHeader("商品");
    ASSERT_EQ(Grid().Cell(0, "商品"), "長榮(2603)");
    Grid().ClickButton(0, "單");
    COrder order = TradeBarOrder();
    // A short sale is closed by a buy of the same order type, at its ORI_PRICE of 50 and not at
    // its RLPRICE of 55.
    EXPECT_EQ(order.symbol, "2603.TW");
    EXPECT_EQ(order.side, Side::Buy);
    EXPECT_EQ(order.orderType, OrderType::Short);
    EXPECT_EQ(order.volume, 1000);
    EXPECT_EQ(order.price, 50);

    Grid().ClickButton(1, "單");
    order = TradeBarOrder();
    EXPECT_EQ(order.side, Side::Sell);
    EXPECT_EQ(order.price, 1050.5) << "the number, not its grouped caption";
}

TEST_F(MaintainRateTest, MakesNoRateTotalOrOrderFromAFigureWithoutAValue)
{
    // Without a quantity; with a price of 0 and a written 0 of funds; without a price or a loan.
    QueryRows({"OTYPE='3' STOCK='2303' RQTY='' ORI_PRICE='1050.5' RTAMT='0' CRDBAMT='--'",
               "OTYPE='3' STOCK='2330' RQTY='1000' ORI_PRICE='0' RTAMT='0' CRDBAMT='100'",
               "OTYPE='3' STOCK='2317' RQTY='1000' ORI_PRICE='' RTAMT='0' CRDBAMT=''"});
    ASSERT_EQ(Grid().RowCount(), 4);
    EXPECT_THAT(Grid().Column("融資金額"), ElementsAre("", "100", "", "100"));
    EXPECT_THAT(Grid().Column("維持率(%)"), ElementsAre("", "", "", "")) << "no rate and no account rate is given";

    for (int row = 0; row < 3; ++row)
        Grid().EditCell(row, "試算價格", "10");
    // Row 1 gives 1,000 x 10 over a loan of 100, which is 10000. Row 2 is worth as much but has no
    // loan figure, so it stays out of the account's rate, which would otherwise be 20000.
    Click(IDC_RECALCULATE);
    EXPECT_THAT(Grid().Column("試算維持率(%)"), ElementsAre("", "10000", "", "10000"));

    // Each of the three rows lacks a quantity or a price above 0, so its button must leave the
    // trade bar as it was.
    const COrder untouched = TradeBarOrder();
    for (int row = 0; row < 3; ++row) {
        Grid().ClickButton(row, "單");
        EXPECT_EQ(TradeBarOrder().symbol, untouched.symbol) << "nothing is handed over from row " << row;
        EXPECT_EQ(TradeBarOrder().price, untouched.price) << row;
    }
}

TEST_F(MaintainRateTest, AsksForTheChosenKindAndModeAndTheTypedCode)
{
    Select(IDC_RATE_KIND, 2);
    Select(IDC_RATE_MODE, 1);
    // Only the code goes out: the space before it and the name after it are dropped.
    Type(IDC_SYMBOL, " 0050 元大台灣50");
    Query();
    EXPECT_EQ(LastService(), "eUnrelidPrfitLoss");
    EXPECT_EQ(LastParams(), (ITSParam{"1003", "0050", "", "4", "M"}));
    EXPECT_EQ(Grid().Captions().size(), 15u);
}

TEST_F(MaintainRateTest, TheTrialIsForTheAccountShown)
{
    // Nothing has been queried yet, so there is no position to try. Requests made on opening may
    // still be listed, so only the trial's own service is ruled out.
    Click(IDC_MARGIN_CALL_TRIAL);
    EXPECT_THAT(RequestedServices(), testing::Not(testing::Contains("ePursuetrialBalance")));
    QueryRows({kPurchase});
    SelectAccount(Customer::kBranchAccount);
    Broker().ClearReceived();
    Click(IDC_MARGIN_CALL_TRIAL);
    EXPECT_THAT(RequestedServices(), IsEmpty()) << "the grid was emptied with the account";
}

TEST_F(MaintainRateTest, OnlyATrialThatTimesOutEmptiesTheAmounts)
{
    QueryRows({kPurchase});
    Broker().SetReply("ePursuetrialBalance", ReplyOfBlocks({{"Data1", {"CRDBAMT_UD='12345' CRSFAMT_UD='-500'"}}}));
    OnDialog([this] {
        Settle();
        Type(IDC_TRIAL_VALUE, "150");
        Click(IDC_TRIAL_START);
        ASSERT_EQ(Text(IDC_TRIAL_MARGIN_AMOUNT), "12,345");

        Broker().SetError("ePursuetrialBalance", 77, "忙碌中");
        Type(IDC_TRIAL_VALUE, "160");
        Click(IDC_TRIAL_START);
        // Taking the message also empties the list, so the check after the timeout proves that the
        // timeout itself says nothing.
        EXPECT_THAT(TakeMessages(), SizeIs(1));
        EXPECT_EQ(Text(IDC_TRIAL_MARGIN_AMOUNT), "12,345") << "an error is told, and changes nothing";

        // While the answer is awaited the old amounts stay. Only the timeout empties both, and it
        // keeps the typed value and enables the button for another try.
        Broker().SetSilent("ePursuetrialBalance");
        Type(IDC_TRIAL_VALUE, "170");
        Click(IDC_TRIAL_START);
        EXPECT_EQ(Text(IDC_TRIAL_MARGIN_AMOUNT), "12,345");
        Advance(kDialogTimeoutMilliseconds);
        EXPECT_EQ(Text(IDC_TRIAL_MARGIN_AMOUNT), "");
        EXPECT_EQ(Text(IDC_TRIAL_SHORT_AMOUNT), "");
        EXPECT_EQ(Text(IDC_TRIAL_VALUE), "170");
        EXPECT_THAT(TakeMessages(), IsEmpty());
        EXPECT_TRUE(IsEnabled(IDC_TRIAL_START));
    });
    Click(IDC_MARGIN_CALL_TRIAL);
}

TEST(MarginCallTrial, GroupsTheWholeDigitsOnly)
{
    // The sign takes no part in the grouping, so -999 does not become -,999. Decimals are kept as
    // written, and text that is no number comes back unchanged.
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {{"12345", "12,345"},     {"-1234", "-1,234"},       {"-999", "-999"}, {"999", "999"},
                 {"1234.50", "1,234.50"}, {"-5000.25", "-5,000.25"}, {"abc", "abc"},   {"", ""}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(CStockMaintainRateDlg::FormatThousands(text), shown) << text;
}

class MarginHoldingTest : public ScreenTest
{
protected:
    MarginHoldingTest() { Open("CVorlViewStockMarginHoldingDetail"); }
};

TEST_F(MarginHoldingTest, SendsTheCodeAsTypedAndFillsBothGrids)
{
    // One empty block and one filled show that each block goes to its own grid. 2,500 shares at
    // 1,000 to the unit count as 2 whole units, once in the row and once in the total.
    Broker().SetReply(
        "eUnrelidPrfitLoss",
        ReplyOfBlocks({{"Data1", {}}, {"Data2", {"STOCK='2603' SNAME='長榮' QTY0='2500' QUNIT='1000' CRDBAMT='9'"}}}));
    Type(IDC_SYMBOL, "0050 元大台灣50");
    Query();
    EXPECT_EQ(LastParams(), (ITSParam{"1005", "0050", "A", "", "D1"}));
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(Grid(IDC_SECOND_GRID).Column("原始張數"), ElementsAre("2", "2"));
    EXPECT_THAT(Grid(IDC_SECOND_GRID).Column("擔保價款"), ElementsAre("9", "9"));
}

// RTAMT is what the pledged shares are worth, which the holdings detail gives as the lots' own funds: neither grid may
// call it that.
TEST_F(MarginHoldingTest, ThePledgedValueIsNamedAsTheMaintenanceRatesNameIt)
{
    Broker().SetReply("eUnrelidPrfitLoss",
                      ReplyOfBlocks({{"Data1", {"STOCK='2303' SNAME='聯電' QTY0='10' QUNIT='1000' RTAMT='43750'"}},
                                     {"Data2", {"STOCK='2603' SNAME='長榮' QTY0='2' QUNIT='1000' RTAMT='1200'"}}}));
    Query();
    for (const auto& [grid, pledged] : {std::pair{ControlId::None, "43,750"}, std::pair{IDC_SECOND_GRID, "1,200"}}) {
        EXPECT_THAT(Grid(grid).Captions(), testing::Not(testing::Contains("自備款")));
        EXPECT_THAT(Grid(grid).Column("擔保品金額"), testing::Contains(pledged));
    }
}

TEST_F(MarginHoldingTest, AHostChoiceStopsTheQueryOfTheOldAccount)
{
    Query();
    // The grids must hold rows first, or finding them empty below would prove nothing.
    ASSERT_GT(Grid().RowCount() + Grid(IDC_SECOND_GRID).RowCount(), 0);
    const COrder link{.symbol = Customer::FindAccount(Customer::kBranchAccount)->displayText};
    // The link carries the account's display text in its symbol field. The grids are checked
    // before anything settles, so the old account's rows must go at once and not wait for the new
    // account's answer.
    SendMessage(View().GetSafeHwnd(), WM_HOST_ORDER, HostOrderCommand::OpenLinkedScreen, std::vector{link});
    EXPECT_EQ(Grid().RowCount() + Grid(IDC_SECOND_GRID).RowCount(), 0);
    Settle();
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kBranchAccount));
}

} // namespace
