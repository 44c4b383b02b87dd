// The Hong Kong good-till-date orders that stand in the book, those that the orders screen lists with an expiry date.
#include "platform/proxy/HKQueries.h"
#include "simulator/Service.h"

namespace {

constexpr int kMainBoard = 1;
constexpr std::size_t kSymbolParam = 2;

CString TradeTypeText(KXP_BSType side)
{
    return side == KXP_BSType::Buy ? "B" : "S";
}

// One test, accepted with volume still open, decides whether the order can be cancelled and drives
// both status pairs, so these columns cannot contradict each other. An order that no longer stands
// reads as cancelled if any of its volume was cancelled, even when another part was filled.
ReplyFields DescribeGoodTillDate(const BookOrder& order, const CString& customerName)
{
    const std::int64_t open = order.OpenVolume();
    const bool standing = order.state == OrderState::Accepted && open > 0;
    return {{"CanCancel", standing ? "Y" : "N"},
            {"customer_id", order.accountId},
            {"customer_name", customerName},
            {"CreateTime", Format("%d %06d", order.orderDate, order.orderTime)},
            {"Maturity_date", order.expiryDate},
            {"trade_type", TradeTypeText(order.side)},
            {"TT", kMainBoard},
            {"symbol", SymbolCode(order.symbol)},
            {"symbol_name", order.symbolName},
            {"ord_type_id", 0},
            {"ord_type_name", "限價"},
            {"trigger_price", 0},
            {"price", order.price},
            {"qty", order.volume},
            {"exe_qty", order.matchedVolume},
            {"un_exe_qty", open},
            {"settle_currency", 0},
            {"exe_status", standing ? "有效" : (order.cancelledVolume > 0 ? "已取消" : "已完成")},
            {"exe_status_code", standing ? "0" : "1"},
            {"IsDeleteByUser", order.cancelledVolume > 0 ? "Y" : "N"},
            {"orderno", order.orderNo},
            {"channel", order.sourceName},
            {"order_err_msg", order.errorMessage},
            {"order_err_code", order.errorCode},
            {"sales_status", standing ? "委託中" : "已結束"},
            {"sales_status_code", standing ? "0" : "1"}};
}

TSReply AnswerGoodTillDates(const ServiceCall& call)
{
    // An empty symbol lists the orders of every symbol. Otherwise it is compared with the order's
    // SymbolCode form, the same text that the row shows, and not with the symbol as the book holds
    // it.
    const CString symbol = call.Param(kSymbolParam);
    const CString customerName = call.Render("{{account:name}}");
    std::vector<ReplyFields> rows;
    for (const BookOrder* order : call.Orders()) {
        // An expiry date of 0 marks an order without one, which is left out. The order's state is
        // not tested here, so finished orders stay in the list and DescribeGoodTillDate marks them
        // as not cancellable.
        if (order->marketKind == MarketKind::HongKong && order->expiryDate != 0 &&
            (symbol.empty() || SymbolCode(order->symbol) == symbol))
            rows.push_back(DescribeGoodTillDate(*order, customerName));
    }
    return {WriteResult(WriteRows(rows))};
}

const CSimulatedService kGoodTillDates{"eHKQueryGTD", AnswerGoodTillDates};

} // namespace
