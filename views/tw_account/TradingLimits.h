// The limits up to which an account may trade, as the trade server reports them.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <vector>

// The amounts are only ever shown, so they stay the server's texts.
struct TradingLimit
{
    UINT name = 0; // a string id
    CString granted;
    CString used;
    CString available;
    CString dayTradeExtra;
};

// The electronic, margin and short limits; none for a reply without a row, nothing for a malformed one.
std::optional<std::vector<TradingLimit>> ParseTradingLimits(const CString& reply);
