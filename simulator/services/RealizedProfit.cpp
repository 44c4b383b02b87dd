// The realised profit of the customer's sales of shares bought for cash, the trades behind each sale, and the costs
// that the customer sets for them.
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Customer.h"
#include "simulator/Ledger.h"
#include "simulator/Service.h"

#include <cmath>
#include <limits>

namespace {

// Used for prices per share as well as for percentages.
constexpr int kRateDecimals = 2;

// The cost that the customer has set for a sale in place of the one worked out here, by account, trade date, trade
// number and stock.
struct CustomCosts
{
    // Keyed by what SaleKey builds. A missing entry means that the worked-out cost applies, so
    // clearing a cost erases its entry rather than storing a zero, which would count as a cost of
    // its own.
    std::map<CString, double> costs;
};

// The date goes in as text, so a date from a request matches only if it is written just as
// Format("%d") writes the order's trade date. Account A, 20240105, X1 and 2330 give
// "A|20240105|X1|2330".
CString SaleKey(const CString& accountId, const CString& date, const CString& termSeqNo, const CString& stock)
{
    return Format("%s|%s|%s|%s", accountId, date, termSeqNo, stock);
}

// A sale of shares bought for cash, with what the shares had cost.
struct Sale
{
    // Held by value, so a Sale outlives the ledger trades it was built from.
    BookOrder order;
    SymbolInfo symbol;
    // The price per share, rounded for display. Sums use boughtAmount, since multiplying this back
    // by the shares could miss the true amount.
    double boughtAt = 0;
    double amount = 0;
    double fee = 0;
    double tax = 0;
    double boughtAmount = 0;
    double boughtFee = 0;
    int boughtDate = 0;
    CString boughtOrderNo;

