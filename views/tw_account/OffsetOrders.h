// The purchases that would buy back what an account has sold today.
#pragma once

#include "platform/trade/Order.h"

// A new order for the filled volume of a day-trade sale or a short sale, without a price; nothing for any other
// order. A round lot is bought
// on the given board, an odd lot or an emerging stock where it was sold.
std::optional<COrder> MakeOffsetOrder(const COrder& sale, TradeType board);
