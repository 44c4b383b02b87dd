#include "framework/Library.h"
#include "framework/host/CacheItem.h"
#include "framework/host/WarrStockMessages.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/QtText.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "resources/warrant_stock/Forms.h"
#include "simulator/SampleWarrants.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WarrantBooks.h"
#include "tests/support/WarrantCaptions.h"
#include "tests/support/WarrantFilters.h"
#include "tests/support/WarrantPanes.h"

#include <QDir>

namespace {

using namespace warr_stock;

constexpr const char* kService = "eWBuyQuery";
constexpr int kAllocateWait = 2000;

using namespace warrant_captions;

class WarrStockTest : public ScreenTest
{
protected:
    // The host opens the screen with a tab of calls on 2330, which the tests' own tab of that caption reuses.
    WarrStockTest()
    {
        Open("CViewVorlWarrStockAgent");
        Broker().ClearReceived();
    }

    static WarrFilterInfo CallsOf(const CString& underlying)
    {
        WarrFilterInfo filter = WarrStockFilter(1, underlying);
        filter.nBuyLevels = 1;
        filter.strParam1 = "1900;1901";
        return filter;
    }

    void OpenTab(const WarrFilterInfo& filter, bool settle = true)
    {
        SendMessage(View().GetSafeHwnd(), WM_WARR_STOCK_OPEN_TAB, kWarrantHostTag, filter);
        if (settle)
            Settle();
    }

    // Warrants of the test's own books, each with its issuer: the first at the narrowest spread.
    void SetWarrants(const std::vector<int>& issuers)
    {
        ids = AnswerWarrants(*this, issuers,
                             "BaseID='2330' ValidLeverRatio='5.00' ImpVolalitity='40' RemainDay='90' XPrice='1000' "
                             "BARatio='1.0' Ratio='0.022'");
    }

    void SetBook(const CString& id, double bid, double ask, int askVolume)
    {
        SetWarrantBook(*this, id, {{bid, 50}}, {{ask, askVolume}});
    }

    int RowOf(const CString& id) { return WarrantRowOf(*this, id); }

