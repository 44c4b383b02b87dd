/*
 * Drives the warrant buying screen as a user and its host would, with window messages, clicks and
 * keys, against a simulated broker. A typical test prepares the reply and the books, opens a tab
 * from a CWarrantArgv, which sends the query and fills the grid, and advances the time so that the
 * delayed pick ticks rows and sets lots. It then clicks a button and inspects the tickets,
 * messages or requests recorded. Answers to dialogs have to be arranged before the click that
 * opens them. Saving and loading go through a real file in the user's folder, and closing and
 * opening the screen stands for a restart.
 */
#include "framework/host/WarrantMessages.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/trade/ServiceCenter.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Strings.h"
#include "resources/dialogs/Forms.h"
#include "resources/warrant_agent/Forms.h"
#include "simulator/OrderBook.h"
#include "simulator/SampleWarrants.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WarrantBooks.h"
#include "tests/support/WarrantCaptions.h"
#include "tests/support/WarrantFilters.h"

#include <QDir>

namespace {

// The service that lists warrants. Tests set its reply under this name and look for it among the
// requests sent.
constexpr const char* kService = "eWBuyQuery";
// Time to advance after a tab opens so that its pick has run; ticks and lots read earlier would
// not yet show the pick's result.
constexpr int kFilterWait = 400;

using namespace warrant_captions;

// Opens the screen for each test and supplies filters, tabs and books that are small enough to
// work out by hand.
class WarrantAgentTest : public ScreenTest
{
protected:
    // The host opens the agent with a tab of calls on 2330, which the tests' own tab of the same caption reuses.
    WarrantAgentTest()
    {
        Open("CViewVorlWarrantAgent");
        // Drops the requests made while the screen opened, so a test sees just those it caused
        // itself.
        Broker().ClearReceived();
    }

    static CWarrantArgv CallsOf(const CString& underlying)
    {
        // Starts from the shared filter and narrows it to one issuer and one price level, so a
        // test that needs more, such as a cap or a second level, states it itself.
        CWarrantArgv argv = AgentFilter(WarrantTabKind::BuyCall, underlying);
        argv.issuerIds = "1900";
        argv.priceLevels = 1;
        return argv;
    }

    // The calls of 2330 under a total cap of 100,000 NT$, which two warrants of 60 lots on offer each exceed.
    static CWarrantArgv CappedCalls()
    {
        CWarrantArgv argv = CallsOf("2330");
        // The cap counts in units of 10,000 NT$, as the amount column does: 10 means 100,000.
        argv.totalCap = 10;
        return argv;
    }

    void AddTab(const CWarrantArgv& argv)
    {
        // Goes through the host's own message, so the tests take the path by which the host opens
        // a tab.
        SendMessage(View().GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, argv);
        Settle();
    }

    // Opens the tab and lets its pick run.
    void PickFrom(const CWarrantArgv& argv)
    {
        AddTab(argv);
        Advance(kFilterWait);
    }

    // Two warrants whose books the test sets: the first at the narrower spread.
    void SetTwoWarrants(int askVolume)
    {
        // Sets the broker's reply to two warrants of the same issuer and terms, so that nothing
        // but their books tells them apart.
        const std::vector<CString> ids = AnswerWarrants(
            *this, {1900, 1900},
            "BaseID='2330.TW' ValidLeverRatio='5.00' ImpVolalitity='40' RemainDay='90' XPrice='1000' BARatio='1.0'");
        first = ids[0];
        second = ids[1];
        // Both ask 1.00, so they cost the same per lot and differ in spread alone: 0.01 against
        // 0.02. A lot is 1000 shares, so 60 lots cost 60,000.
        SetBook(first, 0.99, 1.00, askVolume);
        SetBook(second, 0.98, 1.00, askVolume);
    }

    void SetBook(const CString& id, double bid, double ask, int askVolume)
    {
        // One level on each side, with a fixed bid volume of 50; the ask volume is what bounds the
        // lots that can be bought.
        SetWarrantBook(*this, id, {{bid, 50}}, {{ask, askVolume}});
    }

    // Rows are found by symbol so that no test relies on the order in which the grid lists them.
    int RowOf(const CString& id) { return WarrantRowOf(*this, id); }

