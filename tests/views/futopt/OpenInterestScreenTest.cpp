#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/proxy/OpenInterestQuery.h"
#include "platform/proxy/RecordXml.h"
#include "resources/futopt/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/futopt/FutOptAccounts.h"

namespace {

constexpr const char* kScreen = "CViewVorlTFXQueryOI";
constexpr const char* kOtherAccount = "F901-0000002";
constexpr const char* kProfit = "未實現損益";
constexpr DWORD kPairFooter = 9000001;
// The rows of the totals list with the value and the profit of each currency.
constexpr int kValueRow = 2;
constexpr int kProfitRow = 3;

KXP_TFX_QUERYOI_REC Position(KXP_TTType kind, const char* symbol, KXP_BSType side, int quantity, double price,
                             const char* product, const char* currency = "TWD")
{
    return {.kind = kind,
            .symbol = symbol,
            .contractName = symbol,
            .side = side,
            .quantity = quantity,
            .priceAmount = price,
            .optionsPrice = price,
            .currency = currency,
            .productCode = product,
            .reference = {.positionKey = symbol}};
}

KXP_TFX_QUERYOI_REC Spread()
{
    KXP_TFX_QUERYOI_REC spread = Position(KXP_TTType::FuturesSpread, "TXF1.TF", KXP_BSType::Sell, 1, 22990, "TXF");
    spread.openDate = 20260217;
    spread.symbol2 = "TXF2.TF";
    spread.side2 = KXP_BSType::Buy;
    spread.priceAmount2 = 23050;
    spread.productCode2 = "TXF";
    return spread;
}

// Priced by the sample market: TXF1 at 23085, TXF2 at 23122, GDF1 at 2331.8, TXO23000C at 355. The first was opened
// on 5 March, and the gold future on a day that the server does not know.
std::vector<KXP_TFX_QUERYOI_REC> SamplePositions()
{
    KXP_TFX_QUERYOI_REC index = Position(KXP_TTType::Futures, "TXF1.TF", KXP_BSType::Buy, 2, 22880, "TXF");
    index.openDate = 20260305;
    return {index, Position(KXP_TTType::Futures, "GDF1.TF", KXP_BSType::Buy, 1, 2300, "GDF", "USD"), Spread()};
}

class OpenInterestScreenTest : public ScreenTest
{
protected:
    OpenInterestScreenTest()
    {
        AddFutOptAccount(kOtherAccount, Customer::kUserId);
        Reply(SamplePositions());
        Open(kScreen);
        Query(Customer::kFuturesAccount);
    }

    void Reply(std::vector<KXP_TFX_QUERYOI_REC> positions)
    {
        Broker().SetReply(kServiceTFXQueryOI, WriteRecords(std::move(positions)));
    }

