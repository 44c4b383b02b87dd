/*
 * Drives the Hong Kong order list and fill list of the day against a simulated broker. A test
 * either puts orders and fills into the broker's book through the fixture or writes a whole reply
 * for the order query, then opens a view, queries it and works it with the mouse. What it checks
 * is the grid, the dialogs that opened and the tickets that reached the broker. The answer to a
 * dialog is set up before the click that brings the dialog up. Dialog titles and tickets add up
 * within a test, so repeated steps compare against a count taken beforehand.
 */
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/proxy/HKQueries.h"
#include "platform/proxy/RecordXml.h"
#include "platform/trade/OrderConfirmDlg.h"
#include "platform/trade/OrderModify.h"
#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

#include <qtestmouse.h>

namespace {

using namespace Customer;
using enum KXP_BSType;

constexpr int kCheckItem = 0;
// This column holds two buttons: button 0 cancels the order, button 1 opens the price change.
constexpr int kActionsItem = 1;
constexpr int kSymbolItem = 7;
constexpr int kVolumeItem = 8;
constexpr int kPriceItem = 9;
constexpr int kCancelledItem = 15;
constexpr int kMatchedItem = 16;
// A column of the list in the confirmation dialog, not of the order grid.
constexpr int kConfirmVolumeItem = 5;

// Columns of the fill list, which are numbered differently from those of the order list above: the
// symbol is 4 here and 7 there.
constexpr int kFillSymbolItem = 4;
constexpr int kFillVolumeItem = 5;
constexpr int kFillPriceItem = 6;
constexpr int kFillAmountItem = 7;

// The grid shows name and code without the ".HK" that the orders are placed with.
constexpr const char* kTencent = "騰訊控股(0700)";
constexpr const char* kHsbc = "匯豐控股(0005)";

class HKDayTest : public ScreenTest
{
protected:
    // Starts from an empty book, since the tests compare whole columns and row counts with what
    // they placed themselves.
    HKDayTest() { Broker().Book().Clear(); }

    CString Place(const CString& symbol, KXP_BSType side, double price, std::int64_t volume)
    {
        // The clock moves on with each order and each fill, so no two share a time and the order
        // placed last comes first in the list.
        Broker().Book().SetTimeOfDay(m_time++);
        const CString orderId =
            Broker().Book().Place(MakeTicket(kHongKongAccount, symbol, side, price, volume))->orderId;
        Settle();
        return orderId;
    }

    void Fill(const CString& orderId, std::int64_t volume, double price)
    {
        Broker().Book().SetTimeOfDay(m_time++);
        // A fill that the book refuses is reported here rather than as a puzzling cell later on.
        EXPECT_TRUE(Broker().Book().Fill(orderId, volume, price));
        Settle();
    }

    void Press(ControlId button)
    {
        QTest::mouseClick(&Widget(button), Qt::LeftButton);
        Settle();
    }

    Texts Symbols(int item = kSymbolItem) { return Grid().Column(item); }

private:
    int m_time = 93000;
};

TEST_F(HKDayTest, OrdersAreListedChangedAndCancelledWithTheMouse)
{
    const CString tencent = Place("0700.HK", Buy, 412, 200);
    // Placed second, so it takes row 0 and Tencent row 1. With 400 of 1200 shares filled, 800 stay
    // open, which keeps it among the working orders at the end of the test.
    Fill(Place("0005.HK", Sell, 72.9, 1200), 400, 72.9);
    Open("CViewVorlHKQueryOrder");
    SelectAccount(kHongKongAccount);
    Query();

    ASSERT_EQ(Symbols(), (Texts{kHsbc, kTencent}));
    EXPECT_EQ(LastService(), kServiceHKQueryMergeOrder);
    EXPECT_EQ(Grid().Cell(0, kMatchedItem), "400");
    EXPECT_EQ(Grid().Cell(1, kPriceItem), "412.000");

    // A price change on the price steps of the exchange, through the row's button, then a cancellation of the ticked
    // row.
    OnDialog([this] {
        // One click on the row's button leads to two dialogs: this handler types the new price
        // into the first, and the AcceptDialog below answers the confirmation after it.
        Type(IDC_MODIFY_VALUE, "411.8");
        QTest::mouseClick(&Widget(IDC_OK), Qt::LeftButton);
    });
    AcceptDialog();
    Grid().ClickButton(1, kActionsItem, 1);
    // Stops the test when no ticket was sent, as the next line would read past the end.
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].orderId, tencent);
    EXPECT_EQ(Grid().Cell(1, kPriceItem), "411.800");

    Grid().ClickCell(1, kCheckItem);
    EXPECT_TRUE(Grid().IsChecked(1, kCheckItem));
    AcceptDialog();
    Press(IDC_HK_CANCEL_CHECKED);
    ASSERT_EQ(Tickets().size(), 2U);
    EXPECT_EQ(Tickets()[1].action, OrderAction::Cancel);
    EXPECT_EQ(Tickets()[1].orderId, tencent);

    // Tencent has just been cancelled and drops out; the half-filled HSBC order still has open
    // shares and stays.
    Select(IDC_HK_COMBO2, "未成交");
    EXPECT_EQ(Symbols(), (Texts{kHsbc}));
}

