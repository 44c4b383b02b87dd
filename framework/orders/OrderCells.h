// Keeps the editable cells of a row and the row's order in step. An item is the index of the cell in question; each
// function does nothing for a row without that cell or without an order.
#pragma once

#include "platform/report/Record.h"
#include "platform/trade/OrderItems.h"

using CVolumeCell = CQvtRecItemComboSpin;
using CPriceCell = CQvtRecItemComboSpinButton2;

// A limit price.
void SetRecordPrice(CStockTradeRec& record, int item, double price);
// With a named price the order has no price of its own; any other kind makes it a limit order at its present price.
void SetRecordPriceKind(CStockTradeRec& record, int item, PriceKind kind);
// Limit up or limit down, shown as the day's actual limit. False when only the kind could be set, for lack of a quote.
bool SetRecordQuotePrice(CStockTradeRec& record, int item, bool up);

// Takes the quantity cell over, which counts in the order's volume unit.
void TakeRecordVolume(CStockTradeRec& record, int item);
// Moves the order to another board, and lets its price and condition cells offer only what that board takes.
void SetRecordTradeType(CStockTradeRec& record, TradeType type, int priceItem, int conditionItem);
