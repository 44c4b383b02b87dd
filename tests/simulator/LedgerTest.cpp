// Each trade of the sample customer tells one story: the services that list it give it the same amounts, fees,
// taxes, profit and dates, and no sample trade falls on a day the market is closed.
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/proxy/HKBalances.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/MarketCalendar.h"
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
    const int days[] = {today.GetDateNumber(), AddBusinessDays(today, 1).GetDateNumber(),
                        AddBusinessDays(today, 2).GetDateNumber()};
    double settles[3] = {};
    for (const Row& trade : trades) {
        SCOPED_TRACE(trade.at("StockID") + " " + trade.at("TDate"));
        EXPECT_NEAR(Number(trade, "Price") * Number(trade, "Qty"), Number(trade, "Amount"), 0.5);
        if (trade.at("TDate") == Today()) {
            const std::pair<CString, CString> key{trade.at("StockID"), trade.at("BS")};
            EXPECT_EQ(Number(trade, "Amount"), filled[key]);
        }
        const int due = AddBusinessDays(*CTime::FromNumbers(ToInt(trade.at("TDate"))), 2).GetDateNumber();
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

INSTANTIATE_TEST_SUITE_P(SampleDays, LedgerTest, testing::ValuesIn(kSampleDays));

} // namespace
