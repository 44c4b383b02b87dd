// The one record that a detail shows when the server reports nothing for the order.
#pragma once

#include "platform/proxy/OrderDetails.h"
#include "platform/trade/Order.h"

KXP_QUERYORDERDETAIL_REC MakeStockDetailRecord(const COrder& order);
KXP_TFX_QUERYORDERDETAIL_REC MakeFutOptDetailRecord(const COrder& order);
// It has no time and no fill id, which tells it from a real fill.
KXP_QUERYMATCH_RECORD MakeMatchRecord(const COrder& order);
