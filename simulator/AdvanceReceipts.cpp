#include "simulator/AdvanceReceipts.h"

#include "platform/trade/TradeViewParser.h"
#include "simulator/Bills.h"
#include "simulator/MarketCalendar.h"
#include "simulator/SamplePast.h"

namespace {

// The mark that the quota service gives a stock under disposal.
constexpr const char* kUnderDisposal = "2";
constexpr int kRefundAfterBusinessDays = 1;

bool IsUnderDisposal(const ServiceCall& call, const CString& symbol)
{
    constexpr ViewFieldDef kMark[] = {{0, "MarkControl"}};
    const TSReply reply = call.AnswerWith("eCaveator", {SymbolCode(symbol), ""});
    const std::optional<ReplyRows> rows =
        reply.code == kResultOk ? CTradeViewParser::ParseXml(reply.text, kMark) : std::nullopt;
    return rows && rows->size() == 1 && rows->front()[0] == kUnderDisposal;
}

} // namespace

std::vector<AdvanceReceipt> AdvanceReceiptsOf(const ServiceCall& call, const CString& accountId)
{
    std::vector<AdvanceReceipt> receipts;
    for (const BookOrder& order : SamplePastOrders(accountId)) {
        if (order.side != KXP_BSType::Buy || order.orderType != OrderType::Cash || order.state == OrderState::Failed ||
            !IsUnderDisposal(call, order.symbol))
            continue;
        const Bill asked = MakeLotBill(order.symbol, order.orderType, order.side, order.price, order.volume);
        const Bill filled = MakeBill(order);
        receipts.push_back(
            {.order = order,
             .amount = asked.amount + asked.fee,
             .used = order.matchedVolume > 0 ? filled.amount + filled.fee : 0,
             .refundDate =
                 AddBusinessDays(*CTime::FromNumbers(order.tradeDate), kRefundAfterBusinessDays).GetDateNumber()});
    }
    return receipts;
}
