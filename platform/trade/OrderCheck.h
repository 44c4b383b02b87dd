// What an order must satisfy before it leaves. Each check gives the reason to show, or an empty text.
#pragma once

#include "platform/base/Types.h"
#include "platform/proxy/TradeCodes.h"

struct COrder;

// Whether the order is complete and its figures can be meant at all.
CString CheckOrder(const COrder& order, OrderAction action);

// Whether a typed limit price lies on a price step and within the day's limits, as far as the quote feed knows them.
CString CheckLimitPrice(const CString& symbol, double price);