    Texts ProfitTotals() { return List(IDC_SUMMARY).at(kProfitRow); }
};

TEST_F(OpenInterestScreenTest, ValuesEveryPositionLiveWithBothLegsOnItsFirstRowAndTotalsEachCurrency)
{
    EXPECT_EQ(LastService(), kServiceTFXQueryOI);
    // (23085 - 22880) x 2 x 200; (2331.8 - 2300) x 10; -(23085 - 22990) x 200 + (23122 - 23050) x 200.
    EXPECT_THAT(Grid().Column(kProfit), ElementsAre("82000", "318", "-4600", ""));
    EXPECT_THAT(Grid().Column("買賣"), ElementsAre("買進", "買進", "賣出", "買進"));
    EXPECT_THAT(Grid().Column("成交日期"), ElementsAre("2026/03/05", "", "2026/02/17", ""));
    EXPECT_THAT(ProfitTotals(),
                ElementsAre("未實現損益", " 台幣", "77,400 ", " 美元", "318 ", " 人民幣", "0 ", " JP$", "0 "));
}

// Every position is worth its legs at the prices its profit is valued at, a sold option owing its premium; the
// server's futures value and the prices the positions were opened at count for nothing.
TEST_F(OpenInterestScreenTest, EachPositionAddsItsWorthAtMarketToTheValueTotalAndAQuoteMovesIt)
{
    KXP_TFX_QUERYOI_REC future = Position(KXP_TTType::Futures, "TXF1.TF", KXP_BSType::Buy, 2, 22880, "TXF");
    future.futuresValue = 9'152'000;
    KXP_TFX_QUERYOI_REC option = Position(KXP_TTType::Option, "TXO23000C.TF", KXP_BSType::Sell, 3, 150, "TXO");
    option.optionsCount = 3;
    Reply({future, option, Spread(), Position(KXP_TTType::Futures, "GDF1.TF", KXP_BSType::Buy, 1, 2300, "GDF", "USD")});
    Query();
    // 23085 x 2 x 200, - 355 x 3 x 50, and (23085 + 23122) x 200; 2331.8 x 10.
    EXPECT_THAT(List(IDC_SUMMARY).at(kValueRow),
                ElementsAre("部位價值", " 台幣", "18,422,150 ", " 美元", "23,318 ", " 人民幣", "0 ", " JP$", "0 "));

    Broker().Feed().SetLastPrice("TXF2.TF", 23200);
    Settle();
    // The spread's second leg: 78 x 200 more.
    EXPECT_EQ(List(IDC_SUMMARY).at(kValueRow).at(2), "18,437,750 ");
}

// The total is the sum of the positions' own figures, however the quotes come and the rows are sorted.
TEST_F(OpenInterestScreenTest, AQuoteOfEitherLegMovesTheTotalByThePositionsChangeAlsoAfterASort)
{
    Broker().Feed().SetLastPrice("TXF2.TF", 23200);
    Settle();
    // The spread: -19000 + 150 x 200.
    EXPECT_EQ(Grid().Cell(Grid().FindRow(kProfit, "11000"), "買賣"), "賣出");
    EXPECT_EQ(ProfitTotals().at(2), "93,000 ");

    Grid().ClickHeader(kProfit);
    Broker().Feed().SetLastPrice("TXF1.TF", 23100);
    Settle();
    // 220 x 2 x 200, and -110 x 200 + 150 x 200.
    EXPECT_THAT(Grid().Column(kProfit), ElementsAre("318", "8000", "", "88000"));
    EXPECT_EQ(ProfitTotals().at(2), "96,000 ");
}

// Each underlying's contracts weighted by their net quantities: an option by its quoted figures, a futures contract by
// its product's delta (4 for the large index future). Gold is left out of the sums.
TEST_F(OpenInterestScreenTest, TheUnderlyingListSumsEachUnderlyingAndFollowsItsOptionsQuotes)
{
    CSimulatedFeed& feed = Broker().Feed();
    const char* const call = "TXO23000C.TF";
    for (const auto& [field, value] : {std::pair{QuoteField::OptionDelta, 0.55},
                                       {QuoteField::OptionGamma, 0.0004},
                                       {QuoteField::OptionTheta, -9.5},
                                       {QuoteField::OptionVega, 22.0}})
        feed.SetNumber(call, field, value);
    Reply({Position(KXP_TTType::Futures, "TXF1.TF", KXP_BSType::Buy, 2, 22880, "TXF"),
           Position(KXP_TTType::Option, call, KXP_BSType::Sell, 2, 362, "TXO"),
           Position(KXP_TTType::Futures, "CDF1.TF", KXP_BSType::Buy, 1, 985, "CDF"),
           Position(KXP_TTType::Futures, "GDF1.TF", KXP_BSType::Buy, 1, 2300, "GDF", "USD")});
    Query();
    const Texts shares{"台積電", "Delta", "1.00", "Gamma", "0.0000", "Theta", "0.00", "Vega", "0.00"};
    // 2 x 4 - 2 x 0.55; -2 x 0.0004; -2 x -9.5; -2 x 22.
    EXPECT_THAT(List(IDC_UNDERLYINGS), ElementsAre(shares, Texts{"TXF TXO", "Delta", "6.90", "Gamma", "-0.0008",
                                                                 "Theta", "19.00", "Vega", "-44.00"}));

    feed.SetNumber(call, QuoteField::OptionDelta, 0.6);
    feed.SetLastPrice("CDF1.TF", 1030);
    Settle();
    EXPECT_THAT(List(IDC_UNDERLYINGS), ElementsAre(shares, Contains("6.80")));

    // The feed values the option again when the index future trades.
    feed.SetLastPrice("TXF1.TF", 23300);
    Settle();
    EXPECT_GT(feed.GetNumber(call, QuoteField::OptionDelta), 0.6);
    EXPECT_EQ(List(IDC_UNDERLYINGS).at(1).at(2),
              Format("%.2f", 2 * 4 - 2 * feed.GetNumber(call, QuoteField::OptionDelta)));
}

// The query carries the service's open-interest default: the preset's word until the service sets its own.
TEST_F(OpenInterestScreenTest, TheQueryCarriesTheActiveServicesOpenInterestDefault)
{
    EXPECT_EQ(LastRequest().GetInfo<KXP_TFX_QUERYOI_INFO>()->serviceDefault, 0);
    TradeDefaultSetting& setting = DealMgr()->GetTradeService(Customer::kServiceId)->tradeDefault;
    setting.words[TradeDefaultSetting::kOpenInterestWord] = 3;
    setting.words[TradeDefaultSetting::kOpenInterestWord - 1] = 7;
    Query();
    EXPECT_EQ(LastRequest().GetInfo<KXP_TFX_QUERYOI_INFO>()->serviceDefault, 3);
    EXPECT_EQ(DealMgr()->GetTradeDefaultSetting("no such service"), TradeDefaultSetting{});
}

TEST_F(OpenInterestScreenTest, AnotherAccountEmptiesTheRowsAndListsAtOnceAndNothingOfTheOldOnesIsSentAfter)
{
    Broker().SetError(kServiceTFXQueryOI, ResultCode::Busy);
    Grid().ClickCell(0, "勾選");
    SelectAccount(kOtherAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(List(IDC_SUMMARY), IsEmpty());
    EXPECT_THAT(List(IDC_UNDERLYINGS), IsEmpty());
    Settle();
    EXPECT_EQ(LastAccounts(), Texts{kOtherAccount});
    EXPECT_EQ(Grid().RowCount(), 0);

    TakeMessages();
    Click(IDC_CLOSE_CHECKED);
    EXPECT_THAT(Handovers(), IsEmpty());
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("請先勾選")));
}

