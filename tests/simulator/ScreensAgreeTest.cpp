// A figure that two screens show of the sample customer is one figure: each pair below is read as the screens read
// it, from the replies and pages that show it, and must agree, so that a user who compares them sees one story.
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/proxy/HKBalances.h"
#include "platform/proxy/HKHoldings.h"
#include "platform/proxy/HKQueries.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/proxy/PositionSumQuery.h"
#include "platform/proxy/RecordXml.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/TradeUtility.h"
#include "platform/trade/TradeViewParser.h"

#include "simulator/Bills.h"
#include "simulator/MarketCalendar.h"
#include "simulator/OpenPositions.h"
#include "simulator/OrderBook.h"
#include "simulator/SamplePast.h"
#include "tests/simulator/BrokerTesting.h"
#include "views/futopt/FutOptFills.h"
#include "views/futopt/FutOptHistory.h"
#include "views/tw_account/Collateral.h"
#include "views/tw_account/DayTrades.h"
#include "views/tw_account/Settlement.h"
#include "views/tw_account/TradingLimits.h"
#include "views/tw_holdings/Positions.h"
#include "views/tw_margin/Estimate.h"
#include "views/tw_margin/MaintainRates.h"
#include "views/tw_margin/MarginHoldings.h"
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>
#include <regex>
#include <set>

namespace {

using namespace Customer;

// Early on a Tuesday morning, before the market opens.
constexpr int kEarlyMorning = 71100;

struct ScreensAgreeTest : BrokerTest
{
    ScreensAgreeTest()
    {
        Clock::Freeze(*CTime::FromNumbers(kToday, kEarlyMorning));
        Start({});
        for (const BookOrder& order : broker->Book().GetOrders()) {
            for (const OrderStep& step : order.steps)
                lastScripted = std::max(lastScripted, step.time);
        }
    }

    // What the screens show as the query time of a reply: its server time, hhmmss.
    static int QueryTimeOf(const ITSResult& result)
    {
        return ToInt(result.GetServerTime().substr(result.GetServerTime().find(' ') + 1));
    }

    // A stock that the main account holds, as the sell list reads it.
    KXP_HOLDING HoldingOf(const CString& symbol)
    {
        const std::optional<std::vector<KXP_HOLDING>> holdings = ReadRecords<KXP_HOLDING>(
            Ask(KXPRequest_QueryVorlHolding(DealMgr()->GetTSObject(), KXP_QUERY_INFO2{})).GetReplyText());
        EXPECT_TRUE(holdings);
        for (const KXP_HOLDING& holding : holdings.value_or(std::vector<KXP_HOLDING>{})) {
            if (holding.symbol == symbol)
                return holding;
        }
        ADD_FAILURE() << symbol << " is not held";
        return {};
    }

    // The cash shares of a stock that may be sold, as the sell list offers them.
    double SellableShares(const CString& symbol)
    {
        const KXP_HOLDING holding = HoldingOf(symbol);
        return static_cast<double>(holding.cash.closable * holding.unitSize);
    }

    // The cash shares held, less those that the collateral screen lists as pledged.
    double UnpledgedShares(const CString& symbol)
    {
        const KXP_HOLDING holding = HoldingOf(symbol);
        const std::optional<Collateral> collateral =
            ParseCollateral(Ask(Generic("eGuarantyDetail", {""})).GetReplyText());
        EXPECT_TRUE(collateral);
        double pledged = 0;
        for (const auto* entries : {&collateral->margin, &collateral->shortSale}) {
            for (const CollateralEntry& entry : *entries)
                pledged += entry.pledgedCode == SymbolCode(symbol) ? ToDouble(entry.quantity) : 0;
        }
        return static_cast<double>(holding.cash.today * holding.unitSize) - pledged;
    }

    // The average price of the same shares on the holding detail, by its own sums.
    double HoldingDetailCostOf(const CString& code)
    {
        const std::vector<::Position> positions = ParsePositions(Ask(Generic(kServicePositions)).GetReplyText());
        for (const SymbolPositions& groups : GroupReplyRows(PositionsOfAccount(positions, kMainAccount))) {
            for (const PositionGroup& group : groups) {
                if (group.kind != OrderType::Cash || group.positions.front()->symbol != code)
                    continue;
                PositionSums sums;
                for (const ::Position* position : group.positions)
                    sums.Add(*position);
                return sums.AveragePrice().value();
            }
        }
        ADD_FAILURE() << code << " has no cash positions";
        return 0;
    }

    // The limits screen's rows: the electronic, margin and short-sale limits.
    enum class Limit
    {
        Electronic,
        Margin,
        Short
    };
    double LimitUsed(const CString& account, Limit limit)
    {
        const auto limits =
            ParseTradingLimits(Ask(Generic("eCusfundedVoucherAmount", {"S"}), {account}).GetReplyText());
        EXPECT_TRUE(limits && limits->size() == 3);
        return limits && limits->size() == 3 ? ToDouble(limits->at(static_cast<std::size_t>(limit)).used) : -1;
    }

    // What the account's stock orders of today in Taiwan dollars come to: their fills, and their open parts at their
    // prices. The limit is in Taiwan dollars, which an order in yuan is not.
    double TodaysOrdersAmount(const CString& account)
    {
        double amount = 0;
        for (const BookOrder* order : broker->Book().GetOrders(account)) {
            const bool home = LookUpSymbol(order->symbol).value_or(SymbolInfo{}).currency == "TWD";
            if (order->marketKind != MarketKind::Stock || order->state != OrderState::Accepted || !home)
                continue;
            for (const KXP_QUERYMATCH_RECORD& fill : order->FillRecords())
                amount += fill.amount;
            amount += order->price * static_cast<double>(order->OpenVolume());
        }
        EXPECT_GT(amount, 0) << account;
        return std::round(amount);
    }

    // The totals of the margin holding detail: its purchases' loans, and its short sales' deposits.
    std::pair<double, double> MarginDetailTotals(const CString& account)
    {
        const std::optional<MarginHoldings> holdings = ParseMarginHoldings(
            Ask(Generic("eUnrelidPrfitLoss", {"1005", "", "A", "", "D1"}), {account}).GetReplyText());
        EXPECT_TRUE(holdings);
        if (!holdings)
            return {-1, -1};
        return {static_cast<double>(SumMarginHoldings(holdings->first).loan.value_or(0)),
                static_cast<double>(SumMarginHoldings(holdings->second).shortFunds.value_or(0))};
    }

    // The page that a web screen opens at the address that the service answers, for an account.
    std::string Page(const CString& service, const CString& account)
    {
        const CString reply = Ask(Generic(service), {account}).GetReplyText();
        std::smatch address;
        if (!std::regex_search(reply, address, std::regex(R"(http://[^\]<"]+)"))) {
            ADD_FAILURE() << service << " gives no address";
            return {};
        }
        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        const std::unique_ptr<QNetworkReply> page(network.get(QNetworkRequest(QUrl(address.str().c_str()))));
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->isFinished(); }, 60'000));
        return page->readAll().toStdString();
    }

    // The overview of the customer's accounts, which the host opens at its own address.
    std::string AssetsPage()
    {
        broker->SetReply("eAssetsAddress", "{{pages}}/assets.html");
        return Page("eAssetsAddress", kMainAccount);
    }

    // The texts of the cells of a page's rows that hold that text, one list a row.
    static std::vector<std::vector<CString>> Rows(const std::string& page, const CString& holding = {})
    {
        static const std::regex kRow("<tr[^>]*>(.*?)</tr>");
        static const std::regex kCell("<td[^>]*>([^<]*)</td>");
        std::vector<std::vector<CString>> rows;
        for (std::sregex_iterator row(page.begin(), page.end(), kRow), end; row != end; ++row) {
            const std::string text = (*row)[1].str();
            if (text.find("<td") == std::string::npos || text.find(holding) == std::string::npos)
                continue;
            std::vector<CString>& cells = rows.emplace_back();
            for (std::sregex_iterator cell(text.begin(), text.end(), kCell); cell != end; ++cell)
                cells.push_back((*cell)[1].str());
        }
        return rows;
    }

    // The figure in that column of the first row that holds the text.
    static double Figure(const std::string& page, const CString& holding, std::size_t column)
    {
        const std::vector<std::vector<CString>> rows = Rows(page, holding);
        EXPECT_FALSE(rows.empty()) << holding;
        return rows.empty() || rows[0].size() <= column ? -1 : ToDouble(ReplaceAll(rows[0][column], ",", ""));
    }

    // The balance of a stock account's settlement bank, as its balance page shows it.
    double BankBalance(const CString& account)
    {
        constexpr std::size_t kBalanceColumn = 3;
        return Figure(Page("eAuthBankBalance", account), "<td>台幣</td>", kBalanceColumn);
    }

    // What the account pays or receives today, as the three days' settlement screen shows it.
    double SettledToday(const CString& account)
    {
        const std::optional<Settlements> settlements =
            ParseSettlements(Ask(Generic("eSettleAmountBythreeDays", {"S"}), {account}).GetReplyText());
        EXPECT_TRUE(settlements);
        for (const Settlement& settlement : settlements ? settlements->rows : std::vector<Settlement>{}) {
            if (settlement.settlementDate == kToday && settlement.currency == "TWD")
                return settlement.actualAmount.value_or(0);
        }
        return 0;
    }