    // Both symbols are filled in by SetTwoWarrants and are empty before it.
    CString first;
    CString second;
};

TEST_F(WarrantAgentTest, ATabListsTheWarrantsOfItsFilterWithLiveBooks)
{
    AddTab(CallsOf("2330"));
    EXPECT_EQ(LastService(), kService);
    const ITSParam& params = LastParams();
    // The parameters are known by their position alone, so their number is checked before any is
    // read by index. Among them, 0 is the underlying, 1 the issuer and 10 the kind, C for calls.
    ASSERT_EQ(params.GetValues().size(), 23U);
    EXPECT_EQ(params.GetTextAt(0), "2330.TW");
    EXPECT_EQ(params.GetTextAt(1), "1900");
    EXPECT_EQ(params.GetTextAt(10), "C");
    EXPECT_EQ(params.GetTextAt(11), "B");
    // A bound that the filter leaves open must go out as unset, which is a different value from an
    // empty text or a 0.
    for (const size_t unset : {2, 3, 12, 17, 18, 19, 20})
        EXPECT_TRUE(std::holds_alternative<ITSParam::Unset>(params.GetValues()[unset])) << unset;
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
    // Two expiries of four strikes each.
    ASSERT_EQ(Grid().RowCount(), 8);

    const CString id = SampleWarrants()[0].info.id;
    // The book is set after the rows were listed, so the cells below can only be right if the row
    // follows live quotes.
    SetBook(id, 1.23, 1.25, 40);
    const int row = RowOf(id);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Grid().Cell(row, kBid1), "1.23");
    EXPECT_EQ(Grid().Cell(row, kAsk1), "1.25");
}

// After the line drops and comes back, a tab asks again with its filter, for its own account, as when it opened.
TEST_F(WarrantAgentTest, ATabAsksAgainAfterAReconnect)
{
    AddTab(CallsOf("2330"));
    ASSERT_EQ(Grid().RowCount(), 8);
    // Taken before the line drops, to show that the reconnect brings back the same account list
    // with nothing doubled or lost.
    const Texts accounts = Items(IDC_ACCOUNT);

    Disconnect();
    EXPECT_EQ(Grid().RowCount(), 0);
    // Clears the request made when the tab opened; otherwise the check after the reconnect would
    // pass on that old one.
    Broker().ClearReceived();
    Connect();
    EXPECT_EQ(Items(IDC_ACCOUNT), accounts);
    EXPECT_THAT(RequestedServices(), Contains(kService));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
    EXPECT_EQ(Grid().RowCount(), 8);
}

// A quote sets the book's cells in place: each shows what a row listed afresh from the same book shows, text and
// colour, through a rise, a fall that empties a level and a volume, and a return to the reference.
TEST_F(WarrantAgentTest, AQuoteShowsTheBookAsARowListedAfreshWould)
{
    using enum QuoteField;
    constexpr COLORREF kRise = RGB(220, 0, 0);
    constexpr COLORREF kFall = RGB(0, 140, 0);
    constexpr COLORREF kFlat = RGB(0, 0, 0);
    // The columns a quote can touch. All of them are compared with the fresh listing, including
    // those for which a case names no text.
    const char* const bookColumns[] = {"總量",   "買一價", "買一量", "成交",   "漲跌",   "賣一價", "賣一量", "賣二價",
                                       "賣二量", "賣三價", "賣三量", "漲跌幅", "買二價", "買二量", "買三價", "買三量"};
    // A case is one quote with the texts and the colour it must lead to. A number the quote omits
    // shows as a dash, and so does a volume of 0. The change appears without its sign: -0.05 reads
    // "0.05", and the direction is left to the colour and the arrow.
    struct Case
    {
        QuoteNumbers numbers;
        std::vector<std::pair<const char*, CString>> texts;
        COLORREF color;
    };
    // The order matters, because each quote lands on the row the previous one left. The second has
    // no second ask level, so the 1.26 of the first must vanish; the third has no ask and no total
    // volume, so both must fall back to dashes.
    const Case cases[] = {
        {{{LastPrice, 1.25},
          {Change, 0.05},
          {ChangePercent, 4.17},
          {TotalVolume, 120},
          {BidPrice, 1.24},
          {BidVolume, 40},
          {AskPrice, 1.25},
          {AskVolume, 50},
          {QuoteLevel(AskPrice, 1), 1.26},
          {QuoteLevel(AskVolume, 1), 60}},
         {{"成交", "1.25"}, {"漲跌", "0.05"}, {"漲跌幅", "▲4.17"}, {"賣二價", "1.26"}, {"買二價", "-"}},
         kRise},
        {{{LastPrice, 1.15},
          {Change, -0.05},
          {ChangePercent, -4.17},
          {TotalVolume, 130},
          {BidPrice, 1.15},
          {BidVolume, 0},
          {AskPrice, 1.16},
          {AskVolume, 10}},
         {{"成交", "1.15"}, {"漲跌", "0.05"}, {"漲跌幅", "▼4.17"}, {"買一量", "-"}, {"賣二價", "-"}, {"總量", "130"}},
         kFall},
        {{{LastPrice, 1.20}, {Change, 0}, {ChangePercent, 0}, {BidPrice, 1.20}, {BidVolume, 5}},
         {{"成交", "1.20"}, {"漲跌", "0.00"}, {"賣一價", "-"}, {"總量", "-"}},
         kFlat},
    };
    AddTab(CallsOf("2330"));
    const CString id = SampleWarrants()[0].info.id;
    for (const Case& test : cases) {
        Broker().Feed().SetQuote(id, {.numbers = test.numbers});
        Settle();
        const int live = RowOf(id);
        ASSERT_GE(live, 0);
        for (const auto& [column, text] : test.texts)
            EXPECT_EQ(Grid().Cell(live, column), text) << column;
        EXPECT_EQ(Grid().Metrics(live, "成交").color, test.color);
        // The updated cells are captured before the query, which lists the rows again and would
        // overwrite what is to be compared.
        std::vector<CellMetrics> shown;
        for (const char* column : bookColumns)
            shown.push_back(Grid().Metrics(live, column));

        // The same book is still in place, so the new listing shows what a row built from scratch
        // looks like.
        Click(IDC_QUERY);
        Settle();
        // Looked up again, since the new listing need not put the warrant in the same row.
        const int fresh = RowOf(id);
        for (size_t index = 0; index < std::size(bookColumns); ++index) {
            const CellMetrics listed = Grid().Metrics(fresh, bookColumns[index]);
            EXPECT_EQ(shown[index].text, listed.text) << bookColumns[index];
            EXPECT_EQ(shown[index].color, listed.color) << bookColumns[index];
        }
    }
}