    std::vector<CString> ids;
};

TEST_F(WarrStockTest, ATabAsksForItsUnderlyingsWarrantsWithTheFiltersTextsInTheirPlaces)
{
    WarrFilterInfo filter = CallsOf("2330");
    filter.nTabType = 6; // puts under the liquidity rule
    filter.nQueryScope = 8;
    filter.strParam4 = "30";
    filter.strParam21 = "2";
    filter.strParam24 = "x24";
    OpenTab(filter);
    EXPECT_EQ(LastService(), kService);
    const ITSParam& params = LastParams();
    ASSERT_EQ(params.GetValues().size(), 26U);
    EXPECT_EQ(params.GetTextAt(0), "2330.TW");
    EXPECT_EQ(params.GetTextAt(1), "1900;1901");
    EXPECT_EQ(params.GetTextAt(4), "30");
    EXPECT_EQ(params.GetTextAt(10), "P");
    EXPECT_EQ(params.GetTextAt(11), "B");
    EXPECT_EQ(params.GetTextAt(21), "2");
    EXPECT_EQ(params.GetTextAt(24), "x24");
    EXPECT_EQ(params.GetTextAt(25), "1");
    for (const size_t unset : {2, 3, 12})
        EXPECT_TRUE(std::holds_alternative<ITSParam::Unset>(params.GetValues()[unset])) << unset;
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
    // The underlying itself comes last, after its warrants.
    ASSERT_GT(Grid().RowCount(), 1);
    EXPECT_THAT(Grid().Cell(Grid().RowCount() - 1, kSymbol), HasSubstr("2330"));

    // Without an underlying the market alone names every one.
    OpenTab(CallsOf(""));
    EXPECT_EQ(LastParams().GetTextAt(0), ".TW");
    EXPECT_EQ(LastParams().GetTextAt(25), "0");
}

// After the line drops and comes back, the open tab has its accounts again and asks as it did when it opened.
TEST_F(WarrStockTest, ATabWorksAfterAReconnectAsAfterItsFirstLogin)
{
    OpenTab(CallsOf("2330"));
    const Texts accounts = Items(IDC_ACCOUNT);
    ASSERT_THAT(accounts, Contains(HasSubstr(Customer::kMainAccount)));
    ASSERT_GT(Grid().RowCount(), 1);

    Disconnect();
    EXPECT_THAT(Items(IDC_ACCOUNT), IsEmpty());
    EXPECT_EQ(Grid().RowCount(), 0);
    Broker().ClearReceived();
    Connect();
    EXPECT_EQ(Items(IDC_ACCOUNT), accounts);
    EXPECT_THAT(RequestedServices(), ElementsAre(kService));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
    EXPECT_GT(Grid().RowCount(), 1);
    Screenshot("warr-stock-after-reconnect.png");
}

TEST_F(WarrStockTest, TheAllocationTicksTheNarrowestSpreadsWithinTheCapsAndSendBuysThem)
{
    SetWarrants({1900, 1900, 1900});
    SetBook(ids[0], 0.99, 1.00, 30);
    SetBook(ids[1], 0.98, 1.00, 30);
    SetBook(ids[2], 0.90, 1.00, 30);
    WarrFilterInfo filter = CallsOf("2330");
    filter.nTotalCap = 5;
    filter.nOrderCap = 2;
    OpenTab(filter);
    Advance(kAllocateWait);
    // 30 lots at 1.00 come to 3.00, over the order cap of 2: 20 lots. The third would bring the total to 6.
    for (const int row : {RowOf(ids[0]), RowOf(ids[1])}) {
        EXPECT_EQ(Grid().Cell(row, kLots), "20");
        EXPECT_EQ(Grid().Cell(row, kPrice), "1.00");
        EXPECT_EQ(Grid().Cell(row, kAmount), "2.00");
        EXPECT_TRUE(Grid().Metrics(row, kSelect).check->checked);
    }
    EXPECT_EQ(RowOf(ids[0]), 0);
    EXPECT_EQ(Grid().Cell(RowOf(ids[2]), kLots), "0");
    EXPECT_FALSE(Grid().Metrics(RowOf(ids[2]), kSelect).check->checked);
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("權證預估成本", "4.00", "股票預估成本", "0.00")));

    AcceptDialog();
    Click(IDC_SEND_BUY);
    EXPECT_THAT(SentPieces(), ElementsAre(std::pair(ids[0], 20000), std::pair(ids[1], 20000)));
    EXPECT_EQ(Tickets()[0].price, 1.00);
    EXPECT_EQ(Tickets()[0].side, KXP_BSType::Buy);
}

// A warrant that the reply gives no leverage has no leveraged value: its cell is empty, where a written 0 is a value.
TEST_F(WarrStockTest, AWarrantWithoutALeverageHasNoValueOfItsAmount)
{
    constexpr const char* kValue = "當值(萬)";
    const struct
    {
        const char* name;
        const char* leverage;
        const char* value;
    } cases[] = {
        {"empty", "ValidLeverRatio=''", ""},
        {"dashes", "ValidLeverRatio='--'", ""},
        {"missing", "", ""},
        {"a written 0", "ValidLeverRatio='0'", "0.00"},
        {"given", "ValidLeverRatio='5.00'", "10.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ids = AnswerWarrants(*this, {1900},
                             Format("BaseID='2330' %s ImpVolalitity='40' RemainDay='90' XPrice='1000' BARatio='1.0' "
                                    "Ratio='0.022'",
                                    c.leverage));
        SetBook(ids[0], 0.99, 1.00, 30);
        WarrFilterInfo filter = CallsOf("2330");
        filter.nTotalCap = 5;
        filter.nOrderCap = 2;
        OpenTab(filter);
        Advance(kAllocateWait);
        const int row = RowOf(ids[0]);
        EXPECT_EQ(Grid().Cell(row, kAmount), "2.00");
        EXPECT_EQ(Grid().Cell(row, kValue), c.value);
    }
}

