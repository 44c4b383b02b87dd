// The day trades of an account, in cash and on credit, worked out from the order book.
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "simulator/Bills.h"
#include "simulator/OpenPositions.h"

#include <cmath>
#include <set>

namespace {

struct SideTotals
{
    std::int64_t ordered = 0;
    std::int64_t matched = 0;
    std::int64_t open = 0;
    double amount = 0;

    double AveragePrice() const { return matched > 0 ? amount / static_cast<double>(matched) : 0; }
};

struct StockTotals
{
    CString name;
    SymbolKind kind = SymbolKind::Stock;
    SideTotals buy;
    SideTotals sell;
};

using OrderTest = bool (*)(const BookOrder&);

bool IsCashOrder(const BookOrder& order)
{
    return !IsMarginOrder(order.orderType) && !IsShortOrder(order.orderType);
}

bool IsCreditOpening(const BookOrder& order)
{
    return order.side == KXP_BSType::Buy ? IsMarginOrder(order.orderType) : IsShortOrder(order.orderType);
}

std::map<CString, StockTotals> SumOrders(const ServiceCall& call, OrderTest counts)
{
    std::map<CString, StockTotals> stocks;
    for (const BookOrder* order : call.Orders()) {
        const std::int64_t ordered = order->matchedVolume + order->OpenVolume();
        const std::optional<SymbolInfo> info = call.feed.FindSymbol(order->symbol);
        const bool mayDayTrade = info && info->kind != SymbolKind::Warrant && info->currency == "TWD";
        if (ordered == 0 || order->tradeType != KXP_TTType::RoundLot || !mayDayTrade || !counts(*order))
            continue;
        StockTotals& stock = stocks[order->symbol];
        stock.name = order->symbolName;
        stock.kind = info->kind;
        SideTotals& side = order->side == KXP_BSType::Buy ? stock.buy : stock.sell;
        side.ordered += ordered;
        side.matched += order->matchedVolume;
        side.open += order->OpenVolume();
        side.amount += order->MatchedAmount();
    }
    return stocks;
}

// What a day trade of shares bought for one amount and sold for another nets, after the broker's fees on both and the
// day trade's tax on the sale. On credit, the sale is a short sale, which pays for the shares lent as well.
double NetOfDayTrade(const StockTotals& stock, DayTradeCategory category, double bought, double sold)
{
    const double lending = category == DayTradeCategory::Credit ? ShortSaleFeeOn(sold) : 0;
    return sold - bought - BrokerageFeeOn(bought) - BrokerageFeeOn(sold) - DayTradeTaxOn(sold, stock.kind, category) -
           lending;
}

// The profits are net: of the shares both bought and sold, and of those still open as if closed at the price now.
ReplyFields MakeRow(const CString& symbol, const StockTotals& stock, DayTradeCategory category, double price)
{
    const auto net = [&](double bought, double sold) { return NetOfDayTrade(stock, category, bought, sold); };
    const std::int64_t closed = std::min(stock.buy.matched, stock.sell.matched);
    const std::int64_t held = stock.buy.matched - stock.sell.matched;
    const double cost = (held > 0 ? stock.buy : stock.sell).AveragePrice();
    const auto closedShares = static_cast<double>(closed);
    const auto heldShares = static_cast<double>(std::llabs(held));
    const double closedProfit =
        closed > 0 ? net(closedShares * stock.buy.AveragePrice(), closedShares * stock.sell.AveragePrice()) : 0;
    const double openProfit = held > 0   ? net(heldShares * cost, heldShares * price)
                              : held < 0 ? net(heldShares * price, heldShares * cost)
                                         : 0;
    return {{"STOCK", SymbolCode(symbol)},
            {"SNAME", stock.name},
            {"DTCHECK", "Y"},
            {"ORDER_BQTY", stock.buy.ordered},
            {"MATCH_BQTY", stock.buy.matched},
            {"MATCH_BPRICE", stock.buy.AveragePrice()},
            {"ORDER_SQTY", stock.sell.ordered},
            {"MATCH_SQTY", stock.sell.matched},
            {"MATCH_SPRICE", stock.sell.AveragePrice()},
            {"ORDER_CRQTY", std::max<std::int64_t>(-held - stock.buy.open, 0)},
            {"ORDER_DBQTY", std::max<std::int64_t>(held - stock.sell.open, 0)},
            {"PNL_X", COrderUtil::Double2Long(closedProfit)},
            {"PNL_NX", COrderUtil::Double2Long(openProfit)},
            {"RLPRICE", price}};
}

// A sale of shares held before the day is no day trade: in cash, a stock is one of the day's trades when the day
// bought it, or sold more of it than was held.
void KeepDayTraded(const ServiceCall& call, std::map<CString, StockTotals>& stocks)
{
    std::set<CString> soldFirst;
    for (const OpenPosition& position : OpenPositionsOf(call, call.AccountId())) {
        if (position.kind == OrderType::DayTradeShort)
            soldFirst.insert(position.symbol.id);
    }
    std::erase_if(stocks,
                  [&](const auto& stock) { return stock.second.buy.ordered == 0 && !soldFirst.contains(stock.first); });
}

ServiceFunction DayTrades(OrderTest counts)
{
    return [counts](const ServiceCall& call) {
        std::map<CString, StockTotals> stocks = SumOrders(call, counts);
        if (counts == IsCashOrder)
            KeepDayTraded(call, stocks);
        const DayTradeCategory category = counts == IsCashOrder ? DayTradeCategory::Cash : DayTradeCategory::Credit;
        std::vector<ReplyFields> rows;
        for (const auto& [symbol, stock] : stocks)
            rows.push_back(MakeRow(symbol, stock, category, call.feed.GetPriceNow(symbol)));
        // The first block is the account's limits, as their own screen gets them.
        TSReply reply = call.answerOf("eCusfundedVoucherAmount");
        reply.text = ReplaceAll(reply.text, "</Result>", WriteRows(rows, "Data2") + "</Result>");
        return reply;
    };
}

const CSimulatedService kServices[] = {{"eDayTradeEX1000", DayTrades(IsCreditOpening)},
                                       {"eDayTradeEX1001", DayTrades(IsCashOrder)}};

} // namespace
