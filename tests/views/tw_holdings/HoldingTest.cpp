#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/proxy/RecordXml.h"
#include "tests/views/tw_holdings/HoldingTesting.h"
#include "views/tw_holdings/VorlStockHoldingRec.h"

namespace {

int ItemOf(ItemMaker<Holding> cell)
{
    return CVorlStockHoldingRec::ItemOf(cell);
}

constexpr const char* kScreen = "CViewVorlStockHolding";

using HoldingTest = HoldingScreenTest;

const Texts kMixed = {
    "Symbol='2330.TW' Value='1234.56' Profit='-0.6' CashShares='2500' MarginShares='3000' MarginSharesUsed='1000'",
    "Symbol='030001.TW' Value='1000.56' Profit='-0.6' Transferred='-3.7'",
    "Symbol='00625K.TW' Currency='CNY' Value='1234.56' Profit='7'",
    "Symbol='00636K.TW' Currency='USD' Value='50'",
    "Symbol='2603.TW' BS='2' ShortShares='1000' ShortNow='-2' CashNow='-2'",
    "Symbol='6999.TE' TT='9' Value='100' CashShares='1500'",
    "Symbol='1101.TW' Currency='JPY' Value='9' Earmarked='1'",
    "Value='9'",
};

TEST_F(HoldingTest, SampleHoldingsFollowTheDaysOrdersAndFills)
{
    Open(kScreen);
    const auto cash = [&] {
        const int row = Grid().FindRow(ItemOf(HoldingCell::Symbol), "鴻海(2317)");
        Texts cells;
        for (const int item :
             {ItemOf(HoldingCell::CashYesterday), ItemOf(HoldingCell::CashSellOrdered), ItemOf(HoldingCell::CashSold),
              ItemOf(HoldingCell::CashOrderable), ItemOf(HoldingCell::CashToday), ItemOf(HoldingCell::MarketValue)})
            cells.push_back(Grid().Cell(row, item));
        return cells;
    };
    // One lot of the five is pledged as collateral, so that it may not be sold.
    EXPECT_THAT(cash(), ElementsAre("5", "3", "1", "1", "4", "730,000.00"));

    const BookOrder* order =
        Broker().Book().Place(MakeTicket(Customer::kMainAccount, "2317.TW", KXP_BSType::Sell, 183, 1000));
    Broker().Book().Fill(order->orderId, 1000);
    Settle();
    EXPECT_THAT(cash(), ElementsAre("5", "4", "2", "0", "3", "547,500.00"));

    Broker().Feed().SetLastPrice("2317.TW", 190);
    Settle();
    EXPECT_EQ(cash().back(), "547,500.00");
    EXPECT_EQ(Grid().Cell(Grid().FindRow(ItemOf(HoldingCell::Symbol), "台積電(2330)"), ItemOf(HoldingCell::Price)),
              "1015.00");

    View().SetQueryData(Customer::kBranchAccount, false);
    EXPECT_EQ(Grid().RowCount(), 0);
}

TEST_F(HoldingTest, SumsUncutAmountsByCurrencyAndFiltersByKind)
{
    SetHoldings(kMixed);
    Open(kScreen);
    EXPECT_THAT(Grid().Column(ItemOf(HoldingCell::MarketValue)),
                ElementsAre("1,234.00", "1,000.00", "1,234.56", "50.00", "", "100.00"))
        << "a value that the server does not give is empty";
    // A row for each currency held, the US dollar among them; none for one that the stocks do not trade in. A total
    // that no holding gives a figure for has none.
    EXPECT_THAT(List(), ElementsAre(ElementsAre("台幣市值", "2,335.12", "台幣損益", "-1.20"),
                                    ElementsAre("人民幣市值", "1,234.56", "人民幣損益", "7.00"),
                                    ElementsAre("美元市值", "50.00", "美元損益", "")));
    EXPECT_EQ(Grid().Cell(1, ItemOf(HoldingCell::Transferred)), "3");
    EXPECT_EQ(Grid().Cell(4, ItemOf(HoldingCell::ShortToday)), "0");
    EXPECT_EQ(Grid().Cell(4, ItemOf(HoldingCell::CashToday)), "-2");
    EXPECT_TRUE(Grid().IsColumnShown(ItemOf(HoldingCell::Transferred)));
    EXPECT_FALSE(Grid().IsColumnShown(ItemOf(HoldingCell::Earmarked)));
    EXPECT_FALSE(Grid().IsColumnShown(ItemOf(HoldingCell::Underlying)));

    Broker().ClearReceived();
    Select(IDC_POSITION_KIND, "上市櫃");
    EXPECT_EQ(Grid().RowCount(), 5);
    EXPECT_EQ(List()[0][1], "2,235.12");

    Select(IDC_POSITION_KIND, "權證");
    EXPECT_TRUE(Grid().IsColumnShown(ItemOf(HoldingCell::Underlying)));
    EXPECT_THAT(Grid().Column(ItemOf(HoldingCell::Underlying)), ElementsAre("台積電"));
    EXPECT_EQ(List()[0][1], "2,335.12");

    Select(IDC_POSITION_KIND, "興櫃");
    EXPECT_THAT(RequestedServices(), IsEmpty());
    // Nothing held in yuan or dollars on this board: no row of theirs.
    EXPECT_THAT(List(), ElementsAre(ElementsAre("台幣市值", "100.00", "台幣損益", "")));
    Close();
    Open(kScreen);
    EXPECT_EQ(Text(IDC_POSITION_KIND), "興櫃");
    EXPECT_THAT(Grid().Column(ItemOf(HoldingCell::Symbol)), ElementsAre("晨星生技(6999)"));
    EXPECT_FALSE(IsEnabled(IDC_SEND_HOLDINGS));
}

TEST_F(HoldingTest, ARefreshAsksForTheFillsFirst)
{
    Open(kScreen);
    Broker().ClearReceived();
    Query();
    EXPECT_THAT(RequestedServices(), ElementsAre(kServiceQueryHolding));
    EXPECT_EQ(LastRequest().GetInfo<KXP_QUERY_INFO2>()->tradeDate, kToday);
    EXPECT_FALSE(LastRequest().GetInfo<KXP_QUERY_INFO2>()->automatic);

    Broker().ClearReceived();
    Broker().SetReply(kServiceQueryMatch, "<broken");
    SelectAccount(Customer::kBranchAccount);
    EXPECT_THAT(RequestedServices(), ElementsAre(kServiceQueryMatch, kServiceQueryHolding));
    EXPECT_TRUE(LastRequest().GetInfo<KXP_QUERY_INFO2>()->automatic);
    EXPECT_EQ(Grid().RowCount(), 3);

    Broker().SetRefused(kServiceQueryMatch);
    SelectAccount(Customer::kFamilyAccount);
    EXPECT_EQ(Grid().RowCount(), 2);

    Broker().SetError(kServiceQueryHolding, ResultCode::Busy);
    SelectAccount(Customer::kMainAccount);
    Select(IDC_POSITION_KIND, "上市櫃");
    EXPECT_EQ(Grid().RowCount(), 0) << "the last account's holdings must not pass for this one's";
}

TEST_F(HoldingTest, HandsTheHostABatchOfClosingOrders)
{
    SetHoldings(kMixed);
    Open(kScreen);
    const auto batch = [&] {
        Click(IDC_SEND_HOLDINGS);
        Texts orders;
        for (const COrder& order : LastHandover(HandoverKind::Batch).orders) {
            EXPECT_EQ(order.accountId, Customer::kMainAccount);
            orders.push_back(Describe(order));
        }
        return orders;
    };
    for (const auto& [symbol, bid] : {std::pair{"2330.TW", 1010.0}, {"2603.TW", 205.0}, {"6999.TE", 79.0}})
        Broker().Feed().SetNumber(symbol, QuoteField::BidPrice, bid);

    Select(IDC_POSITION_KIND, "上市櫃");
    EXPECT_THAT(batch(), ElementsAre("2330.TW S ot0 tt0 2000@1010.00", "2330.TW S ot5 tt0 2000@1010.00",
                                     "2603.TW B ot6 tt0 1000@205.00"));
    Select(IDC_POSITION_KIND, "興櫃");
    EXPECT_THAT(batch(), ElementsAre("6999.TE S ot0 tt9 1000@79.00"));
    EXPECT_EQ(LastHandover(HandoverKind::SymbolLink).tab, TradeTab::Emerging);

    const size_t handovers = Handovers().size();
    Select(IDC_POSITION_KIND, "權證");
    Click(IDC_SEND_HOLDINGS);
    EXPECT_THAT(Handovers(), SizeIs(handovers));
    EXPECT_THAT(Tickets(), IsEmpty());
}

TEST_F(HoldingTest, ALinkStartsTheOrderThatItsColumnStandsFor)
{
    SetHoldings(
        {"Symbol='2330.TW' Price='10' DayTrade='X' CashPrev='1' CashBuyMatch='2' CashSellMatch='3' "
         "CashOrderable='-4' BorrowedSellable='5.9' SellFirstSellable='6' MarginPrev='7' MarginBuyMatch='8' "
         "MarginOrderable='9' ShortPrev='10' ShortSellMatch='1' ShortOrderable='11' OddPrev='12' OddOrderable='13'",
         "Symbol='2603.TW' Price='10' ShortSellMatch='2'",
         "Symbol='6999.TE' TT='9' Price='10' DayTrade='X' CashPrev='2' CashBuyMatch='1' OddOrderable='500'",
         "Symbol='2317.TW' TT='999' CashPrev='1'"});
    // The price is the live one, not the answer's, which is as old as the answer.
    for (const auto& [symbol, price] : {std::pair{"2330.TW", 1030.0}, {"2603.TW", 205.0}, {"6999.TE", 79.0}})
        Broker().Feed().SetLastPrice(symbol, price);
    Open(kScreen);
    const std::tuple<int, int, const char*> cases[] = {
        {0, ItemOf(HoldingCell::Symbol), "2330.TW S ot0 tt0 0@1030.00"},
        {0, ItemOf(HoldingCell::CashYesterday), "2330.TW S ot0 tt0 1000@1030.00"},
        {0, ItemOf(HoldingCell::CashBought), "2330.TW S ot0 tt0 2000@1030.00"},
        {0, ItemOf(HoldingCell::CashSold), "2330.TW B ot0 tt0 3000@1030.00"},
        {0, ItemOf(HoldingCell::CashOrderable), "2330.TW B ot0 tt0 4000@1030.00"},
        {0, ItemOf(HoldingCell::BorrowedSellable), "2330.TW S ot18 tt0 5000@1030.00"},
        {0, ItemOf(HoldingCell::SellFirstSellable), "2330.TW S ot20 tt0 6000@1030.00"},
        {0, ItemOf(HoldingCell::MarginYesterday), "2330.TW S ot5 tt0 7000@1030.00"},
        {0, ItemOf(HoldingCell::MarginBought), "2330.TW S ot6 tt0 8000@1030.00"},
        {0, ItemOf(HoldingCell::MarginOrderable), "2330.TW S ot5 tt0 9000@1030.00"},
        {0, ItemOf(HoldingCell::ShortYesterday), "2330.TW B ot6 tt0 10000@1030.00"},
        {0, ItemOf(HoldingCell::ShortOrderable), "2330.TW B ot6 tt0 11000@1030.00"},
        {0, ItemOf(HoldingCell::OddYesterday), "2330.TW S ot0 tt1 12@1030.00"},
        {0, ItemOf(HoldingCell::OddOrderable), "2330.TW S ot0 tt1 13@1030.00"},
        {1, ItemOf(HoldingCell::ShortSold), "2603.TW B ot5 tt0 2000@205.00"},
        {2, ItemOf(HoldingCell::CashYesterday), "6999.TE S ot0 tt9 2000@79.00"},
        {2, ItemOf(HoldingCell::OddOrderable), "6999.TE S ot0 tt9 500@79.00"},
    };
    for (const auto& [row, item, order] : cases) {
        Grid().ClickCell(row, item);
        EXPECT_EQ(Describe(LastHandover(HandoverKind::SymbolLink).orders.at(0)), order);
    }
    EXPECT_EQ(LastHandover(HandoverKind::SymbolLink).mode, SymbolLinkMode::EmergingEntry);
    EXPECT_EQ(LastHandover(HandoverKind::QuoteLayout).layout, QuoteLayout::Emerging);
    EXPECT_EQ(TradeBarOrder().volume, 500);
    // A price that moved since the answer.
    Broker().Feed().SetLastPrice("2330.TW", 1045);
    Settle();
    Grid().ClickCell(0, ItemOf(HoldingCell::CashYesterday));
    EXPECT_EQ(TradeBarOrder().price, 1045);

    const size_t handovers = Handovers().size();
    for (const auto& [row, item] : {std::pair{0, ItemOf(HoldingCell::ShortSold)},
                                    {1, ItemOf(HoldingCell::MarginBought)},
                                    {1, ItemOf(HoldingCell::CashBought)},
                                    {2, ItemOf(HoldingCell::CashBought)},
                                    {3, ItemOf(HoldingCell::CashYesterday)}})
        Grid().ClickCell(row, item);
    EXPECT_THAT(Handovers(), SizeIs(handovers));

    ASSERT_FALSE(Grid().IsColumnShown(ItemOf(HoldingCell::SellButton)));
    Grid().Control().FindColumn(ItemOf(HoldingCell::SellButton))->SetVisible(true);
    Grid().ClickButton(1, ItemOf(HoldingCell::SellButton));
    EXPECT_EQ(TradeBarOrder().symbol, "2603.TW");
    EXPECT_EQ(TradeBarOrder().side, Side::Sell);
    EXPECT_EQ(TradeBarOrder().price, 205);
    EXPECT_THAT(Tickets(), IsEmpty());
}

// A figure that the server leaves empty, writes as dashes or leaves out shows empty, counts in no total and leads to
// no order; a written 0 is a value.
TEST_F(HoldingTest, AFigureWithoutAValueIsEmptyAndLeadsToNoOrder)
{
    SetHoldings({"Symbol='2330.TW' Price='' CashPrev='' CashOrderable='--' MarginPrev='0' Value='' Profit='--'",
                 "Symbol='2303.TW' Price='48.3' CashPrev='1' CashOrderable='1' Value='48300' Profit='5'"});
    Open(kScreen);
    const int row = Grid().FindRow(ItemOf(HoldingCell::Symbol), "台積電(2330)");
    const struct
    {
        ItemMaker<Holding> cell;
        const char* text;
    } cases[] = {
        {HoldingCell::CashYesterday, ""}, {HoldingCell::CashOrderable, ""}, {HoldingCell::Price, ""},
        {HoldingCell::MarketValue, ""},   {HoldingCell::Profit, ""},        {HoldingCell::MarginYesterday, "0"},
    };
    const size_t handovers = Handovers().size();
    for (const auto& [cell, text] : cases) {
        SCOPED_TRACE(ItemOf(cell));
        EXPECT_EQ(Grid().Cell(row, ItemOf(cell)), text);
        if (*text == '\0') {
            EXPECT_FALSE(Grid().Metrics(row, ItemOf(cell)).link);
            Grid().ClickCell(row, ItemOf(cell));
        }
    }
    EXPECT_THAT(Handovers(), SizeIs(handovers)) << "nothing is handed over from a figure without a value";
    EXPECT_THAT(List(), ElementsAre(ElementsAre("台幣市值", "48,300.00", "台幣損益", "5.00")));
    Screenshot("holdings-without-figures.png");
}

// The row's button and its symbol's link put in the bar the order that closes the holding, for all that can be
// closed: a sale of cash shares or of a margin purchase, a purchase that covers a short.
TEST_F(HoldingTest, ARowHandsOverTheOrderThatClosesItsHolding)
{
    SetHoldings({"Symbol='2330.TW' CashPrev='2' CashShares='2500'",
                 "Symbol='2303.TW' MarginPrev='3' MarginShares='3000' MarginSharesUsed='1000'",
                 "Symbol='2603.TW' BS='2' ShortPrev='1' ShortShares='1000'"});
    for (const auto& [symbol, price] : {std::pair{"2330.TW", 1030.0}, {"2303.TW", 48.3}, {"2603.TW", 205.0}})
        Broker().Feed().SetLastPrice(symbol, price);
    Open(kScreen);
    Grid().Control().FindColumn(ItemOf(HoldingCell::SellButton))->SetVisible(true);
    const struct
    {
        const char* name;
        const char* button;
        const char* order;
    } cases[] = {
        {"台積電(2330)", "賣出", "2330.TW S ot0 tt0 2000@1030.00"},
        {"聯電(2303)", "賣出", "2303.TW S ot5 tt0 2000@48.30"},
        {"長榮(2603)", "買進", "2603.TW B ot6 tt0 1000@205.00"},
    };
    for (const auto& [name, button, order] : cases) {
        SCOPED_TRACE(name);
        const int row = Grid().FindRow(ItemOf(HoldingCell::Symbol), name);
        EXPECT_EQ(Grid().Cell(row, ItemOf(HoldingCell::SellButton)), button);
        Grid().ClickButton(row, ItemOf(HoldingCell::SellButton));
        EXPECT_EQ(Describe(TradeBarOrder()), order);
        Host().GetTradeBar()->SetOrder({});
        Grid().ClickCell(row, ItemOf(HoldingCell::Symbol));
        EXPECT_EQ(Describe(LastHandover(HandoverKind::SymbolLink).orders.at(0)), order);
        EXPECT_EQ(Describe(TradeBarOrder()), order);
    }
    EXPECT_THAT(Tickets(), IsEmpty());
}

// Where nothing is left to close, what is handed over still names what is held: a typed quantity must not sell margin
// shares as cash, and odd shares are no whole lot.
TEST_F(HoldingTest, AHoldingWithNothingLeftToCloseHandsOverASaleOfWhatItHolds)
{
    SetHoldings({"Symbol='2303.TW' MarginPrev='10' MarginSellMatch='10'",
                 "Symbol='3008.TW' OddPrev='50' OddOrderable='50'",
                 "Symbol='2330.TW' CashPrev='1' CashSellMatch='1' MarginPrev='1' MarginSellMatch='1'"});
    for (const auto& [symbol, price] : {std::pair{"2303.TW", 48.3}, {"3008.TW", 2510.0}, {"2330.TW", 1030.0}})
        Broker().Feed().SetLastPrice(symbol, price);
    Open(kScreen);
    Grid().Control().FindColumn(ItemOf(HoldingCell::SellButton))->SetVisible(true);
    const std::pair<const char*, const char*> cases[] = {
        {"聯電(2303)", "2303.TW S ot5 tt0 0@48.30"},
        {"大立光(3008)", "3008.TW S ot0 tt1 50@2510.00"},
        // Both kinds: neither is the holding's own.
        {"台積電(2330)", "2330.TW S ot0 tt0 0@1030.00"},
    };
    for (const auto& [name, order] : cases) {
        SCOPED_TRACE(name);
        const int row = Grid().FindRow(ItemOf(HoldingCell::Symbol), name);
        // A holding of odd shares alone has no button of its own.
        if (!Grid().Cell(row, ItemOf(HoldingCell::SellButton)).empty()) {
            Grid().ClickButton(row, ItemOf(HoldingCell::SellButton));
            EXPECT_EQ(Describe(TradeBarOrder()), order);
        }
        Host().GetTradeBar()->SetOrder({});
        Grid().ClickCell(row, ItemOf(HoldingCell::Symbol));
        EXPECT_EQ(Describe(LastHandover(HandoverKind::SymbolLink).orders.at(0)), order);
    }
    EXPECT_THAT(Tickets(), IsEmpty());
}

} // namespace

