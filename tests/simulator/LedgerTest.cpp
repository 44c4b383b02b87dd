// Each trade of the sample customer tells one story: the services that list it give it the same amounts, fees,
// taxes, profit and dates, and no sample trade falls on a day the market is closed.
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/proxy/HKBalances.h"
#include "platform/proxy/OpenInterestQuery.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/MarketCalendar.h"
#include "simulator/ReplyFiles.h"
#include "simulator/SampleFolder.h"
#include "simulator/SampleWarrants.h"
#include "tests/simulator/BrokerTesting.h"

#include <regex>
#include <set>

namespace {

using namespace Customer;

using Fields = std::vector<const char*>;
using Row = std::map<CString, CString>;

// A Tuesday after Christmas, and a Monday after New Year's Day.
constexpr int kSampleDays[] = {20261229, 20260105};

struct LedgerTest : BrokerTest, testing::WithParamInterface<int>
{
    LedgerTest()
    {
        Clock::Freeze(*CTime::FromNumbers(GetParam(), 103000));
        Start({});
    }

    // The rows of one block of a generic reply, with the fields asked for.
    static std::vector<Row> Read(const CString& service, ITSParam params, const Fields& fields, const CString& account,
                                 int block = 1)
    {
        std::vector<ViewFieldDef> table;
        for (const char* field : fields)
            table.push_back({static_cast<int>(table.size()), field});
        const CString xml = Ask(Generic(service, std::move(params)), {account}).GetReplyText();
        const std::optional<ReplyRows> rows = block == 0   ? CTradeViewParser::ParseXml(xml, table)
                                              : block == 1 ? CTradeViewParser::ParseXml_Data1(xml, table)
                                                           : CTradeViewParser::ParseXml_Data2(xml, table);
        EXPECT_TRUE(rows) << service;
        std::vector<Row> named;
        for (const ReplyRow& row : rows.value_or(ReplyRows{})) {
            Row& fieldsOfRow = named.emplace_back();
            for (std::size_t index = 0; index < fields.size(); ++index)
                fieldsOfRow[fields[index]] = index < row.size() ? row[index] : CString();
        }
        return named;
    }

    static double Number(const Row& row, const char* field) { return ToDouble(ReplaceAll(row.at(field), ",", "")); }

    bool IsWarrant(const CString& code)
    {
        const std::optional<SymbolInfo> symbol = broker->Feed().FindSymbol(code + ".TW");
        return symbol && symbol->kind == SymbolKind::Warrant;
    }