// The price change speaks as the Hong Kong screens do: shares, the board lot, the market's decimals and currency; and
// an order whose open shares are not whole board lots is not changed.
TEST_F(HKDayTest, APriceChangeCountsInSharesAndBoardLots)
{
    const CString tencent = Place("0700.HK", Buy, 412, 200);
    Open("CViewVorlHKQueryOrder");
    SelectAccount(kHongKongAccount);
    Query();
    ASSERT_EQ(Symbols(), (Texts{kTencent}));
    OnDialog([this] {
        EXPECT_EQ(Text(IDC_MODIFY_TYPE), "買進");
        EXPECT_EQ(Text(IDC_MODIFY_PRICE), "412.000 港幣");
        EXPECT_EQ(Text(IDC_MODIFY_OPEN), "200股（每手 100 股）");
        EXPECT_EQ(Text(IDC_MODIFY_UNIT), "港幣");
        // Leaves without a change, so the empty ticket list at the end covers this first visit as
        // well.
        Click(IDC_CANCEL);
    });
    Grid().ClickButton(0, kActionsItem, 1);

    // 50 of 200 shares filled leave 150 open, one and a half lots of 100. The list must be queried
    // again before the dialog is opened, so that the row carries the new figure.
    Fill(tencent, 50, 412);
    Query();
    OnDialog([this] {
        EXPECT_EQ(Text(IDC_MODIFY_OPEN), "150股（每手 100 股）");
        Type(IDC_MODIFY_VALUE, "411.8");
        // The refused OK leaves the dialog open: the error can be read in it, and Cancel is needed
        // to close it.
        Click(IDC_OK);
        EXPECT_EQ(Text(IDC_MODIFY_ERROR), "未成交股數不是每手 100 股的整數倍，無法改價");
        Click(IDC_CANCEL);
    });
    Grid().ClickButton(0, kActionsItem, 1);
    EXPECT_THAT(Tickets(), IsEmpty());
}

TEST_F(HKDayTest, NothingTickedCancelsNothing)
{
    Place("0700.HK", Buy, 412, 200);
    Open("CViewVorlHKQueryOrder");
    Query();
    // The button can be pressed with no row ticked; the answer is a message, not a disabled
    // button.
    Press(IDC_HK_CANCEL_CHECKED);
    EXPECT_EQ(TakeMessages(), (Texts{"請先勾選要處理的項目"}));
    EXPECT_TRUE(Tickets().empty());
}

TEST_F(HKDayTest, FillsShowOneByOneOrMergedWithTheirAveragePrice)
{
    const CString tencent = Place("0700.HK", Buy, 412, 300);
    Fill(tencent, 100, 411.8);
    Fill(tencent, 200, 412);
    Fill(Place("0005.HK", Sell, 72.9, 1200), 400, 72.9);
    Open("CViewVorlHKQueryMatch");
    Query();

    EXPECT_EQ(LastService(), kServiceHKQueryMatch);
    EXPECT_FALSE(LastRequest().GetInfo<KXP_QUERY_INFO_HK>()->merged);
    // One row for each fill: two of Tencent and one of HSBC.
    EXPECT_EQ(Grid().RowCount(), 3);

    // Choosing the merged view sends a new request by itself; no Query call follows.
    Select(IDC_HK_COMBO1, "彙總");
    Settle();
    EXPECT_TRUE(LastRequest().GetInfo<KXP_QUERY_INFO_HK>()->merged);
    // The row is looked up by symbol, so the test does not depend on how merged rows are sorted.
    const int row = Grid().FindRow(kFillSymbolItem, kTencent);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Grid().Cell(row, kFillVolumeItem), "300");
    // 100 x 411.8 + 200 x 412 = 41,180 + 82,400 = 123,580; divided by 300 shares this gives the
    // average of 411.933 below. A plain mean of the two prices would be 411.9.
    EXPECT_EQ(Grid().Cell(row, kFillAmountItem), "123,580.00");
    EXPECT_EQ(Grid().Cell(row, kFillPriceItem), "411.933");
}

} // namespace