TEST_F(WarrantAgentTest, ThePickTicksTheNarrowestSpreadsUpToTheTotalCapAndStartBuysThem)
{
    // The narrower warrant takes 60 lots for 60,000, shown as 6.00. The second would bring the sum
    // to 12.00, above the cap of 10, so it gets 0 lots and no tick.
    SetTwoWarrants(60);
    PickFrom(CappedCalls());
    const int narrow = RowOf(first);
    const int wide = RowOf(second);
    EXPECT_EQ(Grid().Cell(narrow, kLots), "60");
    EXPECT_EQ(Grid().Cell(narrow, kAmount), "6.00");
    EXPECT_TRUE(Grid().Metrics(narrow, kSelect).check->checked);
    EXPECT_EQ(Grid().Cell(wide, kLots), "0");
    EXPECT_FALSE(Grid().Metrics(wide, kSelect).check->checked);

    // The answer must be waiting before the click, as the confirmation opens during it; without
    // one the start counts as declined.
    AcceptDialog();
    Click(IDC_START);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].symbol, first);
    // Tickets count in shares: 60 lots of 1000.
    EXPECT_EQ(Tickets()[0].volume, 60000);
    EXPECT_EQ(Tickets()[0].price, 1.00);
    EXPECT_EQ(Tickets()[0].condition, OrderCondition::Rod);
}

TEST_F(WarrantAgentTest, TheTickedWarrantsGoIntoASymbolGroupOnTheHiddenCommand)
{
    SetTwoWarrants(60);
    PickFrom(CappedCalls());
    // The cap leaves the second warrant unticked, so it is ticked by hand to have two symbols for
    // the group.
    Grid().ClickCell(RowOf(second), kSelect);
    // The button stays hidden: the host sends its command.
    EXPECT_FALSE(IsShown(IDC_ADD_TO_GROUP));
    // Registered before the command is sent, because the dialog opens and closes while that
    // command is being handled.
    OnDialog([&] {
        EXPECT_EQ(Text(IDC_GROUP_SYMBOLS),
                  Format("將2檔商品加入自選群組：%s、%s", SymbolCode(first), SymbolCode(second)));
        Type(IDC_GROUP_NAME, "權證短線");
        Click(IDC_OK);
    });
    // The command belongs to the form that holds the button, so the search climbs from the
    // button's widget to the nearest parent whose window is a CFormView. It fails the test if none
    // is found, instead of using a null pane.
    CFormView* pane = nullptr;
    for (QWidget* widget = &Widget(IDC_ADD_TO_GROUP); widget && !pane; widget = widget->parentWidget())
        pane = dynamic_cast<CFormView*>(WindowOf(*widget));
    ASSERT_TRUE(pane);
    pane->SendCommand(IDC_ADD_TO_GROUP);
    const std::vector<SymbolList> lists = StockMgr()->GetSymbolLists();
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().name, "權證短線");
    // The dialog named the symbols by their codes, but the stored group must hold the full
    // symbols.
    EXPECT_THAT(lists.back().symbols, ElementsAre(first, second));
}