    static CString Today() { return Format("%d", GetParam()); }
};

const CString kStockAccounts[] = {kMainAccount, kSavingsAccount, kBranchAccount, kFamilyAccount};

// Today's trades of the real-time detail, the statement, the realised profit and the warrant settlement: one trade,
// one figure.
TEST_P(LedgerTest, ATradeOfTodayHasOneAmountFeeTaxAndProfit)
{
    const Fields kFigures = {"TERMSEQNO", "STOCK", "BSTYPE", "AMT", "FEE", "TAX", "NETAMT", "NETPL"};
    for (const CString& account : kStockAccounts) {
        SCOPED_TRACE(account);
        const std::vector<Row> trades = Read("eRtTransEX1000", {"", "D"}, kFigures, account);
        const std::vector<Row> billed = Read("eCustomersBills", {"", Today(), Today(), ""}, kFigures, account);
        const std::vector<Row> sales = Read("eRealizedProfitLoss", {"", Today(), Today(), ""}, kFigures, account);
        ASSERT_EQ(billed.size(), trades.size());
        for (const Row& sale : sales) {
            SCOPED_TRACE(sale.at("TERMSEQNO"));
            for (const std::vector<Row>* listing : {&trades, &billed}) {
                const auto trade = std::ranges::find_if(
                    *listing, [&](const Row& row) { return row.at("TERMSEQNO") == sale.at("TERMSEQNO"); });
                ASSERT_NE(trade, listing->end());
                EXPECT_EQ(trade->at("STOCK"), sale.at("STOCK"));
                EXPECT_EQ(trade->at("BSTYPE"), sale.at("BSTYPE"));
                for (const char* field : {"AMT", "FEE", "TAX", "NETAMT", "NETPL"})
                    EXPECT_EQ(Number(*trade, field), Number(sale, field)) << field;
            }
        }
        for (const Row& trade : trades) {
            const bool realised = std::ranges::any_of(
                sales, [&](const Row& sale) { return sale.at("TERMSEQNO") == trade.at("TERMSEQNO"); });
            EXPECT_TRUE(realised || Number(trade, "NETPL") == 0) << trade.at("TERMSEQNO");
        }

        double net = 0;
        double profit = 0;
        bool warrants = false;
        for (const Row& trade : trades) {
            if (IsWarrant(trade.at("STOCK"))) {
                warrants = true;
                net += Number(trade, "NETAMT");
                profit += Number(trade, "NETPL");
            }
        }
        const std::vector<Row> settlement = Read("eWSettlementAmount", {"S", "%"}, {"NETAMT", "NETPL"}, account);
        ASSERT_EQ(settlement.size(), warrants ? 1U : 0U);
        if (warrants) {
            EXPECT_EQ(Number(settlement[0], "NETAMT"), net);
            EXPECT_EQ(Number(settlement[0], "NETPL"), profit);
        }
    }
}

// A sale of today shows the lot that its shares came from: the oldest, which the holdings still list with what is left.
TEST_P(LedgerTest, ASaleComesFromTheOldestLot)
{
    const std::vector<Row> sales =
        Read("eRealizedProfitLoss", {"", Today(), Today(), ""}, {"STOCK", "TDATE", "TERMSEQNO"}, kMainAccount);
    const std::vector<Row> lots =
        Read("ePositionListEx1000", {}, {"StockID", "TDate", "SeqNo", "Price"}, kMainAccount, 0);
    ASSERT_FALSE(sales.empty());
    for (const Row& sale : sales) {
        SCOPED_TRACE(sale.at("STOCK"));
        const std::vector<Row> detail =
            Read("eRealizedProfitLossDetail", {"", sale.at("STOCK"), sale.at("TDATE"), sale.at("TERMSEQNO")},
                 {"BSTYPE", "TDATE", "TERMSEQNO", "ORI_PRICE"}, kMainAccount);
        ASSERT_EQ(detail.size(), 2U);
        const Row& bought = detail[0];
        EXPECT_EQ(bought.at("BSTYPE"), "B");
        std::vector<Row> sameStock;
        std::ranges::copy_if(lots, std::back_inserter(sameStock),
                             [&](const Row& lot) { return lot.at("StockID") == sale.at("STOCK"); });
        ASSERT_FALSE(sameStock.empty());
        const Row& oldest = *std::ranges::min_element(sameStock, [](const Row& left, const Row& right) {
            return ToInt(left.at("TDate")) < ToInt(right.at("TDate"));
        });
        EXPECT_EQ(bought.at("TDATE"), oldest.at("TDate"));
        EXPECT_EQ(bought.at("TERMSEQNO"), oldest.at("SeqNo"));
        EXPECT_EQ(Number(bought, "ORI_PRICE"), Number(oldest, "Price"));
    }
}

// A lot that today's sale took part of keeps the part of its buying fee that the shares still held bear: 15,000
// bought at 1.77 paid 22 of fee (22.70 at six tenths of the list rate), of which the 5,000 left bear 7. A whole lot
// keeps its fee and its minimum.
TEST_P(LedgerTest, ALotSoldInPartKeepsItsShareOfTheBuyingFee)
{
    const std::vector<Row> lots =
        Read("eUnrelidPrfitLoss", {"1000", "030001", ""}, {"TERMSEQNO", "QTY", "RQTY", "COST"}, kMainAccount);
    const std::vector<Row> expected = {
        {{"TERMSEQNO", "W0014"}, {"QTY", "15000"}, {"RQTY", "5000"}, {"COST", "8857"}},
        {{"TERMSEQNO", "X0016"}, {"QTY", "5000"}, {"RQTY", "5000"}, {"COST", "10420"}},
    };
    EXPECT_EQ(lots, expected);
}

// A margin loan runs from the day that the purchase settled to the day that a sale of today would: 廣達 bought on
// margin three trade days back borrowed 314,000 at 6.5% a year. Bought 12/23, it settled 12/28 past Christmas, and a
// sale of 12/29 settles 12/31: 3 days. Bought 12/30, it settled 1/2 past New Year's Day, against 1/7: 5 days.
TEST_P(LedgerTest, MarginInterestRunsFromTheSettlementDay)
{
    const std::map<int, const char*> kInterest = {{20261229, "167"}, {20260105, "279"}};
    const std::vector<Row> lots =
        Read("eUnrelidPrfitLoss", {"1000", "2382", ""}, {"TERMSEQNO", "CRDBAMT", "CRDBINT"}, kMainAccount);
    ASSERT_EQ(lots.size(), 1U);
    EXPECT_EQ(lots[0].at("CRDBAMT"), "314000");
    EXPECT_EQ(lots[0].at("CRDBINT"), kInterest.at(GetParam()));
}

// A short sale of today: the collateral and the lending fee that its bill holds back are those of its lot.
TEST_P(LedgerTest, AShortSaleKeepsItsCollateralAndLendingFee)
{
    const std::vector<Row> trades = Read("eRtTransEX1000", {"", "D"}, {"TERMSEQNO", "GTAMT", "DBDLFEE"}, kMainAccount);
    const std::vector<Row> lots =
        Read("eUnrelidPrfitLoss", {"1005", "", "A", "", "D1"}, {"TERMSEQNO", "CRDBAMT", "BFINT"}, kMainAccount, 2);
    int checked = 0;
    for (const Row& trade : trades) {
        const auto lot =
            std::ranges::find_if(lots, [&](const Row& row) { return row.at("TERMSEQNO") == trade.at("TERMSEQNO"); });
        if (lot == lots.end())
            continue;
        SCOPED_TRACE(trade.at("TERMSEQNO"));
        EXPECT_EQ(Number(*lot, "CRDBAMT"), Number(trade, "GTAMT"));
        EXPECT_EQ(Number(*lot, "BFINT"), Number(trade, "DBDLFEE"));
        EXPECT_GT(Number(trade, "DBDLFEE"), 0);
        ++checked;
    }
    EXPECT_EQ(checked, 1);
}

// The warrant gains of an underlying are the cost and profit of the warrant lots that the unrealised profit lists.
TEST_P(LedgerTest, WarrantGainsAddUpTheirLots)
{
    const std::vector<Row> lots =
        Read("ePositionListEx1000", {}, {"StockID", "TypeName", "NETPL", "ASSET_REAL"}, kMainAccount, 0);
    std::map<std::pair<CString, CString>, std::pair<double, double>> sums; // underlying and kind: cost, profit
    for (const Row& lot : lots) {
        const SampleWarrant* warrant = FindSampleWarrant(lot.at("StockID") + ".TW");
        const std::optional<SymbolInfo> symbol = broker->Feed().FindSymbol(lot.at("StockID") + ".TW");
        if (!symbol || symbol->kind != SymbolKind::Warrant || lot.at("TypeName") != "現股")
            continue;
        const bool put = warrant ? !warrant->call : SymbolCode(symbol->id).ends_with('P');
        auto& [cost, profit] = sums[{SymbolCode(symbol->spotId), put ? "認售" : "認購"}];
        cost += Number(lot, "ASSET_REAL") - Number(lot, "NETPL");
        profit += Number(lot, "NETPL");
    }
    const std::vector<Row> gains =
        Read("eWProfitLossSpreadsheet", {}, {"BaseID", "TypeNme", "Costs", "GainsAndLosses"}, kMainAccount);
    ASSERT_EQ(gains.size(), sums.size());
    for (const Row& gain : gains) {
        SCOPED_TRACE(gain.at("BaseID") + gain.at("TypeNme"));
        const auto& [cost, profit] = sums.at({gain.at("BaseID"), gain.at("TypeNme")});
        EXPECT_EQ(Number(gain, "Costs"), std::round(cost));
        EXPECT_EQ(Number(gain, "GainsAndLosses"), std::round(profit));
    }
}

// A Hong Kong trade is the sum of its fills, and settles on the second trading day after it in the bank balance.
TEST_P(LedgerTest, AHongKongTradeSettlesItsFillsOnTheSecondDay)
{
    const std::vector<Row> trades =
        Read("eHKTrans", {}, {"StockID", "BS", "TDate", "Currency", "SettleAmt", "Price", "Qty", "Amount"},
             kHongKongAccount, 0);
    std::map<std::pair<CString, CString>, double> filled; // symbol and side: today's fills
    for (const BookOrder* order : broker->Book().GetOrders(kHongKongAccount))
        filled[{SymbolCode(order->symbol), order->side == KXP_BSType::Buy ? "B" : "S"}] += order->MatchedAmount();

    const CTime today = *CTime::FromNumbers(GetParam());
    const int days[] = {today.GetDateNumber(), AddBusinessDays(today, 1, TradingCalendar::HongKong).GetDateNumber(),
                        AddBusinessDays(today, 2, TradingCalendar::HongKong).GetDateNumber()};
    double settles[3] = {};
    for (const Row& trade : trades) {
        SCOPED_TRACE(trade.at("StockID") + " " + trade.at("TDate"));
        EXPECT_NEAR(Number(trade, "Price") * Number(trade, "Qty"), Number(trade, "Amount"), 0.5);
        if (trade.at("TDate") == Today()) {
            const std::pair<CString, CString> key{trade.at("StockID"), trade.at("BS")};
            EXPECT_EQ(Number(trade, "Amount"), filled[key]);
        }
        const int due = AddBusinessDays(*CTime::FromNumbers(ToInt(trade.at("TDate"))), 2, TradingCalendar::HongKong)
                            .GetDateNumber();
        for (std::size_t day = 0; day < std::size(days); ++day) {
            if (due == days[day] && trade.at("Currency") == "HKD")
                settles[day] += (trade.at("BS") == "B" ? -1 : 1) * Number(trade, "SettleAmt");
        }
    }
    const std::optional<std::vector<KXP_BANK_BALANCE_HK>> banks = KXPResult_HKBankBalanceWithCache(
        Ask(KXPRequest_HKBankBalanceWithCache(DealMgr()->GetTSObject(), {}), {kHongKongAccount}));
    ASSERT_TRUE(banks && !banks->empty());
    const KXP_BANK_BALANCE_HK& bank = banks->front();
    ASSERT_EQ(bank.currency, "HKD");
    EXPECT_NEAR(bank.settleToday, settles[0], 0.005);
    EXPECT_NEAR(bank.settleNextDay, settles[1], 0.005);
    EXPECT_NEAR(bank.settleSecondDay, settles[2], 0.005);
}

// Today's Hong Kong fills are charged by the schedule in force: brokerage of 0.25% (at least 100), the commission's
// levy of 0.0027%, stamp duty of 0.1% up to the dollar, the trading fee of 0.00565%, the settlement fee of 0.0042%
// with no minimum, and the reporting council's levy of 0.00015% under the other charges.
TEST_P(LedgerTest, AHongKongTradeIsChargedByTodaysSchedule)
{
    const std::vector<Row> trades = Read(
        "eHKTrans", {Today(), Today()},
        {"StockID", "BS", "Amount", "Fee1", "Fee2", "Fee3", "Fee4", "Fee5", "Fee6", "SettleAmt"}, kHongKongAccount, 0);
    const struct
    {
        const char* symbol;
        const char* side;
        Fields figures; // amount, the six charges, and what settles
    } kTrades[] = {
        {"0700", "B", {"82380.00", "205.95", "2.22", "83.00", "4.65", "3.46", "0.12", "82679.40"}},
        {"0005", "S", {"29160.00", "100.00", "0.79", "30.00", "1.65", "1.22", "0.04", "29026.30"}},
    };
    const Fields kColumns = {"Amount", "Fee1", "Fee2", "Fee3", "Fee4", "Fee5", "Fee6", "SettleAmt"};
    for (const auto& [symbol, side, figures] : kTrades) {
        SCOPED_TRACE(symbol);
        const auto trade = std::ranges::find_if(
            trades, [&](const Row& row) { return row.at("StockID") == symbol && row.at("BS") == side; });
        ASSERT_NE(trade, trades.end());
        for (std::size_t column = 0; column < kColumns.size(); ++column)
            EXPECT_EQ(trade->at(kColumns[column]), figures[column]) << kColumns[column];
    }
}

// A transfer of exchange-traded fund units pays no stamp duty: the tracker's 5,000 units at 20.85 are 104,250.00 and
// settle with brokerage 260.63, levy 2.81, trading fee 5.89, settlement fee 4.38 and 0.16 to the council alone. Shares
// pay it: HSBC's 1,600 at 64.15 (102,640.00) pay 103 of it.
TEST_P(LedgerTest, AnExchangeTradedFundPaysNoStampDuty)
{
    const std::vector<Row> trades =
        Read("eHKTrans", {}, {"StockID", "BS", "Qty", "Fee3", "SettleAmt"}, kHongKongAccount, 0);
    const auto find = [&](const char* symbol, const char* shares) {
        return std::ranges::find_if(trades, [&](const Row& row) {
            return row.at("StockID") == symbol && row.at("BS") == "B" && row.at("Qty") == shares;
        });
    };
    const auto fund = find("2800", "5000");
    ASSERT_NE(fund, trades.end());
    EXPECT_EQ(fund->at("Fee3"), "0.00");
    EXPECT_EQ(fund->at("SettleAmt"), "104523.87");
    const auto shares = find("0005", "1600");
    ASSERT_NE(shares, trades.end());
    EXPECT_EQ(shares->at("Fee3"), "103.00");
}

// Every trade date that a reply gives, up to today, is a trading day; a futures contract trades no later than its
// last trading day.
TEST_P(LedgerTest, NoTradeFallsOnADayTheMarketIsClosed)
{
    const std::tuple<const char*, ITSParam, CString> kReplies[] = {
        {"eRealizedProfitLoss", {"", "0", "99999999", ""}, kMainAccount},
        {"eRealizedProfitLoss", {"", "0", "99999999", ""}, kBranchAccount},
        {"eUnrelidPrfitLoss", {"1005", "", "A", "", "D1"}, kMainAccount},
        {"eUnrelidPrfitLoss", {"1005", "", "A", "", "D1"}, kBranchAccount},
        {"ePositionListEx1000", {}, kMainAccount},
        {"ePositionListEx1000", {}, kSavingsAccount},
        {"eHisMatch", {"", "0", "99999999"}, kMainAccount},
        {"eQueryHisOrder", {"", "0", "99999999"}, kMainAccount},
        {"eCustomersBills", {"", "0", "99999999"}, kMainAccount},
        {"eSettleAmountBythreeDays", {}, kMainAccount},
        {"eGuarantyDetail", {""}, kMainAccount},
        {"efClosedPosition", {"", "0", "99999999"}, kFuturesAccount},
        {"efHisMatch", {}, kFuturesAccount},
        {"efQueryHisOrder", {}, kFuturesAccount},
        {"eHKTrans", {}, kHongKongAccount},
        {"eHKQueryHisMatch", {}, kHongKongAccount},
        {"eHKQueryHisOrder", {}, kHongKongAccount},
    };
    // An attribute whose name holds TDATE, whatever the case, or that tells when an order was made, with a date as
    // yyyymmdd or yyyy/mm/dd.
    const std::regex kTradeDate(
        R"re(([A-Za-z_0-9]*(?:[Tt][Dd][Aa][Tt][Ee]|Creat)[A-Za-z_0-9]*)=['"](\d{4})/?(\d{2})/?(\d{2}))re");
    for (const auto& [service, params, account] : kReplies) {
        SCOPED_TRACE(Format("%s %s", service, account));
        const std::string xml = Ask(Generic(service, params), {account}).GetReplyText();
        int dates = 0;
        for (auto match = std::sregex_iterator(xml.begin(), xml.end(), kTradeDate); match != std::sregex_iterator();
             ++match) {
            const int date = ToInt((*match)[2].str() + (*match)[3].str() + (*match)[4].str());
            if (date <= GetParam()) {
                EXPECT_TRUE(IsTradingDay(*CTime::FromNumbers(date))) << (*match)[1].str() << " " << date;
            }
            ++dates;
        }
        EXPECT_GT(dates, 0);
    }