TEST_F(WarrStockTest, OrdersGoOutSplitAndInTheIssuerModeIssuerByIssuer)
{
    SetWarrants({1901, 1900, 1902});
    for (size_t index = 0; index < 3; ++index)
        SetBook(SampleWarrants()[index].info.id, 0.99 - 0.01 * static_cast<double>(index), 1.00, 1200);
    WarrFilterInfo filter = CallsOf("2330");
    OpenTab(filter);
    Advance(kAllocateWait);
    AcceptDialog();
    Click(IDC_SEND_BUY);
    EXPECT_THAT(SentPieces(),
                ElementsAre(std::pair(ids[0], 499000), std::pair(ids[0], 499000), std::pair(ids[0], 202000),
                            std::pair(ids[1], 499000), std::pair(ids[1], 499000), std::pair(ids[1], 202000),
                            std::pair(ids[2], 499000), std::pair(ids[2], 499000), std::pair(ids[2], 202000)));

    // Issuer 1900's orders first, then 1901's; 1902 is not listed and is left out.
    Broker().ClearReceived();
    filter.strOrderMode = "S";
    filter.strParam1 = "1900;1901";
    OpenTab(filter);
    Advance(kAllocateWait);
    AcceptDialog();
    Click(IDC_SEND_BUY);
    std::vector<CString> symbols;
    for (const auto& [symbol, volume] : SentPieces())
        symbols.push_back(symbol);
    EXPECT_THAT(symbols, ElementsAre(ids[1], ids[1], ids[1], ids[0], ids[0], ids[0]));
}

TEST_F(WarrStockTest, AQuickSecondFilterReplacesTheRowsOfTheFirst)
{
    SetWarrants({1900, 1900});
    OpenTab(CallsOf("2330"), false);
    OpenTab(CallsOf("2330"), false);
    Settle();
    EXPECT_EQ(Grid().RowCount(), 2);
    Click(IDC_RECALC);
    Click(IDC_RECALC);
    Settle();
    EXPECT_EQ(Grid().RowCount(), 2);
}

// The moneyness, exercise ratio and bid volatility of a warrant come from its quote, as it stood at the row's first
// quote; a new query takes them again.
TEST_F(WarrStockTest, AWarrantsQuotedFiguresFillItsCellsAtItsFirstQuote)
{
    SetWarrants({1900});
    // A reply older than the quote.
    Broker().SetReply(kService, ReplyOfBlocks({{"Data1",
                                                {Format("ID='%s' BaseID='2330' BrokerID='1900' Ratio='0.500' "
                                                        "BidImpVolalitity='10.00'",
                                                        SymbolCode(ids[0]))}}}));
    OpenTab(CallsOf("2330"));
    Advance(kAllocateWait);
    const auto quoted = [&](QuoteField field) { return StockMgr()->GetNewStockKey(ids[0])->GetFieldText(field); };
    const struct
    {
        const char* column;
        QuoteField field;
    } cells[] = {{"價內外", QuoteField::WarrantMoneyness},
                 {"行使比例", QuoteField::WarrantExerciseRatio},
                 {"買隱波", QuoteField::WarrantBidImpliedVolatility}};
    const int row = RowOf(ids[0]);
    ASSERT_GE(row, 0);
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.column);
        EXPECT_FALSE(quoted(cell.field).empty());
        EXPECT_EQ(Grid().Cell(row, cell.column), quoted(cell.field));
    }

    const CString before = Grid().Cell(row, "價內外");
    Broker().Feed().SetLastPrice("2330.TW", Broker().Feed().GetPriceNow("2330.TW") + 20);
    Settle();
    ASSERT_NE(quoted(QuoteField::WarrantMoneyness), before);
    EXPECT_EQ(Grid().Cell(RowOf(ids[0]), "價內外"), before);
    Click(IDC_RECALC);
    Settle();
    Advance(kAllocateWait);
    EXPECT_EQ(Grid().Cell(RowOf(ids[0]), "價內外"), quoted(QuoteField::WarrantMoneyness));
}