TEST_F(OpenInterestScreenTest, TheTickedPositionsGoToTheHostsOrderListAsClosingOrders)
{
    Grid().ClickCell(0, "勾選");
    Grid().ClickCell(2, "勾選");
    Click(IDC_CLOSE_CHECKED);

    const Handover& handover = LastHandover(HandoverKind::HostOrder);
    EXPECT_EQ(handover.command, HostOrderCommand::ShowInOrderTab);
    ASSERT_EQ(handover.orders.size(), 2u);
    const COrder& single = handover.orders[0];
    EXPECT_EQ(single.side, Side::Sell);
    EXPECT_EQ(single.price, 23085);
    EXPECT_EQ(single.volume, 2);
    EXPECT_EQ(single.offset, OrderOffset::Close);
    EXPECT_EQ(single.accountId, Customer::kFuturesAccount);
    // The spread's sold first leg is bought back, its bought second leg sold.
    const COrder& spread = handover.orders[1];
    EXPECT_EQ(spread.symbol, "TXF1.TF");
    EXPECT_EQ(spread.side, Side::Buy);
    EXPECT_EQ(spread.symbol2, "TXF2.TF");
    EXPECT_EQ(spread.side2, Side::Sell);
    EXPECT_EQ(spread.price, 23122 - 23085);
}

// A quote of either leg moves the price that its row shows and that a closing order starts at.
TEST_F(OpenInterestScreenTest, AQuoteMovesTheLivePriceOfItsLegsRowsAndOfTheirClosingOrders)
{
    Broker().Feed().SetLastPrice("TXF1.TF", 23100);
    Broker().Feed().SetLastPrice("TXF2.TF", 23200);
    Settle();
    EXPECT_THAT(Grid().Column("市價"), ElementsAre("23100", "2331.8", "23100", "23200"));

    Grid().ClickCell(0, "勾選");
    Grid().ClickCell(2, "勾選");
    Click(IDC_CLOSE_CHECKED);
    const std::vector<COrder>& orders = LastHandover(HandoverKind::HostOrder).orders;
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].price, 23100);
    EXPECT_EQ(orders[1].price, 23200 - 23100);
}

