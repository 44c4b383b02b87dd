/*
 * Checks Hong Kong orders that stand until a date: how reply rows are parsed and sorted, how the
 * day's order list names them, and how the standing list and its history query and show them. The
 * row tests call the parsing functions directly; the others open a view against the simulated
 * broker. Orders come from the broker's book where a cancellation has to change it, and from a
 * scripted handler where the answer depends on the account asked for. Such a handler writes the
 * account into the order number, so the grid itself tells whose answer is shown.
 */
#include "platform/proxy/HKQueries.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "resources/hk/Forms.h"
#include "tests/support/Replies.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"
#include "views/hk/HKGoodTillDate.h"

namespace {

using namespace Customer;
using enum KXP_BSType;

// Columns of the list of standing orders; the history further down has its own numbering.
constexpr int kCheckItem = 0;
constexpr int kCancelItem = 1;
constexpr int kTimeItem = 3;
constexpr int kExpiryItem = 4;
constexpr int kSymbolItem = 7;
constexpr int kUnexecutedItem = 14;
constexpr int kStatusItem = 15;

constexpr const char* kGoodTillDates = "eHKQueryGTD";
constexpr const char* kThirdHKAccount = "H901-3692581";

TEST(HKGoodTillDateRows, OnlyAnExactYAllowsACancellation)
{
    struct Case
    {
        const char* canCancel;
        bool allowed;
    };
    for (const Case& test : {Case{"Y", true}, Case{"y", false}, Case{"N", false}, Case{"", false}}) {
        // The first piece is made a CString so that + joins text; two plain literals could not be
        // added.
        const auto rows = ParseHKGoodTillDates(ReplyOf({CString("CanCancel='") + test.canCancel + "' symbol='0700'"}));
        // Both the parse and the row count are checked before front() is used.
        ASSERT_TRUE(rows && rows->size() == 1) << test.canCancel;
        EXPECT_EQ(MakeHKGoodTillDateOrder(rows->front()).Allows(OrderAllows::Cancel), test.allowed) << test.canCancel;
    }
}

TEST(HKGoodTillDateRows, RunNewestFirstAndKeepTheReplyOrderWithinOneTime)
{
    auto rows = ParseHKGoodTillDates(
        ReplyOf({"orderno='1' CreateTime='20240315 100000'", "orderno='2' CreateTime='20240315 110000'",
                 "orderno='3' CreateTime='20240315 100000'"}));
    ASSERT_TRUE(rows);
    // Order 2 is the latest and comes first; 1 and 3 share a time and must keep the order of the
    // reply, so the sort has to be stable.
    ArrangeNewestFirst(*rows);
    Texts numbers;
    for (const HKGoodTillDateRow& row : *rows)
        numbers.push_back(row.orderNo);
    EXPECT_EQ(numbers, (Texts{"2", "1", "3"}));
}

class HKGoodTillDateTest : public ScreenTest
{
protected:
    HKGoodTillDateTest() { Broker().Book().Clear(); }