TEST_F(WarrantAgentTest, ALargeRowIsSentSplitAndWholeAgainAfterADeclinedConfirmation)
{
    // Enough on offer for the whole order of 1200 lots, so the book does not shorten the row.
    SetTwoWarrants(1200);
    CWarrantArgv argv = CallsOf("2330");
    argv.buyVolume = 1200;
    // Each entry is an issuer and its cap joined by a dash and closed by a semicolon; here issuer
    // 1900 is capped at 1.
    argv.issuerCaps = "1900-1;";
    argv.referenceRatioBound = "-1000"; // lifts the issuer's cap
    AddTab(argv);
    Advance(kFilterWait);
    Click(IDC_START); // the confirmation is declined
    EXPECT_THAT(Tickets(), IsEmpty());
    AcceptDialog();
    Click(IDC_START);
    // The second warrant is ordered as well, so the volumes are gathered for the first one alone.
    std::vector<std::int64_t> volumes;
    for (const KXP_ORDER_TICKET& ticket : Tickets()) {
        if (ticket.symbol == first)
            volumes.push_back(ticket.volume);
    }
    // 1200 lots are 1,200,000 shares, sent as 499,000 + 499,000 + 202,000. That they add up to the
    // whole also shows that the declined start used nothing up.
    EXPECT_THAT(volumes, ElementsAre(499000, 499000, 202000));
}

TEST_F(WarrantAgentTest, AnotherQueryReplacesTheRowsInsteadOfAddingToThem)
{
    AddTab(CallsOf("2330"));
    // The second click comes before the first answer has been given time to settle, so two queries
    // may overlap; rows that were added up would make 16 or 24.
    Click(IDC_QUERY);
    Click(IDC_QUERY);
    Settle();
    EXPECT_EQ(Grid().RowCount(), 8);
}

// The underlying's quotes follow the tab however often it asks, and end with the screen: no query leaves one more
// subscription behind.
TEST_F(WarrantAgentTest, TheUnderlyingIsSubscribedOnceAndGivenUpWithTheScreen)
{
    AddTab(CallsOf("2330"));
    for (int query = 0; query < 3; ++query)
        Click(IDC_QUERY);
    EXPECT_TRUE(Broker().Feed().IsSubscribed("2330.TW"));
    Close();
    EXPECT_FALSE(Broker().Feed().IsSubscribed("2330.TW"));
}

TEST_F(WarrantAgentTest, AnEmptyAnswerEndsTheTabsImmediateOrCancelStart)
{
    // The data block is present but holds no rows: a valid answer that lists nothing, as opposed
    // to an unreadable one.
    Broker().SetReply(kService, ReplyOfBlocks({{"Data1", {}}}));
    CWarrantArgv argv = CallsOf("2330");
    argv.immediateOrCancel = true;
    AddTab(argv);
    // Replaces the empty reply with two warrants that could be bought, so a start that was still
    // waiting would send orders on the next query.
    SetTwoWarrants(60);
    Click(IDC_QUERY);
    Advance(kFilterWait);
    // Rows must be there for the missing tickets to prove anything.
    EXPECT_GT(Grid().RowCount(), 0);
    EXPECT_THAT(DialogTitles(), IsEmpty());
    EXPECT_THAT(Tickets(), IsEmpty());
}