// A position whose quantity or a leg's price the reply does not give shows none, makes no profit, adds nothing to its
// currency's total and cannot be ticked or closed; a position with its figures still is.
TEST_F(OpenInterestScreenTest, APositionWithoutItsQuantityOrPriceIsValuedAtNothingAndClosedFromNowhere)
{
    KXP_TFX_QUERYOI_REC unpriced = Position(KXP_TTType::Futures, "TXF1.TF", KXP_BSType::Buy, 2, 0, "TXF");
    unpriced.priceGiven = false;
    KXP_TFX_QUERYOI_REC unsized = Position(KXP_TTType::Futures, "GDF1.TF", KXP_BSType::Buy, 0, 2300, "GDF", "USD");
    unsized.quantityGiven = false;
    KXP_TFX_QUERYOI_REC spread = Spread();
    spread.priceAmount2 = 0;
    spread.price2Given = false;
    const KXP_TFX_QUERYOI_REC priced = Position(KXP_TTType::Futures, "TXF2.TF", KXP_BSType::Buy, 1, 23000, "TXF");
    Reply({unpriced, unsized, spread, priced});
    Click(IDC_QUERY);

    // (23122 - 23000) x 1 x 200 alone.
    EXPECT_THAT(Grid().Column(kProfit), ElementsAre("", "", "", "", "24400"));
    EXPECT_THAT(Grid().Column("成交均價"), ElementsAre("", "", "22990", "", "23000"));
    EXPECT_THAT(Grid().Column("可平倉口數"), ElementsAre("2", "", "1", "", "1"));
    // The gold future is the only position in US dollars, and gives no quantity: that currency has no total.
    EXPECT_THAT(ProfitTotals(),
                ElementsAre("未實現損益", " 台幣", "24,400 ", " 美元", "", " 人民幣", "0 ", " JP$", "0 "));

    for (const int row : {0, 1, 2, 4})
        Grid().ClickCell(row, "勾選");
    EXPECT_FALSE(Grid().IsChecked(0, "勾選"));
    Click(IDC_CLOSE_CHECKED);
    const Handover& handover = LastHandover(HandoverKind::HostOrder);
    ASSERT_EQ(handover.orders.size(), 1u);
    EXPECT_EQ(handover.orders[0].symbol, "TXF2.TF");
    EXPECT_EQ(handover.orders[0].volume, 1);
}

// No contract trades at 0: an average price of 0 is no price, and its position is valued, summed and closed as one
// without a price, where the whole contract's worth would otherwise pass for its profit.
TEST_F(OpenInterestScreenTest, AnAveragePriceOfNaughtIsNoPrice)
{
    const KXP_TFX_QUERYOI_REC zero = Position(KXP_TTType::Futures, "TXF1.TF", KXP_BSType::Buy, 3, 0, "TXF");
    KXP_TFX_QUERYOI_REC spread = Spread();
    spread.priceAmount2 = 0;
    const KXP_TFX_QUERYOI_REC priced = Position(KXP_TTType::Futures, "TXF2.TF", KXP_BSType::Buy, 1, 23000, "TXF");
    Reply({zero, spread, priced});
    Click(IDC_QUERY);

    // (23122 - 23000) x 1 x 200 alone, and its worth of 23122 x 200.
    EXPECT_THAT(Grid().Column(kProfit), ElementsAre("", "", "", "24400"));
    EXPECT_THAT(Grid().Column("成交均價"), ElementsAre("", "22990", "", "23000"));
    EXPECT_THAT(ProfitTotals(),
                ElementsAre("未實現損益", " 台幣", "24,400 ", " 美元", "0 ", " 人民幣", "0 ", " JP$", "0 "));
    EXPECT_EQ(List(IDC_SUMMARY).at(kValueRow).at(2), "4,624,400 ");
    EXPECT_EQ(List(IDC_LONG_SHORT).at(0).at(1), "1 ");
    EXPECT_THAT(List(IDC_UNDERLYINGS),
                ElementsAre(Texts{"臺股指數", "Delta", "4.00", "Gamma", "0.0000", "Theta", "0.00", "Vega", "0.00"}));

    for (const int row : {0, 1, 3})
        Grid().ClickCell(row, "勾選");
    EXPECT_FALSE(Grid().IsChecked(0, "勾選"));
    EXPECT_FALSE(Grid().IsChecked(1, "勾選"));
    Click(IDC_CLOSE_CHECKED);
    const Handover& handover = LastHandover(HandoverKind::HostOrder);
    ASSERT_EQ(handover.orders.size(), 1u);
    EXPECT_EQ(handover.orders[0].symbol, "TXF2.TF");
}

