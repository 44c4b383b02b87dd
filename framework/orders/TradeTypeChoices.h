// The names of the trade types, and the combos that filter by them.
#pragma once

#include "platform/base/Types.h"
#include "platform/trade/OrderCodes.h"

class CComboBox;
class CTradeBar;

// Empty for a trade type that has no name.
CString GetOTText(TradeType type);

// Each replaces the items, whose data is a TradeType, and selects the first: all of them.
void FillStockKindCombo(CComboBox& combo);
// The same with the emerging market after them where the trade bar supports it, which it knows only once the service
// has connected. The chosen trade type stays chosen.
void RefillStockKindCombo(CComboBox& combo, const CTradeBar* bar);
// The alternative names set single orders apart from the two-leg ones.
void FillFutOptKindCombo(CComboBox& combo, bool alternativeNames);
