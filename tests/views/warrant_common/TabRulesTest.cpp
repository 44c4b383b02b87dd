/*
 * Checks the rules that warrant tabs share: captions, saved settings, price and tick arithmetic,
 * issuer choices, and the two passes that cancel orders. Plain values go in and the results are
 * compared, so no window is opened. The cancel tests drive the engine by calling OnQueryDone by
 * hand, through a host that writes down what it is asked. FullArgv supplies one filled set of
 * settings to both the element and the file round trips.
 */
#include "platform/base/Xml.h"
#include "platform/quotes/PriceSteps.h"
#include "views/warrant_common/CancelAll.h"
#include "views/warrant_common/PaneKeys.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/SelectBrokerBox.h"
#include "views/warrant_common/TabCaption.h"
#include "views/warrant_common/WarrantQueryFile.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// The caption drops the market suffix, so 2330.tw shows as 2330, and "NSC" is the name N followed
// by the mark SC. Without an underlying it starts with 全部, or with 多標的 when multiUnderlying is
// set. A tabKind of 0 adds no mark.
TEST(WarrantTabTest, CaptionsNameTheKindTheUnderlyingAndTheIOCMark)
{
    struct Case
    {
        CWarrantArgv argv;
        const char* caption;
    };
    const Case cases[] = {
        {{.underlying = "2330.tw", .underlyingName = "N", .tabKind = 3}, "2330 NSC"},
        {{.underlying = "2330.tw", .underlyingName = "N", .tabKind = 3, .immediateOrCancel = true}, "2330 NSC(I)"},
        {{.tabKind = 1}, "全部 BC"},
        {{.tabKind = 2, .multiUnderlying = true}, "多標的 BP"},
        {{.underlying = "2317", .underlyingName = "鴻海", .tabKind = 0}, "2317 鴻海"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(WarrantTabCaption(test.argv), test.caption);
    // A tabKind of -1 counts as a buy kind; 3, whose mark is SC, does not.
    EXPECT_TRUE(CWarrantArgv{.tabKind = -1}.IsBuyKind());
    EXPECT_FALSE(CWarrantArgv{.tabKind = 3}.IsBuyKind());
}

// The & and < in putLeverTo make the round trip depend on escaping, and the Chinese name makes it
// depend on the file's encoding.
CWarrantArgv FullArgv()
{
    // Designated initialisers must stand in the order in which CWarrantArgv declares its fields,
    // so reordering the fields there means reordering them here.
    CWarrantArgv argv{.account = "9801234",
                      .underlying = "2330",
                      .underlyingName = "台積電",
                      .tabKind = 2,
                      .immediateOrCancel = true,
                      .issuerIds = "1902,1900",
                      .issuerCaps = "1902-5;1900-2;",
                      .callLeverTo = "8",
                      .putLeverTo = "6 & <7>",
                      .totalCap = 100,
                      .priceLevels = 3,
                      .afterStart = 'C',
                      .buyVolume = 30,
                      .allotText = "2;A;30;B;70",
                      .stockFutures = true,
                      .preset = 4};
    argv.futures = {1, 0, 2, 3, 50, 10, 2000, 100};
    argv.futuresTexts[0] = "F001";
    argv.presets[3].texts[18] = "0.5";
    argv.presets[3].tickLimit = 3;
    return argv;
}

TEST(WarrantTabTest, SettingsSurviveTheirOwnElement)
{
    const CWarrantArgv saved = FullArgv();
    const std::optional<XmlElement> element = CXMLHelper::ParseXML(saved.SaveArgv().ToXml());
    ASSERT_TRUE(element);
    CWarrantArgv loaded;
    ASSERT_TRUE(loaded.LoadArgv(*element));
    // A field that SaveArgv left out would be absent from both texts and still compare equal, so
    // the checks below hold some loaded fields against literals.
    EXPECT_EQ(loaded.SaveArgv().ToXml(), saved.SaveArgv().ToXml());
    EXPECT_EQ(loaded.putLeverTo, "6 & <7>");
    EXPECT_EQ(loaded.futures[6], 2000);
    EXPECT_EQ(loaded.presets[3].tickLimit, 3);
    EXPECT_EQ(loaded.afterStart, 'C');
    EXPECT_FALSE(loaded.LoadArgv(XmlElement{.name = "Other"}));
}

TEST(WarrantQueryFileTest, WritesOnlyTheStripsThatHaveTabs)
{
    // With no tabs the text is still a whole document with its root, just without a strip element.
    EXPECT_EQ(WarrantQueryText({}), "<?xml version='1.0' encoding='big5' ?>\n<Warrant>\n</Warrant>\n");
    const CString sellOnly = WarrantQueryText({.sell = {CWarrantArgv{.tabKind = 3}}});
    EXPECT_EQ(sellOnly.find("WarrantBuyTab"), CString::npos);
    EXPECT_NE(sellOnly.find("<WarrantSellTab>\n<Argv "), CString::npos);
}

TEST(WarrantQueryFileTest, ReadsBackWhatItWrites)
{
    // The file declares Big5, so the Chinese name has to survive encoding and decoding. Another
    // root, or text that is no XML, gives no result at all rather than an empty set of tabs.
    const std::optional<WarrantTabs> tabs =
        ParseWarrantQuery(WarrantQueryBytes({.buy = {FullArgv()}, .sell = {CWarrantArgv{.tabKind = 4}}}));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->buy.size(), 1U);
    EXPECT_EQ(tabs->buy[0].underlyingName, "台積電");
    ASSERT_EQ(tabs->sell.size(), 1U);
    EXPECT_EQ(tabs->sell[0].tabKind, 4);
    EXPECT_FALSE(ParseWarrantQuery("<Other>\n</Other>\n"));
    EXPECT_FALSE(ParseWarrantQuery("not a file"));
}

TEST(RowInfoTest, TheOrderingIsStrict)
{
    // Forty rows share the volumes 0, 1 and 2, so the sort meets many ties. std::sort requires a
    // strict ordering: a comparison that returned true for equal rows would make its behaviour
    // undefined.
    std::vector<WarrAgentRowInfo> rows(40);
    for (size_t index = 0; index < rows.size(); ++index)
        rows[index].nVolume = static_cast<int>(index % 3);
    for (const WarrAgentRowInfo& row : rows)
        EXPECT_FALSE(CompareVolumeDesc(row, row));
    std::sort(rows.begin(), rows.end(), CompareVolumeDesc);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), CompareVolumeDesc));
    EXPECT_EQ(rows.front().nVolume, 2);
    EXPECT_EQ(WarrAgentRowInfo{}.nMultiplier, 0);
}

