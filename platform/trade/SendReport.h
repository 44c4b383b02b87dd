// What a send of orders came to, worded once for every screen that sends: how many the server took and refused, and
// each refusal in the server's own words.
#pragma once

#include "platform/trade/Order.h"

#include <vector>

struct RefusedOrder;
struct SendResult;
struct TakenOrder;

// Side, symbol, price and volume, as the trader reads them. A spread names both legs before its price; a change or a
// cancel is of what is still open.
CString OrderTermsText(const COrder& order, OrderAction action);
// The server's code and reason, as the trader is told them.
CString RefusalText(const RefusedOrder& refused);
// What the server took, as the trader is told it: the instruction, the order's number and its terms.
CString TakenText(const COrder& order, OrderAction action, const TakenOrder& taken);
// What the server refused of one order: the instruction, then its code and reason.
CString RefusedText(OrderAction action, const RefusedOrder& refused);

struct SendReport
{
    CString text;         // empty when nothing reached the server
    bool refused = false; // the server refused at least one of the orders
};

// One order's answer on its own; for a batch, the counts first, then each refusal, then each order taken when the
// batch is small enough for every one of them to be read.
SendReport DescribeSend(const std::vector<COrder>& batch, OrderAction action, const SendResult& sent);