    // Of the account's round-lot cash sales of today: the shares sold of stocks that the day also bought.
    double SoldOfStocksBoughtToday(const CString& account)
    {
        std::set<CString> bought;
        double sold = 0;
        const auto cash = [](const BookOrder& order) {
            return order.orderType == OrderType::Cash && order.tradeType == KXP_TTType::RoundLot;
        };
        for (const BookOrder* order : broker->Book().GetOrders(account)) {
            if (cash(*order) && order->side == KXP_BSType::Buy && order->matchedVolume > 0)
                bought.insert(order->symbol);
        }
        for (const BookOrder* order : broker->Book().GetOrders(account)) {
            if (cash(*order) && order->side == KXP_BSType::Sell && bought.contains(order->symbol))
                sold += static_cast<double>(order->matchedVolume);
        }
        return sold;
    }

    // The shares that the cash day trades screen lists as sold.
    double DayTradedSales(const CString& account)
    {
        const std::optional<DayTradeReport> report =
            ParseDayTrades(Ask(Generic("eDayTradeEX1001"), {account}).GetReplyText(), DayTradeKind::Cash);
        EXPECT_TRUE(report);
        double sold = 0;
        for (const DayTrade& trade : report ? report->trades : std::vector<DayTrade>{})
            sold += trade.sell.matched.value_or(0);
        return sold;
    }

    // A stock's row on the cash day trades screen.
    DayTrade DayTradeOf(const CString& code)
    {
        const std::optional<DayTradeReport> report =
            ParseDayTrades(Ask(Generic("eDayTradeEX1001"), {kMainAccount}).GetReplyText(), DayTradeKind::Cash);
        EXPECT_TRUE(report);
        for (const DayTrade& trade : report ? report->trades : std::vector<DayTrade>{}) {
            if (trade.code == code)
                return trade;
        }
        ADD_FAILURE() << code << " is not day traded";
        return {};
    }

    // What today's purchase of a stock would net if sold now at the price that its day trade row shows: the sale,
    // less the purchase's bill, the fee on the sale and the day trade's tax.
    double NetOfSellingTodaysPurchaseAt(const CString& symbol, double price)
    {
        double net = 0;
        for (const BookOrder* order : broker->Book().GetOrders(kMainAccount)) {
            if (order->symbol != symbol || order->side != KXP_BSType::Buy || order->matchedVolume == 0)
                continue;
            const Bill bill = MakeBill(*order);
            const double sale = price * static_cast<double>(order->matchedVolume);
            const SymbolKind kind = LookUpSymbol(symbol).value_or(SymbolInfo{}).kind;
            net += sale - bill.amount - bill.fee - BrokerageFeeOn(sale) -
                   DayTradeTaxOn(sale, kind, DayTradeCategory::Cash);
        }
        return net;
    }

    // What the order estimate, at the settings that it starts with, says that the shares of a stock that the main
    // account bought today would gain if sold at that price as a day trade, whose sale pays the day trade's tax.
    double EstimatedDayTradeGain(const CString& symbol, double price)
    {
        CEstimateBook book;
        book.SetDayTradeTerms([](const CString&, PositionClass) { return DayTradeOption{.dayTrade = true}; });
        std::optional<CString> key;
        for (const BookOrder* order : broker->Book().GetOrders(kMainAccount)) {
            for (const KXP_QUERYMATCH_RECORD& record :
                 order->symbol == symbol ? order->FillRecords() : std::vector<KXP_QUERYMATCH_RECORD>{}) {
                COrder fill;
                fill.ImportMatchResData(record);
                key = book.AddFill(fill, {});
            }
        }
        const EstimateEntry* entry = key ? book.Find(*key) : nullptr;
        if (!entry) {
            ADD_FAILURE() << symbol << " has no fills today";
            return 0;
        }
        const Pairing pairing = PairOrders(*entry);
        EXPECT_GT(pairing.openQuantity, 0) << symbol;
        return MakeEstimate(*entry, pairing, price, EstimateSettings{}).gain;
    }

    // The futures account's orders of earlier days, as the order history gets them.
    std::vector<FutOptHisOrderRow> PastFuturesOrders()
    {
        const auto orders = ParseFutOptOrderHistory(
            Ask(Generic("efQueryHisOrder", {"", "", "0", "", -1}), {kFuturesAccount}).GetReplyText(),
            TradeType::AllFutures);
        EXPECT_TRUE(orders && !orders->empty());
        return orders.value_or(std::vector<FutOptHisOrderRow>{});
    }

    CString PastFuturesStateOf(const CString& orderNo)
    {
        for (const FutOptHisOrderRow& order : PastFuturesOrders()) {
            if (order.orderNo == orderNo)
                return order.stateMessage;
        }
        ADD_FAILURE() << orderNo << " is not in the order history";
        return {};
    }

    // An order of three of which one was cancelled, and then the other two filled.
    static BookOrder CancelledThenFilled()
    {
        BookOrder order;
        order.volume = 3;
        order.cancelledVolume = 1;
        order.matchedVolume = 2;
        order.steps = {{.kind = StepKind::New, .volume = 3},
                       {.kind = StepKind::Cancel, .volume = 1},
                       {.kind = StepKind::Fill, .volume = 2}};
        return order;
    }

    // The order numbers that disagree between yesterday's fill history and yesterday's buy and sell report.
    double OrdersOfYesterdayApart()
    {
        const int yesterday = SampleTradeDay(1).GetDateNumber();
        const auto fills =
            ParseFutOptFillHistory(Ask(Generic("efHisMatch", {yesterday, yesterday}), {kFuturesAccount}).GetReplyText(),
                                   TradeType::AllFutures);
        EXPECT_TRUE(fills && !fills->empty());
        std::set<CString> listed;
        for (const FutOptHisMatchRow& fill : fills.value_or(std::vector<FutOptHisMatchRow>{}))
            listed.insert(fill.orderNo);
        std::set<CString> reported;
        constexpr std::size_t kOrderColumns = 10; // of the report's table of orders
        for (const std::vector<CString>& row : Rows(Page("efTransTrust", kFuturesAccount))) {
            if (row.size() == kOrderColumns && !row[0].empty())
                reported.insert(row[0]);
        }
        std::vector<CString> apart;
        std::ranges::set_symmetric_difference(listed, reported, std::back_inserter(apart));
        for (const CString& orderNo : apart)
            ADD_FAILURE() << orderNo << " is on one of the two";
        return static_cast<double>(apart.size());
    }

    // Today's futures and options fills, as the fills screen gets them.
    std::vector<KXP_TFX_QUERYMATCH_RECORD> FutOptFills()
    {
        const std::optional<std::vector<KXP_TFX_QUERYMATCH_RECORD>> fills = ReadRecords<KXP_TFX_QUERYMATCH_RECORD>(
            Ask(KXPRequest_TFXQueryMatch(DealMgr()->GetTSObject(), {}), {kFuturesAccount}).GetReplyText());
        EXPECT_TRUE(fills && !fills->empty());
        return fills.value_or(std::vector<KXP_TFX_QUERYMATCH_RECORD>{});
    }

    // Today's fill of the call spread, and the position that it opened on the open interest.
    std::pair<KXP_TFX_QUERYMATCH_RECORD, KXP_TFX_QUERYOI_REC> TodaysCallSpread()
    {
        std::pair<KXP_TFX_QUERYMATCH_RECORD, KXP_TFX_QUERYOI_REC> spread;
        for (const KXP_TFX_QUERYMATCH_RECORD& fill : FutOptFills())
            spread.first = fill.kind == KXP_TTType::OptionCombo ? fill : spread.first;
        for (const KXP_TFX_QUERYOI_REC& position : FuturesPositions())
            spread.second =
                position.kind == KXP_TTType::OptionCombo && position.openDate == kToday ? position : spread.second;
        EXPECT_FALSE(spread.first.symbol2.empty() || spread.second.symbol2.empty());
        return spread;
    }

    // The futures account's open positions, as the open interest screen gets them.
    std::vector<KXP_TFX_QUERYOI_REC> FuturesPositions()
    {
        const std::optional<std::vector<KXP_TFX_QUERYOI_REC>> positions = KXPResult_TFXQueryOI(
            Ask(KXPRequest_TFXQueryOI(DealMgr()->GetTSObject(), {.tradeDate = kToday}), {kFuturesAccount}));
        EXPECT_TRUE(positions);
        return positions.value_or(std::vector<KXP_TFX_QUERYOI_REC>{});
    }

    // The contracts and sides of options whose lots or cost differ between the options positions and the legs of the
    // open interest.
    double OptionsPositionsApart()
    {
        using Key = std::pair<CString, CString>; // contract, side
        std::map<Key, std::pair<double, double>> listed;
        std::map<Key, std::pair<double, double>> held;
        constexpr ViewFieldDef kRow[] = {{0, "COMMNO1"}, {1, "TR003120"}, {2, "TR003390"}, {3, "PRICE"}};
        const std::optional<ReplyRows> rows =
            CTradeViewParser::ParseXml(Ask(Generic("efOptionsPositionQuery"), {kFuturesAccount}).GetReplyText(), kRow);
        EXPECT_TRUE(rows && !rows->empty());
        for (const ReplyRow& row : rows.value_or(ReplyRows{})) {
            auto& [lots, cost] = listed[{row[0], row[1]}];
            lots += ToDouble(row[2]);
            cost += ToDouble(row[2]) * ToDouble(row[3]);
        }
        const auto hold = [&held](const CString& symbol, KXP_BSType side, int quantity, double price) {
            if (!IsOptionContract(symbol))
                return;
            auto& [lots, cost] = held[{SymbolCode(symbol), side == KXP_BSType::Buy ? "B" : "S"}];
            lots += quantity;
            cost += quantity * price;
        };
        for (const KXP_TFX_QUERYOI_REC& position : FuturesPositions()) {
            hold(position.symbol, position.side, position.quantity, position.priceAmount);
            if (!position.symbol2.empty())
                hold(position.symbol2, position.side2, position.quantity2, position.priceAmount2);
        }
        double apart = 0;
        for (const auto& [key, figures] : held) {
            const auto found = listed.find(key);
            if (found == listed.end() || found->second.first != figures.first ||
                HalfUpToCent(found->second.second) != HalfUpToCent(figures.second)) {
                ADD_FAILURE() << key.first << " " << key.second << " is listed otherwise than held";
                ++apart;
            }
            listed.erase(key);
        }
        for (const auto& [key, figures] : listed)
            ADD_FAILURE() << key.first << " " << key.second << " is listed but not held";
        return apart + static_cast<double>(listed.size());
    }

