/*
 * Classifies a finished send from the batch size and the send result, writing one log line for
 * each outcome.
 */
#include "views/warrant_common/SendOutcome.h"

#include "framework/Library.h"
#include "platform/base/Format.h"

OrderOutcome LogSendOutcome(const char* logSource, const char* sentLog, const std::vector<COrder>& orders,
                            SendResult sent)
{
    const int count = static_cast<int>(orders.size());
    if (count == 0) {
        GetLogMgr()->WriteLog(logSource, "TradeHandleResult", "COMPLETE");
        return OrderOutcome::NothingToSend;
    }
    // Both conditions are needed: a failed result with a count above zero still means that orders
    // went, and is reported as Sent.
    if (!sent.result && sent.count == 0) {
        GetLogMgr()->WriteLog(logSource, "TradeHandleResult", Format("USER_CANCEL [%d]", count));
        return OrderOutcome::NotSent;
    }
    // sentLog serves as the format string and must take exactly one int.
    GetLogMgr()->WriteLog(logSource, "TradeHandleResult", Format(sentLog, count));
    return OrderOutcome::Sent;
}