    const std::vector<Row> closes = Read("efClosedPosition", {"", "0", "99999999"},
                                         {"CommID", "TDate", "OrgTDate", "SettleYearMonth"}, kFuturesAccount, 0);
    ASSERT_FALSE(closes.empty());
    for (const Row& close : closes) {
        const int month = ToInt(close.at("SettleYearMonth"));
        const int last = LastTradingDayOf(month / 100, month % 100);
        SCOPED_TRACE(close.at("CommID") + " " + close.at("SettleYearMonth"));
        EXPECT_LE(ToInt(close.at("TDate")), last);
        EXPECT_LE(ToInt(close.at("OrgTDate")), last);
        EXPECT_GE(ToInt(close.at("TDate")), ToInt(close.at("OrgTDate")));
    }
}

// A futures trade of an earlier day tells one story: the order history gives it the price and lots of its fill, and
// what it opened is held in the open interest at that price and date, less what the closed positions took from it,
// each at the price of its closing fill.
TEST_P(LedgerTest, AFuturesTradeHasOnePriceLotsAndDate)
{
    const std::vector<Row> fills =
        Read("efHisMatch", {},
             {"TDate", "OrderNo", "Offset", "CommID", "BS", "PriceMatch", "QtyMatch", "CommID2", "PriceMatch2"},
             kFuturesAccount, 0);
    const std::vector<Row> orders =
        Read("efQueryHisOrder", {}, {"TDate", "OrderNo", "CommID", "BS", "AvgPrice", "Qmatched"}, kFuturesAccount, 0);
    ASSERT_FALSE(fills.empty());
    ASSERT_EQ(orders.size(), fills.size());

    // By contract, side, date and the prices of both legs: the lots still open.
    using Key = std::tuple<CString, CString, CString, double, double>;
    std::map<Key, double> open;
    std::map<std::tuple<CString, CString, CString, double>, double> closing; // lots that the closing fills closed
    for (const Row& fill : fills) {
        SCOPED_TRACE(fill.at("OrderNo"));
        EXPECT_LT(ToInt(fill.at("TDate")), GetParam());
        const auto order =
            std::ranges::find(orders, fill.at("OrderNo"), [](const Row& row) { return row.at("OrderNo"); });
        ASSERT_NE(order, orders.end());
        EXPECT_EQ(order->at("TDate"), fill.at("TDate"));
        EXPECT_EQ(order->at("CommID"), fill.at("CommID"));
        EXPECT_EQ(order->at("BS"), fill.at("BS"));
        EXPECT_EQ(Number(*order, "Qmatched"), Number(fill, "QtyMatch"));
        if (fill.at("CommID2").empty()) {
            EXPECT_EQ(Number(*order, "AvgPrice"), Number(fill, "PriceMatch"));
        }
        if (fill.at("Offset") == "1") {
            closing[{fill.at("CommID"), fill.at("BS"), fill.at("TDate"), Number(fill, "PriceMatch")}] +=
                Number(fill, "QtyMatch");
        } else {
            open[{fill.at("CommID"), fill.at("BS"), fill.at("TDate"), Number(fill, "PriceMatch"),
                  fill.at("CommID2").empty() ? 0 : Number(fill, "PriceMatch2")}] += Number(fill, "QtyMatch");
        }
    }

    for (const Row& close :
         Read("efClosedPosition", {"", "0", "99999999"},
              {"CommID", "TDate", "BS", "Qty", "AvgPrice", "OrgTDate", "OrgBS", "OrgPrice"}, kFuturesAccount, 0)) {
        SCOPED_TRACE(close.at("CommID") + " " + close.at("TDate"));
        const Key opening{close.at("CommID"), close.at("OrgBS"), close.at("OrgTDate"), Number(close, "OrgPrice"), 0};
        ASSERT_TRUE(open.contains(opening));
        open[opening] -= Number(close, "Qty");
        if (close.at("TDate") != Today()) {
            const std::tuple key{close.at("CommID"), close.at("BS"), close.at("TDate"), Number(close, "AvgPrice")};
            ASSERT_TRUE(closing.contains(key));
            closing[key] -= Number(close, "Qty");
        }
    }
    for (const auto& [key, lots] : closing)
        EXPECT_EQ(lots, 0) << std::get<0>(key) << " closed on " << std::get<2>(key);

    const std::optional<std::vector<KXP_TFX_QUERYOI_REC>> positions = KXPResult_TFXQueryOI(
        Ask(KXPRequest_TFXQueryOI(DealMgr()->GetTSObject(), {.tradeDate = GetParam()}), {kFuturesAccount}));
    ASSERT_TRUE(positions);
    std::map<Key, double> held;
    for (const KXP_TFX_QUERYOI_REC& position : *positions) {
        if (position.openDate == GetParam())
            continue;
        held[{SymbolCode(position.symbol), position.side == KXP_BSType::Buy ? "B" : "S",
              Format("%d", position.openDate), position.priceAmount,
              position.symbol2.empty() ? 0 : position.priceAmount2}] += position.quantity;
    }
    std::erase_if(open, [](const auto& lot) { return lot.second == 0; });
    EXPECT_EQ(held, open);
}

