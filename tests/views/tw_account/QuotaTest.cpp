/*
 * Drives the quota screens through their controls and compares the requests they send, the text
 * they show and the orders they hand over. Replies and symbol lists are set before the step that
 * needs them, since the list screen already asks while it opens. The plain screen asks for one
 * stock or one category, and the other can also ask for a whole watch list. Received requests add
 * up until they are cleared, so an expected count covers the whole test so far.
 */
#include "platform/trade/DealMgr.h"
#include "resources/tw_account/TradingForms.h"
#include "tests/support/ScreenTest.h"

#include <functional>

namespace {

constexpr const char* kPlainScreen = "CViewVorlQueryQuota";
constexpr const char* kListsScreen = "CViewVorlQueryQuotaEx";

class QuotaTest : public ScreenTest
{
protected:
    // Each entry is a code, a name and a flag. Only Foo, flagged y, is offered as a category. Bar,
    // flagged N, still names code 7 in the grid, while the two-field 9,Baz names nothing: a row
    // with MarkControl 9 shows an empty cell.
    QuotaTest() { SetConfig(ConfigKey::List, "3,Foo,y;;7,Bar,N;9,Baz;,None,Y;0,Zero,"); }

    void SetRows(const Texts& rows) { Broker().SetReply("eCaveator", ReplyOf(rows)); }
    void QueryStock(const CString& typed)
    {
        Type(IDC_SYMBOL, typed);
        Query();
    }
};

TEST_F(QuotaTest, NamesTheCodesSortsNumbersAndReopensWithTheLastAnswer)
{
    SetRows(
        {"Market='1' IndusType='半導體' StockID='2330' StockName='舊名' MarkControl='7' WarnMsg='注意' RiskControl='2' "
         "NowTrade='1' MarkShortSell='0' Qty1='12000' Qty2='30' Marge1='0.6' Marge2='0.9' LotSize='1000'",
         "Market='4' StockID='9999' StockName='無名' MarkControl='9' NowTrade=' 1' Qty1='900'"});
    // The known code 2330 takes its name from the symbol data, not the reply's 舊名; the unknown
    // 9999 keeps the reply's name. Marge1 of 0.6 is shown as 60. Codes must match exactly:
    // NowTrade ' 1' with its blank gives an empty cell, where '1' gives 可先買後賣.
    const Texts shown = {"上市|半導體|台積電(2330)|Bar|注意|第二級|可先買後賣|不可|12,000|30|60|90|1,000|",
                         "||無名(9999)||||||900|||||"};
    Open(kPlainScreen);
    QueryStock("2330");
    EXPECT_EQ(Grid().Lines(), shown);
    Grid().ClickHeader("融資配額");
    // The sort compares numbers: as text, "12,000" would come before "900".
    EXPECT_THAT(Grid().Column("融資配額"), ElementsAre("900", "12,000"));

    Close();
    Open(kPlainScreen);
    // The reopened screen shows the kept answer in the reply's order, so the sort is not kept with
    // it, and the count of one shows that nothing was asked again.
    EXPECT_EQ(Grid().Lines(), shown);
    EXPECT_THAT(RequestedServices(), SizeIs(1));
}

TEST_F(QuotaTest, AsksForTheTypedStockOrElseTheCategory)
{
    Open(kPlainScreen);
    EXPECT_THAT(Items(IDC_QUOTA_CATEGORY), ElementsAre("全部", "Foo"));
    Query();
    // With neither a stock nor a category, the query ends in a message and sends nothing.
    EXPECT_THAT(TakeMessages(), ElementsAre("請輸入股票代碼或選擇類別"));
    EXPECT_THAT(RequestedServices(), IsEmpty());

    // The emerging stock comes first: it must not be asked for again in place of the next one.
    for (const auto& [typed, code] : {std::pair{"6999", "6999"}, {" 0050 元大台灣50", "0050"}}) {
        // Blanks in front are skipped and the code ends at the next blank, so " 0050 元大台灣50" asks
        // for 0050.
        QueryStock(typed);
        EXPECT_EQ(LastParams(), (ITSParam{code, ""}));
    }

    // Stock and category exclude each other: choosing a category empties the stock box, and typing
    // a stock sets the category back to 全部.
    Select(IDC_QUOTA_CATEGORY, "Foo");
    EXPECT_EQ(Text(IDC_SYMBOL), "");
    Query();
    EXPECT_EQ(LastParams(), (ITSParam{"", 3}));

    QueryStock("8888");
    EXPECT_EQ(Text(IDC_QUOTA_CATEGORY), "全部");
    // The three requests are 6999, 0050 and the category; 8888 sends none.
    EXPECT_THAT(RequestedServices(), SizeIs(3));
}

TEST_F(QuotaTest, TheDetailButtonOpensItsOwnRowsStock)
{
    SetRows({"StockID='2330'", "StockID='2317'"});
    Open(kPlainScreen);
    QueryStock("2330");
    // Sorting puts 2317 above 2330, the reverse of the reply, so a button that used the reply's
    // index would open 2330.
    Grid().ClickHeader("股票");
    Grid().ClickButton(0, RowCommand::Detail);
    EXPECT_THAT(DialogTitles(), SizeIs(1));
    EXPECT_EQ(LastService(), "eRtQuota");
    EXPECT_EQ(LastParams().GetTextAt(0), "2317");
}

TEST_F(QuotaTest, QueriesAWatchListAndFollowsItsChanges)
{
    // The remembered group name picks the second list on opening, and the screen asks for it
    // without a click.
    DealMgr()->GetTradeSetting().watchGroupName = "B";
    Broker().Feed().SetSymbolLists({{"1", "A", {"0700.HK"}}, {"2", "B", {"2330.TW", "TXF1.TF", "8888.TW", "0050.TW"}}});
    Open(kListsScreen);
    // Each code sent has a comma before it and no market suffix. TXF1.TF and 8888.TW are left out
    // of the request.
    EXPECT_EQ(LastParams(), (ITSParam{",2330,0050", ""}));
    EXPECT_FALSE(IsEnabled(IDC_QUERY) || IsEnabled(IDC_SYMBOL) || IsEnabled(IDC_QUOTA_CATEGORY));

    Select(IDC_QUOTA_LIST, "A");
    Click(IDC_QUOTA_LIST_QUERY);
    // List A holds just 0700.HK, which leaves no code to ask for, so the count stays at one.
    EXPECT_THAT(RequestedServices(), SizeIs(1));

    // The chosen list A is gone from the new set, so the screen moves to list C and asks for it by
    // itself.
    Broker().Feed().SetSymbolLists({{"3", "C", {"2317.TW"}}});
    Settle();
    EXPECT_EQ(LastParams(), (ITSParam{",2317", ""}));

    Click(IDC_QUOTA_SINGLE_MODE);
    EXPECT_FALSE(IsEnabled(IDC_QUOTA_LIST_QUERY) || IsEnabled(IDC_QUOTA_LIST));
    QueryStock("2303");
    Broker().Feed().SetSymbolLists({{"4", "D", {"2412.TW"}}});
    Settle();
    EXPECT_THAT(RequestedServices(), SizeIs(4));
    // In single mode a change of the lists asks for nothing: the last request is still the typed
    // 2303, not 2412.
    EXPECT_EQ(LastParams(), (ITSParam{"2303", ""}));
}

// Back after a dropped line, a screen in the background asks again by itself, with the stock, the category or the
// list that the user chose, as its own query: the server's failure is said in its band, with no box over the screen
// in front, and the user's own query still says it in a box.
TEST_F(QuotaTest, AsksAgainAfterADroppedLineAsItsOwnQueryWithTheUsersChoice)
{
    // The list screen opens on B, and its case then chooses A, so asking for ",2317" after the
    // reconnect proves that the user's choice was kept rather than the default.
    DealMgr()->GetTradeSetting().watchGroupName = "B";
    Broker().Feed().SetSymbolLists({{"1", "A", {"2317.TW"}}, {"2", "B", {"2330.TW"}}});
    const struct
    {
        const char* screen;
        std::function<void()> choose;
        ITSParam asked;
        ControlId query;
    } cases[] = {{kPlainScreen, [this] { QueryStock("2330"); }, {"2330", ""}, IDC_QUERY},
                 {kPlainScreen,
                  [this] {
                      Select(IDC_QUOTA_CATEGORY, "Foo");
                      Query();
                  },
                  {"", 3},
                  IDC_QUERY},
                 {kListsScreen,
                  [this] {
                      Select(IDC_QUOTA_LIST, "A");
                      Click(IDC_QUOTA_LIST_QUERY);
                  },
                  {",2317", ""},
                  IDC_QUOTA_LIST_QUERY}};
    for (const auto& [screen, choose, asked, query] : cases) {
        SCOPED_TRACE(asked.GetTextAt(0));
        SetRows({"StockID='2330'"});
        Open(screen);
        choose();
        ASSERT_EQ(LastParams(), asked);
        // Empties the messages so that the check after the reconnect sees just what the reconnect
        // caused.
        TakeMessages();

        // The screen is hidden and the error and the empty request log are in place before the
        // line drops, because the reconnect itself sets off the query under test.
        Hide();
        Broker().SetError("eCaveator", 77, "系統維護");
        Broker().ClearReceived();
        Disconnect();
        Connect();
        EXPECT_THAT(TakeMessages(), IsEmpty());
        EXPECT_THAT(RequestedServices(), ElementsAre("eCaveator"));
        EXPECT_EQ(LastParams(), asked);
        EXPECT_THAT(Text(IDC_QUERY_TIME), HasSubstr("系統維護"));

        Show();
        Click(query);
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("系統維護")));
        Broker().ClearReply();
        Close();
    }
}