// The summary lists add up only the positions that give their quantity. A count, a currency's total or an
// underlying's sums that only positions without one make up is empty; one that no position makes up is 0.
TEST_F(OpenInterestScreenTest, TheSummaryListsLeaveOutAPositionWithoutItsQuantityAndShowNoFigureOfNothing)
{
    KXP_TFX_QUERYOI_REC call = Position(KXP_TTType::Option, "TXO23000C.TF", KXP_BSType::Sell, 0, 362, "TXO");
    call.contractName = "TXO C 23000";
    call.quantityGiven = false;
    KXP_TFX_QUERYOI_REC gold = Position(KXP_TTType::Futures, "GDF1.TF", KXP_BSType::Buy, 0, 2300, "GDF", "USD");
    gold.quantityGiven = false;
    KXP_TFX_QUERYOI_REC shares = Position(KXP_TTType::Futures, "CDF1.TF", KXP_BSType::Sell, 0, 985, "CDF");
    shares.quantityGiven = false;
    Reply({Position(KXP_TTType::Futures, "TXF1.TF", KXP_BSType::Buy, 2, 22880, "TXF"), call, gold, shares});
    Query();
    Screenshot("futopt-open-interest-without-quantities.png");

    // Bought: the index future's 2; sold: only positions without a quantity; no put is held.
    const TextRows totals = List(IDC_SUMMARY);
    EXPECT_EQ(totals.at(0).at(2), "2 ");
    EXPECT_EQ(totals.at(0).at(4), "");
    EXPECT_EQ(totals.at(1).at(2), "");
    EXPECT_EQ(totals.at(1).at(4), "0 ");
    // 23085 x 2 x 200; the gold future is the only one in US dollars.
    EXPECT_THAT(totals.at(kValueRow),
                ElementsAre("部位價值", " 台幣", "9,234,000 ", " 美元", "", " 人民幣", "0 ", " JP$", "0 "));

    // The gold future adds nothing to the futures bought; the sold call alone makes the options short.
    const TextRows longShort = List(IDC_LONG_SHORT);
    EXPECT_EQ(longShort.at(0).at(1), "2 ");
    EXPECT_EQ(longShort.at(0).at(3), "0 ");
    EXPECT_EQ(longShort.at(0).at(7), "0 ");
    EXPECT_EQ(longShort.at(1).at(1), "");
    EXPECT_EQ(longShort.at(1).at(5), "");
    EXPECT_EQ(longShort.at(1).at(7), "");
    EXPECT_EQ(longShort.at(2).at(1), "2 ");

    // The share future's underlying has no contract with a quantity; the index's sums are its future's 2 x 4.
    EXPECT_THAT(List(IDC_UNDERLYINGS),
                ElementsAre(Texts{"台積電", "Delta", "", "Gamma", "", "Theta", "", "Vega", ""},
                            Texts{"TXF TXO", "Delta", "8.00", "Gamma", "0.0000", "Theta", "0.00", "Vega", "0.00"}));
}

TEST_F(OpenInterestScreenTest, ARowsButtonPutsTheClosingOrderOfWhatCanBeClosedIntoTheTradeBar)
{
    KXP_TFX_QUERYOI_REC evening = Position(KXP_TTType::AfterHoursFutures, "TXF1.TF", KXP_BSType::Buy, 3, 23000, "TXF");
    evening.day.second = 1; // a sale of one is already out
    Reply({evening});
    Click(IDC_QUERY);
    Grid().ClickButton(0, RowCommand::Send);

    const COrder order = TradeBarOrder();
    EXPECT_EQ(order.dealKind, DealKind::AfterHoursFutures);
    EXPECT_EQ(order.side, Side::Sell);
    EXPECT_EQ(order.price, 23085);
    EXPECT_EQ(order.volume, 2);

    // Sales of more than is held leave nothing to close, which the grid shows as 0, not as a negative count.
    evening.day.second = 4;
    Reply({evening});
    Click(IDC_QUERY);
    EXPECT_THAT(Grid().Column("可平倉口數"), ElementsAre("0"));
}