TEST_F(WarrStockTest, TabsAreFoundByCaptionAndAStripTakesFive)
{
    const CString names[] = {"2317", "2454", "1101", "2882"};
    for (const CString& code : names) {
        WarrFilterInfo filter = CallsOf(code);
        filter.strUnderlyingName = code;
        OpenTab(filter);
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
    // The host's tab and the one of the same caption are one.
    OpenTab(CallsOf("2330"));
    EXPECT_THAT(TakeMessages(), IsEmpty());
    OpenTab(CallsOf(""));
    EXPECT_THAT(TakeMessages(), ElementsAre("已達使用上限!!"));
}

// Enter presses the focused close button, but a press by Enter keeps the tab; the next click closes it.
TEST_F(WarrStockTest, EnterOnTheCloseButtonKeepsTheTabAndTheNextClickClosesIt)
{
    ASSERT_TRUE(IsShown(IDC_CLOSE_OWN_TAB));
    PressKey(IDC_CLOSE_OWN_TAB, Qt::Key_Return);
    EXPECT_TRUE(IsShown(IDC_CLOSE_OWN_TAB));
    Click(IDC_CLOSE_OWN_TAB);
    EXPECT_FALSE(IsShown(IDC_CLOSE_OWN_TAB));
}

class WarrStockSellTest : public WarrStockTest
{
protected:
    // The host's buy tab goes, so that the buttons of the sell pane are the only ones of their ids.
    WarrStockSellTest() { Click(IDC_CLOSE_OWN_TAB); }

    // One held call of 2330, five lots bought at 1.00; its bids as given, and asks 0.91 to 0.93 of 100 lots each,
    // a run that the depth rule accepts.
    // The call of 2330 that is worth about the price.
    static CString CallWorthAbout(double price)
    {
        const SampleWarrant* nearest = nullptr;
        for (const SampleWarrant& warrant : SampleWarrants()) {
            if (warrant.call && warrant.info.spotId == "2330.TW" &&
                (!nearest || std::fabs(warrant.price - price) < std::fabs(nearest->price - price)))
                nearest = &warrant;
        }
        return nearest->info.id;
    }

    void HoldOneCall(std::vector<std::pair<double, int>> bids, const CString& lots = "5", CString call = {},
                     const CString& cost = "1.00")
    {
        held = call.empty() ? SampleWarrants()[0].info.id : std::move(call);
        Broker().SetReply("eWSellQuery",
                          ReplyOfBlocks({{"Data1",
                                          {Format("STOCK='%s' BaseID='2330' AORDQTY0='%s' ORI_PRICE0='%s' "
                                                  "NETPL='0' BARatio='1.1'",
                                                  SymbolCode(held), lots, cost)}}}));
        Quote quote;
        quote.numbers[QuoteField::LastPrice] = bids.front().first;
        for (int level = 0; level < 3; ++level) {
            quote.numbers[QuoteLevel(QuoteField::AskPrice, level)] = 0.91 + 0.01 * level;
            quote.numbers[QuoteLevel(QuoteField::AskVolume, level)] = 100;
        }
        for (size_t level = 0; level < bids.size(); ++level) {
            quote.numbers[QuoteLevel(QuoteField::BidPrice, static_cast<int>(level))] = bids[level].first;
            quote.numbers[QuoteLevel(QuoteField::BidVolume, static_cast<int>(level))] = bids[level].second;
        }
        Broker().Feed().SetQuote(held, quote);
        Settle();
    }

    static WarrFilterInfo SellCallsOf(const CString& underlying, int type, int levels)
    {
        WarrFilterInfo filter = CallsOf(underlying);
        filter.nTabType = type;
        filter.nSellLevels = levels;
        return filter;
    }

    CString held;
};

// A cost of nothing or less is missing: no profit is made of it, where it would be the whole holding's worth; the
// cells say that there is none.
TEST_F(WarrStockSellTest, AHoldingWithoutACostShowsNoProfit)
{
    for (const char* cost : {"0", "-1.00"}) {
        SCOPED_TRACE(cost);
        HoldOneCall({{1.20, 3}, {1.19, 4}}, "5", {}, cost);
        OpenTab(SellCallsOf("2330", 3, 2));
        Advance(kAllocateWait);
        ASSERT_EQ(Grid().RowCount(), 1);
        EXPECT_EQ(Grid().Cell(0, "損益"), "-");
        EXPECT_EQ(Grid().Cell(0, "損益率"), "-");
    }
}

// A holding whose lots the reply leaves empty or writes as dashes is priced at nothing and never sold: its price,
// lots and lots left are empty, it makes no profit, and nothing is ticked to send.
TEST_F(WarrStockSellTest, AHoldingWithoutItsLotsIsNeitherPricedNorSold)
{
    for (const char* lots : {"", "--", " "}) {
        SCOPED_TRACE(lots);
        HoldOneCall({{1.20, 3}, {1.19, 4}}, lots);
        OpenTab(SellCallsOf("2330", 3, 2));
        Advance(kAllocateWait);
        ASSERT_EQ(Grid().RowCount(), 1);
        EXPECT_EQ(Grid().Cell(0, "委託價"), "");
        EXPECT_EQ(Grid().Cell(0, kLots), "");
        EXPECT_EQ(Grid().Cell(0, "剩餘"), "");
        EXPECT_EQ(Grid().Cell(0, "損益"), "-");
        EXPECT_FALSE(Grid().Metrics(0, kSelect).check->checked);
        if (CString(lots).empty())
            Screenshot("warr-stock-sell-without-lots.png");
        Click(IDC_SEND_SELL);
        EXPECT_THAT(Tickets(), IsEmpty());
        TakeMessages();
    }
}

TEST_F(WarrStockSellTest, ASellTabAsksForTheHoldingsOfItsKindAndSellsNoMoreThanIsHeld)
{
    HoldOneCall({{1.20, 3}, {1.19, 4}});
    OpenTab(SellCallsOf("2330", 3, 2));
    EXPECT_EQ(LastService(), "eWSellQuery");
    EXPECT_EQ(LastParams(), (ITSParam{"2330.TW", ITSParam::Unset{}, ITSParam::Unset{}, "C", "0"}));
    Advance(kAllocateWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    // Three lots at 1.20 and four at 1.19 cover the five held: all five at 1.19.
    EXPECT_EQ(Grid().Cell(0, kLots), "5");
    EXPECT_EQ(Grid().Cell(0, "委託價"), "1.19");
    EXPECT_EQ(Grid().Cell(0, "剩餘"), "0");
    EXPECT_EQ(Grid().Cell(0, "損益率"), "19.00%");
    EXPECT_TRUE(Grid().Metrics(0, kSelect).check->checked);
    AcceptDialog();
    Click(IDC_SEND_SELL);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].symbol, held);
    EXPECT_EQ(Tickets()[0].volume, 5000);
    EXPECT_EQ(Tickets()[0].price, 1.19);
    EXPECT_EQ(Tickets()[0].side, KXP_BSType::Sell);

    // Without an underlying every held call is asked for.
    OpenTab(SellCallsOf("", 4, 1));
    EXPECT_EQ(LastParams(), (ITSParam{"", ITSParam::Unset{}, ITSParam::Unset{}, "P", "0"}));
}