namespace {

// Where a row starts, and where its attribute `name` stands, blank before it included.
struct FieldPlace
{
    size_t row = 0;   // just behind the row's tag name
    size_t start = 0; // the blank before the name
    size_t end = 0;   // just behind the closing quote
};

FieldPlace PlaceOf(const CString& reply, int row, const CString& name)
{
    const CString tag = "<Row";
    FieldPlace place;
    for (int each = 0; each <= row; ++each)
        place.row = reply.find(tag, place.row + 1);
    place.start = reply.find(" " + name + "=\"", place.row);
    place.end = reply.find('"', reply.find('"', place.start) + 1) + 1;
    place.row += tag.size();
    return place;
}

// The reply with the attribute `name` of the row `row` written twice, the copy of it `behind` the original or at
// the row's start.
CString WithFieldTwice(const CString& reply, int row, const CString& name, bool behind = true)
{
    const FieldPlace place = PlaceOf(reply, row, name);
    const size_t at = behind ? place.end : place.row;
    return reply.substr(0, at) + reply.substr(place.start, place.end - place.start) + reply.substr(at);
}

// The reply with the attribute `name` of the row `row` moved to the row's start.
CString WithFieldFirst(const CString& reply, int row, const CString& name)
{
    const FieldPlace place = PlaceOf(reply, row, name);
    return reply.substr(0, place.row) + reply.substr(place.start, place.end - place.start) +
           reply.substr(place.row, place.start - place.row) + reply.substr(place.end);
}

} // namespace

