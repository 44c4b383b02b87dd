// The status that an order which has been sent now has at the server, when a pushed trade event is about it.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/TradeNotify.h"

#include <optional>

// `sent` is the order as it went, `orderNo` the number that the server gave it. Nothing when the event is of another
// order, another account or another service, or the server does not give the order.
std::optional<CString> SentOrderStatus(const COrder& sent, const CString& orderNo, const CString& serviceId,
                                       TradeNotifyKind kind, const TradeNotifyRecord& event);