// A held warrant's strike, days, leverage and volatility come from its quote once it has one: the reply has none.
TEST_F(WarrStockSellTest, AHoldingIsACallOrAPutOfTheUnderlyingThatItsQuoteNames)
{
    HoldQuotedWarrants(*this);
    CQVLog log;
    log.storage(UserFile("log"), "TS", "Qv", true, true);
    GetLogMgr()->Init(&log);
    OpenTab(SellCallsOf("2330", 3, 1));
    GetLogMgr()->Init(nullptr);
    // What is left out is logged with the quote's underlying against the tab's, or its kind against the tab's.
    const QString file = QDir(ToQt(UserFile("log"))).entryInfoList(QDir::Files).value(0).filePath();
    EXPECT_THAT(ReadFileBytes(FromQt(file)).value_or(""),
                testing::AllOf(HasSubstr("089002.TW[4][3]"), HasSubstr("089004.TW[2317.TW][2330.TW]"),
                               HasSubstr("089006.TW[0][3]"), testing::Not(HasSubstr("089001.TW["))));
    Click(IDC_CLOSE_OWN_TAB);

    for (const QuotedHoldingCase& c : QuotedHoldingCases()) {
        SCOPED_TRACE(testing::Message() << c.underlying << " " << c.type);
        OpenTab(SellCallsOf(c.underlying, c.type, 1));
        Advance(kAllocateWait);
        EXPECT_THAT(ListedQuotedWarrants(*this, kSymbol), testing::UnorderedElementsAreArray(c.listed));
        Click(IDC_CLOSE_OWN_TAB);
    }
}

TEST_F(WarrStockSellTest, AHeldWarrantsQuotedFiguresFillItsCells)
{
    HoldOneCall({{1.20, 3}});
    OpenTab(SellCallsOf("2330", 3, 1));
    Advance(kAllocateWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(held);
    const struct
    {
        const char* column;
        CString shown;
    } cells[] = {{"履約價", FormatDecimals(ToDouble(key->GetFieldText(QuoteField::WarrantStrike)), 2)},
                 {"剩餘天數", key->GetFieldText(QuoteField::WarrantRemainingDays)},
                 {"實質槓桿", key->GetFieldText(QuoteField::WarrantEffectiveLeverage)},
                 {"隱含波動率", FormatDecimals(ToDouble(key->GetFieldText(QuoteField::WarrantImpliedVolatility)), 2)},
                 {"種類", "認購"},
                 {"標的", "台積電(2330)"}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.column);
        EXPECT_NE(cell.shown, "0.00");
        EXPECT_FALSE(cell.shown.empty());
        EXPECT_EQ(Grid().Cell(0, cell.column), cell.shown);
    }
}

