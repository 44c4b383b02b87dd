// The Hong Kong account's real-time trade page: the fills of today's orders in the book, one row a fill, and what
// they come to net before charges, so that the page lists what the fills screen lists.
#include "platform/base/DigitGroups.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "simulator/Service.h"

namespace {

constexpr int kMoneyDecimals = 2;
constexpr int kPriceDecimals = 3;

CString Money(double value)
{
    return GroupDigits(FormatDecimals(value, kMoneyDecimals));
}

CString FillTrades(const ServiceCall& call, CString page)
{
    CString rows;
    double payable = 0;
    for (const BookOrder* order : call.book.GetOrders(call.AccountId())) {
        if (order->marketKind != MarketKind::HongKong)
            continue;
        const bool buy = order->side == KXP_BSType::Buy;
        for (const OrderStep& step : order->steps) {
            if (step.kind != StepKind::Fill)
                continue;
            const CString time = ShownTimeNumber(step.time);
            rows += Format("<tr><td>%s</td><td>%s(%s)</td><td>%s</td><td class=\"number\">%s</td>"
                           "<td class=\"number\">%s</td><td class=\"number\">%s</td></tr>\n",
                           time, order->symbolName, SymbolCode(order->symbol), buy ? "買進" : "賣出",
                           GroupDigits(Format("%lld", static_cast<long long>(step.volume))),
                           FormatDecimals(step.price, kPriceDecimals), Money(step.Amount()));
            payable += buy ? step.Amount() : -step.Amount();
        }
    }
    page = ReplaceAll(page, "{{figure:fills}}", rows);
    return ReplaceAll(page, "{{figure:payable}}", Money(payable));
}

const CSimulatedPage kTradesPage{"hk-transactions.html", FillTrades};

} // namespace