// A warrant's name belongs to one code.
TEST_P(LedgerTest, AWarrantHasOneCode)
{
    std::map<CString, std::set<CString>> codesOfName;
    for (const SymbolInfo& symbol : broker->Feed().GetSymbols()) {
        if (symbol.kind == SymbolKind::Warrant)
            codesOfName[symbol.name].insert(symbol.id);
    }
    ASSERT_FALSE(codesOfName.empty());
    for (const auto& [name, codes] : codesOfName)
        EXPECT_EQ(codes.size(), 1U) << name;
}

// The figures of an equity page, by their captions.
std::map<CString, CString> PageFigures(const CString& page)
{
    static const std::regex kFigure(R"(<th>([^<]+)</th><td class="number[^"]*">([^<]*)</td>)");
    std::map<CString, CString> figures;
    for (std::sregex_iterator match(page.begin(), page.end(), kFigure), end; match != end; ++match)
        figures[(*match)[1].str()] = (*match)[2].str();
    return figures;
}

// The funds table gives an account's underlying one row, whatever kinds of warrant it holds on it, so that the value
// of the underlying is counted once.
TEST_P(LedgerTest, TheFundsTableHasOneRowAnUnderlying)
{
    const std::vector<Row> rows = Read("eWFundsTable", {}, {"Account", "BaseID", "BaseIDActAsset"}, kMainAccount);
    std::set<CString> underlyings;
    for (const Row& row : rows)
        EXPECT_TRUE(underlyings.insert(row.at("BaseID")).second) << row.at("BaseID");
    EXPECT_TRUE(underlyings.contains("2330"));
}

// The futures account's equity: the balance that the day before left, moved by today's money movements and the
// fills of both sessions (the one after yesterday's close among them), and what its open positions are worth and
// hold. The figures were worked out by hand from the sample's fills, positions, prices and withdrawals; today's day
// trade of the small index future closes one of the three sold before.
TEST_P(LedgerTest, FuturesEquityComesFromTheLedger)
{
    const std::map<CString, CString> yesterday = {
        {"前日餘額", "4,200,000"},
        {"存提", "-200,000"},
        {"平倉損益", "0"},
        {"權利金收支", "-4,800"},
        {"手續費", "90"},
        {"期交稅", "211"},
        {"本日餘額", "3,994,899"},
        {"未沖銷期貨浮動損益", "+86,500"},
        {"未沖銷買方選擇權市值", "67,700"},
        {"未沖銷賣方選擇權市值", "41,750"},
        {"權益數", "4,107,349"},
        {"原始保證金", "1,618,700"},
        {"維持保證金", "1,241,450"},
        {"可動用保證金", "2,488,649"},
        {"可出金金額", "2,334,449"},
    };
    const std::map<CString, CString> today = {
        {"前日餘額", "3,994,899"},
        {"存提", "-170,000"},
        {"平倉損益", "5,000"},
        {"權利金收支", "-52,650"},
        {"手續費", "300"},
        {"期交稅", "402"},
        {"本日餘額", "3,776,547"},
        {"未沖銷期貨浮動損益", "+212,800"},
        {"未沖銷買方選擇權市值", "141,325"},
        {"未沖銷賣方選擇權市值", "72,700"},
        {"權益數", "4,057,972"},
        {"原始保證金", "2,512,300"},
        {"維持保證金", "1,926,910"},
        {"可動用保證金", "1,545,672"},
        {"可出金金額", "1,191,547"},
    };
    EXPECT_EQ(PageFigures(Ask(Generic("eFutMargin", {"TWD"}), {kFuturesAccount}).GetReplyText()), yesterday);
    EXPECT_EQ(PageFigures(Ask(Generic("efEquity", {GetParam(), "TWD"}), {kFuturesAccount}).GetReplyText()), today);

    // The day before's premium, fees and tax are those of its buy and sell report.
    const std::optional<std::string> report = ReadPageFile(SampleFolder(), "futures-trade-report.html");
    ASSERT_TRUE(report);
    std::smatch totals;
    ASSERT_TRUE(
        std::regex_search(*report, totals,
                          std::regex(R"(<td>台幣</td><td class="number">([^<]*)</td><td class="number">([^<]*)</td>)"
                                     R"(<td class="number">([^<]*)</td>)")));
    EXPECT_EQ((std::vector<CString>{totals[1].str(), totals[2].str(), totals[3].str()}),
              (std::vector<CString>{yesterday.at("權利金收支"), yesterday.at("手續費"), yesterday.at("期交稅")}));

    // A bank is paid no more than today's withdrawable amount; the dollar account holds its gold futures.
    const std::vector<Row> banks =
        Read("efWithdrawBankAccount", {}, {"BankNo", "Currency", "Amount"}, kFuturesAccount, 0);
    const std::vector<Row> expected = {
        {{"BankNo", "901"}, {"Currency", "TWD"}, {"Amount", "1191547"}},
        {{"BankNo", "905"}, {"Currency", "TWD"}, {"Amount", "1191547"}},
        {{"BankNo", "901"}, {"Currency", "USD"}, {"Amount", "17700"}},
    };
    EXPECT_EQ(banks, expected);
}

INSTANTIATE_TEST_SUITE_P(SampleDays, LedgerTest, testing::ValuesIn(kSampleDays));

} // namespace