namespace {

// An untouched order to buy 100 shares that allows only a cancellation; tests of the price change
// add OrderAllows::Change themselves.
KXP_QUERYORDER_RECORD_HK WorkingOrder(const char* accountId, const char* orderId)
{
    KXP_QUERYORDER_RECORD_HK record;
    record.accountId = accountId;
    record.orderId = orderId;
    record.symbol = "0700.HK";
    record.side = KXP_BSType::Buy;
    record.price = 410;
    record.volume = 100;
    record.orderDate = ScreenTest::kToday;
    record.orderTime = 93000;
    record.allowedActions = OrderAllows::Cancel;
    return record;
}

// Orders of accounts whose cancel groups differ cannot be cancelled in one batch.
TEST_F(HKDayTest, TheCancelButtonWaitsForTickedOrdersOfOneCancelGroup)
{
    AddSecondHKAccount();
    // Each account gets a group of its own, so ticking both rows mixes two groups.
    for (TradeAccountRec& account : DealMgr()->GetTradeService(kServiceId)->accounts)
        account.cancelGroup = account.accountId == kHongKongAccount ? "G1" : "G2";
    Broker().SetReply(kServiceHKQueryMergeOrder, WriteRecords(std::vector{WorkingOrder(kHongKongAccount, "A1"),
                                                                          WorkingOrder(kSecondHKAccount, "B1")}));
    Open("CViewVorlHKQueryOrder");
    Select(IDC_ACCOUNT, 0);
    Query();
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_TRUE(IsEnabled(IDC_HK_CANCEL_CHECKED));

    Grid().ClickCell(0, kCheckItem);
    EXPECT_TRUE(IsEnabled(IDC_HK_CANCEL_CHECKED));
    Grid().ClickCell(1, kCheckItem);
    EXPECT_FALSE(IsEnabled(IDC_HK_CANCEL_CHECKED));
    // Unticking the first row leaves ticks of one group only, and the button comes back without a
    // new query.
    Grid().ClickCell(0, kCheckItem);
    EXPECT_TRUE(IsEnabled(IDC_HK_CANCEL_CHECKED));
}

} // namespace

namespace {

// An order whose price the reply does not give shows none and offers no price change, which is set against it; a
// written price keeps both, and the order without a price can still be cancelled.
TEST_F(HKDayTest, AnOrderWithoutAPriceShowsNoneAndOffersNoPriceChange)
{
    KXP_QUERYORDER_RECORD_HK priced = WorkingOrder(kHongKongAccount, "A1");
    priced.allowedActions = OrderAllows::Cancel | OrderAllows::Change;
    KXP_QUERYORDER_RECORD_HK unpriced = priced;
    unpriced.orderId = "A2";
    // The later time puts the order without a price in row 0 and the priced one in row 1.
    unpriced.orderTime = 93100;
    unpriced.missingFigures |= OrderFigure::Price;
    Broker().SetReply(kServiceHKQueryMergeOrder, WriteRecords(std::vector{priced, unpriced}));
    Open("CViewVorlHKQueryOrder");
    SelectAccount(kHongKongAccount);
    Query();
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Grid().Column(kPriceItem), (Texts{"", "410.000"}));

    Grid().ClickButton(0, kActionsItem, 1);
    EXPECT_THAT(DialogTitles(), IsEmpty());
    // The handler neither types nor presses OK, so the dialog is counted but no ticket results.
    OnDialog([] {});
    Grid().ClickButton(1, kActionsItem, 1);
    EXPECT_THAT(DialogTitles(), SizeIs(1));
    EXPECT_TRUE(Tickets().empty());

    AcceptDialog();
    Grid().ClickButton(0, kActionsItem, 0);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].action, OrderAction::Cancel);
    EXPECT_EQ(Tickets()[0].orderId, "A2");
}

