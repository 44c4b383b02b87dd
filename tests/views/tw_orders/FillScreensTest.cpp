/*
 * Drives the two fill screens against a test broker: one lists or merges the single fills, the
 * other sets ordered volumes against filled ones. A test places orders and fills, opens a screen
 * and compares its grid, its rows of totals and the services it asked for. Fills reach a screen by
 * query or as events while it is open, and several tests make the two overlap. The broker can
 * hold, replace or alter its answers, so a changed answer has to be taken back before the next
 * plain query.
 */
#include "platform/base/Text.h"
#include "tests/support/Replies.h"
#include "tests/views/tw_orders/DayTest.h"

namespace {

constexpr const char* kFillsScreen = "CViewVorlQueryMatch";
constexpr const char* kSumsScreen = "CViewVorlOrderMatch";

class FillScreensTest : public DayTest
{
protected:
    // Two purchases of one stock in four fills, and the sale of an odd lot.
    void TradeAMorning()
    {
        // Only 3,000 of the 4,000 shares are filled; the sums screen shows the rest as one lot
        // still waiting.
        const CString first = Place("2330.TW", Buy, 1010, 4000);
        Fill(first, 1000, 1005);
        Fill(first, 1000, 1005);
        Fill(first, 1000, 1010);
        Fill(Place("2330.TW", Buy, 1020, 1000));
        Fill(PlaceOddLot("2303.TW", Sell, 48.35, 999));
    }