    // What the customer receives. An amount of 100000 with a fee of 142 and a tax of 300 leaves
    // 99558; against a purchase of 90000 with a fee of 128, so a Cost of 90128, the profit is
    // 9430.
    double NetAmount() const { return amount - fee - tax; }
    double Cost() const { return boughtAmount + boughtFee; }
    CString Stock() const { return SymbolCode(order.symbol); }
};

// Goes through the whole ledger on each call and keeps nothing between calls. The callers narrow
// the result by date, stock or order number themselves.
std::vector<Sale> SalesOf(const ServiceCall& call)
{
    std::vector<Sale> sales;
    for (const LedgerTrade& trade : LedgerTradesBetween(call, 0, std::numeric_limits<int>::max())) {
        const BookOrder& order = trade.bill.order;
        const std::optional<SymbolInfo> symbol = LookUpSymbol(order.symbol);
        // A trade without a purchase has no cost to set against it, and the purchase is
        // dereferenced below, so this check has to come first. Trades whose symbol can't be looked
        // up are dropped too, as the row needs its currency.
        if (!trade.purchase || !symbol)
            continue;
        const auto shares = static_cast<double>(order.matchedVolume);
        sales.push_back({.order = order,
                         .symbol = *symbol,
                         .boughtAt = CTradeUtility::Rounding(trade.purchase->amount / shares, kRateDecimals),
                         .amount = trade.bill.amount,
                         .fee = trade.bill.fee,
                         .tax = trade.bill.tax,
                         .boughtAmount = trade.purchase->amount,
                         .boughtFee = trade.purchase->fee,
                         .boughtDate = trade.purchase->tradeDate,
                         .boughtOrderNo = trade.purchase->orderNo});
    }
    return sales;
}

// Joins the text of the order type, always taken with CreditType::Single, and the text of the
// order's own side.
CString TypeName(const BookOrder& order)
{
    return COrderUtil::FormatOTString(CreditType::Single, order.orderType) +
           COrderUtil::FormatBSString(COrderUtil::Transform(order.side));
}

// A customer's cost changes only the fields that start with SF_. NETPL, PNL_RATE and COST stay on
// the worked-out cost, so a row shows both results side by side; without a custom cost the two
// agree and SF_MARK is N.
ReplyFields SaleRow(int sequence, const Sale& sale, std::optional<double> customCost)
{
    const BookOrder& order = sale.order;
    const double cost = customCost.value_or(sale.Cost());
    const double profit = sale.NetAmount() - cost;
    // A cost of zero can be set by the customer, and the rate is then reported as 0 instead of
    // dividing by it. With a profit of 9430 on a cost of 90128 the rate comes to 10.46 percent.
    const double rate = cost > 0 ? CTradeUtility::Rounding(profit / cost * kPercentPerWhole, kRateDecimals) : 0;
    return {{"SEQ", sequence},
            {"STOCK", sale.Stock()},
            {"SNAME", order.symbolName},
            {"TDATE", order.tradeDate},
            {"TERMSEQNO", order.orderNo},
            {"OTYPE", order.orderType},
            {"BSTYPE", "S"},
            {"TYPENAME", TypeName(order)},
            {"QTY", order.matchedVolume},
            {"ORI_PRICE", CTradeUtility::Rounding(order.matchPrice, kRateDecimals)},
            {"PRICE", CTradeUtility::Rounding(order.matchPrice, kRateDecimals)},
            {"AMT", sale.amount},
            {"FEE", sale.fee},
            {"TAX", sale.tax},
            {"CRDBAMT", 0},
            {"CRSFAMT", 0},
            {"GTAMT", 0},
            {"DNAMT", 0},
            {"CRDBINT", 0},
            {"INSU_FEE", 0},
            {"DBDLFEE", 0},
            {"NETAMT", sale.NetAmount()},
            {"NETPL", sale.NetAmount() - sale.Cost()},
            {"PNL_RATE", sale.Cost() > 0
                             ? CTradeUtility::Rounding(
                                   (sale.NetAmount() - sale.Cost()) / sale.Cost() * kPercentPerWhole, kRateDecimals)
                             : 0},
            {"COST", sale.Cost()},
            {"SF_COST", cost},
            {"SF_PNL", profit},
            {"SF_PNL_RATE", rate},
            {"SF_MARK", customCost ? "Y" : "N"},
            {"CURR_NAME", Customer::CurrencyName(sale.symbol.currency)},
            {"CURRENCY", sale.symbol.currency}};
}

// The key is built from the sale itself in the same way as in AnswerCustomCosts; the two must stay
// alike or costs that were set would no longer be found.
std::optional<double> CustomCostOf(const ServiceCall& call, const Sale& sale)
{
    const auto& kept = call.State<CustomCosts>().costs;
    const auto found =
        kept.find(SaleKey(call.AccountId(), Format("%d", sale.order.tradeDate), sale.order.orderNo, sale.Stock()));
    return found == kept.end() ? std::nullopt : std::optional(found->second);
}

TSReply AnswerRealizedProfit(const ServiceCall& call)
{
    enum Param
    {
        FromParam = 1,
        ToParam,
        StockParam
    };
    const int from = ToInt(call.Param(FromParam));
    const int to = ToInt(call.Param(ToParam));
    const CString stock = call.Param(StockParam);
    std::vector<ReplyFields> rows;
    for (const Sale& sale : SalesOf(call)) {
        const int date = sale.order.tradeDate;
        // Both ends of the range are included, and an empty stock means all stocks.
        if (date < from || date > to || (!stock.empty() && stock != sale.Stock()))
            continue;
        // Numbered by the rows kept so far, so SEQ runs from 1 without gaps even when sales before
        // it were filtered out.
        rows.push_back(SaleRow(static_cast<int>(rows.size()) + 1, sale, CustomCostOf(call, sale)));
    }
    return {WriteResult(WriteRows(rows, "Data1"))};
}

// The lot that was bought, then the sale.
TSReply AnswerRealizedDetail(const ServiceCall& call)
{
    const CString stock = call.Param(1);
    const int date = ToInt(call.Param(2));
    const CString termSeqNo = call.Param(3);
    // Stock, trade date and order number together pick out the sale. The first one that matches is
    // answered and the search ends there.
    for (const Sale& sale : SalesOf(call)) {
        const BookOrder& order = sale.order;
        if (sale.Stock() != stock || order.tradeDate != date || order.orderNo != termSeqNo)
            continue;
        const int bought = sale.boughtDate;
        // NETAMT is negative because the purchase is money paid out. With a cost of 90128 and net
        // proceeds of 99558, the two rows' NETAMT add up to the profit of 9430. The quantity is
        // that of the sale.
        const ReplyFields buy{{"SEQ", 1},
                              {"TDATE", bought},
                              {"OTDATE", "--"},
                              {"TERMSEQNO", sale.boughtOrderNo},
                              {"OTYPE", order.orderType},
                              {"BSTYPE", "B"},
                              {"TYPENAME", COrderUtil::FormatOTString(CreditType::Single, order.orderType) +
                                               COrderUtil::FormatBSString(Side::Buy)},
                              {"STOCK", stock},
                              {"SNAME", order.symbolName},
                              {"QTY", order.matchedVolume},
                              {"ORI_PRICE", sale.boughtAt},
                              {"AMT", sale.boughtAmount},
                              {"FEE", sale.boughtFee},
                              {"TAX", 0},
                              {"NETAMT", -sale.Cost()}};
        // OTDATE carries the purchase's date and so ties the sale to the row above, which itself
        // has only "--" there.
        const ReplyFields sell{{"SEQ", 2},
                               {"TDATE", order.tradeDate},
                               {"OTDATE", bought},
                               {"TERMSEQNO", order.orderNo},
                               {"OTYPE", order.orderType},
                               {"BSTYPE", "S"},
                               {"TYPENAME", TypeName(order)},
                               {"STOCK", stock},
                               {"SNAME", order.symbolName},
                               {"QTY", order.matchedVolume},
                               {"ORI_PRICE", CTradeUtility::Rounding(order.matchPrice, kRateDecimals)},
                               {"AMT", sale.amount},
                               {"FEE", sale.fee},
                               {"TAX", sale.tax},
                               {"NETAMT", sale.NetAmount()}};
        return {WriteResult(WriteRows({buy, sell}, "Data1"))};
    }
    // An unknown sale is answered with an empty block, not with an error.
    return {WriteResult(WriteRows({}, "Data1"))};
}

// Keeps the costs that the customer sets; a cost equal to the one worked out here clears the customer's.
TSReply AnswerCustomCosts(const ServiceCall& call)
{
    // The request is a table sent by columns: entry n of each comma-separated list belongs to the
    // same row, and the sixth parameter tells how many rows there are.
    const std::vector<CString> actions = Split(call.Param(0), ',');
    const std::vector<CString> dates = Split(call.Param(1), ',');
    const std::vector<CString> termSeqNos = Split(call.Param(2), ',');
    const std::vector<CString> stocks = Split(call.Param(3), ',');
    const std::vector<CString> costs = Split(call.Param(4), ',');
    // Raised to at least 0 before the cast, as a negative number would turn into a huge unsigned
    // count.
    const auto count = static_cast<std::size_t>(std::max(ToInt(call.Param(5)), 0));
    // Checked before anything is stored, so a short list refuses the whole request and the
    // indexing below stays in range. Longer lists are accepted and their surplus entries ignored.
    if (count == 0 || actions.size() < count || dates.size() < count || termSeqNos.size() < count ||
        stocks.size() < count || costs.size() < count)
        return ErrorReply(ResultCode::BadRequest);
    // Worked out once for all rows, since each call reads the whole ledger again.
    const std::vector<Sale> sales = SalesOf(call);
    auto& kept = call.State<CustomCosts>().costs;
    for (std::size_t row = 0; row < count; ++row) {
        // Rows with another action are passed over without failing the request.
        if (actions[row] != "I")
            continue;
        const CString key = SaleKey(call.AccountId(), dates[row], termSeqNos[row], stocks[row]);
        // A cost is kept only for a sale that the ledger really has, so keys that no row would
        // ever look up don't pile up in the map. Rows that name no sale are skipped silently.
        const auto sale = std::ranges::find_if(sales, [&](const Sale& s) {
            return key == SaleKey(call.AccountId(), Format("%d", s.order.tradeDate), s.order.orderNo, s.Stock());
        });
        if (sale == sales.end())
            continue;
        const double cost = ToDouble(costs[row]);
        // Compared with the cost in whole dollars: for a worked-out cost of 90128.4, sending 90128
        // clears the entry. A negative cost meets neither branch and leaves an earlier entry as it
        // was.
        if (cost == HalfUpToDollar(sale->Cost()))
            kept.erase(key);
        else if (cost >= 0)
            kept[key] = cost;
    }
    return {WriteResult(WriteRows({}, "Data1"))};
}

// The STOCK, TDATE and TERMSEQNO of a row from this service are what the other two take to name a
// sale, so their form has to stay the same in all three.
const CSimulatedService kRealized{"eRealizedProfitLoss", AnswerRealizedProfit};
const CSimulatedService kDetail{"eRealizedProfitLossDetail", AnswerRealizedDetail};
const CSimulatedService kCosts{"eRealizedProfitLossCustomInventory", AnswerCustomCosts};

} // namespace