TEST(RowInfoTest, PriceDiffOfWarrantsAndFutures)
{
    const WarrAgentRowInfo warrant{};
    EXPECT_EQ(RowPriceDiff(warrant, {.bid = 0.95, .ask = std::nullopt}), std::nullopt);
    // The gap of 0.05 is 5 percent of the ask of 1.00; taken over the bid it would be about 5.26.
    // With either side missing, as above, there is no difference to give.
    EXPECT_NEAR(*RowPriceDiff(warrant, {.bid = 0.95, .ask = 1.00}), 5, 1e-9);
    const WarrAgentRowInfo bought{.nKind = AgentRowKind::StockFuture, .nType = 3};
    const WarrAgentRowInfo sold{.nKind = AgentRowKind::StockFuture, .nType = 4};
    // The same quote gives opposite signs for the two types: 99 and 101 around an underlying of
    // 100 make 1 for type 3 and -1 for type 4.
    EXPECT_DOUBLE_EQ(*RowPriceDiff(bought, {.bid = 99, .ask = 101, .underlyingPrice = 100}), 1);
    EXPECT_DOUBLE_EQ(*RowPriceDiff(sold, {.bid = 99, .ask = 101, .underlyingPrice = 100}), -1);
    // A bare code is trimmed and gets .TW, while a symbol that already names its market stays as
    // it is.
    EXPECT_EQ(ListedSymbol(" 03001 "), "03001.TW");
    EXPECT_EQ(ListedSymbol("TXF*1.TF"), "TXF*1.TF");
}

TEST(PriceStepTest, CountsTicksAcrossBands)
{
    const SymbolInfo stock{.id = "2330.TW", .name = "台積電"};
    // The step changes at 10 and at 500, and ticks are counted on both sides of the change. From
    // 499.5 one step of 0.5 reaches 500 and one of 1 reaches 501; from 9.99 one of 0.01 reaches 10
    // and one of 0.05 reaches 10.05.
    EXPECT_EQ(TicksBetween(stock, 500, 502), 2);
    EXPECT_EQ(TicksBetween(stock, 499.5, 501), 2);
    EXPECT_EQ(TicksBetween(stock, 9.99, 10.05), 2);
    EXPECT_EQ(TicksBetween(stock, 10, 10), 0);
    // -1 means that there is no count, for a zero price or a second price below the first. It
    // differs from 0, which is the count for equal prices.
    EXPECT_EQ(TicksBetween(stock, 0, 10), -1);
    EXPECT_EQ(TicksBetween(stock, 11, 10), -1);
}

// Writes one line to the log for each request, send or notice, so a test can compare the whole
// order of calls at once. Tag puts S for stock and F for futures in front.
class RecordingHost : public ICancelAllHost
{
public:
    std::vector<CString> log;
    std::map<CString, std::vector<COrder>> open;

    void QueryUserOrders(CancelMarket market, const CString& user) override { log.push_back(Tag(market) + "?" + user); }
    // The market is ignored, so a user's orders are the same in both passes. Indexing the map
    // gives a user who was not entered an empty list, which is how the next test but one finds
    // nothing to cancel.
    std::vector<COrder> CollectCancellable(CancelMarket, const CString& user) override { return open[user]; }
    void SendCancels(CancelMarket market, const std::vector<COrder>& orders) override
    {
        log.push_back(Tag(market) + " send " + std::to_string(orders.size()));
    }
    void TellNothingToCancel() override { log.push_back("nothing"); }
    bool IsConnected() const override { return true; }
    void TellNotConnected() override { log.push_back("not connected"); }
    void CancelPassesEnded(bool sent) override { log.push_back(sent ? "end" : "end later"); }

private:
    static CString Tag(CancelMarket market) { return market == CancelMarket::Stock ? "S" : "F"; }
};

