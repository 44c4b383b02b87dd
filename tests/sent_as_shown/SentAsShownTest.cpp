// What reaches the broker is exactly what the user saw ticked: the rows, and each row's account, side, symbol, volume
// and price, whatever the user or the server did between the tick and the send. A screen that sends the rows a user
// ticks joins with one entry of kScreens.
#include "framework/query/QueryMessages.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "resources/hk/Forms.h"
#include "resources/tw_margin/Forms.h"
#include "resources/warrant_agent/Forms.h"
#include "resources/warrant_expert/Forms.h"
#include "resources/warrant_stock/Forms.h"
#include "tests/sent_as_shown/ShownOrders.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WarrantPanes.h"

#include <algorithm>

namespace {

using namespace Customer;
using namespace shown;
using enum KXP_BSType;

// Accounts of kinds that the customer has one of.
constexpr const char* kSecondHongKongAccount = "H901-1357937";
constexpr const char* kSecondFuturesAccount = "F901-2468026";

// How many shares or contracts one unit of a row's volume is.
enum class Unit
{
    Shares,     // shares or contracts as they stand
    TaiwanLots, // a board lot of 1,000 shares, an odd lot in shares
};

struct CellEdit
{
    const char* column;
    const char* text;
};

struct SendingScreen
{
    const char* name;
    // Where the rows are in a pane that the screen's container opens: the pane's class, which names the case.
    const char* pane = nullptr;
    ControlId send = IDC_SEND_CHECKED;
    // Captions of the columns, by default those of the stock lists: the tick, and where a row shows its order.
    // Without a side column every row buys; without an account column the rows are the chosen account's; with an
    // order number column, the order is one that the row stands for. A screen without a side column may sell.
    const char* tick = "選取";
    const char* side = "動作";
    char sideOfEveryRow = 'B';
    const char* symbol = "商品";
    const char* volume = "委託量";
    const char* price = "委託價";
    const char* account = nullptr;
    const char* orderNo = nullptr;
    Unit unit = Unit::Shares;
    // A screen that makes closing orders shows the positions, whose sides the orders reverse.
    bool closes = false;
    // Where the orders go without a confirmation of their own: to the host's order list, which confirms them.
    bool toHostOrderList = false;
    // Display rows that the user ticks, before a sort and after it; -1 is the last row.
    std::vector<int> ticks = {0, -1};
    const char* sortBy = nullptr;
    // Typed into the first ticked row, where the screen lets the user change its order.
    std::vector<CellEdit> edits = {};
    // Readies the screen once it is open, where its sample rows need more than a query.
    std::function<void(ScreenTest& test)> prepare = {};
    const char* account1 = kMainAccount;
    const char* account2 = kSavingsAccount;
    // Each makes the server push a row in, or one of the ticked rows out.
    Push addsRow = {};
    Push removesTickedRow = {};
};

void PrintTo(const SendingScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

const SendingScreen kScreens[] = {
    {.name = "CViewVorlQueryOrder",
     .send = IDC_SEND_CHECKED, // 刪除勾選委託, which has the common id (this family's and the agent's forms clash)
     .tick = " ",
     .side = "買賣別",
     .account = "帳號",
     .orderNo = "委託書號",
     .unit = Unit::TaiwanLots,
     .ticks = {0, 2},
     .sortBy = "商品",
     .addsRow = Placing(kMainAccount, "2330.TW", Buy, 1000, 1000),
     .removesTickedRow = Filling("A0012")},
    {.name = "CVorlViewStockHoldingSell",
     .unit = Unit::TaiwanLots,
     .ticks = {0, 3, -1},
     .sortBy = "現價",
     .edits = {{"委託量", "3"}, {"委託價", "191.00"}},
     .addsRow = Trading(kMainAccount, "2454.TW", Buy, 1300, 1000),
     .removesTickedRow = Trading(kMainAccount, "0050.TW", Sell, 62.75, 8000)},
    {.name = "CViewVorlStockHoldingBuy",
     .unit = Unit::TaiwanLots,
     .ticks = {0},
     .sortBy = "商品",
     .edits = {{"委託量", "1"}, {"委託價", "205.00"}}},
    {.name = "CViewVorlStockHoldingEqual",
     .volume = "數量",
     .unit = Unit::TaiwanLots,
     .ticks = {0, -1},
     .sortBy = "現價",
     .edits = {{"數量", "4"}}},
    {.name = "CViewVorlStockWhenFlushes",
     .side = "類別",
     .unit = Unit::TaiwanLots,
     .ticks = {0, -1},
     .sortBy = "現價",
     .edits = {{"委託量", "1"}, {"委託價", "182.00"}},
     .addsRow = Trading(kMainAccount, "2330.TW", Sell, 1015, 1000, OrderType::DayTradeShort)},
    {.name = "CViewVorlStockOrderEstimate",
     .send = IDC_ESTIMATE_SEND,
     .unit = Unit::TaiwanLots,
     .ticks = {0, -1},
     .sortBy = "現價",
     .edits = {{"委託量", "1"}, {"委託價", "7.85"}},
     .addsRow = Trading(kMainAccount, "2317.TW", Buy, 182.5, 1000),
     .removesTickedRow = Trading(kMainAccount, "00625K.TW", Sell, 7.86, 2000)},
    {.name = "CViewVorlHKQueryOrder",
     .send = IDC_HK_CANCEL_CHECKED,
     .tick = " ",
     .side = "買賣別",
     .account = "帳號",
     .orderNo = "委託書號",
     .ticks = {0, 1, 2},
     .sortBy = "商品",
     .account1 = kHongKongAccount,
     .account2 = kSecondHongKongAccount,
     .addsRow = Placing(kHongKongAccount, "0700.HK", Buy, 410, 100),
     .removesTickedRow = Filling("A0027")},
    {.name = "CViewVorlTFXQueryOI",
     .send = IDC_SEND_CHECKED, // 勾選平倉, which has the common id
     .tick = "勾選",
     .side = "買賣",
     .volume = "可平倉口數",
     .price = "市價",
     .closes = true,
     .toHostOrderList = true,
     .ticks = {0, 1}, // single legs, before the sort and after it
     .sortBy = "成交日期",
     .account1 = kFuturesAccount,
     .account2 = kSecondFuturesAccount},
    {
        .name = "CViewVorlWarrantAgent",
        .send = IDC_START,
        .side = nullptr,
        .volume = "張數",
        .unit = Unit::TaiwanLots,
        .ticks = {}, // the pane ticks the warrants that it picks to buy
        .sortBy = "實質槓桿",
        .prepare = [](ScreenTest& test) { test.Advance(kWarrantFilterWait); },
    },
    {
        .name = "CViewVorlWarrStockAgent",
        .send = IDC_SEND_BUY,
        .side = nullptr,
        .volume = "張數",
        .unit = Unit::TaiwanLots,
        .ticks = {}, // the pane ticks the warrants that its allocation buys
        .sortBy = "張數",
        .prepare = [](ScreenTest& test) { test.Advance(kWarrantStockAllocateWait); },
    },
    {
        .name = "CViewVorlWarrantAgent",
        .pane = "CWarrViewR",
        .send = IDC_START,
        .side = nullptr,
        .sideOfEveryRow = 'S',
        .volume = "張數",
        .account = "帳號",
        .unit = Unit::TaiwanLots,
        .ticks = {}, // the pane ticks the holdings that the bids take
        .sortBy = "損益",
        .prepare = OpenAgentSellPane,
        // Another program of the customer sells the whole holding of a call that the pane ticked.
        .removesTickedRow = Trading(kMainAccount, "070002.TW", Sell, 1.60, 30000),
    },
    {
        .name = "CViewVorlWarrStockAgent",
        .pane = "CWarrStockViewR",
        .send = IDC_SEND_SELL,
        .side = nullptr,
        .sideOfEveryRow = 'S',
        .volume = "張數",
        .unit = Unit::TaiwanLots,
        .ticks = {}, // the pane ticks the holdings that its allocation sells
        .sortBy = "張數",
        .prepare = OpenWarrStockSellPane,
        // Another program of the customer sells the whole holding of a call that the pane ticked.
        .removesTickedRow = Trading(kMainAccount, "070002.TW", Sell, 1.60, 30000),
    },
    {
        .name = "CViewVorlWarrFolder",
        .pane = "CWarrFolderView",
        .send = IDC_FOLDER_SEND,
        .side = nullptr,
        .symbol = "權證",
        .volume = "張數",
        .price = "買進價",
        .unit = Unit::TaiwanLots,
        .ticks = {}, // a folder's rows come ticked
        .sortBy = "權證",
        .prepare =
            [](ScreenTest& test) {
                // The host gives the folder its criteria: two lots of every warrant of 2330 at 1.50.
                test.Broker().SetReply(
                    "eWBuyQuery",
                    ReplyOfBlocks({{"Data1",
                                    {"ID='030001' BaseID='2330.TW' RemainDay='120' XPrice='950.00' Ratio='0.100'",
                                     "ID='03003P' BaseID='2330.TW' RemainDay='90' XPrice='1100.00' Ratio='0.050'",
                                     "ID='070011' BaseID='2330.TW' RemainDay='60' XPrice='1000.00' Ratio='0.080'"}}}));
                OpenFolderPane(test);
            },
    },
    {.name = "CViewVorlWarrStockAgent1",
     .pane = "CWarrStockViewL1",
     .send = IDC_SEND_ROWS,
     .side = "買賣別",
     .unit = Unit::TaiwanLots,
     .ticks = {}, // the switch tab ticks what its allocation buys and what it sells
     .sortBy = "委託量",
     .prepare = OpenCombinedPane},
    {.name = "CViewVorlWarrExpertBuy",
     .pane = "CViewVorlWarrExpertBuyView",
     .send = IDC_EXPERT_SEND,
     .side = nullptr,
     .unit = Unit::TaiwanLots,
     .ticks = {}, // the pane ticks the warrants that its walk buys
     .sortBy = "委託量",
     .prepare = OpenExpertBuyPane},
    {.name = "CViewVorlWarrExpertSell",
     .pane = "CViewVorlWarrExpertSellView",
     .send = IDC_EXPERT_SEND,
     .side = nullptr,
     .sideOfEveryRow = 'S',
     .unit = Unit::TaiwanLots,
     .ticks = {}, // the pane ticks the holdings that the bids take
     .sortBy = "委託量",
     .prepare = OpenExpertSellPane,
     .removesTickedRow = Trading(kMainAccount, "070002.TW", Sell, 1.60, 30000)},
    {.name = "CViewVorlHKHoldingSell",
     .side = "下單",
     .volume = "賣出股數",
     .price = "賣出價格",
     .ticks = {0, 2},
     .sortBy = "現價",
     .edits = {{"賣出股數", "400"}},
     .account1 = kHongKongAccount,
     .account2 = kSecondHongKongAccount},
};

std::int64_t SharesPerUnit(Unit unit, const KXP_ORDER_TICKET& ticket)
{
    constexpr std::int64_t kBoardLot = 1000;
    const bool oddLot = ticket.tradeType == KXP_TTType::OddLot || ticket.tradeType == KXP_TTType::IntradayOddLot;
    return unit == Unit::TaiwanLots && !oddLot ? kBoardLot : 1;
}

class SentAsShownTest : public ScreenTest, public testing::WithParamInterface<SendingScreen>
{
protected:
    void SetUp() override
    {
        OpenScreen();
        ASSERT_GT(Grid().RowCount(), 0) << "the sample customer has rows to send";
        Broker().ClearReceived();
    }

    const SendingScreen& Screen() const { return GetParam(); }

    // The customer has one account of some kinds: the second is one that the server does not know, which is enough to
    // show that nothing of the first is sent under it.
    void AddSecondAccount()
    {
        const SendingScreen& screen = Screen();
        if (!screen.account2 || Customer::FindAccount(screen.account2))
            return;
        std::vector<TradeAccountRec>& accounts = DealMgr()->GetTradeService(kServiceId)->accounts;
        if (std::ranges::find(accounts, CString(screen.account2), &TradeAccountRec::accountId) != accounts.end())
            return;
        TradeAccountRec second = *Customer::FindAccount(screen.account1);
        second.displayText = ReplaceAll(second.displayText, second.accountId, screen.account2);
        second.accountId = screen.account2;
        accounts.push_back(std::move(second));
    }

    void OpenScreen()
    {
        Open(Screen().name);
        if (IsShown(IDC_ACCOUNT))
            SelectAccount(Screen().account1);
        Settle();
        if (Screen().prepare)
            Screen().prepare(*this);
    }

    void TickRows()
    {
        const int rows = Grid().RowCount();
        for (const int tick : Screen().ticks) {
            const int row = tick < 0 ? rows + tick : tick;
            if (row >= 0 && row < rows && !Grid().IsChecked(row, Screen().tick))
                Grid().ClickCell(row, Screen().tick);
        }
    }

    int FirstTickedRow()
    {
        for (int row = 0; row < Grid().RowCount(); ++row) {
            if (Grid().IsChecked(row, Screen().tick))
                return row;
        }
        return -1;
    }

    void Edit()
    {
        const int row = FirstTickedRow();
        ASSERT_GE(row, 0);
        for (const CellEdit& edit : Screen().edits)
            Grid().EditCell(row, edit.column, edit.text);
        ASSERT_THAT(TakeMessages(), IsEmpty()) << "the edits are sound";
    }

    void Sort()
    {
        if (Screen().sortBy)
            Grid().ClickHeader(Screen().sortBy);
    }

    // The orders of the rows shown ticked, as the user reads them.
    Texts Ticked()
    {
        const SendingScreen& screen = Screen();
        const CString chosen = IsShown(IDC_ACCOUNT) ? AccountIn(Text(IDC_ACCOUNT)) : CString(screen.account1);
        Texts lines;
        for (int row = 0; row < Grid().RowCount(); ++row) {
            if (!Grid().IsChecked(row, screen.tick))
                continue;
            lines.push_back(
                ShownOrder{.account = screen.account ? AccountIn(Grid().Cell(row, screen.account)) : chosen,
                           .side = screen.side ? SideIn(Grid().Cell(row, screen.side)) : screen.sideOfEveryRow,
                           .code = CodeIn(Grid().Cell(row, screen.symbol)),
                           .volume = NumberIn(Grid().Cell(row, screen.volume)),
                           .price = NumberIn(Grid().Cell(row, screen.price)),
                           .orderNo = screen.orderNo ? Grid().Cell(row, screen.orderNo) : CString()}
                    .Line());
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // The orders that reached the broker or the host's order list, in the same form, which are then forgotten.
    Texts TakeSent()
    {
        Texts lines;
        const std::vector<Handover>& handovers = Handovers();
        for (size_t index = std::exchange(m_handoversTaken, handovers.size()); index < handovers.size(); ++index) {
            if (handovers[index].kind != HandoverKind::HostOrder)
                continue;
            for (const COrder& order : handovers[index].orders) {
                const char side = order.side == Side::Buy ? 'B' : order.side == Side::Sell ? 'S' : '?';
                lines.push_back(ShownOrder{.account = order.accountId,
                                           .side = Screen().closes ? Reversed(side) : side,
                                           .code = CodeIn(order.symbol),
                                           .volume = Number(static_cast<double>(order.volume)),
                                           .price = Number(order.price)}
                                    .Line());
            }
        }
        for (const KXP_ORDER_TICKET& ticket : Tickets()) {
            const std::int64_t unit = SharesPerUnit(Screen().unit, ticket);
            const CString volume = ticket.volume % unit == 0 ? Number(static_cast<double>(ticket.volume / unit))
                                                             : Format("%d/%d", ticket.volume, unit);
            lines.push_back(ShownOrder{.account = ticket.account.accountId,
                                       .side = ticket.side == Buy    ? 'B'
                                               : ticket.side == Sell ? 'S'
                                                                     : '?',
                                       .code = CodeIn(ticket.symbol),
                                       .volume = volume,
                                       .price = Number(ticket.price),
                                       .orderNo = Screen().orderNo ? ticket.orderNo : CString()}
                                .Line());
        }
        std::sort(lines.begin(), lines.end());
        Broker().ClearReceived();
        return lines;
    }

private:
    size_t m_handoversTaken = 0;

protected:
    // Sends the ticked rows and confirms them; returns what reached the broker. Nothing ticked, nothing to confirm.
    Texts SendAndTake()
    {
        if (!Ticked().empty() && !Screen().toHostOrderList)
            AcceptDialog();
        Click(Screen().send);
        return TakeSent();
    }

    void Push(const shown::Push& push)
    {
        push(Broker().Book());
        Settle();
        Advance(kHousekeepingMilliseconds);
    }
};

TEST_P(SentAsShownTest, SendsTheTickedRowsWithWhatEachShowsBeforeAndAfterASort)
{
    TickRows();
    if (!Screen().edits.empty()) {
        ASSERT_NO_FATAL_FAILURE(Edit());
    }
    const Texts beforeSort = Ticked();
    ASSERT_THAT(beforeSort, testing::Not(IsEmpty()));
    // The rows ticked before the sort keep their orders, and rows ticked after it are the ones under the pointer.
    Sort();
    EXPECT_EQ(Ticked(), beforeSort);
    Grid().ClickHeader(Screen().sortBy);
    TickRows();
    const Texts shown = Ticked();
    EXPECT_EQ(SendAndTake(), shown);
    EXPECT_THAT(TakeMessages(), OnlyRefusals());
}

// Choosing another account, or the host choosing it, while the first is asked: what is sent is what the second shows.
TEST_P(SentAsShownTest, SendsOnlyTheRowsOfTheAccountShownAfterAnotherIsChosenDuringTheQuery)
{
    if (!Screen().account2)
        GTEST_SKIP() << "the customer has one account for this screen";
    AddSecondAccount();
    OpenScreen();
    const std::function<void()> choices[] = {
        // Screens that lock the account while they ask leave the user no choice.
        [this] {
            if (IsEnabled(IDC_ACCOUNT))
                SelectAccount(Screen().account2);
            else
                View().SetQueryData(Screen().account2, false);
        },
        [this] { View().SetQueryData(Screen().account2, false); },
    };
    for (const auto& chooseAnother : choices) {
        Broker().ClearReply();
        SelectAccount(Screen().account1);
        Settle();
        Broker().SetSilent(kAllServices);
        if (IsShown(IDC_QUERY) && IsEnabled(IDC_QUERY))
            Click(IDC_QUERY);
        TickRows();
        chooseAnother();
        Broker().ClearReply();
        Broker().ReleaseHeldRequests();
        Advance(kHousekeepingMilliseconds);
        EXPECT_EQ(AccountIn(Text(IDC_ACCOUNT)), Screen().account2);
        TickRows();
        const Texts shown = Ticked();
        for (const CString& line : shown)
            EXPECT_THAT(line, testing::StartsWith(Screen().account2));
        EXPECT_EQ(SendAndTake(), shown);
        TakeMessages();
    }
}

TEST_P(SentAsShownTest, ADeclinedConfirmationSendsNothingAndTheNextSendSendsEachRowOnce)
{
    if (Screen().toHostOrderList)
        GTEST_SKIP() << "the host's order list confirms what it is given";
    TickRows();
    ASSERT_THAT(Ticked(), testing::Not(IsEmpty()));
    OnDialog([] {}); // left open, and so cancelled
    Click(Screen().send);
    EXPECT_THAT(TakeSent(), IsEmpty());
    // Some screens fetch their rows afresh after a declined send, and their ticks go with the old rows.
    TickRows();
    const Texts shown = Ticked();
    ASSERT_THAT(shown, testing::Not(IsEmpty()));
    EXPECT_EQ(SendAndTake(), shown);
}

TEST_P(SentAsShownTest, APushBetweenTheTickAndTheSendSendsNothingUnseen)
{
    if (!Screen().addsRow && !Screen().removesTickedRow)
        GTEST_SKIP() << "the screen declares no push that brings a row or takes a ticked one away";
    const std::pair<const char*, shown::Push> pushes[] = {{"a row comes", Screen().addsRow},
                                                          {"a ticked row goes", Screen().removesTickedRow}};
    for (const auto& [name, push] : pushes) {
        if (!push)
            continue;
        SCOPED_TRACE(name);
        OpenScreen();
        TickRows();
        const Texts tickedBefore = Ticked();
        Push(push);
        const Texts shown = Ticked();
        for (const CString& line : shown)
            EXPECT_THAT(tickedBefore, Contains(line)) << "only rows that the user ticked stay ticked";
        EXPECT_EQ(SendAndTake(), shown);
        TakeMessages();
    }
}

// Every send says what came of it over the screen that sent it, in one message: what the server took as well as what
// it refused, with the server's own words for each refusal.
TEST_P(SentAsShownTest, EverySendSaysWhatTheServerTookAndWhatItRefused)
{
    if (Screen().toHostOrderList)
        GTEST_SKIP() << "the host's order list sends them, and says so";
    // The server answers every ticket alike, whatever the sample rows ask, and books none of them.
    const KXP_ORDER_RECEIPT answers[] = {{.errorCode = "E999", .errorMessage = "交易主機暫停收單"},
                                         {.orderNo = "B0001"}};
    for (const KXP_ORDER_RECEIPT& answer : answers) {
        const bool refusal = answer.IsRefused();
        SCOPED_TRACE(refusal ? "refused" : "taken");
        OpenScreen();
        TakeMessages();
        Broker().ClearReceived();
        Broker().SetTicketReceipt(answer);
        TickRows();
        if (!Screen().edits.empty()) {
            ASSERT_NO_FATAL_FAILURE(Edit());
        }
        const size_t sent = SendAndTake().size();
        ASSERT_GT(sent, 0U);
        const Texts said = TakeMessages();
        ASSERT_THAT(said, SizeIs(1)) << Join(said, "|");
        if (sent == 1) {
            EXPECT_THAT(said[0], refusal ? HasSubstr("失敗：E999 交易主機暫停收單") : HasSubstr("成功：書號 B0001"));
            continue;
        }
        EXPECT_THAT(said[0], HasSubstr(Format(" %d 筆：成功 %d 筆，失敗 %d 筆", sent, refusal ? 0U : sent,
                                              refusal ? sent : 0U)));
        if (refusal) {
            EXPECT_THAT(said[0], HasSubstr("：E999 交易主機暫停收單"));
        }
    }
    Broker().SetTicketReceipt(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Screens, SentAsShownTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<SendingScreen>& screen) {
                             return screen.param.pane ? screen.param.pane : screen.param.name;
                         });

} // namespace
