/*
 * Places and fills orders in the day book, queries the screen for them and compares the grid with
 * figures worked out by hand. The fills reach the grid through the broker's QueryMatch replies, so
 * a test can double a reply, fail it or hold it back on the way. Orders are placed before the
 * screen opens; a fill made afterwards is there to arrive as an event during a query.
 */
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/Palette.h"
#include "resources/tw_margin/Forms.h"
#include "tests/support/Replies.h"
#include "tests/views/tw_margin/DayBookTest.h"

namespace {

using namespace Customer;
using enum KXP_BSType;

constexpr const char* kScreen = "CViewVorlStockMatchSum";

class DealSummaryTest : public DayBookTest
{
protected:
    void OpenOn(const CString& account)
    {
        Open(kScreen);
        SelectAccount(account);
        Broker().ClearReceived();
    }

    // Symbol, volume and amount of each row.
    Texts Rows()
    {
        // A subtotal uses the same columns differently: its labels stand under average price and
        // amount, and the shares bought and sold under volume and trade type.
        Texts rows;
        for (int row = 0; row < Grid().RowCount(); ++row)
            rows.push_back(Grid().Cell(row, "商品") + "|" + Grid().Cell(row, "成交均價") + "|" +
                           Grid().Cell(row, "成交量") + "|" + Grid().Cell(row, "成交金額") + "|" +
                           Grid().Cell(row, "交易別"));
        return rows;
    }
};

TEST_F(DealSummaryTest, MergesEachOrdersFillsAndSubtotalsEachSymbolAfterItsRows)
{
    // Two fills of one order make one row: 1,000 at 1000 and 3,000 at 1005 come to 4,015,000,
    // which over 4,000 shares is 1,003.750. Rows go by symbol, so 2303 comes first though it was
    // filled last.
    const CString big = Place("2330.TW", Buy, 1010, 4000);
    Fill(big, 1000, 1000);
    Fill(big, 3000, 1005);
    const CString sale = Place("2330.TW", Sell, 1020, 3000);
    Fill(sale, 3000, 1020);
    Fill(Place("2303.TW", Buy, 48, 2000));
    OpenOn(kMainAccount);
    Query();
    EXPECT_THAT(Rows(),
                ElementsAre("聯電(2303)|48.000|2,000|96,000|整股", "台積電(2330)|1,003.750|4,000|4,015,000|整股",
                            "台積電(2330)|1,020.000|3,000|3,060,000|整股"));

    Broker().ClearReceived();
    Click(IDC_DEAL_SUBTOTALS);
    EXPECT_THAT(Rows(), ElementsAre(testing::StartsWith("聯電(2303)"), "|買進股數小計|2,000|賣出股數小計|--",
                                    testing::StartsWith("台積電(2330)"), testing::StartsWith("台積電(2330)"),
                                    "|買進股數小計|4,000|賣出股數小計|3,000"))
        << "no subtotal before the first symbol";
    // A subtotal writes what was bought in the colour of a buy, and what was sold in the colour of a sale.
    for (const char* bought : {"成交均價", "成交量"})
        EXPECT_EQ(Grid().Metrics(1, bought).color, GetColor(PaletteColor::BuyFrame)) << bought;
    for (const char* sold : {"成交金額", "交易別"})
        EXPECT_EQ(Grid().Metrics(1, sold).color, GetColor(PaletteColor::SellFrame)) << sold;
    EXPECT_THAT(RequestedServices(), IsEmpty());

    // The link opens the fills of the row's order, and a subtotal has none.
    OnDialog([this] {
        Settle();
        EXPECT_EQ(Grid().RowCount(), 2);
    });
    // Row 2 is the buy of 2330, below the row of 2303 and its subtotal; its order has the two
    // fills that the dialog lists.
    Grid().ClickCell(2, "明細");
    EXPECT_THAT(DialogTitles(), SizeIs(1));
    Grid().ClickCell(1, "明細");
    EXPECT_THAT(DialogTitles(), SizeIs(1));
}

TEST_F(DealSummaryTest, AFillThatAReplyBringsTwiceCountsOnce)
{
    const CString order = Place("2330.TW", Buy, 1010, 3000);
    Fill(order, 1000, 1000);
    Fill(order, 2000, 1010);
    // Counted twice, the repeated row would push the volume above 3,000 and move the average away
    // from 3,020,000 / 3,000 = 1,006.667.
    Broker().SetReplyTransform([](const CString& service, const CString& text) {
        return service == kServiceQueryMatch ? WithFirstRowTwice(text) : text;
    });
    OpenOn(kMainAccount);
    Click(IDC_DEAL_SUBTOTALS);
    Query();
    EXPECT_THAT(Rows(),
                ElementsAre("台積電(2330)|1,006.667|3,000|3,020,000|整股", "|買進股數小計|3,000|賣出股數小計|--"));
}

TEST_F(DealSummaryTest, AQueryThatBreaksOffShowsTheFillsItHasMerged)
{
    const CString order = Place("2330.TW", Buy, 1010, 2000);
    Fill(order, 1000, 1000);
    Fill(order, 1000, 1010);
    Fill(Place("2303.TW", Buy, 48, 1000, kFamilyAccount));
    OpenOn(kMainAccount);
    Select(IDC_ACCOUNT, 0); // all accounts: the two groups in turn
    Settle();

    // The first group's reply passes unchanged but sets an error for the next request, so the
    // family account's fill of 2303 never arrives. The 1,000 at 1000 and 1,000 at 1010 already
    // merged average 1,005.
    Broker().SetReplyTransform([this](const CString& service, const CString& text) {
        Broker().SetError(service, 77, "忙碌中");
        return text;
    });
    Query();
    TakeMessages();
    EXPECT_THAT(Rows(), ElementsAre("台積電(2330)|1,005.000|2,000|2,010,000|整股"));
}

TEST_F(DealSummaryTest, AnAccountOutsideEveryGroupIsAskedAloneAndCountsOnce)
{
    // With its filter text empty the savings account belongs to no group, so a query of all
    // accounts takes three requests: one for each of the two groups and one for this account
    // alone.
    for (TradeAccountRec& account : DealMgr()->GetTradeService(kServiceId)->accounts) {
        if (account.accountId == kSavingsAccount)
            account.filterText.clear();
    }
    Fill(Place("2330.TW", Buy, 1000, 1000));
    Fill(Place("2303.TW", Buy, 48, 1000, kSavingsAccount));
    OpenOn(kMainAccount);
    Select(IDC_ACCOUNT, 0);
    Settle();

    Broker().ClearReceived();
    Query();
    EXPECT_THAT(RequestedServices(), ElementsAre("QueryMatch", "QueryMatch", "QueryMatch"));
    EXPECT_THAT(LastAccounts(), ElementsAre(kSavingsAccount));
    EXPECT_THAT(Grid().Column("成交量"), ElementsAre("1,000", "1,000"));
}

TEST_F(DealSummaryTest, ASymbolThatTheHostRefusesQueriesNothing)
{
    Fill(Place("2330.TW", Buy, 1000, 1000));
    OpenOn(kMainAccount);
    Query();
    // Without a row here, the later check that the rows stay would pass on an empty grid.
    ASSERT_EQ(Grid().RowCount(), 1);

    // Said, and the rows of the last query stay.
    const Texts rows = Grid().Lines();
    Broker().ClearReceived();
    Type(IDC_SYMBOL, "ZZZZ");
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("查無此商品代號")));
    EXPECT_THAT(RequestedServices(), IsEmpty());
    EXPECT_EQ(Grid().Lines(), rows);
}

TEST_F(DealSummaryTest, EventsAndAccountChangesDuringAQueryAreNotLost)
{
    const CString order = Place("2330.TW", Buy, 1000, 2000);
    OpenOn(kMainAccount);

    // A fill that comes while the query runs is asked for once the query has answered.
    Broker().SetSilent("QueryMatch");
    Query();
    Fill(order, 1000);
    // The silence has to end before the held request is released, so that the query that follows
    // it is answered too.
    Broker().ClearReply();
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(Grid().Column("成交量"), ElementsAre("1,000"));

    // Another account chosen during a query is queried at once, and the old one's answer is dropped.
    Broker().SetSilent("QueryMatch");
    Query();
    // Replies are on again before the account changes, so the new account is answered while the
    // old query is still held. The old answer would bring a row of 1,000 shares; the savings
    // account has no fills, so the grid must stay empty.
    Broker().ClearReply();
    SelectAccount(kSavingsAccount);
    Settle();
    EXPECT_THAT(LastAccounts(), ElementsAre(kSavingsAccount));
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_EQ(Grid().RowCount(), 0);
}

} // namespace