TEST_F(OpenInterestScreenTest, TheOptionsPositionsComeFromTheirOwnQueryAndOnlyKnownContractsCanBeClosed)
{
    Select(IDC_PRODUCT_KIND, "選擇權部位");
    EXPECT_EQ(LastService(), "efOptionsPositionQuery");
    EXPECT_FALSE(IsEnabled(IDC_GROUP_MODE));
    EXPECT_TRUE(Grid().IsColumnShown("買方口數"));
    EXPECT_FALSE(Grid().IsColumnShown("成交日期"));
    // The account's options by contract and side, each leg of the two call spreads among them.
    EXPECT_THAT(Grid().Column("市價"), ElementsAre("355.0", "186.0", "151.0", "355.0", "248.0", "38.5"));
    EXPECT_THAT(Grid().Column("平倉"), ElementsAre("平倉", "平倉", "平倉", "平倉", "平倉", "平倉"));
    EXPECT_THAT(Grid().Column("賣方口數"), ElementsAre("2", "0", "0", "0", "3", "0"));

    Grid().ClickButton(0, RowCommand::Send);
    EXPECT_EQ(TradeBarOrder().side, Side::Buy);
    EXPECT_EQ(TradeBarOrder().volume, 2);

    // A contract that the feed does not list has no price and no closing order.
    Broker().SetReply("efOptionsPositionQuery",
                      R"(<Result><Data><Row ITEM_V="1" COMMNO1="TXO21000P" CommName="台指選 P 21000" TR003120="B" )"
                      R"(TR003390="1" PRICE="6.5" B="1" C="1" D="0" TR003480="TXO" CM001290=""/></Data></Result>)");
    Click(IDC_QUERY);
    EXPECT_THAT(Grid().Column("市價"), ElementsAre("--"));
    EXPECT_THAT(Grid().Column("平倉"), ElementsAre(""));
}

// On the simulated account's own positions: a row's closing order, sent from the trade bar, holds back what it closes
// while it works, and once it fills the screen shows the smaller position by itself.
TEST_F(ScreenTest, AClosingOrderFromARowFillsAndThePositionShrinksWithoutAQuery)
{
    constexpr const char* kContract = "商品";
    constexpr const char* kClosable = "可平倉口數";
    Open(kScreen);
    Query(Customer::kFuturesAccount);
    // Two bought yesterday, one of them already offered for sale today; the older spread that sold the same contract
    // is a row of its own.
    int row = 0;
    while (row < Grid().RowCount() &&
           (Grid().Cell(row, kContract) != "台指期近月(TXF1)" || Grid().Cell(row, "買賣") != "買進"))
        ++row;
    ASSERT_LT(row, Grid().RowCount());
    EXPECT_EQ(Grid().Cell(row, kClosable), "1");
    // (23085 - 22980) x 2 x 200.
    EXPECT_EQ(Grid().Cell(row, kProfit), "42000");

    Grid().ClickButton(row, RowCommand::Send);
    AcceptDialog();
    Click(IDC_BAR_SEND);
    const BookOrder& sent = Broker().Book().GetOrders().back();
    EXPECT_EQ(sent.symbol, "TXF1.TF");
    EXPECT_EQ(sent.side, KXP_BSType::Sell);
    EXPECT_EQ(sent.offset, OrderOffset::Close);
    EXPECT_EQ(Grid().Cell(row, kClosable), "0");

    const size_t queries = RequestedServices().size();
    ASSERT_TRUE(Broker().Book().Fill(sent.orderId));
    Settle();
    EXPECT_GT(RequestedServices().size(), queries);
    EXPECT_EQ(LastService(), kServiceTFXQueryOI);
    // One left, at (23085 - 22980) x 200; the other sale still works.
    EXPECT_EQ(Grid().Cell(row, kContract), "台指期近月(TXF1)");
    EXPECT_EQ(Grid().Cell(row, kProfit), "21000");
    EXPECT_EQ(Grid().Cell(row, kClosable), "0");
}