TEST_F(WarrStockSellTest, AHoldingsLotsReadAsTypedAndItsSpreadsWaitForItsPricing)
{
    // 1,200 lots held, all of them taken by the best bid.
    HoldOneCall({{1.20, 2000}}, "1200");
    OpenTab(SellCallsOf("2330", 3, 1));
    // A holding's list gives no spread: its first quote, which the feed answers its subscription with, prices it,
    // (0.91 - 1.20) / 0.91 at the best level and nothing at the second, where nobody bids.
    ASSERT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Grid().Cell(0, "價差比1"), "-31.87");
    EXPECT_EQ(Grid().Cell(0, "價差比2"), "0.00");
    Advance(kAllocateWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Grid().Cell(0, "庫存"), "1200");
    EXPECT_EQ(Grid().Cell(0, kLots), "1200");
    EXPECT_EQ(Grid().Cell(0, kPrice), "1.20");
    EXPECT_EQ(Grid().Cell(0, "剩餘"), "0");
}

TEST_F(WarrStockSellTest, ATabStartsOnTheStockAccountLastTradedInUntilAFilterNamesOne)
{
    HoldOneCall({{1.20, 3}});
    const struct
    {
        int type;
        const char* underlying;
        const char* name;
    } tabs[] = {{1, "2317", "鴻海"}, {3, "2454", "聯發科"}};
    for (const auto& [type, underlying, name] : tabs) {
        SCOPED_TRACE(type);
        CDealMgr::strAccLastTradeID = Customer::kSavingsAccount;
        // A new tab, whose filter names no account.
        WarrFilterInfo filter = SellCallsOf(underlying, type, 1);
        filter.strUnderlyingName = name;
        filter.strAccount = "";
        OpenTab(filter);
        EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kSavingsAccount));

        filter.strAccount = Customer::kMainAccount;
        OpenTab(filter);
        EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
        CDealMgr::strAccLastTradeID.clear();
    }
}

// The panes of a class keep their last list in one host cache item, which the latest answer of any of them fills.
TEST_F(WarrStockSellTest, EachPaneClassKeepsItsLastListInOneCacheItem)
{
    SetWarrants({1900});
    OpenTab(CallsOf("2330"));
    WarrFilterInfo other = CallsOf("2317");
    other.strUnderlyingName = "鴻海";
    other.strAccount = Customer::kSavingsAccount;
    SetWarrants({1901, 1900});
    OpenTab(other);
    HoldOneCall({{1.20, 3}});
    OpenTab(SellCallsOf("2330", 3, 1));

    const struct
    {
        const char* key;
        CString account;
        CString symbol;
    } expected[] = {{"CWarrStockViewL", Customer::kSavingsAccount, SymbolCode(ids[1])},
                    {"CWarrStockViewR", Customer::kMainAccount, SymbolCode(held)}};
    for (const auto& [key, account, symbol] : expected) {
        SCOPED_TRACE(key);
        const std::vector<CQvtCacheItem*> items = Host().FindCacheItems(key);
        ASSERT_THAT(items, SizeIs(1));
        EXPECT_EQ(items[0]->account, account);
        EXPECT_THAT(items[0]->text, HasSubstr(symbol));
    }
}

TEST_F(WarrStockSellTest, ALiquidityTabAsksBeforeSellingAtALossOfTenPerCentAsShown)
{
    // 0.90 against a cost of 1.00 shows -10.00 %, which asks, though in doubles it is a hair above.
    HoldOneCall({{0.90, 10}});
    OpenTab(SellCallsOf("2330", 7, 1));
    Advance(kAllocateWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Grid().Cell(0, "損益率"), "-10.00%");
    AnswerMessage(DialogResult::Cancel);
    Click(IDC_SEND_SELL);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("有1筆交易,持股虧損10%以上")));
    EXPECT_THAT(Tickets(), IsEmpty());

    AnswerMessage(DialogResult::Ok);
    AcceptDialog();
    Click(IDC_SEND_SELL);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].volume, 5000);
    EXPECT_EQ(Tickets()[0].price, 0.90);
}

