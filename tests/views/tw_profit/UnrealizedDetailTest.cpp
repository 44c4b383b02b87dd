/*
 * Checks the dialogs behind a row of the unrealized profit screen: the lots of a holding, and the
 * cost adjustments of a lot. Each test starts from a queried grid, clicks the detail button of the
 * first cash row and runs its checks while the dialog is open. The adjustments are one level
 * deeper, so their checks are nested in those of the lots. Replies come from the sample broker
 * unless a test replaces them, which it must do before the click that asks for them.
 */
#include "framework/host/ReportConfig.h"
#include "framework/query/RequestCycle.h"
#include "platform/base/Format.h"
#include "resources/tw_profit/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/tw_profit/FiguresWithoutValue.h"

namespace {

using testing::ElementsAre;

class UnrealizedDetailTest : public ScreenTest
{
protected:
    // The view option is stored before the screen opens, and the query follows, so each test body
    // finds rows to click.
    UnrealizedDetailTest()
    {
        SetConfig(ConfigKey::ViewOption, 1);
        Open("CVorlViewUnrealizedProfit");
        Query();
    }

    // The first cash row of the sample account.
    int CashRow()
    {
        const Texts kinds = Grid().Column("交易別");
        // Without a cash row this is the number of rows, an index past the end, so a caller that
        // wants a clear failure compares it with RowCount first.
        return static_cast<int>(std::ranges::find(kinds, "現股") - kinds.begin());
    }
};

TEST_F(UnrealizedDetailTest, CustomMatchPricesComeBackOnTheNextQuery)
{
    const int row = CashRow();
    ASSERT_LT(row, Grid().RowCount()) << Grid().RowCount();
    const CString stock = Grid().Cell(row, "股票");
    // Kept as shown text: the test compares it after prices are set, when it must differ, and
    // after they are cleared, when it must be the same again.
    const CString costBefore = Grid().Cell(row, "成本");
    OnDialog([&] {
        Settle();
        ASSERT_GE(Grid().RowCount(), 2);
        EXPECT_EQ(LastParams().GetTextAt(0), "1001");
        EXPECT_EQ(LastParams().GetTextAt(2), "A0");
        // The price typed in one column is sent by the button, and the lots are then loaded anew.
        // Just after that reload do the custom price and the current price of the lot agree.
        Grid().EditCell(0, "設定成交價", "1.5");
        Click(IDC_SET_PRICES);
        Settle();
        EXPECT_EQ(LastService(), "eUnrelidPrfitLoss") << "the lots are asked for again";
        EXPECT_EQ(Grid().Cell(0, "自訂成交價"), Grid().Cell(0, "現價"));
    });
    Grid().ClickButton(row, RowCommand::Detail);
    EXPECT_THAT(RequestedServices(), testing::Contains("eCustomInventoryMatchPrice"));

    // The main grid is queried again after the dialog, since the changed cost is looked for in a
    // new reply and not in the rows already shown.
    Query();
    EXPECT_NE(Grid().Cell(row, "成本"), costBefore) << stock;

    // Clearing has to happen in a second visit to the dialog, as the query between the two visits
    // must still see the prices.
    OnDialog([&] {
        Settle();
        Click(IDC_CLEAR_PRICES);
        Settle();
        EXPECT_EQ(Grid().Cell(0, "自訂成交價"), "0.00");
    });
    Grid().ClickButton(row, RowCommand::Detail);
    Query();
    EXPECT_EQ(Grid().Cell(row, "成本"), costBefore);
}

TEST_F(UnrealizedDetailTest, AFailureIsToldAsSuchAndNotAsNoData)
{
    const struct
    {
        const char* what;
        // Runs before the dialog opens, so that its first request already meets the prepared
        // answer.
        std::function<void(CSimulatedBroker&)> arrange;
        // Runs inside the open dialog; just the time-out needs it, to move the clock past the
        // limit while the broker stays silent.
        std::function<void(UnrealizedDetailTest&)> act;
        const char* message;
    } cases[] = {
        {"time-out", [](CSimulatedBroker& broker) { broker.SetSilent("eUnrelidPrfitLoss"); },
         [](UnrealizedDetailTest& test) { test.Advance(kDialogTimeoutMilliseconds); }, "查詢逾時，請稍後再試"},
        {"error code", [](CSimulatedBroker& broker) { broker.SetError("eUnrelidPrfitLoss", 77, "系統忙碌"); },
         [](UnrealizedDetailTest&) {}, "系統忙碌"},
        {"no lots",
         [](CSimulatedBroker& broker) {
             // A valid reply whose block has no rows, unlike the error code above, and thus the
             // one case that may say there is no data.
             broker.SetReply("eUnrelidPrfitLoss", ReplyOfBlocks({{"Data1", {}}}));
         },
         [](UnrealizedDetailTest&) {}, "查無資料"},
    };
    const int row = CashRow();
    for (const auto& [what, arrange, act, message] : cases) {
        arrange(Broker());
        // Drops messages left from before, so that the count of one below covers this round alone.
        TakeMessages();
        OnDialog([&] {
            act(*this);
            Settle();
            // With no lots loaded there is nothing to set a price on, whichever of the three
            // reasons applies.
            EXPECT_FALSE(IsEnabled(IDC_SET_PRICES)) << what;
        });
        Grid().ClickButton(row, RowCommand::Detail);
        const Texts messages = TakeMessages();
        ASSERT_EQ(messages.size(), 1U) << what;
        EXPECT_THAT(messages[0], testing::HasSubstr(message)) << what;
        Broker().ClearReply();
    }
}

TEST_F(UnrealizedDetailTest, ACashLotShowsTheAdjustmentsOfItsCost)
{
    const int row = CashRow();
    OnDialog([&] {
        Settle();
        ASSERT_GE(Grid().RowCount(), 2);
        // Read while the grid of lots is in front; inside the nested dialog Grid() gives the
        // adjustments instead.
        const CString termSeqNo = Grid().Cell(0, "交易序號");
        // The sample broker's lot: its purchase, then the line of its adjusted figures.
        OnDialog([&] {
            Settle();
            EXPECT_EQ(LastService(), "eCostAdjustmentDetails");
            EXPECT_EQ(LastParams().GetTextAt(2), termSeqNo);
            ASSERT_GE(Grid().RowCount(), 2);
            EXPECT_EQ(Grid().Cell(Grid().RowCount() - 1, "序號"), "調整後成本");
        });
        Grid().ClickButton(0, RowCommand::Detail);

        // Without that line the total row is left out, rather than made of nothing.
        Broker().SetReply("eCostAdjustmentDetails",
                          ReplyOfBlocks({{"Data1",
                                          {"STOCK='2330' SNAME='台積電' TRTYPE='買進' MTHSEQ2='W0001' OTDATE='0' "
                                           "ORI_PRICE='868.5' ORI_QTY='1000' ORI_AMT='868500.7'"}}}));
        OnDialog([&] {
            Settle();
            EXPECT_THAT(Grid().Column("序號"), ElementsAre("1"));
            // An OTDATE of 0 is shown as a dash and not as a date.
            EXPECT_THAT(Grid().Column("原成交日"), ElementsAre("-"));
            EXPECT_THAT(Grid().Column("原始成本"), ElementsAre("868,500.70"));
        });
        Grid().ClickButton(0, RowCommand::Detail);
        Broker().SetReply("eCostAdjustmentDetails",
                          ReplyOfBlocks({{"Data1",
                                          {"STOCK='2330' MTHSEQ2='W0001' ORI_QTY='1000'",
                                           "SNAME='台積電' ORI_PRICE='868.5' ORI_QTY='1000' ORI_AMT='869737.9'"}}}));
        OnDialog([&] {
            Settle();
            // The adjusted cost of 869737.9 is cut to whole dollars and written 869,737.00,
            // whereas a purchase's 868500.7 above keeps its fraction as 868,500.70.
            EXPECT_THAT(Grid().Column("原始成本"), ElementsAre("", "869,737.00")) << "the first line gives no cost";
        });
        Grid().ClickButton(0, RowCommand::Detail);
    });
    Grid().ClickButton(row, RowCommand::Detail);
}

// A lot that gives no figures shows none, however the server leaves them out, and its total row makes no sum or rate
// of nothing; a lot marked as priced by the customer without a price shows none, where an unmarked one shows 0.
TEST_F(UnrealizedDetailTest, TheLotsShowNoFigureThatTheReplyDoesNotGive)
{
    const int row = CashRow();
    const std::initializer_list<const char*> figures = {"RQTY",       "ORI_PRICE", "SF_PRICE", "COST",
                                                        "ASSET_REAL", "SF_PNL",    "PNL_RATE", "RLPRICE"};
    // One number fills both SEQ and TERMSEQNO, so lot 1 is A1. The mark, Y or N, is the difference
    // under test between the two lots.
    const auto lot = [](const char* number, const char* mark) {
        return Format("SEQ='%s' SNAME='台積電' STOCK='2330' TDATE='20261201' OTDATE='--' TERMSEQNO='A%s' OTYPE='0' "
                      "SF_MARK='%s' CURR_NAME='台幣' CURRENCY='TWD'",
                      number, number, mark);
    };
    const Texts none(8, "");
    // Builds the whole expected row of 18 cells: 7 that identify the lot, 8 empty figures, then
    // the price to type, the marked price and the currency.
    const auto shown = [&](const char* number, const char* marked) {
        Texts cells{number, "明細", "2026/12/01", "-", Format("A%s", number), "台積電(2330)", "現股"};
        cells.insert(cells.end(), none.begin(), none.end());
        cells.insert(cells.end(), {"", marked, "台幣"}); // the price to type, the marked price
        return cells;
    };
    // As wide as a lot's row, with the label alone filled, so a sum or rate of 0 in any column
    // fails the match.
    Texts total(18, "");
    total[0] = "合計(台幣)";
    for (const FiguresWithoutValue& damage : FigureDamages()) {
        SCOPED_TRACE(damage.name);
        // Set before the click, because the dialog asks for its lots on opening.
        Broker().SetReply(
            "eUnrelidPrfitLoss",
            ReplyOfBlocks(
                {{"Data1", {RowWithout(damage, lot("1", "Y"), figures), RowWithout(damage, lot("2", "N"), figures)}}}));
        OnDialog([&] {
            Settle();
            EXPECT_THAT(Grid().Rows(), ElementsAre(shown("1", ""), shown("2", "0.00"), total));
        });
        Grid().ClickButton(row, RowCommand::Detail);
    }
}

// An adjustment, or the line of adjusted figures, that gives no figures shows none, however the server leaves them
// out.
TEST_F(UnrealizedDetailTest, TheAdjustmentsShowNoFigureThatTheReplyDoesNotGive)
{
    // The dialog of lots stays open through all the rounds; each one replaces the reply and opens
    // the adjustments of the same lot again.
    OnDialog([&] {
        Settle();
        for (const FiguresWithoutValue& damage : FigureDamages()) {
            SCOPED_TRACE(damage.name);
            const std::initializer_list<const char*> figures = {
                "ORI_PRICE", "ORI_QTY", "ORI_AMT", "ORI_FEE", "ORI_BINT", "SAMT", "SFEE", "TAX", "SBONINT"};
            Broker().SetReply(
                "eCostAdjustmentDetails",
                ReplyOfBlocks(
                    {{"Data1",
                      {RowWithout(damage, "STOCK='2330' SNAME='台積電' TRTYPE='買進' MTHSEQ2='W0001' OTDATE='0'",
                                  figures),
                       RowWithout(damage, "SNAME='台積電'", figures)}}}));
            OnDialog([&] {
                Settle();
                // The purchase keeps the cells that identify it and shows nine blanks, one for
                // each figure in the list. The adjusted line has its label in place of a number
                // and shows nothing else, not even the name that the reply gives.
                EXPECT_THAT(Grid().Rows(), ElementsAre(ElementsAre("1", "2330", "台積電", "買進", "", "-", "W0001", "",
                                                                   "", "", "", "", "", "", "", ""),
                                                       ElementsAre("調整後成本", "", "", "", "", "", "", "", "", "", "",
                                                                   "", "", "", "", "")));
            });
            Grid().ClickButton(0, RowCommand::Detail);
        }
    });
    Grid().ClickButton(CashRow(), RowCommand::Detail);
}

TEST_F(UnrealizedDetailTest, TheHelpExplainsTheFigures)
{
    // Handed over before the click, as the titles can be read just while the help is open.
    OnDialog([&] { EXPECT_THAT(DialogTitles(), testing::Contains("未實現損益說明")); });
    Click(IDC_PROFIT_HELP);
}

} // namespace