// The sample account's spread, which sold the near month and bought the next, with what the screen shows beside it.
class HeldSpreadTest : public ScreenTest
{
protected:
    static constexpr const char* kContract = "商品";
    static constexpr const char* kNearMonth = "台指期近月(TXF1)";
    static constexpr const char* kNextMonth = "台指期次月(TXF2)";

    HeldSpreadTest()
    {
        Open(kScreen);
        Query(Customer::kFuturesAccount);
        // Its first row alone sells the near month.
        while (m_spread < Grid().RowCount() &&
               (Grid().Cell(m_spread, kContract) != kNearMonth || Grid().Cell(m_spread, "買賣") != "賣出"))
            ++m_spread;
        if (m_spread < Grid().RowCount())
            m_spreadProfit = ToDouble(Grid().Cell(m_spread, kProfit));
        m_total = ProfitTotal();
        m_boughtNearMonth = RowsOf(kNearMonth, "買進");
        m_boughtNextMonth = RowsOf(kNextMonth, "買進");
    }

    int RowsOf(const char* contract, const char* side)
    {
        int rows = 0;
        for (int row = 0; row < Grid().RowCount(); ++row)
            rows += Grid().Cell(row, kContract) == contract && Grid().Cell(row, "買賣") == side ? 1 : 0;
        return rows;
    }

    double ProfitTotal() { return ToDouble(ReplaceAll(List(IDC_SUMMARY).at(kProfitRow).at(2), ",", "")); }

    // The spread has left the screen and its moving loss the total; the one-leg positions of its contracts stay.
    void ExpectSpreadClosed()
    {
        EXPECT_EQ(RowsOf(kNearMonth, "賣出"), 0);
        EXPECT_EQ(RowsOf(kNearMonth, "買進"), m_boughtNearMonth);
        // The next month's leg was on a row of its own below the spread.
        EXPECT_EQ(RowsOf(kNextMonth, "買進"), m_boughtNextMonth - 1);
        EXPECT_DOUBLE_EQ(ProfitTotal(), m_total - m_spreadProfit);
    }

    int m_spread = 0;
    double m_spreadProfit = 0;
    double m_total = 0;
    int m_boughtNearMonth = 0;
    int m_boughtNextMonth = 0;
};

// A spread closed by a two-leg order of its own: once it fills, the pushed fill takes the spread off the screen.
TEST_F(HeldSpreadTest, AClosedSpreadLeavesTheOpenPositionsOnThePush)
{
    ASSERT_LT(m_spread, Grid().RowCount());
    KXP_ORDER_TICKET ticket = MakeTicket(Customer::kFuturesAccount, "TXF1.TF", KXP_BSType::Buy, 37, 1);
    ticket.tradeType = KXP_TTType::FuturesSpread;
    ticket.symbol2 = "TXF2.TF";
    ticket.side2 = KXP_BSType::Sell;
    ticket.offset = OrderOffset::Close;
    const BookOrder* order = Broker().Book().Place(ticket);
    ASSERT_TRUE(order && Broker().Book().Fill(order->orderId));
    Settle();
    ExpectSpreadClosed();
}

// Ticked and closed, the spread goes to the host's list of orders; sent from there as it stands, the ticket deals each
// leg on the other side of the one held, and its fill closes the spread, also for a query after it.
TEST_F(HeldSpreadTest, ATickedSpreadSentFromTheHostsListClosesEachLegOnItsOtherSide)
{
    ASSERT_LT(m_spread, Grid().RowCount());
    Grid().ClickCell(m_spread, "勾選");
    Click(IDC_CLOSE_CHECKED);
    const std::vector<COrder> orders = LastHandover(HandoverKind::HostOrder).orders;
    ASSERT_EQ(orders.size(), 1u);

    const size_t tickets = Tickets().size();
    const SendResult sent = DealMgr()->SendOrder(orders, OrderAction::New, nullptr, nullptr, false);
    ASSERT_EQ(sent.taken.size(), 1u) << Join(TakeMessages(), "\n");
    ASSERT_EQ(Tickets().size(), tickets + 1);
    const KXP_ORDER_TICKET& ticket = Tickets().back();
    EXPECT_EQ(ticket.tradeType, KXP_TTType::FuturesSpread);
    EXPECT_EQ(ticket.offset, OrderOffset::Close);
    EXPECT_EQ(ticket.volume, 1);
    EXPECT_EQ((std::pair{ticket.symbol, ticket.side}), (std::pair{CString("TXF1.TF"), KXP_BSType::Buy}));
    EXPECT_EQ((std::pair{ticket.symbol2, ticket.side2}), (std::pair{CString("TXF2.TF"), KXP_BSType::Sell}));

    ASSERT_TRUE(Broker().Book().Fill(Broker().Book().GetOrders().back().orderId));
    Settle();
    ExpectSpreadClosed();
    Click(IDC_QUERY);
    Settle();
    ExpectSpreadClosed();
}