TEST_F(QuotaTest, OffersAnOrderOnlyWhereTheSideIsOpenAndHasQuota)
{
    // A side is open when its status is 0 and it also needs a quota above 0. So 2330 can be bought
    // on margin but not sold short (L_STATUS 1), and 2317 can be sold short but not bought (Qty1
    // is 0).
    SetRows({"StockID='2330' C_STATUS='0' Qty1='5' L_STATUS='1' Qty2='5'",
             "StockID='2317' C_STATUS='0' Qty1='0' L_STATUS='0' Qty2='5'"});
    Open(kListsScreen);
    Grid().ClickHeader("股票");

    const std::tuple<int, RowCommand, const char*, Side, OrderType> cases[] = {
        {0, RowCommand::Sell, "2317.TW", Side::Sell, OrderType::Short},
        {1, RowCommand::Buy, "2330.TW", Side::Buy, OrderType::Margin},
    };
    for (const auto& [row, button, symbol, side, type] : cases) {
        // After the sort 2317 is row 0 and 2330 row 1, so 1 - row is the other stock, whose same
        // button must not be there to click. One is refused for its closed status, the other for
        // its empty quota.
        EXPECT_ANY_THROW(Grid().ClickButton(1 - row, button));
        Grid().ClickButton(row, button);
        const Handover& handover = LastHandover(HandoverKind::HostOrder);
        const COrder& order = handover.orders.at(0);
        EXPECT_EQ(handover.command, HostOrderCommand::FillOrderEntry);
        EXPECT_EQ(std::tie(order.symbol, order.side, order.orderType, order.originTag),
                  std::tuple(symbol, side, type, "QuotaEx"));
    }
}

} // namespace
