// What a warrant screen's send of its ticked rows came to, with the log line that says so.
#pragma once

#include "framework/orders/OrderPipeline.h"
#include "platform/trade/DealMgr.h"

#include <vector>

// Nothing to send, declined at the confirmation (nothing went), or sent; `sentLog` is the log text of a batch that
// went out, with its count.
OrderOutcome LogSendOutcome(const char* logSource, const char* sentLog, const std::vector<COrder>& orders,
                            SendResult sent);