class NetOffTest : public OpenInterestScreenTest
{
protected:
    NetOffTest()
    {
        DealMgr()->GetTradeService(Customer::kServiceId)->footers[kPairFooter] = {.html = "確認互抵"};
        KXP_TFX_QUERYOI_REC sold = Position(KXP_TTType::Option, "TXO23000C.TF", KXP_BSType::Sell, 2, 362, "TXO");
        sold.reference.positionKey = "S1";
        KXP_TFX_QUERYOI_REC bought = Position(KXP_TTType::Option, "TXO23000C.TF", KXP_BSType::Buy, 3, 300, "TXO");
        bought.reference.positionKey = "B1";
        Reply({sold, bought});
        Select(IDC_PRODUCT_KIND, "選擇權");
        Grid().ClickCell(0, "勾選");
        Grid().ClickCell(1, "勾選");
        Broker().ClearReceived();
    }

    void NetOff()
    {
        OnDialog([&] { Click(IDC_OK); });
        Click(IDC_NET_OFF_PAIR);
    }
};

TEST_F(NetOffTest, TwoTickedOptionsAreNettedOffByOneSignedRequestAndQueriedAgain)
{
    Broker().SetReply(kServiceTFXNetOPtas, WriteRecords(std::vector{KXP_TFX_NETOPTAS_REPLY{}}));
    NetOff();

    ASSERT_THAT(RequestedServices(), ElementsAre(kServiceTFXNetOPtas, kServiceTFXQueryOI));
    const ITSRequest& request = *Broker().GetRequests().front();
    EXPECT_EQ(request.GetSigner(), Customer::kUserId);
    EXPECT_EQ(request.GetAccounts().at(0).accountId, Customer::kFuturesAccount);
    const KXP_TFX_NETOPTAS_INFO& sent = *request.GetInfo<KXP_TFX_NETOPTAS_INFO>();
    EXPECT_EQ(sent.function, NetOffFunction::Pair);
    EXPECT_THAT((Texts{sent.leg1.reference.positionKey, sent.leg2.reference.positionKey}), ElementsAre("S1", "B1"));
    EXPECT_EQ(sent.leg1.side, KXP_BSType::Sell);
    EXPECT_THAT((std::vector{sent.leg1.quantity, sent.leg2.quantity, sent.quantity}), ElementsAre(2, 2, 2));
}

// A refusal must never read as success: its code and message are shown, and nothing is queried again.
TEST_F(NetOffTest, ARefusalIsShownWithItsCodeAndEndsTheCommand)
{
    Broker().SetError(kServiceTFXNetOPtas, 9101, "部位不符");
    NetOff();

    EXPECT_THAT(RequestedServices(), ElementsAre(kServiceTFXNetOPtas));
    EXPECT_THAT(TakeMessages(), ElementsAre("錯誤代碼:9101\n錯誤訊息:部位不符"));
}

TEST_F(NetOffTest, AServerStatusIsShownWithoutAQuery)
{
    Broker().SetReply(kServiceTFXNetOPtas, WriteRecords(std::vector{KXP_TFX_NETOPTAS_REPLY{7, "不受理", "已收盤"}}));
    NetOff();

    EXPECT_THAT(RequestedServices(), ElementsAre(kServiceTFXNetOPtas));
    EXPECT_THAT(TakeMessages(), ElementsAre("處理結果:不受理\n回覆訊息:已收盤"));
}

TEST_F(NetOffTest, ACancelledConfirmationSendsNothing)
{
    OnDialog([] {}); // closed without confirming
    Click(IDC_NET_OFF_PAIR);
    EXPECT_THAT(RequestedServices(), IsEmpty());
}

} // namespace