// A tab opened to buy at once buys from its first answer without a click, and never from a damaged one: that says so,
// lists nothing and leaves the tab's start spent. A grouped figure is a sound one.
TEST_F(WarrantAgentTest, ATabsImmediateOrCancelStartBuysNothingFromADamagedAnswer)
{
    const CString id = SampleWarrants()[0].info.id;
    SetBook(id, 0.99, 1.00, 60);
    // With this flag set below, each AddTab asks for a purchase without any click on the start
    // button.
    CWarrantArgv argv = CappedCalls();
    argv.immediateOrCancel = true;
    // Builds the same one-warrant reply around a given leverage text, so DamagedReplies can spoil
    // that figure and leave the rest sound. The strike of '1,000' carries a grouping comma on
    // purpose and has to be accepted.
    const auto offerOf = [&](const CString& leverage) {
        return ReplyOfBlocks({{"Data1",
                               {Format("ID='%s' BaseID='2330.TW' ValidLeverRatio='%s' "
                                       "RemainDay='90' BrokerID='1900' XPrice='1,000' BARatio='1.0'",
                                       SymbolCode(id), leverage)}}});
    };
    const auto offer = [&](const CString& leverage) { Broker().SetReply(kService, offerOf(leverage)); };
    // A damaged figure, or a sound offer in a shape that no row has.
    for (const CString& reply : DamagedReplies(offerOf, "5.00")) {
        SCOPED_TRACE(reply);
        Broker().SetReply(kService, reply);
        AddTab(argv);
        Advance(kFilterWait);
        EXPECT_THAT(Tickets(), IsEmpty());
        // Taking the messages also empties the list, so each round checks its own and exactly one
        // is expected.
        EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
        EXPECT_EQ(Grid().RowCount(), 0);
    }
    // The counterpart to the loop: the same tab, book and cap with a sound figure do buy, so the
    // damage alone held the orders back.
    offer("5.00");
    AcceptDialog();
    AddTab(argv);
    Advance(kFilterWait);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].symbol, id);
    EXPECT_EQ(Tickets()[0].volume, 60000);
    // The automatic start sends immediate-or-cancel orders, whereas the start button in the pick
    // test sent ROD ones.
    EXPECT_EQ(Tickets()[0].condition, OrderCondition::Ioc);
}

TEST_F(WarrantAgentTest, TheUpperLeverageBoundIsShownAndKept)
{
    CWarrantArgv argv = CallsOf("2330");
    argv.callLeverFrom = "2";
    argv.callLeverTo = "8";
    AddTab(argv);
    // The bound is checked in the field as well as in the request, since a later query has to send
    // what the field shows.
    EXPECT_EQ(Text(IDC_LEVER_TO), "8");
    Advance(kFilterWait);
    EXPECT_EQ(LastParams().GetTextAt(22), "8");
    // Asks again from the screen, where the bound could be lost if it lived on only in the opening
    // arguments.
    Click(IDC_QUERY);
    EXPECT_EQ(LastParams().GetTextAt(22), "8");
}

TEST_F(WarrantAgentTest, AFuturesOnlyTabFollowsItsQuotes)
{
    CWarrantArgv argv = CallsOf("2330");
    argv.stockFutures = true;
    argv.futuresOnly = true;
    argv.futures[FuturesSetting::NearMonth] = 1;
    argv.futures[FuturesSetting::Multiplier] = 2000;
    AddTab(argv);
    // The warrant service is not asked at all, so the row in the futures grid comes from the tab's
    // settings and not from a reply.
    EXPECT_THAT(RequestedServices(), IsEmpty());
    ASSERT_EQ(Grid(IDC_FUTURES_REPORT).RowCount(), 1);
    SetBook("CDF1.TF", 1012, 1013, 5);
    EXPECT_EQ(Grid(IDC_FUTURES_REPORT).Cell(0, kBid1), "1012.00");
}

TEST_F(WarrantAgentTest, SavedLevelCountsOutsideOneToThreeAreClamped)
{
    SetTwoWarrants(60);
    CWarrantArgv argv = CappedCalls();
    // Out-of-range counts for all three settings: 9 and 7 above the range and 0 below it. The 9
    // must end as 3, which the checked radio button shows, and the 0 must become 1, as a walk over
    // no levels would pick no futures.
    argv.priceLevels = 9;
    argv.stockFutures = true;
    argv.futures[FuturesSetting::NearMonth] = 1;
    argv.futures[FuturesSetting::BoughtLevels] = 0;
    argv.futures[FuturesSetting::SoldLevels] = 7;
    argv.futures[FuturesSetting::Multiplier] = 2000;
    argv.futures[FuturesSetting::TotalCap] = 2000;
    AddTab(argv);
    // Set after the tab opened but before the wait, so the contract has prices when the pick runs.
    SetBook("CDF1.TF", 1012, 1013, 5);
    EXPECT_TRUE(IsChecked(IDC_LEVELS_3));
    Advance(kFilterWait);
    // The pick walked the three levels of the warrants and the one level of the futures bought.
    EXPECT_TRUE(Grid().Metrics(RowOf(first), kSelect).check->checked);
    ASSERT_EQ(Grid(IDC_FUTURES_REPORT).RowCount(), 1);
    EXPECT_TRUE(Grid(IDC_FUTURES_REPORT).Metrics(0, kSelect).check->checked);
}