    // Closes the account's oldest bought near-month futures, all of them, by an order of its own that fills.
    void CloseOldestFutures()
    {
        KXP_TFX_QUERYOI_REC oldest;
        for (const KXP_TFX_QUERYOI_REC& position : FuturesPositions()) {
            if (position.symbol == "TXF1.TF" && position.symbol2.empty() && position.side == KXP_BSType::Buy &&
                (oldest.openDate == 0 || position.openDate < oldest.openDate))
                oldest = position;
        }
        ASSERT_GT(oldest.quantity, 0);
        KXP_ORDER_TICKET ticket = MakeTicket(kFuturesAccount, "TXF1.TF", KXP_BSType::Sell,
                                             broker->Feed().GetPriceNow("TXF1.TF"), oldest.quantity);
        ticket.offset = OrderOffset::Close;
        const BookOrder* order = broker->Book().Place(ticket);
        ASSERT_TRUE(order && broker->Book().Fill(order->orderId));
    }

    // What the day's working sales that close near-month futures still have open.
    double OpenClosingSales()
    {
        double open = 0;
        for (const BookOrder* order : broker->Book().GetOrders(kFuturesAccount)) {
            if (order->offset == OrderOffset::Close && order->symbol == "TXF1.TF" && order->side == KXP_BSType::Sell)
                open += static_cast<double>(order->OpenVolume());
        }
        EXPECT_GT(open, 0);
        return open;
    }

    // What the open interest's bought near-month futures hold back for sales that close them.
    double HeldBackForClosingSales()
    {
        double held = 0;
        for (const KXP_TFX_QUERYOI_REC& position : FuturesPositions())
            held += position.symbol == "TXF1.TF" && position.symbol2.empty() && position.side == KXP_BSType::Buy
                        ? position.day.second
                        : 0;
        return held;
    }

    // A contract's row of the position summary.
    KXP_TFX_POSITIONSUM_REC PositionSumOf(const CString& symbol)
    {
        const std::optional<std::vector<KXP_TFX_POSITIONSUM_REC>> sums =
            KXPResult_TFXPositionSum(Ask(KXPRequest_TFXPositionSum(DealMgr()->GetTSObject(), {}), {kFuturesAccount}));
        EXPECT_TRUE(sums);
        for (const KXP_TFX_POSITIONSUM_REC& row : sums.value_or(std::vector<KXP_TFX_POSITIONSUM_REC>{})) {
            if (row.symbol == symbol && row.symbol2.empty())
                return row;
        }
        ADD_FAILURE() << symbol << " is not on the position summary";
        return {};
    }

    // The contracts of one symbol bought on today's fills screen.
    double BoughtOnTodaysFills(const CString& symbol)
    {
        double bought = 0;
        for (const KXP_TFX_QUERYMATCH_RECORD& fill : FutOptFills())
            bought += fill.symbol == symbol && fill.symbol2.empty() && fill.side == KXP_BSType::Buy ? fill.quantity : 0;
        EXPECT_GT(bought, 0) << symbol;
        return bought;
    }

    // The broker's fee on today's futures fills as the fills screen lists them, each leg's contracts charged.
    double FeesOnTodaysFills()
    {
        double fees = 0;
        for (const KXP_TFX_QUERYMATCH_RECORD& fill : FutOptFills()) {
            fees += FuturesFeeOn(fill.symbol, fill.quantity);
            if (!fill.symbol2.empty())
                fees += FuturesFeeOn(fill.symbol2, fill.quantity2);
        }
        return fees;
    }