// By hand, a row whose typed reference stands the threshold or more above its bid volatility keeps its price; any
// other row is priced into the bids as they stand. Neither loses its tick.
TEST_F(WarrStockSellTest, TheSellThresholdKeepsARowsPriceOnAHandRecalculation)
{
    // Bids near the warrant's value, so that the best of them implies a volatility.
    HoldOneCall({{2.79, 3}, {2.78, 4}}, "5", CallWorthAbout(2.80));
    OpenTab(SellCallsOf("2330", 3, 2));
    Advance(kAllocateWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    ASSERT_EQ(Grid().Cell(0, kPrice), "2.78");
    const double volatility = ToDouble(Grid().Cell(0, "買隱波"));
    ASSERT_GT(volatility, 0);
    Click(IDC_EDIT_BY_HAND);
    Type(IDC_SELL_THRESHOLD, "10");

    const struct
    {
        const char* what;
        double reference;
        double bid; // after the book moves
        const char* price;
    } cases[] = {
        {"twice the volatility is 50 over it", 2 * volatility + 1, 2.70, "2.78"},
        {"at the volatility", volatility, 2.70, "2.70"},
        {"no reference", 0, 2.65, "2.65"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().EditCell(0, "參考值", FormatDecimals(c.reference, 0));
        Quote quote;
        quote.numbers[QuoteField::LastPrice] = c.bid;
        quote.numbers[QuoteField::AskPrice] = 2.80;
        quote.numbers[QuoteField::AskVolume] = 100;
        quote.numbers[QuoteField::BidPrice] = c.bid;
        quote.numbers[QuoteField::BidVolume] = 100;
        Broker().Feed().SetQuote(held, quote);
        Settle();
        Click(IDC_RECALC);
        EXPECT_EQ(Grid().Cell(0, kPrice), c.price);
        EXPECT_TRUE(Grid().Metrics(0, kSelect).check->checked);
        EXPECT_EQ(Grid().Cell(0, kLots), "5");
    }
    // Off hand pricing the box is not read: the list is asked for again.
    Click(IDC_EDIT_BY_HAND);
    Broker().ClearReceived();
    Click(IDC_RECALC);
    EXPECT_EQ(LastService(), "eWSellQuery");
}

TEST_F(WarrStockSellTest, AnotherAccountsLateAnswerIsNeverSoldFromThisOne)
{
    HoldOneCall({{1.20, 10}});
    // Each account holds its own number of lots.
    const auto answer = [this](const ITSRequest& request) {
        const bool main =
            !request.GetAccounts().empty() && request.GetAccounts()[0].accountId == Customer::kMainAccount;
        return TSReply{ReplyOfBlocks(
            {{"Data1",
              {Format("STOCK='%s' BaseID='2330' AORDQTY0='%d' ORI_PRICE0='1.00'", SymbolCode(held), main ? 5 : 9)}}})};
    };
    Broker().SetHandler("eWSellQuery", answer);
    OpenTab(SellCallsOf("2330", 3, 1));
    // The host picks one account while that tab's query waits, then the other.
    Broker().SetSilent("eWSellQuery");
    View().SetQueryData(Customer::kSavingsAccount, true);
    Settle();
    Broker().SetHandler("eWSellQuery", answer);
    View().SetQueryData(Customer::kMainAccount, true);
    Settle();
    Broker().ReleaseHeldRequests();
    Settle();
    Advance(kAllocateWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Grid().Cell(0, "庫存"), "5");
    AcceptDialog();
    Click(IDC_SEND_SELL);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].volume, 5000);
}

// The second generation's sell pane, as the host makes it by name and hands it one filter.
class WarrStockSecondSellTest : public ScreenTest
{
protected:
    WarrStockSecondSellTest()
    {
        held = SampleWarrants()[0].info.id;
        Hold({{held, 1.20, 1.21}});
        Open("CWarrStockViewR1");
        Broker().ClearReceived();
    }

    struct Holding
    {
        CString id;
        double bid;
        double ask;
    };