    Texts Amounts() { return Grid().Column("成交金額"); }
    // The last cell of the first row of totals is the purchases' sum, that of the second row the
    // sales' sum. With fills in Taiwan dollars these are the only two rows.
    CString BuyTotal() { return List().at(0).back(); }
    CString SellTotal() { return List().at(1).back(); }
};

TEST_F(FillScreensTest, FillsAreListedOrMergedWithoutAnotherQuery)
{
    TradeAMorning();
    OpenOn(kFillsScreen);

    // The newest fill comes first, and it was the eighth step of the day, hence the time 10:00:07.
    EXPECT_THAT(Amounts(), ElementsAre("48,301", "1,020,000", "1,010,000", "1,005,000", "1,005,000"));
    EXPECT_THAT(Grid().Lines().at(0),
                testing::MatchesRegex(".*1234567.*\\|聯電\\(2303\\)\\|盤中零股\\|現股賣出\\|999股\\|"
                                      "48.350\\|48,301\\|.+\\|2026/03/18 10:00:07.000"));
    // 999 x 48.35 is 48,301.65: the grid cuts it to 48,301, while the totals round it to 48,302.
    EXPECT_EQ(List(), (TextRows{{"現股買進", "4,040,000", "融資買進", "0", "融券買進", "0", "買進合計", "4,040,000"},
                                {"現股賣出", "48,302", "融資賣出", "0", "融券賣出", "0", "賣出合計", "48,302"}}));
    Grid().ClickHeader("成交量");
    EXPECT_EQ(Grid().Cell(0, "成交量"), "999股");

    Select(IDC_FILL_MODE, "分價彙總");
    // Only fills at the same price are joined: the two at 1005 become 2,010,000, the one at 1010
    // stays a row of its own.
    EXPECT_THAT(Amounts(), ElementsAre("48,301", "1,020,000", "1,010,000", "2,010,000"));
    EXPECT_EQ(Grid().Captions().back(), "委託書號");
    Select(IDC_FILL_MODE, "彙總");
    // Now both orders are in one row: 4,040,000 over 4,000 shares is 1010. The order number is no
    // longer the last column, as such a row can span several orders.
    EXPECT_THAT(Grid().Column("成交均價"), ElementsAre("48.350", "1010.000"));
    EXPECT_EQ(Grid().Captions().back(), "成交金額");

    // The trade type narrows the totals of merged rows, but not those of single fills.
    Select(IDC_TRADE_TYPE, "整股");
    EXPECT_EQ(SellTotal(), "0");
    Select(IDC_FILL_MODE, "明細");
    EXPECT_THAT(Amounts(), SizeIs(4));
    EXPECT_EQ(SellTotal(), "48,302");
    // OpenOn cleared the record of requests, so this proves that none of the changes of mode or
    // trade type went back to the broker.
    EXPECT_THAT(RequestedServices(), IsEmpty());

    Type(IDC_SYMBOL, "2330");
    Query();
    EXPECT_EQ(SellTotal(), "0");

    Close();
    Open(kFillsScreen);
    // The trade type chosen before closing is still set in the newly opened screen.
    EXPECT_EQ(Text(IDC_TRADE_TYPE), "整股");
    Grid().ClickCell(0, "商品");
    EXPECT_EQ(LastHandover(HandoverKind::SymbolLink).mode, SymbolLinkMode::FromFill);
}

// 00625K trades in renminbi: its fills have totals of their own, and none of the Taiwan dollar's holds them.
TEST_F(FillScreensTest, EachCurrencyIsTotalledApart)
{
    Fill(Place("2330.TW", Buy, 1000, 1000));
    Fill(Place("00625K.TW", Buy, 7.82, 2000));
    Fill(Place("00625K.TW", Sell, 7.85, 1000));
    OpenOn(kFillsScreen);
    // Each currency with fills brings a pair of rows, Taiwan dollars first. The renminbi rows name
    // the currency in their captions and keep two decimals: 7.82 x 2,000 = 15,640.00.
    EXPECT_EQ(List(), (TextRows{{"現股買進", "1,000,000", "融資買進", "0", "融券買進", "0", "買進合計", "1,000,000"},
                                {"現股賣出", "0", "融資賣出", "0", "融券賣出", "0", "賣出合計", "0"},
                                {"現股買進(人民幣)", "15,640.00", "融資買進(人民幣)", "0.00", "融券買進(人民幣)",
                                 "0.00", "買進合計(人民幣)", "15,640.00"},
                                {"現股賣出(人民幣)", "7,850.00", "融資賣出(人民幣)", "0.00", "融券賣出(人民幣)", "0.00",
                                 "賣出合計(人民幣)", "7,850.00"}}));

    // Without a fill of its own, a currency has no rows.
    Type(IDC_SYMBOL, "2330");
    Query();
    EXPECT_THAT(List(), SizeIs(2));
}

// What was cancelled of an order is not waiting to be filled.
TEST_F(FillScreensTest, SumsCountNoCancelledSharesAsUnfilled)
{
    // Unfilled is what was ordered less what was filled and what was reduced: 4,000 - 1,000 -
    // 1,000 leaves 2 lots, and with no reduction 3 remain. Nothing left shows as dashes, not as 0.
    const struct
    {
        const char* what;
        std::int64_t ordered;
        std::int64_t filled;
        std::optional<std::int64_t> reduced; // nothing: the rest is cancelled
        const char* unfilled;
    } cases[] = {
        {"the rest cancelled", 2000, 1000, std::nullopt, "--"},
        {"reduced by a lot", 4000, 1000, 1000, "2"},
        {"nothing cancelled", 4000, 1000, 0, "3"},
    };
    for (const auto& c : cases) {
        // Starts each case from an empty book, so that the grid holds the one row compared below.
        Broker().Book().Clear();
        const CString order = Place("2603.TW", Buy, 200, c.ordered);
        if (c.filled > 0)
            Fill(order, c.filled);
        // An empty value cancels the rest, while 0 sends no change at all, so the two must not be
        // treated alike.
        if (!c.reduced)
            Place(MakeTicket(Order(order), OrderAction::Cancel));
        else if (*c.reduced > 0)
            Place(MakeTicket(Order(order), OrderAction::Reduce, 0, *c.reduced));
        OpenOn(kSumsScreen);
        EXPECT_THAT(Grid().Column("未成交量"), ElementsAre(c.unfilled)) << c.what;
        Close();
    }
}

TEST_F(FillScreensTest, AMergedRowHandsOverTheFiguresOfAllItsFills)
{
    TradeAMorning();
    OpenOn(kFillsScreen);
    Select(IDC_FILL_MODE, "彙總");
    // Row 0 is the later sale of 2303; row 1 joins the two purchase orders of 2330.
    Grid().ClickCell(1, "商品");
    const COrder& order = LastHandover(HandoverKind::SymbolLink).orders.at(0);
    // Volume and amount are the sums over four fills and both prices are the average. The order
    // number is empty because the row belongs to two orders.
    EXPECT_EQ(std::tuple(order.symbol, order.volume, order.matchedVolume, order.price, order.matchPrice, order.amount,
                         order.orderNo),
              std::tuple(CString("2330.TW"), 4000, 4000, 1010.0, 1010.0, 4'040'000.0, CString()));
}

TEST_F(FillScreensTest, AFillCountsOnceHoweverOftenItArrives)
{
    const CString order = Place("2330.TW", Buy, 1010, 3000);
    OpenOn(kFillsScreen);
    // The screen is already open, so these fills arrive as events; the check below confirms that
    // no query fetched them.
    Fill(order, 1000, 1000);
    Fill(order, 1000, 1005);
    EXPECT_THAT(Amounts(), ElementsAre("1,005,000", "1,000,000"));
    EXPECT_THAT(RequestedServices(), IsEmpty());

    Select(IDC_FILL_MODE, "彙總");
    // The query is held back while a third fill arrives as an event. The answer then released may
    // hold that fill as well, and it must still count once: 1,000,000 + 1,005,000 + 1,010,000 =
    // 3,015,000.
    Broker().SetSilent("QueryMatch");
    Query();
    Fill(order, 1000, 1010);
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(Amounts(), ElementsAre("3,015,000"));
    EXPECT_EQ(BuyTotal(), "3,015,000");
}

TEST_F(FillScreensTest, FillsWithoutAnIdOrASymbolAllCount)
{
    // The two fills are alike in every field and have nothing to tell them apart by. Both must
    // count: twice 50,000 is 100,000, where taking the second for a repeat would leave 50,000.
    const KXP_QUERYMATCH_RECORD fill{.accountId = kMainAccount, .side = Buy, .volume = 1000, .amount = 50'000};
    Broker().SetReply("QueryMatch", WriteRecords(std::vector{fill, fill}));
    Open(kFillsScreen); // each of the two groups answers with the same two fills
    EXPECT_EQ(BuyTotal(), "100,000");
}

TEST_F(FillScreensTest, AQueryThatBreaksOffHalfwayGivesItsRowsButNoTotals)
{
    // One fill for each of two accounts, 1,000,000 and 48,000, so that a query broken off between
    // the groups has one row and misses the other.
    Fill(Place("2330.TW", Buy, 1000, 1000));
    Fill(Place("2303.TW", Buy, 48, 1000, kFamilyAccount));
    Open(kFillsScreen);

    const std::pair<const char*, std::function<void()>> endings[] = {
        {"time-out", [this] { Advance(kQueryTimeoutMilliseconds); }},
        {"hidden",
         [this] {
             Hide();
             Show();
         }},
        {"unreadable",
         [this] {
             Broker().SetReply("QueryMatch", "<cut");
             Broker().ReleaseHeldRequests();
             Settle();
         }},
    };
    for (const auto& [what, end] : endings) {
        // Takes back the broken answer and the transform of the case before; the full total then
        // shows that the screen recovers with the next query.
        Broker().ClearReply();
        Broker().SetReplyTransform(nullptr);
        Query();
        EXPECT_EQ(BuyTotal(), "1,048,000") << what;

        // The first group answers, the second does not.
        Broker().SetReplyTransform([this](const CString& service, const CString& text) {
            // Runs while the first answer is being given and silences the service from then on, so
            // only the second group's request is left waiting.
            Broker().SetSilent(service);
            return text;
        });
        Query();
        end();
        EXPECT_THAT(Amounts(), SizeIs(1)) << what;
        // The sum of one group would look like the sum of the day, so no total is shown while its
        // row stays listed.
        EXPECT_EQ(BuyTotal(), "--") << what;
    }
}

TEST_F(FillScreensTest, BothScreensAskEachGroupAndDropStrangers)
{
    const CString order = Place("2330.TW", Buy, 1000, 1000);
    Fill(order);
    Fill(Place("00625K.TW", Sell, 7.82, 1000, kFamilyAccount));
    for (const auto& [screen, service] : {std::pair{kFillsScreen, "QueryMatch"}, {kSumsScreen, "QueryMatchSum"}}) {
        Broker().ClearReceived();
        Broker().SetReplyTransform(nullptr);
        Open(screen);
        // One request for each group.
        EXPECT_THAT(RequestedServices(), ElementsAre(service, service));
        EXPECT_THAT(Amounts(), ElementsAre(testing::StartsWith("7,820.00"), "1,000,000"));

        // Renames one account in the answers to one the user does not have. Its row must vanish,
        // while the family account's row stays.
        Broker().SetReplyTransform(
            [](const CString&, const CString& text) { return ReplaceAll(text, kMainAccount, "stranger"); });
        Query();
        EXPECT_THAT(Amounts(), SizeIs(1));
        Close();
    }
}

TEST_F(FillScreensTest, SumsSetOrderedVolumesAgainstFillsAndFollowEvents)
{
    TradeAMorning();
    OpenOn(kSumsScreen);
    // The two purchases add up to 5 lots ordered and 4 filled, with 1 waiting. The odd lot is
    // counted in shares.
    EXPECT_THAT(Grid().Lines(),
                ElementsAre(testing::EndsWith("|聯電(2303)|盤中零股|現股賣出|999股|999股|48.350|48,301|--"),
                            testing::EndsWith("|台積電(2330)|整股|現股買進|5|4|1010.000|4,040,000|1")));

    // A fill that comes while the query runs is not lost.
    const CString first = Broker().Book().GetOrders().front().orderId;
    // Taken before the next fill: it still says 3 lots filled.
    const CString answerBefore = WriteRecords(std::vector{Order(first).SumRecord()});
    int requests = 0;
    Broker().SetSilent("QueryMatchSum");
    Query();
    Fill(first);
    Broker().SetHandler("QueryMatchSum", [&](const ITSRequest&) {
        // The first request gets the outdated record and later ones the record as it then stands.
        // The grid must end at 4 lots, so the outdated answer may not have the last word.
        return TSReply{++requests == 1 ? answerBefore : WriteRecords(std::vector{Order(first).SumRecord()})};
    });
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(Grid().Column("成交量"), ElementsAre("4"));

    // A record that a reply brings twice counts once.
    Broker().SetReplyTransform([](const CString& service, const CString& text) {
        return service == kServiceQueryMatchSum ? WithFirstRowTwice(text) : text;
    });
    Query();
    EXPECT_THAT(Grid().Column("成交量"), ElementsAre("4"));
    // Removed so that the doubling does not reach the reply set next.
    Broker().SetReplyTransform(nullptr);

    // An emerging-market order is counted in shares, not lots: 2,000 shares rather than 2. With
    // nothing filled there is no average price, and the column after it shows the order's price.
    Broker().SetReply("QueryMatchSum",
                      WriteRecords(std::vector<KXP_QUERYMATCHSUM_RECORD>{{.accountId = kMainAccount,
                                                                          .tradeType = KXP_TTType::Emerging,
                                                                          .side = Buy,
                                                                          .symbol = "6999.TE",
                                                                          .price = 78,
                                                                          .volume = 2000}}));
    Query();
    EXPECT_THAT(Grid().Lines(), ElementsAre(testing::EndsWith("|興櫃|現股買進|2,000股|--|78.00|0|2,000股")));
}

} // namespace