    // Returns the order in the book itself, not a copy, so a caller sees later changes such as a
    // cancellation. This relies on the book keeping an order in its place while more are added.
    // With keepDays 0 the order stays good for the day only.
    const BookOrder& Place(const CString& symbol, KXP_BSType side, double price, std::int64_t volume, int keepDays = 0)
    {
        Broker().Book().SetTimeOfDay(m_time++);
        const BookOrder* order = Broker().Book().Place(MakeTicket(kHongKongAccount, symbol, side, price, volume));
        if (keepDays != 0)
            Broker().Book().KeepForDays(order->orderId, keepDays);
        Settle();
        return *order;
    }

private:
    int m_time = 93000;
};

// An order kept for days is good till its date on the day's order list too; the others are good for the day.
TEST_F(HKGoodTillDateTest, TheDaysOrdersNameAnOrderKeptForDaysGoodTillDate)
{
    Place("9988.HK", Buy, 84.5, 500, 30);
    Place("0700.HK", Buy, 412, 200);
    Open("CViewVorlHKQueryOrder");
    SelectAccount(kHongKongAccount);
    Query();
    const Texts symbols = Grid().Column("商品");
    const Texts conditions = Grid().Column("委託條件");
    // The loop below reads both columns with one index.
    ASSERT_EQ(symbols.size(), conditions.size());
    // Keyed by symbol, so the comparison does not depend on the row order; it needs each symbol to
    // be ordered only once.
    std::map<CString, CString> byOrder;
    for (std::size_t row = 0; row < symbols.size(); ++row)
        byOrder[symbols[row]] = conditions[row];
    EXPECT_EQ(byOrder, (std::map<CString, CString>{{"阿里巴巴-W(9988)", "GTD"}, {"騰訊控股(0700)", "當日有效"}}));
}

// The list agrees with the book, and a cancellation from a row takes the order out of the book.
TEST_F(HKGoodTillDateTest, StandingOrdersListNewestFirstAndCancelFromTheirRow)
{
    const BookOrder& alibaba = Place("9988.HK", Buy, 84.5, 500, 30);
    // Good for the day only, so it must not turn up in the list: three orders are placed and two
    // are listed.
    Place("0700.HK", Buy, 412, 200);
    Place("0005.HK", Sell, 72.9, 1200, 14);
    Open("CViewVorlHKQueryGTD");
    SelectAccount(kHongKongAccount);
    Query();

    EXPECT_EQ(LastService(), kGoodTillDates);
    EXPECT_EQ(LastParams(), (ITSParam{99, "", ""}));
    ASSERT_EQ(Grid().Column(kSymbolItem), (Texts{"匯豐控股(0005)", "阿里巴巴-W(9988)"}));
    // The expected date is worked out from the order's own date plus the 30 days it is kept, not
    // written as a fixed date.
    const CString expiry = COrderUtil::ConvertTime(alibaba.orderDate, 0).AddDays(30).Format("%Y/%m/%d");
    EXPECT_EQ(Grid().Cell(1, kExpiryItem), expiry);
    EXPECT_FALSE(Grid().Cell(1, kTimeItem).empty());
    EXPECT_TRUE(Grid().Metrics(1, kCancelItem).buttons.at(0).enabled);

    AcceptDialog();
    Grid().ClickButton(1, kCancelItem);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].action, OrderAction::Cancel);
    EXPECT_EQ(Tickets()[0].orderNo, alibaba.orderNo);
    // Read through the reference from Place, so this looks at the book and not at the grid.
    EXPECT_EQ(alibaba.OpenVolume(), 0);

    // The list is asked again, and the order stands no more.
    Settle();
    // The cancelled order keeps its row, now with no open shares and its button disabled.
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_FALSE(Grid().Metrics(1, kCancelItem).buttons.at(0).enabled);
    EXPECT_EQ(Grid().Cell(1, kUnexecutedItem), "0");
    EXPECT_EQ(Grid().Cell(1, kStatusItem), "已取消");
    // A row that allows no cancellation cannot be ticked either.
    Grid().ClickCell(1, kCheckItem);
    EXPECT_FALSE(Grid().IsChecked(1, kCheckItem));
}

// Every account of the three groups has one order; `failing` names the account whose group is refused.
class HKGoodTillDateGroupsTest : public ScreenTest
{
protected:
    HKGoodTillDateGroupsTest()
    {
        // Comes before the reference below is taken, because adding an account can move the
        // elements of the vector.
        AddSecondHKAccount();
        const TradeAccountRec& first = *Customer::FindAccount(kHongKongAccount);
        // A full copy, finished before push_back for the same reason; first is not read after
        // that.
        TradeAccountRec third = first;
        third.accountId = kThirdHKAccount;
        third.displayText = CString("三 ") + kThirdHKAccount;
        auto& accounts = DealMgr()->GetTradeService(kServiceId)->accounts;
        accounts.push_back(third);
        for (TradeAccountRec& account : accounts) {
            // "A" and "a" differ only in case. If the keys were compared without case, the first
            // two accounts would fall into one group and one request.
            if (account.accountId == kHongKongAccount)
                account.filterText = "A";
            else if (account.accountId == kSecondHKAccount)
                account.filterText = "a";
            else if (account.accountId == kThirdHKAccount)
                account.filterText = "B";
        }
    }

    // An empty name matches no account, so every group is answered.
    void AnswerEachAccount(const CString& failing)
    {
        // Forgets the requests of the case before, so that AskedAccounts reports only the next
        // query.
        Broker().ClearReceived();
        // The name is captured by value, since the handler is called after this method has
        // returned.
        Broker().SetHandler(kGoodTillDates, [failing](const ITSRequest& request) -> TSReply {
            Texts rows;
            for (const KXP_ACCOUNT_INFO& account : request.GetAccounts()) {
                // Refuses the whole request, including rows already gathered for other accounts in
                // it.
                if (account.accountId == failing)
                    return {.code = ResultCode::Busy};
                rows.push_back("CanCancel='Y' symbol='0700' qty='100' orderno='" + account.accountId +
                               "' customer_id='" + account.accountId + "' CreateTime='20240315 100000'");
            }
            return {ReplyOf(rows)};
        });
    }