TEST(CancelAllTest, QueriesEachUserOnceAndSendsOneBatchAPass)
{
    const TradeAccountRec a{.accountId = "A", .ownerId = "u1"}, b{.accountId = "B", .ownerId = "U1"},
        c{.accountId = "C", .ownerId = "u2"}, f{.marketKind = MarketKind::FutOpt, .accountId = "F", .ownerId = "u1"};
    // u1 and U1 are one user, kept in the spelling met first, and the futures account adds nobody
    // to the stock list.
    EXPECT_THAT(CancelUserIds({&a, &b, &c, &f}, MarketKind::Stock), ElementsAre("u1", "u2"));

    RecordingHost host;
    host.open["u1"] = {COrder{}, COrder{}};
    host.open["u2"] = {COrder{}};
    CCancelAllEngine engine(host);
    ASSERT_TRUE(engine.Start({"u1", "u2"}, std::vector<CString>{"u1"}));
    engine.OnQueryDone(CancelMarket::Stock, false); // not complete: only waits
    engine.OnQueryDone(CancelMarket::Stock, true);
    engine.OnQueryDone(CancelMarket::Stock, true);
    engine.OnQueryDone(CancelMarket::Futures, true);
    // The stock pass sends 2 + 1 = 3 orders in one batch after both users' answers. The futures
    // query comes after that send, and its pass covers u1 alone, with 2 orders.
    EXPECT_THAT(host.log, ElementsAre("S?u1", "S?u2", "S send 3", "F?u1", "F send 2", "end"));
    EXPECT_FALSE(engine.IsRunning());
}

TEST(CancelAllTest, NothingToCancelTellsTheUserAndEndsLater)
{
    RecordingHost host;
    CCancelAllEngine engine(host);
    ASSERT_TRUE(engine.Start({"u9"}, std::vector<CString>{"u8"}));
    engine.OnQueryDone(CancelMarket::Stock, true);
    engine.OnQueryDone(CancelMarket::Futures, true);
    // Both passes come up empty, yet the user is told once. With nothing sent the host gets false,
    // logged as "end later".
    EXPECT_THAT(host.log, ElementsAre("S?u9", "nothing", "F?u8", "end later"));
    // Without a new futures list the last one is kept, and a finished pass has used it up.
    EXPECT_FALSE(engine.Start({}, std::nullopt));
}

TEST(PaneKeysTest, EnterSwallowsOnlyTheNextClose)
{
    // The guard starts open. OnEnter makes one TakeClose return false, and that refusal uses the
    // mark up, so the close after it goes through.
    CCloseGuard guard;
    EXPECT_TRUE(guard.TakeClose());
    guard.OnEnter();
    EXPECT_FALSE(guard.TakeClose());
    EXPECT_TRUE(guard.TakeClose());
}

TEST(WarrantTabTest, TheIssuerPickerReadsAndWritesTheTabsIssuersAndLimits)
{
    const std::vector<BrokerInfo> market = {{"1900", "模擬"}, {"1901", "晨光"}, {"1902", "遠山"}};
    struct Case
    {
        const char* ids;
        const char* caps;
        std::vector<bool> chosen;
        std::vector<std::optional<double>> limits;
        const char* idsBack;
        const char* capsBack;
    };
    const Case cases[] = {
        {"", "", {false, false, false}, {std::nullopt, std::nullopt, std::nullopt}, "", ""},
        // Either separator; a repeated id counts once.
        {"1902;1900,1902", "", {true, false, true}, {std::nullopt, std::nullopt, std::nullopt}, "1900,1902", ""},
        // A limit of an issuer not chosen is shown but not written back; decimals are kept.
        {"1901", "1900-30;1901-12.5;", {false, true, false}, {30.0, 12.5, std::nullopt}, "1901", "1901-12.5;"},
        // An issuer that the market does not list stays chosen, at the end.
        {"1901,1988",
         "1988-7;",
         {false, true, false, true},
         {std::nullopt, std::nullopt, std::nullopt, 7.0},
         "1901,1988",
         "1988-7;"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ids);
        const std::vector<IssuerChoice> choices = IssuerChoicesOf(market, test.ids, test.caps);
        // A wrong size has to end the test here, because the loop uses positions in choices to
        // index chosen and limits.
        ASSERT_EQ(choices.size(), test.chosen.size());
        for (size_t i = 0; i < choices.size(); ++i) {
            EXPECT_EQ(choices[i].chosen, test.chosen[i]) << i;
            EXPECT_EQ(choices[i].limit, test.limits[i]) << i;
        }
        // Choices follow the market's order and not that of the saved text, so 1900 is first in
        // all these cases and "1902;1900,1902" is written back as "1900,1902".
        EXPECT_EQ(choices[0].name, "模擬");
        EXPECT_EQ(IssuerIdsText(choices), test.idsBack);
        EXPECT_EQ(IssuerCapsText(choices), test.capsBack);
    }
}

} // namespace