    // A figure of today's equity page in Taiwan dollars, by its caption.
    double EquityFigure(const char* caption)
    {
        const std::string page = Ask(Generic("efEquity", {kToday, "TWD"}), {kFuturesAccount}).GetReplyText();
        std::smatch figure;
        EXPECT_TRUE(std::regex_search(
            page, figure, std::regex(Format(R"(<th>%s</th><td class="number[^"]*">([^<]*)</td>)", caption))));
        return ToDouble(ReplaceAll(figure[1].str(), ",", ""));
    }

    // The maintenance screen's rows, one a position, as its grid reads them.
    MaintainRates RatesOfPositions()
    {
        const std::optional<MaintainRates> rates =
            ParseMaintainRates(Ask(Generic("eUnrelidPrfitLoss", {"1003", "", "", "", "D"})).GetReplyText());
        EXPECT_TRUE(rates);
        return rates.value_or(MaintainRates{});
    }

    MaintainRatePosition RatePositionOf(const CString& orderNo)
    {
        for (const MaintainRatePosition& position : RatesOfPositions().positions) {
            if (position.termSeqNo == orderNo)
                return position;
        }
        ADD_FAILURE() << orderNo << " is not on the maintenance screen";
        return {};
    }

    // What the collateral screen lists as pledged for a credit position.
    double PledgedFor(const CString& orderNo)
    {
        const std::optional<Collateral> collateral =
            ParseCollateral(Ask(Generic("eGuarantyDetail", {""})).GetReplyText());
        EXPECT_TRUE(collateral);
        double pledged = 0;
        for (const auto* entries : {&collateral->margin, &collateral->shortSale}) {
            for (const CollateralEntry& entry : *entries)
                pledged += entry.orderNo == orderNo ? ToDouble(ReplaceAll(entry.amount, ",", "")) : 0;
        }
        return pledged;
    }

    // A position's rate at its reference price, by the trial's own terms.
    double TrialRateAtTodaysPrice(const CString& orderNo)
    {
        const MaintainRatePosition position = RatePositionOf(orderNo);
        const std::optional<RateTerms> terms = RateTermsAt(position, position.referencePrice.value_or(0));
        EXPECT_TRUE(terms);
        return terms ? static_cast<double>(RatePercent(*terms)) : -1;
    }

    // The account's rate as the trial dialog shows it before a trial.
    double CurrentRateOfDialog()
    {
        constexpr ViewFieldDef kRate[] = {{0, "SUTRATE"}};
        const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(
            Ask(Generic("eUnrelidPrfitLoss", {"1004", "", "A", "", "S"})).GetReplyText(), kRate);
        EXPECT_TRUE(rows && rows->size() == 1);
        return rows && rows->size() == 1 ? ToDouble(rows->front()[0]) : -1;
    }

    // A page of the signing centre, which its parameter 16 chooses.
    std::string SigningPage(const char* page)
    {
        constexpr std::size_t kPageParam = 16;
        ITSParam params;
        params.SetTextAt(kPageParam, page);
        broker->SetReply("eSigningAddress", Ask(Generic("eSignCenterTrust", params)).GetReplyText());
        return Page("eSigningAddress", kMainAccount);
    }

    static int DateOf(const CString& text) { return ToInt(ReplaceAll(text, "/", "")); }

    // The stocks whose subscription was drawn before today although their auction, which comes first, is still to
    // begin.
    double DrawnBeforeTheirAuction()
    {
        std::set<CString> drawn;
        constexpr std::size_t kHistoryColumns = 5; // date, stock, shares, draw date, result
        for (const std::vector<CString>& row : Rows(Page("eAuthApply", kMainAccount))) {
            if (row.size() == kHistoryColumns && DateOf(row[3]) < kToday)
                drawn.insert(row[1]);
        }
        double contradictions = 0;
        constexpr std::size_t kAuctionColumns = 7; // stock, kind, period, opening, price, shares, ratio
        for (const std::vector<CString>& row : Rows(Page("eAuctionTrust", kMainAccount))) {
            if (row.size() == kAuctionColumns && DateOf(row[2].substr(0, row[2].find(' '))) > kToday &&
                drawn.contains(row[0])) {
                ADD_FAILURE() << row[0] << " was drawn before its auction";
                ++contradictions;
            }
        }
        return contradictions;
    }

    // The stocks that a transfer page moves more shares of than the account holds; the page names the stock in that
    // column and gives the shares in the next.
    double TransferredBeyondHeld(const char* page, std::size_t stockColumn)
    {
        double contradictions = 0;
        for (const std::vector<CString>& row : Rows(SigningPage(page))) {
            const CString name = row.size() > stockColumn + 1 ? row[stockColumn] : CString();
            const std::size_t open = name.rfind('(');
            if (open == CString::npos)
                continue;
            const CString code = name.substr(open + 1, name.size() - open - 2);
            const std::optional<SymbolInfo> symbol = broker->Feed().FindSymbol(code + ".TW");
            const std::optional<SymbolInfo> emerging = broker->Feed().FindSymbol(code + ".TE");
            const KXP_HOLDING holding =
                symbol || emerging ? HoldingOf((symbol ? *symbol : *emerging).id) : KXP_HOLDING{};
            const auto held = static_cast<double>((holding.cash.today + holding.oddLot.today) * holding.unitSize);
            if (held < ToDouble(ReplaceAll(row[stockColumn + 1], ",", ""))) {
                ADD_FAILURE() << name << " is moved beyond what is held";
                ++contradictions;
            }
        }
        return contradictions;
    }

    // The stocks whose shares were held back for a sale although the quota screen marks them as no restricted stock.
    double HeldBackUnrestricted()
    {
        constexpr ViewFieldDef kMark[] = {{0, "MARK_CONTROL"}};
        double contradictions = 0;
        for (const std::vector<CString>& row : Rows(Page("eAuthSTKAdvanceCollection", kMainAccount))) {
            const CString name = row.size() > 2 ? row[1] : CString();
            const std::size_t open = name.rfind('(');
            if (open == CString::npos)
                continue;
            const CString code = name.substr(open + 1, name.size() - open - 2);
            const std::optional<ReplyRows> marks =
                CTradeViewParser::ParseXml_Data1(Ask(Generic("eCaveator", {code, ""})).GetReplyText(), kMark);
            if (!marks || marks->empty() || marks->front()[0] != row[2]) {
                ADD_FAILURE() << name << " is held back as " << row[2];
                ++contradictions;
            }
        }
        return contradictions;
    }

    // Today's Hong Kong fills one by one, as the fills screen gets them.
    std::vector<KXP_QUERYMATCH_RECORD_HK> HongKongFills()
    {
        const std::optional<std::vector<KXP_QUERYMATCH_RECORD_HK>> fills = KXPResult_HKQueryMatch(
            Ask(KXPRequest_HKQueryMatch(DealMgr()->GetTSObject(), {.tradeDate = kToday}), {kHongKongAccount}));
        EXPECT_TRUE(fills && !fills->empty());
        return fills.value_or(std::vector<KXP_QUERYMATCH_RECORD_HK>{});
    }

    // A Hong Kong holding, as the holdings screen gets it.
    KXP_HOLDING_HK HongKongHolding(const CString& symbol)
    {
        const std::optional<std::vector<KXP_HOLDING_HK>> holdings = KXPResult_HKQueryHolding(
            Ask(KXPRequest_HKQueryHolding(DealMgr()->GetTSObject(), KXP_QUERY_INFO2{}), {kHongKongAccount}));
        EXPECT_TRUE(holdings);
        for (const KXP_HOLDING_HK& holding : holdings.value_or(std::vector<KXP_HOLDING_HK>{})) {
            if (holding.symbol == symbol)
                return holding;
        }
        ADD_FAILURE() << symbol << " is not held";
        return {};
    }

    // The Hong Kong fills of earlier days, as the fills history screen gets them: order number, side, stock, shares,
    // price.
    ReplyRows HongKongPastFills()
    {
        constexpr ViewFieldDef kFill[] = {{0, "OrderNo"},  {1, "BS"},    {2, "StockID"},
                                          {3, "Qmatched"}, {4, "Price"}, {5, "TDate"}};
        const std::optional<ReplyRows> fills = CTradeViewParser::ParseXml(
            Ask(Generic("eHKQueryHisMatch", {"99", "", "", "", ""}), {kHongKongAccount}).GetReplyText(), kFill);
        EXPECT_TRUE(fills && !fills->empty());
        ReplyRows past = fills.value_or(ReplyRows{});
        std::erase_if(past, [](const ReplyRow& fill) { return ToInt(fill[5]) >= kToday; });
        return past;
    }

    // The shares of a stock that the fills history bought on earlier days, less those that it sold.
    double HongKongHeldBefore(const CString& code)
    {
        double shares = 0;
        for (const ReplyRow& fill : HongKongPastFills()) {
            if (fill[2] == code)
                shares += (fill[1] == "B" ? 1 : -1) * ToDouble(fill[3]);
        }
        return shares;
    }

    // The shares that the good-till-date orders of earlier days filled, and those that the fills history lists of
    // the same orders.
    std::pair<double, double> GoodTillDateFills()
    {
        constexpr ViewFieldDef kOrder[] = {{0, "orderno"}, {1, "exe_qty"}};
        const std::optional<ReplyRows> orders = CTradeViewParser::ParseXml(
            Ask(Generic("eHKQueryHisGTD", {"99", "", "", "", ""}), {kHongKongAccount}).GetReplyText(), kOrder);
        EXPECT_TRUE(orders && !orders->empty());
        std::set<CString> numbers;
        double filled = 0;
        for (const ReplyRow& order : orders.value_or(ReplyRows{})) {
            if (ToDouble(order[1]) > 0) {
                numbers.insert(order[0]);
                filled += ToDouble(order[1]);
            }
        }
        EXPECT_GT(filled, 0);
        double listed = 0;
        for (const ReplyRow& fill : HongKongPastFills())
            listed += numbers.contains(fill[0]) ? ToDouble(fill[3]) : 0;
        return {filled, listed};
    }

    // The Hong Kong account's money in one currency, as the bank balance screen gets it.
    KXP_BANK_BALANCE_HK HongKongMoney(const CString& currency)
    {
        const std::optional<std::vector<KXP_BANK_BALANCE_HK>> balances = KXPResult_HKBankBalanceWithCache(
            Ask(KXPRequest_HKBankBalanceWithCache(DealMgr()->GetTSObject(), {}), {kHongKongAccount}));
        EXPECT_TRUE(balances);
        for (const KXP_BANK_BALANCE_HK& balance : balances.value_or(std::vector<KXP_BANK_BALANCE_HK>{})) {
            if (balance.currency == currency)
                return balance;
        }
        ADD_FAILURE() << "no " << currency;
        return {};
    }

    // What the bank balance's own figures leave to be used today: the balance, less what is held back and what the
    // settlements of today and of the next two days take.
    double BalanceLessHoldsAndDues(const CString& currency)
    {
        const KXP_BANK_BALANCE_HK money = HongKongMoney(currency);
        return HalfUpToCent(money.balance - money.held + std::min(money.settleToday, 0.0) +
                            std::min(money.settleNextDay, 0.0) + std::min(money.settleSecondDay, 0.0));
    }

    // Where the withdrawals of a currency stand, as the withdrawal application gets it.
    KXP_HK_WITHDRAW_STATE WithdrawalState(const CString& currency)
    {
        const std::optional<std::vector<KXP_HK_WITHDRAW_STATE>> states = KXPResult_HKQueryWithdraw(
            Ask(KXPRequest_HKQueryWithdraw(DealMgr()->GetTSObject(), {.currency = currency}), {kHongKongAccount}));
        EXPECT_TRUE(states && states->size() == 1) << currency;
        return states && states->size() == 1 ? states->front() : KXP_HK_WITHDRAW_STATE{};
    }

    // What the Hong Kong transaction report settles for the purchases of a stock, charges and all.
    double HongKongPurchasesSettled(const CString& code)
    {
        constexpr ViewFieldDef kTrade[] = {{0, "StockID"}, {1, "BS"}, {2, "SettleAmt"}};
        const std::optional<ReplyRows> trades =
            CTradeViewParser::ParseXml(Ask(Generic("eHKTrans", {"", ""}), {kHongKongAccount}).GetReplyText(), kTrade);
        EXPECT_TRUE(trades);
        double settled = 0;
        for (const ReplyRow& trade : trades.value_or(ReplyRows{}))
            settled += trade[0] == code && trade[1] == "B" ? ToDouble(trade[2]) : 0;
        return settled;
    }

    // What the purchases of a stock settle for on the transaction report, less what the realized profit page says its
    // sales had cost.
    double HongKongCostLeft(const CString& code)
    {
        constexpr std::size_t kCostColumn = 4;
        double sold = 0;
        for (const auto& row : Rows(Page("eHKQueryHisProfitTrust", kHongKongAccount), "(" + code + ")"))
            sold += ToDouble(ReplaceAll(row[kCostColumn], ",", ""));
        EXPECT_GT(sold, 0) << code;
        return HalfUpToCent(HongKongPurchasesSettled(code) - sold);
    }

    // The Hong Kong fills of earlier days that the fills history says settle in Taiwan dollars, which the bank
    // balances hold no account of.
    double HongKongFillsSettledInTaiwanDollars()
    {
        constexpr ViewFieldDef kFill[] = {{0, "OrderNo"}, {1, "SettleCurrency"}};
        const std::optional<ReplyRows> fills = CTradeViewParser::ParseXml(
            Ask(Generic("eHKQueryHisMatch", {"99", "", "", "", ""}), {kHongKongAccount}).GetReplyText(), kFill);
        EXPECT_TRUE(fills && !fills->empty());
        constexpr const char* kInTaiwanDollars = "1";
        double inTaiwanDollars = 0;
        for (const ReplyRow& fill : fills.value_or(ReplyRows{})) {
            if (fill[1] == kInTaiwanDollars) {
                ADD_FAILURE() << fill[0] << " settles in Taiwan dollars";
                ++inTaiwanDollars;
            }
        }
        return inTaiwanDollars;
    }

    // Today's Hong Kong orders good for the day whose condition reads otherwise than the order history's for the same
    // condition.
    double DayOrdersWordedApart()
    {
        constexpr ViewFieldDef kOrder[] = {{0, "TIF"}};
        const std::optional<ReplyRows> past = CTradeViewParser::ParseXml(
            Ask(Generic("eHKQueryHisOrder", {"99", "", "", "", ""}), {kHongKongAccount}).GetReplyText(), kOrder);
        EXPECT_TRUE(past && !past->empty());
        std::set<CString> words;
        for (const ReplyRow& order : past.value_or(ReplyRows{}))
            words.insert(order[0]);
        const std::optional<std::vector<KXP_QUERYORDER_RECORD_HK>> today = KXPResult_HKQueryOrder(
            Ask(KXPRequest_HKQueryMergeOrder(DealMgr()->GetTSObject(), {.tradeDate = kToday}), {kHongKongAccount}));
        EXPECT_TRUE(today && !today->empty());
        double apart = 0;
        for (const KXP_QUERYORDER_RECORD_HK& order : today.value_or(std::vector<KXP_QUERYORDER_RECORD_HK>{})) {
            const BookOrder* booked = broker->Book().Find(order.orderId);
            if (booked && booked->expiryDate == 0 && !words.contains(order.conditionText)) {
                ADD_FAILURE() << order.orderNo << " reads " << order.conditionText;
                ++apart;
            }
        }
        return apart;
    }

    // What the held amounts screen lists as held back in a currency.
    double HeldBackIn(const CString& currency)
    {
        const std::optional<std::vector<KXP_HK_HELD_AMOUNT>> held = ReadHKHeldAmounts(
            Ask(KXPRequest_HKQueryPPAccount(DealMgr()->GetTSObject(), {}), {kHongKongAccount}).GetReplyText());
        EXPECT_TRUE(held);
        double sum = 0;
        for (const KXP_HK_HELD_AMOUNT& amount : held.value_or(std::vector<KXP_HK_HELD_AMOUNT>{}))
            sum += amount.currency == currency ? ToDouble(ReplaceAll(amount.amount, ",", "")) : 0;
        return sum;
    }

    // The open part of the day's working Hong Kong buy orders in a currency, at their prices, and the withdrawals in
    // it that are still being paid.
    double WorkingBuysAndWithdrawalsIn(const CString& currency)
    {
        double sum = 0;
        for (const BookOrder* order : broker->Book().GetOrders(kHongKongAccount)) {
            if (order->side == KXP_BSType::Buy && order->currency == currency)
                sum += order->price * static_cast<double>(order->OpenVolume());
        }
        const std::optional<std::vector<KXP_HK_WITHDRAWAL>> withdrawals = KXPResult_HKQueryHistWithdraw(
            Ask(KXPRequest_HKQueryHistWithdraw(DealMgr()->GetTSObject(), {}), {kHongKongAccount}));
        EXPECT_TRUE(withdrawals);
        for (const KXP_HK_WITHDRAWAL& withdrawal : withdrawals.value_or(std::vector<KXP_HK_WITHDRAWAL>{})) {
            if (withdrawal.currency == currency && withdrawal.status == "處理中")
                sum += ToDouble(ReplaceAll(withdrawal.amount, ",", ""));
        }
        return sum;
    }

    // The trade date of a stock's oldest lot on the holding detail.
    double OldestLotDate(const CString& code)
    {
        int oldest = 0;
        for (const ::Position& position : ParsePositions(Ask(Generic(kServicePositions)).GetReplyText())) {
            const int date = DateOf(position.tradeDate);
            if (position.symbol == code && (oldest == 0 || date < oldest))
                oldest = date;
        }
        return oldest;
    }

    // The code between the brackets of a page's "name(code)".
    static CString CodeIn(const CString& name)
    {
        const std::size_t open = name.rfind('(');
        return open == CString::npos ? CString() : name.substr(open + 1, name.size() - open - 2);
    }

    // The units that the conversion pages of the two groups of stock accounts say were converted in, beyond those
    // that the holding detail of the account keeps of that fund from the conversion's day or before.
    double ConvertedBeyondHeld()
    {
        enum Column
        {
            Account,
            Date,
            From,
            Into,
            Units,
            State,
            Columns
        };
        double beyond = 0;
        int conversions = 0;
        for (const char* group : {kMainAccount, kBranchAccount}) {
            for (const std::vector<CString>& row : Rows(Page("eETFTransferTrust", group))) {
                if (row.size() != Columns || row[State] != "已完成")
                    continue;
                ++conversions;
                double held = 0;
                for (const ::Position& position :
                     ParsePositions(Ask(Generic(kServicePositions), {row[Account]}).GetReplyText())) {
                    if (position.symbol == CodeIn(row[Into]) && DateOf(position.tradeDate) <= DateOf(row[Date]))
                        held += static_cast<double>(position.volume.value());
                }
                const double units = ToDouble(ReplaceAll(row[Units], ",", ""));
                if (held < units) {
                    ADD_FAILURE() << row[Account] << " converted " << row[Units] << " into " << row[Into] << " on "
                                  << row[Date] << " but holds " << held << " of them since";
                    beyond += units - held;
                }
            }
        }
        EXPECT_GT(conversions, 0);
        return beyond;
    }

    // The columns of the advance receipts page's rows: account, date, stock, collected, used, refunded, state.
    static constexpr std::size_t kCollected = 3;
    static constexpr std::size_t kRefunded = 5;

    // The sums of a column of the main account's rows of the advance receipts page in a state.
    double AdvanceReceipts(std::size_t column, const char* state = nullptr)
    {
        constexpr std::size_t kReceiptColumns = 7;
        constexpr std::size_t kState = 6;
        double sum = 0;
        int receipts = 0;
        for (const std::vector<CString>& row : Rows(Page("eAdvancesReceiveTrust", kMainAccount))) {
            if (row.size() == kReceiptColumns && row[0] == kMainAccount && (!state || row[kState] == state)) {
                sum += ToDouble(ReplaceAll(row[column], ",", ""));
                ++receipts;
            }
        }
        EXPECT_GT(receipts, 0);
        return sum;
    }

    // The sum of the internet bank's entries of that summary, paid in less paid out.
    double BankEntries(const char* summary)
    {
        constexpr std::size_t kSummary = 1;
        constexpr std::size_t kPaidOut = 2;
        constexpr std::size_t kPaidIn = 3;
        double sum = 0;
        for (const std::vector<CString>& row : Rows(Page("eAuthInternetBanking", kMainAccount))) {
            if (row.size() > kPaidIn && row[kSummary] == summary)
                sum += ToDouble(ReplaceAll(row[kPaidIn], ",", "")) - ToDouble(ReplaceAll(row[kPaidOut], ",", ""));
        }
        return sum;
    }

    // The shares of the main account's transfers under review on the controlled transfer page, by stock.
    std::map<CString, double> SharesUnderTransferReview()
    {
        constexpr std::size_t kTransferColumns = 6; // account, date, stock, shares, to, state
        std::map<CString, double> shares;
        for (const std::vector<CString>& row : Rows(SigningPage("58"))) {
            if (row.size() == kTransferColumns && row[0] == kMainAccount && row[5] == "審核中")
                shares[CodeIn(row[2])] += ToDouble(ReplaceAll(row[3], ",", ""));
        }
        EXPECT_FALSE(shares.empty());
        return shares;
    }

    // The shares of round lots of a stock that the holdings keep from being sold, less those pledged as collateral.
    double HeldBackFromSaleUnpledged(const CString& symbol)
    {
        const KXP_HOLDING holding = HoldingOf(symbol);
        return static_cast<double>((holding.cash.today - holding.cash.closable) * holding.unitSize) -
               (static_cast<double>(holding.cash.today * holding.unitSize) - UnpledgedShares(symbol));
    }

    // The lots that the refusal of yesterday's sale of a stock said could be sold.
    double LotsSellableByYesterdaysRefusal(const CString& symbol)
    {
        for (const BookOrder& order : SamplePastOrders(kMainAccount)) {
            if (order.symbol != symbol || order.state != OrderState::Failed ||
                order.tradeDate != SampleTradeDay(1).GetDateNumber())
                continue;
            std::smatch lots;
            if (std::regex_search(order.errorMessage, lots, std::regex("可賣出數量為([0-9]+)張")))
                return ToDouble(lots[1].str());
        }
        ADD_FAILURE() << "no refused sale of " << symbol << " yesterday";
        return -1;
    }

    // Of the first position closed before today on the closed profit: the reference price of its opening day, and
    // the price that it was closed at, days later.
    std::pair<double, double> OpeningReferenceAndCloseBeforeToday()
    {
        constexpr ViewFieldDef kClose[] = {{0, "TDate"}, {1, "OrgTDate"}, {2, "OrgRefPrice"}, {3, "AvgPrice"}};
        const std::optional<ReplyRows> closes = CTradeViewParser::ParseXml(
            Ask(Generic("efClosedPosition", {"", "0", "99999999"}), {kFuturesAccount}).GetReplyText(), kClose);
        EXPECT_TRUE(closes);
        for (const ReplyRow& close : closes.value_or(ReplyRows{})) {
            if (ToInt(close[0]) < kToday && ToInt(close[1]) < ToInt(close[0]))
                return {ToDouble(close[2]), ToDouble(close[3])};
        }
        ADD_FAILURE() << "nothing was closed before today";
        return {};
    }

    // The futures spread opened before today, as the open interest lists it.
    KXP_TFX_QUERYOI_REC OldSpread()
    {
        for (const KXP_TFX_QUERYOI_REC& position : FuturesPositions()) {
            if (position.kind == KXP_TTType::FuturesSpread && position.openDate < kToday)
                return position;
        }
        return {};
    }

    // Closes the spread opened before today, all of it, by a two-leg order of its own that fills; returns the lots
    // that the open interest still holds of it after.
    double CloseOldSpread()
    {
        const KXP_TFX_QUERYOI_REC spread = OldSpread();
        EXPECT_GT(spread.quantity, 0);
        const auto opposite = [](KXP_BSType side) {
            return side == KXP_BSType::Buy ? KXP_BSType::Sell : KXP_BSType::Buy;
        };
        KXP_ORDER_TICKET ticket = MakeTicket(
            kFuturesAccount, spread.symbol, opposite(spread.side),
            broker->Feed().GetPriceNow(spread.symbol2) - broker->Feed().GetPriceNow(spread.symbol), spread.quantity);
        ticket.tradeType = KXP_TTType::FuturesSpread;
        ticket.symbol2 = spread.symbol2;
        ticket.side2 = opposite(spread.side2);
        ticket.offset = OrderOffset::Close;
        const BookOrder* order = broker->Book().Place(ticket);
        EXPECT_TRUE(order && broker->Book().Fill(order->orderId));
        spreadClosed = {spread.symbol2, spread.openDate, spread.quantity};
        return static_cast<double>(OldSpread().quantity);
    }

    // The lots of the closed spread's second leg that the closed profit lists as closed today.
    double ClosedTodayOfTheSpreadsSecondLeg()
    {
        constexpr ViewFieldDef kClose[] = {{0, "TDate"}, {1, "OrgTDate"}, {2, "CommID"}, {3, "Qty"}};
        const std::optional<ReplyRows> closes = CTradeViewParser::ParseXml(
            Ask(Generic("efClosedPosition", {"", "0", "99999999"}), {kFuturesAccount}).GetReplyText(), kClose);
        EXPECT_TRUE(closes);
        double lots = 0;
        for (const ReplyRow& close : closes.value_or(ReplyRows{})) {
            if (ToInt(close[0]) == kToday && ToInt(close[1]) == spreadClosed.openDate &&
                close[2] == SymbolCode(spreadClosed.symbol2))
                lots += ToDouble(close[3]);
        }
        return lots;
    }

    struct
    {
        CString symbol2;
        int openDate = 0;
        int quantity = 0;
    } spreadClosed;

    int lastScripted = 0; // the time of the sample day's last step, hhmmss
};

enum class Relation
{
    Same,  // the two figures are one
    Later, // the first comes after the second
    Apart, // the two figures are of different things, which the sample makes differ
};

struct Pair
{
    const char* what;
    std::function<double(ScreensAgreeTest&)> first;
    Relation relation;
    std::function<double(ScreensAgreeTest&)> second;
};

const Pair kPairs[] = {
    {"the time of a query, after the day's last fill",
     [](ScreensAgreeTest& test) {
         return ScreensAgreeTest::QueryTimeOf(test.Ask(test.Generic("eRtTransEX1000", {"", "D"})));
     },
     Relation::Later, [](ScreensAgreeTest& test) { return test.lastScripted; }},
    {"a new order's time, after the day's last fill",
     [](ScreensAgreeTest& test) {
         test.broker->Book().Place(MakeTicket(kMainAccount, "2330.TW", KXP_BSType::Buy, 1000, 1000));
         return test.broker->Book().GetOrders().back().steps.front().time;
     },
     Relation::Later, [](ScreensAgreeTest& test) { return test.lastScripted; }},
    // Filled whole is filled after all that was cancelled before: some of it filled, and none left to fill.
    {"a past futures order said to be filled whole, and one of which nothing was filled",
     [](ScreensAgreeTest& test) {
         return std::ranges::count_if(test.PastFuturesOrders(), [](const FutOptHisOrderRow& order) {
             return order.stateMessage == "完全成交" && order.matched == 0;
         });
     },
     Relation::Same, [](ScreensAgreeTest&) { return 0; }},
    {"a past futures order cancelled in part and then filled, and the state that the book gives such an order",
     [](ScreensAgreeTest& test) {
         return test.PastFuturesStateOf("F0412") == OrderStatusText(ScreensAgreeTest::CancelledThenFilled());
     },
     Relation::Same, [](ScreensAgreeTest&) { return 1; }},
    {"a past stock order filled in part with the rest cancelled, and today's order in that state",
     [](ScreensAgreeTest&) {
         double apart = 0;
         for (const BookOrder& order : SamplePastOrders(kMainAccount)) {
             if (order.matchedVolume > 0 && order.cancelledVolume > 0 && order.statusText != "部分成交，餘量已刪") {
                 ADD_FAILURE() << order.orderNo << " reads " << order.statusText;
                 ++apart;
             }
         }
         return apart;
     },
     Relation::Same,
     [](ScreensAgreeTest& test) {
         // 2603, sold short in part before the rest was cancelled.
         const BookOrder& today = *test.broker->Book().GetOrders(kMainAccount).at(6);
         EXPECT_EQ(today.symbol, "2603.TW");
         EXPECT_EQ(today.statusText, "部分成交，餘量已刪");
         return 0;
     }},
    // 2317: W0003 was bought whole long ago; 3,000 of it were sold yesterday and more today.
    {"what the holding detail shows sold of a lot, and the sales of its stock",
     [](ScreensAgreeTest& test) {
         for (const ::Position& lot : ParsePositions(test.Ask(test.Generic(kServicePositions)).GetReplyText())) {
             if (lot.symbol == "2317" && lot.orderNo == "W0003")
                 return static_cast<double>(lot.originalVolume.value() - lot.volume.value());
         }
         ADD_FAILURE() << "no lot W0003";
         return 0.0;
     },
     Relation::Same,
     [](ScreensAgreeTest& test) {
         double sold = 0;
         const auto addSale = [&](const BookOrder& order) {
             if (order.symbol == "2317.TW" && order.side == KXP_BSType::Sell && order.orderType == OrderType::Cash)
                 sold += static_cast<double>(order.matchedVolume);
         };
         std::ranges::for_each(SamplePastOrders(kMainAccount), addSale);
         for (const BookOrder* order : test.broker->Book().GetOrders(kMainAccount))
             addSale(*order);
         return sold;
     }},
    // 030001: 5,000 left of a lot of 15,000 at 1.77, and 5,000 at 2.08.
    {"a warrant's cost on the sell list and in the holding detail",
     [](ScreensAgreeTest& test) { return test.HoldingOf("030001.TW").cashCostPrice; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.HoldingDetailCostOf("030001"); }},
    {"the shares that the sell list offers, and those held that are not pledged",
     [](ScreensAgreeTest& test) { return test.SellableShares("0050.TW"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.UnpledgedShares("0050.TW"); }},
    {"a pledged stock that the day sold part of: the shares offered, and those held that are not pledged",
     [](ScreensAgreeTest& test) { return test.SellableShares("2317.TW"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.UnpledgedShares("2317.TW"); }},
    {"the electronic limit used, and what today's orders come to",
     [](ScreensAgreeTest& test) { return test.LimitUsed(kMainAccount, ScreensAgreeTest::Limit::Electronic); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.TodaysOrdersAmount(kMainAccount); }},
    {"the family account's electronic limit used, and what its orders of today come to",
     [](ScreensAgreeTest& test) { return test.LimitUsed(kFamilyAccount, ScreensAgreeTest::Limit::Electronic); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.TodaysOrdersAmount(kFamilyAccount); }},
    {"the margin limit used, and the loans of the margin holdings",
     [](ScreensAgreeTest& test) { return test.LimitUsed(kMainAccount, ScreensAgreeTest::Limit::Margin); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.MarginDetailTotals(kMainAccount).first; }},
    {"the short-sale limit used, and the deposits of the short sales",
     [](ScreensAgreeTest& test) { return test.LimitUsed(kMainAccount, ScreensAgreeTest::Limit::Short); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.MarginDetailTotals(kMainAccount).second; }},
    {"another branch's margin limit used, and its loans",
     [](ScreensAgreeTest& test) { return test.LimitUsed(kBranchAccount, ScreensAgreeTest::Limit::Margin); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.MarginDetailTotals(kBranchAccount).first; }},
    {"the cash day trades' sales, and today's sales of stocks that the day bought",
     [](ScreensAgreeTest& test) { return test.DayTradedSales(kMainAccount); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.SoldOfStocksBoughtToday(kMainAccount); }},
    {"a day trade's open profit on the cash day trades screen, and what the purchase would net if sold now",
     [](ScreensAgreeTest& test) { return test.DayTradeOf("2330").openProfit.value_or(0); }, Relation::Same,
     [](ScreensAgreeTest& test) {
         return std::round(
             test.NetOfSellingTodaysPurchaseAt("2330.TW", test.DayTradeOf("2330").referencePrice.value_or(0)));
     }},
    {"a day trade's open profit on the cash day trades screen, and the order estimate's gain of it",
     [](ScreensAgreeTest& test) { return test.DayTradeOf("2330").openProfit.value(); }, Relation::Same,
     [](ScreensAgreeTest& test) {
         return std::round(test.EstimatedDayTradeGain("2330.TW", test.DayTradeOf("2330").referencePrice.value()));
     }},
    {"another branch's cash day trades' sales, and its sales of stocks that the day bought",
     [](ScreensAgreeTest& test) { return test.DayTradedSales(kBranchAccount); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.SoldOfStocksBoughtToday(kBranchAccount); }},
    {"yesterday's futures fill history, and yesterday's buy and sell report",
     [](ScreensAgreeTest& test) { return test.OrdersOfYesterdayApart(); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    {"the fees of today's futures fills, last night's among them, and those that today's equity charges",
     [](ScreensAgreeTest& test) { return test.FeesOnTodaysFills(); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.EquityFigure("手續費"); }},
    // The call spread sold the 23200 call and bought the 23000 call at a net 104; each leg filled at its own price.
    {"the first leg of today's call spread on the fills screen, and on the open interest",
     [](ScreensAgreeTest& test) { return test.TodaysCallSpread().first.price; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.TodaysCallSpread().second.priceAmount; }},
    {"the second leg of today's call spread on the fills screen, and on the open interest",
     [](ScreensAgreeTest& test) { return test.TodaysCallSpread().first.price2; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.TodaysCallSpread().second.priceAmount2; }},
    {"the options positions by contract and side, and the options legs of the open interest",
     [](ScreensAgreeTest& test) { return test.OptionsPositionsApart(); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    // Last night's session belongs to today's trade day.
    {"last night's near-month future on the position summary's fills of today, and on the fills screen",
     [](ScreensAgreeTest& test) { return static_cast<double>(test.PositionSumOf("TXF2.TF").filled.buy); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.BoughtOnTodaysFills("TXF2.TF"); }},
    {"last night's puts on the position summary's fills of today, and on the fills screen",
     [](ScreensAgreeTest& test) { return static_cast<double>(test.PositionSumOf("TXO22000P.TF").filled.buy); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.BoughtOnTodaysFills("TXO22000P.TF"); }},
    {"the position summary's reference price, and the quote's",
     [](ScreensAgreeTest& test) { return test.PositionSumOf("CDF1.TF").referencePrice; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.broker->Feed().GetNumber("CDF1.TF", QuoteField::ReferencePrice); }},
    {"the time of the fills query, after every fill that the fills screen shows",
     [](ScreensAgreeTest& test) {
         const CString time =
             test.Ask(KXPRequest_TFXQueryMatch(DealMgr()->GetTSObject(), {}), {kFuturesAccount}).GetServerTime();
         return ToDouble(ReplaceAll(time, " ", ""));
     },
     Relation::Later,
     [](ScreensAgreeTest& test) {
         double latest = 0;
         for (const KXP_TFX_QUERYMATCH_RECORD& fill : test.FutOptFills())
             latest = std::max(latest, FillDateOf(fill) * 1e6 + fill.matchTime);
         return latest;
     }},
    {"the settlement bank's balance, and its internet bank's",
     [](ScreensAgreeTest& test) { return test.BankBalance(kMainAccount); }, Relation::Same,
     [](ScreensAgreeTest& test) {
         const auto rows = ScreensAgreeTest::Rows(test.Page("eAuthInternetBanking", kMainAccount));
         return rows.empty() ? -1 : ToDouble(ReplaceAll(rows.back().back(), ",", ""));
     }},
    {"what the internet bank paid for today's settlement, and the settlement screen's",
     [](ScreensAgreeTest& test) {
         const std::string page = test.Page("eAuthInternetBanking", kMainAccount);
         constexpr std::size_t kPaidOut = 2;
         constexpr std::size_t kPaidIn = 3;
         const CString today = CTime::FromNumbers(kToday)->Format("%Y/%m/%d") + "</td><td>證券交割";
         return ScreensAgreeTest::Figure(page, today, kPaidIn) - ScreensAgreeTest::Figure(page, today, kPaidOut);
     },
     Relation::Same, [](ScreensAgreeTest& test) { return test.SettledToday(kMainAccount); }},
    {"the overview's bank deposits, and the customer's banks",
     [](ScreensAgreeTest& test) { return ScreensAgreeTest::Figure(test.AssetsPage(), "交割銀行存款", 1); },
     Relation::Same,
     [](ScreensAgreeTest& test) {
         return test.BankBalance(kMainAccount) + test.BankBalance(kSavingsAccount) + test.BankBalance(kBranchAccount);
     }},
    {"the overview's futures margin, and the futures equity's balance of today",
     [](ScreensAgreeTest& test) { return ScreensAgreeTest::Figure(test.AssetsPage(), "期貨保證金餘額", 1); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.EquityFigure("本日餘額"); }},
    {"the overview's yuan deposits, and the bank's yuan account",
     [](ScreensAgreeTest& test) { return ScreensAgreeTest::Figure(test.AssetsPage(), "交割銀行存款", 3); },
     Relation::Same,
     [](ScreensAgreeTest& test) {
         return ScreensAgreeTest::Figure(test.Page("eAuthBankBalance", kMainAccount), "<td>人民幣</td>", 3);
     }},
    {"what the maintenance screen counts as pledged for a position, and the collateral screen's amount",
     [](ScreensAgreeTest& test) { return test.RatePositionOf("X0001").collateralValue.value_or(-1); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.PledgedFor("X0001"); }},
    {"a short sale's pledged collateral on both screens",
     [](ScreensAgreeTest& test) { return test.RatePositionOf("X0008").collateralValue.value_or(-1); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.PledgedFor("X0008"); }},
    {"a purchase's rate tried at today's price, and the rate reported today",
     [](ScreensAgreeTest& test) { return test.TrialRateAtTodaysPrice("X0001"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.RatePositionOf("X0001").rate.value_or(-1); }},
    {"a short sale's rate tried at today's price, and the rate reported today",
     [](ScreensAgreeTest& test) { return test.TrialRateAtTodaysPrice("X0008"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.RatePositionOf("X0008").rate.value_or(-1); }},
    {"the trial dialog's current rate, and the maintenance grid's account rate",
     [](ScreensAgreeTest& test) { return test.CurrentRateOfDialog(); }, Relation::Same,
     [](ScreensAgreeTest& test) { return static_cast<double>(AccountRate(test.RatesOfPositions()).value_or(-1)); }},
    {"the subscriptions drawn, and the auctions still to come that precede a subscription",
     [](ScreensAgreeTest& test) { return test.DrawnBeforeTheirAuction(); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    {"the controlled stocks being transferred, and the holdings",
     [](ScreensAgreeTest& test) { return test.TransferredBeyondHeld("58", 2); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    {"the stocks moved out by negotiation, and the holdings",
     [](ScreensAgreeTest& test) { return test.TransferredBeyondHeld("52", 1); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    {"the Hong Kong trade page's fills, and the fills screen's",
     [](ScreensAgreeTest& test) {
         constexpr std::size_t kFillColumns = 6; // time, stock, side, shares, price, amount
         double fills = 0;
         for (const auto& row : ScreensAgreeTest::Rows(test.Page("eHKRtTransExTrust", kHongKongAccount)))
             fills += row.size() == kFillColumns && row[0].find(':') != CString::npos ? 1 : 0;
         return fills;
     },
     Relation::Same, [](ScreensAgreeTest& test) { return static_cast<double>(test.HongKongFills().size()); }},
    {"what the Hong Kong trade page says is payable, and the fills screen's amounts",
     [](ScreensAgreeTest& test) {
         return ScreensAgreeTest::Figure(test.Page("eHKRtTransExTrust", kHongKongAccount), "應付淨額", 5);
     },
     Relation::Same,
     [](ScreensAgreeTest& test) {
         double payable = 0;
         for (const KXP_QUERYMATCH_RECORD_HK& fill : test.HongKongFills())
             payable += fill.side == KXP_BSType::Buy ? fill.amount : -fill.amount;
         return payable;
     }},
    {"the shares of a Hong Kong stock held when the day began, and its purchases less its sales on the fills history",
     [](ScreensAgreeTest& test) { return static_cast<double>(test.HongKongHolding("0700.HK").yesterday); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.HongKongHeldBefore("0700"); }},
    // A holding costs what its purchases settle for, charges and all, less what its sales took of them, as the
    // realized profit counts it.
    {"Tencent, sold out once before: its cost, and its purchases less what the realized profit says the sale cost",
     [](ScreensAgreeTest& test) { return HalfUpToCent(test.HongKongHolding("0700.HK").cost); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.HongKongCostLeft("0700"); }},
    {"HSBC, sold in part: its cost, and its purchases less what the realized profit says the sales cost",
     [](ScreensAgreeTest& test) { return HalfUpToCent(test.HongKongHolding("0005.HK").cost); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.HongKongCostLeft("0005"); }},
    {"HSBC's purchases not yet settled on the holdings, and what the bank pays for them tomorrow",
     [](ScreensAgreeTest& test) { return test.HongKongHolding("0005.HK").unsettledBuys; }, Relation::Same,
     [](ScreensAgreeTest& test) { return -test.HongKongMoney("HKD").settleNextDay; }},
    {"the renminbi that may be used today, and the bank balance's less its holds and the dues of three days",
     [](ScreensAgreeTest& test) { return test.HongKongMoney("CNY").usable; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.BalanceLessHoldsAndDues("CNY"); }},
    {"the Hong Kong dollars that may be used today, and the bank balance's less its holds and the dues of three days",
     [](ScreensAgreeTest& test) { return test.HongKongMoney("HKD").usable; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.BalanceLessHoldsAndDues("HKD"); }},
    {"the Hong Kong dollars usable today on the withdrawal application, and on the bank balance",
     [](ScreensAgreeTest& test) { return ToDouble(ReplaceAll(test.WithdrawalState("HKD").usableToday, ",", "")); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.HongKongMoney("HKD").usable; }},
    {"the Hong Kong dollars that may be applied for, with the bank holding back the withdrawal being paid",
     [](ScreensAgreeTest& test) { return ToDouble(ReplaceAll(test.WithdrawalState("HKD").applicable, ",", "")); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.HongKongMoney("HKD").usable; }},
    {"the renminbi usable today on the withdrawal application, and on the bank balance",
     [](ScreensAgreeTest& test) { return ToDouble(ReplaceAll(test.WithdrawalState("CNY").usableToday, ",", "")); },
     Relation::Same, [](ScreensAgreeTest& test) { return test.HongKongMoney("CNY").usable; }},
    {"the Hong Kong fills said to settle in Taiwan dollars, which the bank balances book in their own currency",
     [](ScreensAgreeTest& test) { return test.HongKongFillsSettledInTaiwanDollars(); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    {"today's Hong Kong orders good for the day, and the order history's word for that condition",
     [](ScreensAgreeTest& test) { return test.DayOrdersWordedApart(); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    {"the shares that the good-till-date orders filled, and their fills on the fills history",
     [](ScreensAgreeTest& test) { return test.GoodTillDateFills().first; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.GoodTillDateFills().second; }},
    {"the HSBC shares that the realized profit page lists, and its sales on the fills history and today's fills",
     [](ScreensAgreeTest& test) {
         constexpr std::size_t kSharesColumn = 2;
         double shares = 0;
         for (const auto& row : ScreensAgreeTest::Rows(test.Page("eHKQueryHisProfitTrust", kHongKongAccount), "(0005)"))
             shares += ToDouble(ReplaceAll(row[kSharesColumn], ",", ""));
         return shares;
     },
     Relation::Same,
     [](ScreensAgreeTest& test) {
         double sold = 0;
         for (const ReplyRow& fill : test.HongKongPastFills())
             sold += fill[1] == "S" && fill[2] == "0005" ? ToDouble(fill[3]) : 0;
         for (const KXP_QUERYMATCH_RECORD_HK& fill : test.HongKongFills())
             sold += fill.side == KXP_BSType::Sell && SymbolCode(fill.symbol) == "0005"
                         ? static_cast<double>(fill.volume)
                         : 0;
         EXPECT_GT(sold, 0);
         return sold;
     }},
    {"what the HSBC sales brought on the realized profit page, and what they settle for on the transaction report",
     [](ScreensAgreeTest& test) {
         constexpr std::size_t kNetColumn = 3;
         double net = 0;
         for (const auto& row : ScreensAgreeTest::Rows(test.Page("eHKQueryHisProfitTrust", kHongKongAccount), "(0005)"))
             net += ToDouble(ReplaceAll(row[kNetColumn], ",", ""));
         return HalfUpToCent(net);
     },
     Relation::Same,
     [](ScreensAgreeTest& test) {
         constexpr ViewFieldDef kTrade[] = {{0, "StockID"}, {1, "BS"}, {2, "SettleAmt"}};
         const std::optional<ReplyRows> trades = CTradeViewParser::ParseXml(
             test.Ask(test.Generic("eHKTrans", {"", ""}), {kHongKongAccount}).GetReplyText(), kTrade);
         EXPECT_TRUE(trades);
         double net = 0;
         for (const ReplyRow& trade : trades.value_or(ReplyRows{}))
             net += trade[0] == "0005" && trade[1] == "S" ? ToDouble(trade[2]) : 0;
         return HalfUpToCent(net);
     }},
    {"the Hong Kong dollars held back on the bank balance, and on the held amounts screen",
     [](ScreensAgreeTest& test) { return test.HongKongMoney("HKD").held; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.HeldBackIn("HKD"); }},
    {"the Hong Kong dollars held back, and the working buy and the withdrawal being paid",
     [](ScreensAgreeTest& test) { return test.HeldBackIn("HKD"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.WorkingBuysAndWithdrawalsIn("HKD"); }},
    {"the renminbi held back, and the working buys in them",
     [](ScreensAgreeTest& test) { return test.HeldBackIn("CNY"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.WorkingBuysAndWithdrawalsIn("CNY"); }},
    {"the Taiwan dollars held back, and the withdrawal in them being paid",
     [](ScreensAgreeTest& test) { return test.HeldBackIn("TWD"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.WorkingBuysAndWithdrawalsIn("TWD"); }},
    {"what may be used today, and what is available with a withdrawal being paid",
     [](ScreensAgreeTest& test) { return test.HongKongMoney("HKD").usable; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.HongKongMoney("HKD").available; }},
    {"the Hong Kong dollar balance, and today's deposit in it",
     [](ScreensAgreeTest& test) { return test.HongKongMoney("HKD").balance; }, Relation::Later,
     [](ScreensAgreeTest& test) {
         constexpr ViewFieldDef kEntry[] = {{0, "TDate"}, {1, "Type"}, {2, "Amount"}};
         const auto entries = CTradeViewParser::ParseXml(
             test.Ask(test.Generic("eHKTrans2", {kToday, kToday}), {kHongKongAccount}).GetReplyText(), kEntry);
         double deposits = 0;
         for (const ReplyRow& entry : entries.value_or(ReplyRows{}))
             deposits += entry[1] == "入金" ? ToDouble(entry[2]) : 0;
         EXPECT_GT(deposits, 0);
         return deposits;
     }},
    {"the renminbi balance, and what it pays today",
     [](ScreensAgreeTest& test) { return test.HongKongMoney("CNY").balance; }, Relation::Later,
     [](ScreensAgreeTest& test) { return -test.HongKongMoney("CNY").settleToday; }},
    {"the stocks whose shares are held back for a sale, and the quota screen's marks",
     [](ScreensAgreeTest& test) { return test.HeldBackUnrestricted(); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    {"the emerging stock's oldest lot held, after the day it was moved out by negotiation",
     [](ScreensAgreeTest& test) { return test.OldestLotDate("6999"); }, Relation::Later,
     [](ScreensAgreeTest& test) {
         const auto rows = ScreensAgreeTest::Rows(test.SigningPage("52"), "(6999)");
         return rows.empty() ? 99999999.0 : ScreensAgreeTest::DateOf(rows[0][0]);
     }},
    {"the fund units converted in, beyond what the holdings kept of them since the conversion",
     [](ScreensAgreeTest& test) { return test.ConvertedBeyondHeld(); }, Relation::Same,
     [](ScreensAgreeTest&) { return 0; }},
    {"the money collected in advance for purchases, and what the internet bank paid out for it",
     [](ScreensAgreeTest& test) { return test.AdvanceReceipts(ScreensAgreeTest::kCollected); }, Relation::Same,
     [](ScreensAgreeTest& test) { return -test.BankEntries("預收款項"); }},
    {"the advance receipts given back, and what the internet bank received of them",
     [](ScreensAgreeTest& test) { return test.AdvanceReceipts(ScreensAgreeTest::kRefunded, "已退還"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.BankEntries("預收款項退還"); }},
    {"the MediaTek shares under transfer review, and those that the holdings keep from being sold",
     [](ScreensAgreeTest& test) { return test.SharesUnderTransferReview()["2454"]; }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.HeldBackFromSaleUnpledged("2454.TW"); }},
    {"the MediaTek lots that yesterday's refused sale could have sold, and those that the holdings offer for sale",
     [](ScreensAgreeTest& test) { return test.LotsSellableByYesterdaysRefusal("2454.TW"); }, Relation::Same,
     [](ScreensAgreeTest& test) { return static_cast<double>(test.HoldingOf("2454.TW").cash.closable); }},
    {"the closed profit's reference price on the day that a position was opened, and the price that closed it later",
     [](ScreensAgreeTest& test) { return test.OpeningReferenceAndCloseBeforeToday().first; }, Relation::Apart,
     [](ScreensAgreeTest& test) { return test.OpeningReferenceAndCloseBeforeToday().second; }},
    // These close positions: none of the figures above may follow them.
    {"a spread closed whole by a two-leg order that fills, and what the open interest still holds of it",
     [](ScreensAgreeTest& test) { return test.CloseOldSpread(); }, Relation::Same, [](ScreensAgreeTest&) { return 0; }},
    {"the lots that the spread's close took, and the closed profit's closes of its second leg today",
     [](ScreensAgreeTest& test) { return static_cast<double>(test.spreadClosed.quantity); }, Relation::Same,
     [](ScreensAgreeTest& test) { return test.ClosedTodayOfTheSpreadsSecondLeg(); }},
    // Last, for it closes a position: a sale still working holds back what is still held after the close.
    {"the working sale that closes futures, and what the open interest holds back for it once the oldest are closed",
     [](ScreensAgreeTest& test) {
         test.CloseOldestFutures();
         return test.HeldBackForClosingSales();
     },
     Relation::Same, [](ScreensAgreeTest& test) { return test.OpenClosingSales(); }},
};

TEST_F(ScreensAgreeTest, EachFigureIsOneOnBothScreens)
{
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.what);
        const double first = pair.first(*this);
        const double second = pair.second(*this);
        if (pair.relation == Relation::Same)
            EXPECT_DOUBLE_EQ(first, second);
        else if (pair.relation == Relation::Apart)
            EXPECT_NE(first, second);
        else
            EXPECT_GT(first, second);
    }
}

// The realized profit page is made of the ledger's fills and charges: each sale brings its amount less its six
// charges, and its shares cost what their purchase settled for. China Mobile: 1,000 bought at 70.10 (70,100.00 with
// brokerage 175.25, levy 1.89, stamp duty 71, trading fee 3.96, settlement fee 2.94 and 0.11 to the council) and sold
// at 75.10 (75,100.00 less 187.75, 2.03, 76, 4.24, 3.15 and 0.11). Alibaba: 500 bought at 86.05 (43,025.00 with 107.56,
// 1.16, 44, 2.43, 1.81 and 0.06) and sold at 82.85 (41,425.00 less 103.56, 1.12, 42, 2.34, 1.74 and 0.06). Tencent's
// first 100, bought at 372.20 (37,220.00 with the minimum brokerage of 100, 1.00, 38, 2.10, 1.56 and 0.06) and sold at
// 403 (40,300.00 less 100.75, 1.09, 41, 2.28, 1.69 and 0.06), before the lots that it holds.
TEST_F(ScreensAgreeTest, TheHongKongRealizedPageIsMadeOfTheLedgersFillsAndCharges)
{
    const std::string page = Page("eHKQueryHisProfitTrust", kHongKongAccount);
    const struct
    {
        const char* stock;
        int daysBack;
        std::vector<CString> cells; // shares, net, cost, profit, rate
    } kSales[] = {
        {"中國移動(0941)", 8, {"1,000", "74,826.72", "70,355.15", "+4,471.57", "+6.36%"}},
        {"阿里巴巴-W(9988)", 23, {"500", "41,274.18", "43,182.02", "-1,907.84", "-4.42%"}},
        {"騰訊控股(0700)", 41, {"100", "40,153.13", "37,362.72", "+2,790.41", "+7.47%"}},
    };
    for (const auto& [stock, daysBack, cells] : kSales) {
        SCOPED_TRACE(stock);
        const std::vector<std::vector<CString>> rows = Rows(page, stock);
        ASSERT_EQ(rows.size(), 1U);
        ASSERT_EQ(rows[0].size(), 7U);
        EXPECT_EQ(rows[0][0], AddBusinessDays(Clock::Now(), -daysBack).Format("%Y/%m/%d"));
        EXPECT_EQ(std::vector<CString>(rows[0].begin() + 2, rows[0].end()), cells);
    }
}

} // namespace