    // The first account is enough to identify a request, as each group here has just one.
    Texts AskedAccounts()
    {
        Texts accounts;
        for (const auto& request : Broker().GetRequests()) {
            if (request->GetService() == kGoodTillDates)
                accounts.push_back(request->GetAccounts().front().accountId);
        }
        return accounts;
    }
};

TEST_F(HKGoodTillDateGroupsTest, KeysThatDifferInCaseAreGroupsOfTheirOwnAndAnsweredGroupsShow)
{
    constexpr int kOrderNoItem = 17;
    struct Case
    {
        const char* failing;
        Texts asked;
        Texts shown;
    };
    // The groups are asked in turn, and a refusal ends the round: when the second fails, the third
    // is not asked and only the first is shown. When the third fails, the two answered before it
    // still show.
    const Case cases[] = {
        {"",
         {kHongKongAccount, kSecondHKAccount, kThirdHKAccount},
         {kHongKongAccount, kSecondHKAccount, kThirdHKAccount}},
        {kSecondHKAccount, {kHongKongAccount, kSecondHKAccount}, {kHongKongAccount}},
        {kThirdHKAccount, {kHongKongAccount, kSecondHKAccount, kThirdHKAccount}, {kHongKongAccount, kSecondHKAccount}},
    };
    Open("CViewVorlHKQueryGTD");
    Select(IDC_ACCOUNT, 0);
    for (const Case& test : cases) {
        AnswerEachAccount(test.failing);
        Query();
        // Clears what a refusal may have reported, so it does not carry over into the next case.
        TakeMessages();
        EXPECT_EQ(AskedAccounts(), test.asked) << test.failing;
        // All rows carry the same time, so they appear in the order in which the groups were
        // asked.
        EXPECT_EQ(Grid().Column(kOrderNoItem), test.shown) << test.failing;
    }
}

} // namespace

namespace {

constexpr const char* kHistory = "CViewVorlHKHisGTD";
constexpr const char* kHistoryService = "eHKQueryHisGTD";
constexpr int kHistorySymbolItem = 5;
constexpr int kHistoryOrderNoItem = 15;

using HKGoodTillDateHistoryTest = ScreenTest;

// The dates start at the 31 days up to yesterday; the market goes as 99 and the symbol as its code.
TEST_F(HKGoodTillDateHistoryTest, AsksForTheDatesAndTheSymbolAndShowsTheOrdersInReplyOrder)
{
    Open(kHistory);
    // Both ends count: 15 to 28 February are 14 days and 1 to 17 March are 17, together 31.
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/02/15");
    EXPECT_EQ(Text(IDC_DATE_TO), "2026/03/17");
    Query(kHongKongAccount);
    EXPECT_EQ(LastService(), kHistoryService);
    EXPECT_EQ(LastParams(), (ITSParam{99, 20260215, 20260317, "", ""}));
    EXPECT_EQ(Grid().Column(kHistoryOrderNoItem), (Texts{"GT0311", "GT0342", "GT0367"}));
    EXPECT_FALSE(IsShown(IDC_EXPORT));

    Type(IDC_SYMBOL, "0700");
    Query();
    // The symbol is the fifth parameter, after the market, the two dates and one more text.
    EXPECT_EQ(LastParams().GetTextAt(4), "0700");
    EXPECT_EQ(Grid().Column(kHistorySymbolItem), (Texts{"騰訊控股(0700)"}));
}

// A reply on its way when the account changes is not shown as the new account's.
TEST_F(HKGoodTillDateHistoryTest, ALateAnswerToTheAccountBeforeIsDropped)
{
    AddSecondHKAccount();
    Broker().SetHandler(kHistoryService, [](const ITSRequest& request) -> TSReply {
        const CString account = request.GetAccounts().front().accountId;
        return {ReplyOf({"symbol='0700' orderno='" + account + "' customer_id='" + account + "'"})};
    });
    Open(kHistory);
    Query(kHongKongAccount);
    // Makes sure that the first account's answer does show normally, so its absence at the end
    // means something.
    ASSERT_EQ(Grid().Column(kHistoryOrderNoItem), (Texts{kHongKongAccount}));

    // From here requests are held back, which lets the account change while the first account's
    // answer is still due.
    Broker().SetSilent(kHistoryService);
    Query();
    // No Query call follows, yet the second account's row is expected: changing the account asks
    // by itself.
    SelectAccount(kSecondHKAccount);
    Broker().ReleaseHeldRequests();
    Settle();
    // Exactly one row, the second account's; the first account's late answer neither replaces it
    // nor is added to it.
    EXPECT_EQ(Grid().Column(kHistoryOrderNoItem), (Texts{kSecondHKAccount}));
}

} // namespace