    // Five lots of each, bought at 1.00, in the reply's order; ten lots at its bid and its ask.
    void Hold(const std::vector<Holding>& holdings)
    {
        Texts rows;
        for (const Holding& holding : holdings) {
            rows.push_back(Format("STOCK='%s' BaseID='2330' AORDQTY0='5' ORI_PRICE0='1.00' NETPL='0' "
                                  "BARatio='1.1'",
                                  SymbolCode(holding.id)));
            Quote quote;
            quote.numbers[QuoteField::LastPrice] = holding.bid;
            quote.numbers[QuoteField::BidPrice] = holding.bid;
            quote.numbers[QuoteField::BidVolume] = 10;
            quote.numbers[QuoteField::AskPrice] = holding.ask;
            quote.numbers[QuoteField::AskVolume] = 10;
            Broker().Feed().SetQuote(holding.id, quote);
        }
        Broker().SetReply("eWSellQuery", ReplyOfBlocks({{"Data1", rows}}));
    }

    void SendFilter(int iocMode, int sortMode = 1, int type = 3, const char* underlying = "2330")
    {
        WarrFilterInfo2 filter;
        filter.strAccount = Customer::kMainAccount;
        filter.strUnderlying = underlying;
        filter.nTabType = type;
        filter.nIocMode = iocMode;
        filter.nSortMode = sortMode;
        SendMessage(View().GetSafeHwnd(), WM_WARR_STOCK1_SELL_FILTER, 0, filter);
        Settle();
        Advance(kAllocateWait);
    }

    CString held;
};

TEST_F(WarrStockSecondSellTest, AHoldingIsACallOrAPutOfTheUnderlyingThatItsQuoteNames)
{
    HoldQuotedWarrants(*this);
    for (const QuotedHoldingCase& c : QuotedHoldingCases()) {
        SCOPED_TRACE(testing::Message() << c.underlying << " " << c.type);
        SendFilter(0, 1, c.type, c.underlying);
        EXPECT_THAT(ListedQuotedWarrants(*this, kSymbol), testing::UnorderedElementsAreArray(c.listed));
    }
}

TEST_F(WarrStockSecondSellTest, KeepsItsLastListInACacheItemOfItsOwnName)
{
    SendFilter(0);
    const std::vector<CQvtCacheItem*> items = Host().FindCacheItems("CWarrStockViewR1");
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_EQ(items[0]->account, Customer::kMainAccount);
    EXPECT_THAT(items[0]->text, HasSubstr(SymbolCode(held)));
    EXPECT_THAT(Host().FindCacheItems("CWarrStockViewR"), IsEmpty());
}

TEST_F(WarrStockSecondSellTest, TheHostsFilterChoosesWhetherTheHoldingsAreSoldImmediateOrCancel)
{
    const struct
    {
        int iocMode;
        const char* shown;
        OrderCondition sent; // the ticket names the condition by its letter
    } cases[] = {
        {1, "IOC", OrderCondition::Ioc},
        {0, "", OrderCondition::Rod},
        {2, "", OrderCondition::Rod},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iocMode);
        Broker().ClearReceived();
        SendFilter(c.iocMode);
        EXPECT_EQ(LastService(), "eWSellQuery");
        EXPECT_EQ(LastParams(), (ITSParam{"2330.TW", ITSParam::Unset{}, ITSParam::Unset{}, "C", "0"}));
        ASSERT_EQ(Grid().RowCount(), 1);
        EXPECT_EQ(Grid().Cell(0, "條件"), c.shown);
        EXPECT_EQ(Grid().Cell(0, kLots), "5");
        AcceptDialog();
        Click(IDC_SEND_SELL);
        ASSERT_EQ(Tickets().size(), 1U);
        EXPECT_EQ(Tickets()[0].symbol, held);
        EXPECT_EQ(Tickets()[0].volume, 5000);
        EXPECT_EQ(Tickets()[0].condition, c.sent);
    }
}

TEST_F(WarrStockSecondSellTest, TheUnderlyingsSortModeListsTheNarrowestSpreadFirst)
{
    // Both of one underlying: the first generation keeps the reply's order, this pane puts the narrower spread first.
    const CString wide = SampleWarrants()[1].info.id;
    Hold({{wide, 1.00, 1.10}, {held, 1.20, 1.21}});
    SendFilter(0, 3);
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_THAT(Grid().Cell(0, kSymbol), HasSubstr(SymbolCode(held)));
    EXPECT_THAT(Grid().Cell(1, kSymbol), HasSubstr(SymbolCode(wide)));
}

} // namespace