// A volume of an order that the reply gives no value, whether empty, dashes or left out, shows empty beside a written
// 0; the order is not counted as done of it, offers no price change, which goes on the volume still open, and its
// cancellation names no open volume made of it. A written order keeps all of that.
TEST_F(HKDayTest, AnOrdersVolumeWithoutAValueShowsNoneAndNothingIsMadeOfIt)
{
    // The number must not occur elsewhere in the reply, because every quoted occurrence is
    // replaced.
    constexpr std::int64_t kMarked = 987654; // stands for the figure in the written reply, replaced by its text
    using namespace OrderFigure;
    const struct
    {
        unsigned figure;
        const char* text; // nullptr: left out
        Texts cells;      // 委託量, 取消量, 已成交量
    } cases[] = {
        {Volume, nullptr, {"", "0", "0"}},        {Volume, "", {"", "0", "0"}},
        {Volume, "--", {"", "0", "0"}},           {CancelledVolume, nullptr, {"100", "", "0"}},
        {CancelledVolume, " ", {"100", "", "0"}}, {MatchedVolume, "--", {"100", "0", ""}},
        {MatchedVolume, "", {"100", "0", ""}},
    };
    for (const auto& [figure, text, cells] : cases) {
        const CString label = Format("%u %s", figure, text ? text : "(left out)");
        KXP_QUERYORDER_RECORD_HK written = WorkingOrder(kHongKongAccount, "A1");
        written.allowedActions = OrderAllows::Cancel | OrderAllows::Change;
        KXP_QUERYORDER_RECORD_HK blank = written;
        blank.orderId = "A2";
        blank.orderTime = 93100;
        // A figure is left out through its missing flag. One that is present but has no value is
        // first written as kMarked and then swapped in the finished text.
        if (!text)
            blank.missingFigures |= figure;
        else if (figure == Volume)
            blank.volume = kMarked;
        else if (figure == CancelledVolume)
            blank.cancelledVolume = kMarked;
        else
            blank.matchedVolume = kMarked;
        CString reply = WriteRecords(std::vector{written, blank});
        // The quotes belong to the search text, so only a whole value matches: for "--", "987654"
        // becomes "--" with its quotes kept.
        if (text)
            reply = ReplaceAll(reply, Format("\"%lld\"", static_cast<long long>(kMarked)), Format("\"%s\"", text));
        Broker().SetReply(kServiceHKQueryMergeOrder, reply);
        Open("CViewVorlHKQueryOrder");
        SelectAccount(kHongKongAccount);
        Query();
        ASSERT_EQ(Grid().RowCount(), 2) << label;
        // The blanked order has the later time and is therefore row 0; row 1 is the fully written
        // one, which must not be affected by its neighbour.
        EXPECT_EQ((Texts{Grid().Cell(0, kVolumeItem), Grid().Cell(0, kCancelledItem), Grid().Cell(0, kMatchedItem)}),
                  cells)
            << label;
        EXPECT_EQ((Texts{Grid().Cell(1, kVolumeItem), Grid().Cell(1, kCancelledItem), Grid().Cell(1, kMatchedItem)}),
                  (Texts{"100", "0", "0"}))
            << label;
        if (figure == Volume && !text)
            Screenshot("hk-order-without-a-volume.png");

        // Still standing as far as anyone knows: listed with the working orders, and not as filled.
        Select(IDC_HK_COMBO2, "未成交");
        EXPECT_EQ(Grid().RowCount(), 2) << label;
        // Back to all orders before the rows are clicked.
        Select(IDC_HK_COMBO2, "全部委託");

        // Titles from earlier cases are still in the list, so only the growth counts: none for the
        // blanked order, one for the written order.
        const std::size_t dialogs = DialogTitles().size();
        Grid().ClickButton(0, kActionsItem, 1);
        EXPECT_EQ(DialogTitles().size(), dialogs) << label;
        OnDialog([] {});
        Grid().ClickButton(1, kActionsItem, 1);
        EXPECT_EQ(DialogTitles().size(), dialogs + 1) << label;

        Texts confirmed;
        for (const int row : {0, 1})
            Grid().ClickCell(row, kCheckItem);
        // Reads the volumes before pressing OK, while the dialog's list is still there. The
        // blanked order has an empty volume in each case, even where its ordered volume is known,
        // because the open volume needs all three figures.
        OnDialog([&] {
            for (const std::vector<CString>& row : List(IDC_CONFIRM_LIST))
                confirmed.push_back(row.at(kConfirmVolumeItem));
            Click(IDC_OK);
        });
        const std::size_t sent = Tickets().size();
        Press(IDC_HK_CANCEL_CHECKED);
        EXPECT_EQ(confirmed, (Texts{"", "100股"})) << label;
        // One ticket for each ticked order: the missing figure does not hold back the
        // cancellation. Tickets of earlier cases remain, hence the index from sent.
        ASSERT_EQ(Tickets().size(), sent + 2) << label;
        EXPECT_EQ(Tickets()[sent].action, OrderAction::Cancel) << label;
        Close();
    }
}

} // namespace
