// The Hong Kong account's realized profit page: each sale of the last three months, what it brought net of charges,
// what its shares had cost and the difference, newest first. The sales of the trades that the account keeps take their
// shares from the oldest purchases, so that the page tells the story of the fills and the holdings.
#include "platform/base/DigitGroups.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/HongKongTrades.h"

namespace {

constexpr int kMoneyDecimals = 2;

struct RealizedSale
{
    int date; // yyyymmdd
    CString symbol;
    std::int64_t shares;
    double net;  // what the sale brought, after its charges
    double cost; // what its shares had cost, with the charges of their purchase
};

std::vector<RealizedSale> SalesOf(const ServiceCall& call)
{
    std::vector<RealizedSale> sales;
    CHongKongLots lots;
    for (const HongKongTrade& trade : HongKongTradesOf(call, call.AccountId())) {
        const double cost = lots.Add(trade);
        if (trade.side == KXP_BSType::Sell)
            sales.push_back({trade.tradeDate, trade.symbol, trade.shares, trade.Settlement(), HalfUpToCent(cost)});
    }
    std::ranges::stable_sort(sales, std::greater{}, &RealizedSale::date);
    return sales;
}

CString Money(double value)
{
    return GroupDigits(FormatDecimals(value, kMoneyDecimals));
}

// A gain with its sign, and the class that the page gives gains and losses.
std::pair<CString, const char*> Signed(double value, const CString& text)
{
    if (value > 0)
        return {"+" + text, " gain"};
    return {text, value < 0 ? " loss" : ""};
}

CString ResultCells(double net, double cost)
{
    const double profit = HalfUpToCent(net - cost);
    const auto [amount, amountClass] = Signed(profit, Money(profit));
    const double rate = cost > 0 ? profit / cost * kPercentPerWhole : 0;
    const auto [percent, rateClass] = Signed(rate, FormatDecimals(rate, kMoneyDecimals) + "%");
    return Format("<td class=\"number\">%s</td><td class=\"number\">%s</td><td class=\"number%s\">%s</td>"
                  "<td class=\"number%s\">%s</td>",
                  Money(net), Money(cost), amountClass, amount, rateClass, percent);
}

CString FillRealized(const ServiceCall& call, CString page)
{
    CString rows;
    double net = 0;
    double cost = 0;
    for (const RealizedSale& sale : SalesOf(call)) {
        const std::optional<SymbolInfo> info = call.feed.FindSymbol(sale.symbol);
        rows +=
            Format("<tr><td>%s</td><td>%s(%s)</td><td class=\"number\">%s</td>%s</tr>\n", CDay(sale.date).Text(),
                   info ? info->name : CString(), SymbolCode(sale.symbol),
                   GroupDigits(Format("%lld", static_cast<long long>(sale.shares))), ResultCells(sale.net, sale.cost));
        net += sale.net;
        cost += sale.cost;
    }
    rows += Format("<tr class=\"total\"><td>合計</td><td></td><td></td>%s</tr>\n",
                   ResultCells(HalfUpToCent(net), HalfUpToCent(cost)));
    return ReplaceAll(page, "{{figure:sales}}", rows);
}

const CSimulatedPage kRealizedPage{"hk-realized.html", FillRealized};

} // namespace