// A row's fields read in the order written need no second look at their names; a field written twice is still found
// wherever it stands, in the first row or a later one, and a row in another order is still read.
TEST(HoldingReply, AFieldWrittenTwiceIsFoundWhereverItStands)
{
    std::vector<KXP_HOLDING> holdings(2);
    holdings[0].symbol = "2330.TW";
    holdings[0].price = 62.75;
    holdings[1].symbol = "2603.TW";
    holdings[1].price = 41.5;
    const CString reply = WriteRecords(holdings);
    ASSERT_TRUE(ReadRecords<KXP_HOLDING>(reply));

    struct Case
    {
        const char* what;
        CString reply;
    };
    const Case twice[] = {
        {"behind itself, mid-row", WithFieldTwice(reply, 1, "Price")},
        {"behind the last field", WithFieldTwice(reply, 0, "ShortCost")},
        {"behind the first field", WithFieldTwice(reply, 1, "TT")},
        {"at the start of the row", WithFieldTwice(reply, 0, "Symbol", false)},
    };
    for (const Case& each : twice)
        EXPECT_FALSE(ReadRecords<KXP_HOLDING>(each.reply)) << each.what;

    const std::optional<std::vector<KXP_HOLDING>> moved = ReadRecords<KXP_HOLDING>(WithFieldFirst(reply, 1, "Price"));
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->size(), 2U);
    EXPECT_EQ((*moved)[1].symbol, "2603.TW");
    EXPECT_EQ((*moved)[1].price, 41.5);
    // The row after one in another order is judged afresh.
    EXPECT_FALSE(ReadRecords<KXP_HOLDING>(WithFieldTwice(WithFieldFirst(reply, 0, "Price"), 1, "Value")));
}