TEST_F(WarrantAgentTest, APresetChosenInTheComboTakesThePlaceOfTheTabsOwnBounds)
{
    CWarrantArgv argv = CallsOf("2330");
    // The tab's own bound, which the first query sends. It differs from the preset's 150, so the
    // request shows which of the two was in force.
    argv.remainDayFrom = "30";
    argv.presetFlags = {1, 3, 0, 12};
    argv.presets[2].texts[0] = "150"; // the remaining days from which preset 3 lists warrants
    AddTab(argv);
    EXPECT_THAT(Items(IDC_PRESET), ElementsAre("自訂條件", "條件1", "條件3"));
    EXPECT_EQ(LastParams().GetTextAt(4), "30");
    // Choosing the preset is followed by an explicit query, whose request must carry 150 in place
    // of 30, not both or the stricter.
    Select(IDC_PRESET, "條件3");
    Click(IDC_QUERY);
    EXPECT_EQ(LastParams().GetTextAt(4), "150");
    const Texts days = Grid().Column("剩餘天數");
    // The check for each row below would also pass on an empty column, so some rows are required
    // first.
    EXPECT_THAT(days, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(days,
                testing::Each(testing::ResultOf([](const CString& text) { return ToInt(text); }, testing::Ge(150))));
}

TEST_F(WarrantAgentTest, TabsAreFoundByCaptionAndSurviveARestart)
{
    AddTab(CallsOf("2330"));
    // The same caption a second time must reuse the tab; a second copy would be saved too and show
    // up as a third request after the restart.
    AddTab(CallsOf("2330"));
    CWarrantArgv puts = CallsOf("2317");
    puts.tabKind = 2;
    puts.underlyingName = "鴻海";
    AddTab(puts);
    SendMessage(View().GetSafeHwnd(), WM_WARRANT_SAVE_TABS, kWarrantHostTag);
    Settle();
    EXPECT_THAT(TakeMessages(), ElementsAre("作業完成"));
    const std::optional<std::string> bytes = ReadFileBytes(UserFile("WarrantQuery.xml"));
    ASSERT_TRUE(bytes);
    // The opening bytes are compared literally, so a change to the declaration, the quotes or the
    // line breaks of the saved file shows here.
    EXPECT_TRUE(bytes->starts_with("<?xml version='1.0' encoding='big5' ?>\n<Warrant>\n<WarrantBuyTab>\n"));

    Close();
    Open("CViewVorlWarrantAgent");
    // Opening the screen sends requests of its own; they are cleared so that the count below
    // covers the loaded tabs.
    Broker().ClearReceived();
    SendMessage(View().GetSafeHwnd(), WM_WARRANT_LOAD_TABS, 0);
    Settle();
    EXPECT_THAT(TakeMessages(), ElementsAre("作業完成"));
    // The puts were added last and are loaded last, so the latest request is theirs. Together with
    // the two requests in all, this shows that both tabs came back in order.
    EXPECT_EQ(LastParams().GetTextAt(0), "2317.TW");
    EXPECT_EQ(LastParams().GetTextAt(10), "P");
    EXPECT_THAT(RequestedServices(), SizeIs(2));
}

TEST_F(WarrantAgentTest, ASaveThatCannotReplaceTheFileReportsNoSuccess)
{
    AddTab(CallsOf("2330"));
    // Creates a directory with the file's name, which an ordinary file cannot replace, so the save
    // has to fail.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(UserFile("WarrantQuery.xml"))));
    SendMessage(View().GetSafeHwnd(), WM_WARRANT_SAVE_TABS, kWarrantHostTag);
    Settle();
    // Other messages are left open; what matters is that success is not announced.
    EXPECT_THAT(TakeMessages(), testing::Not(Contains("作業完成")));
}

TEST_F(WarrantAgentTest, CancelAllCancelsTheWorkingOrdersOfEveryAccountOfTheUser)
{
    // Starts from an empty book, so the three orders below are the ones that can be cancelled.
    // They lie in three accounts, two for stocks and one for futures, though the tab itself is
    // opened for one.
    Broker().Book().Clear();
    Broker().Book().Add(MakeTicket(Customer::kMainAccount, "2330.TW", KXP_BSType::Buy, 1000, 1000));
    Broker().Book().Add(MakeTicket(Customer::kSavingsAccount, "2317.TW", KXP_BSType::Buy, 180, 2000));
    Broker().Book().Add(MakeTicket(Customer::kFuturesAccount, "CDF1.TF", KXP_BSType::Buy, 1000, 1));
    AddTab(CallsOf("2330"));
    Broker().ClearReceived();
    // Two answers are queued ahead of the click, as it can ask for confirmation more than once.
    AcceptDialog();
    AcceptDialog();
    Click(IDC_CANCEL_ALL);
    Advance(kFilterWait);
    std::vector<CString> cancelled;
    for (const KXP_ORDER_TICKET& ticket : Tickets()) {
        EXPECT_EQ(ticket.action, OrderAction::Cancel);
        cancelled.push_back(ticket.symbol);
    }
    // The order of the cancellations across accounts is left open.
    EXPECT_THAT(cancelled, testing::UnorderedElementsAre("2330.TW", "2317.TW", "CDF1.TF"));
    // The buttons are locked while the cancelling runs, and this one stands for the rest: it must
    // be usable again afterwards.
    EXPECT_TRUE(IsEnabled(IDC_IOC));
}

TEST_F(WarrantAgentTest, NothingToCancelIsSaidAndTheButtonsComeBackAMomentLater)
{
    Broker().Book().Clear();
    AddTab(CallsOf("2330"));
    Click(IDC_CANCEL_ALL);
    EXPECT_THAT(TakeMessages(), ElementsAre("[證券]無可刪除的委託單!!"));
    EXPECT_THAT(Tickets(), IsEmpty());
    // The buttons return after a delay even when nothing was sent, so the time has to move on
    // before they are checked.
    Advance(100);
    EXPECT_TRUE(IsEnabled(IDC_IOC));
}

TEST_F(WarrantAgentTest, ADelayedIocArmsOneTimerForTheAccountAfterItsSend)
{
    SetTwoWarrants(60);
    CWarrantArgv argv = CappedCalls();
    argv.delayIoc = 3;
    PickFrom(argv);
    // Nothing has been queued to answer the confirmation, so it is declined, and a declined send
    // must not leave a timer behind.
    Click(IDC_DELAY_IOC); // declined
    EXPECT_THAT(ServiceCenter()->GetDelayIOCTimers(), IsEmpty());
    AcceptDialog();
    Click(IDC_DELAY_IOC);
    ASSERT_EQ(Tickets().size(), 1U);
    // The order goes out as an ordinary ROD one; the delay is held by the timer, which is armed
    // once the order has been sent.
    EXPECT_EQ(Tickets()[0].condition, OrderCondition::Rod);
    ASSERT_EQ(ServiceCenter()->GetDelayIOCTimers().size(), 1U);
    EXPECT_EQ(ServiceCenter()->GetDelayIOCTimers()[0].account.accountId, Customer::kMainAccount);
    EXPECT_EQ(ServiceCenter()->GetDelayIOCTimers()[0].delay, 3);
}

TEST_F(WarrantAgentTest, FourChecksEveryAllottedCopy)
{
    SetTwoWarrants(60);
    CWarrantArgv argv = CallsOf("2330");
    argv.account = "全部帳號";
    argv.allAccounts = true;
    // The allotment lists pairs of account and share: 100 for the main account and 0 for the
    // savings account, whose copy therefore comes to 0 lots.
    argv.allotText = Format("2;%s;100;%s;0", Customer::kMainAccount, Customer::kSavingsAccount);
    argv.totalCap = 10;
    PickFrom(argv);
    // The key acts on the current row, so the picked warrant is selected first.
    Grid().ClickCell(RowOf(first), kSymbol);
    PressKey(IDC_REPORT, Qt::Key_F4);
    EXPECT_THAT(TakeMessages(), ElementsAre("委託數量必須大於0"));
    // One bad copy stops the whole order: the main account's copy is valid, yet it is not sent
    // either.
    EXPECT_THAT(Tickets(), IsEmpty());
}

// Named, since among many ticked rows the one shown may be out of sight; the rest go only once the trader agrees.
TEST_F(WarrantAgentTest, ATickedRowWithoutLotsIsNamedBeforeTheRestAreSent)
{
    // Whether the picked row stays ticked beside the row of 0 lots.
    for (const bool withPicked : {true, false}) {
        SCOPED_TRACE(withPicked);
        SetTwoWarrants(60);
        PickFrom(CappedCalls());
        const int empty = RowOf(second);
        ASSERT_EQ(Grid().Cell(empty, kLots), "0");
        // The cap left this row at 0 lots and unticked. Ticking it by hand does not give it lots,
        // which is the state under test.
        Grid().ClickCell(empty, kSelect);
        ASSERT_TRUE(Grid().Metrics(empty, kSelect).check->checked);
        if (!withPicked)
            Grid().ClickCell(RowOf(first), kSelect);
        // With a valid row left, the message is a question and is answered with Cancel. Without
        // one, it merely states that nothing can be sent and needs no answer.
        if (withPicked)
            AnswerMessage(DialogResult::Cancel);
        Click(IDC_START);
        const CString named = Format("%s(%s)：委託數量必須大於0", SampleWarrants()[1].info.name, SymbolCode(second));
        // One message names the faulty row, and its last sentence differs between the two rounds:
        // the remaining order needs consent, or there is none to send.
        EXPECT_THAT(TakeMessages(),
                    ElementsAre(Format("下列 1 筆委託無法送出：\n%s\n\n%s", named,
                                       withPicked ? "其餘 1 筆委託將送出，確定要送出嗎？" : "沒有可送出的委託。")));
        EXPECT_THAT(Tickets(), IsEmpty());
    }
}

TEST_F(WarrantAgentTest, PickedIssuersAndLimitsTakeEffectAtTheNextQueryAndAreSaved)
{
    AddTab(CallsOf("2330"));
    // While the box is open, Grid() reads the box's own list, here of four issuers. The third is
    // ticked and given a cap of 25, in addition to the first, which was already ticked.
    OnDialog([this] {
        ASSERT_EQ(Grid().RowCount(), 4);
        EXPECT_TRUE(Grid().IsChecked(0, 0));
        EXPECT_EQ(Grid().Cell(1, 2), "晨光");
        Grid().ClickCell(2, 0);
        Grid().EditCell(2, 3, "25");
        Click(IDC_OK);
    });
    Broker().ClearReceived();
    Click(IDC_ISSUERS);
    EXPECT_THAT(RequestedServices(), IsEmpty()); // the pick alone asks nothing
    // A cancelled box keeps the last pick.
    OnDialog([this] {
        Grid().ClickCell(0, 0);
        Click(IDC_CANCEL);
    });
    Click(IDC_ISSUERS);

    Click(IDC_REFRESH);
    EXPECT_EQ(LastService(), kService);
    EXPECT_EQ(LastParams().GetTextAt(1), "1900,1902");

    // An empty pick is refused in the box.
    OnDialog([this] {
        Grid().ClickCell(0, 0);
        Grid().ClickCell(2, 0);
        // With the first and third issuers unticked none is left. The box stays open after the
        // refusal, so it has to be cancelled for the click that opened it to return.
        Click(IDC_OK);
        EXPECT_THAT(TakeMessages(), ElementsAre("請至少勾選一家發行券商"));
        Click(IDC_CANCEL);
    });
    Click(IDC_ISSUERS);

    SendMessage(View().GetSafeHwnd(), WM_WARRANT_SAVE_TABS, kWarrantHostTag);
    Settle();
    EXPECT_THAT(TakeMessages(), ElementsAre("作業完成"));
    const std::optional<std::string> bytes = ReadFileBytes(UserFile("WarrantQuery.xml"));
    ASSERT_TRUE(bytes);
    // The refused and the cancelled boxes left no trace: the file holds the pick of the first box
    // and its cap.
    EXPECT_THAT(*bytes, HasSubstr("1900,1902"));
    EXPECT_THAT(*bytes, HasSubstr("1902-25;"));
}

TEST_F(WarrantAgentTest, EnterKeepsTheTabOpenOnceAgainstTheNextClose)
{
    AddTab(CallsOf("2330"));
    // Enter in one of the tab's fields marks the tab to be kept. The mark is used up by the first
    // close, which leaves the eight rows in place, so the second close goes through.
    PressKey(IDC_TOTAL_CAP, Qt::Key_Return);
    Click(IDC_CLOSE_TAB);
    EXPECT_EQ(Grid().RowCount(), 8);
    Click(IDC_CLOSE_TAB);
    EXPECT_FALSE(IsShown(IDC_REPORT));
}

} // namespace
