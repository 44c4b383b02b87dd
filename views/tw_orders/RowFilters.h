// Which orders and fills the user has asked to see.
#pragma once

#include "platform/trade/Order.h"

enum class StatusFilter
{
    All = 0,
    Working = 1,
    Failed = 2,
    Filled = 3
};

// The after-hours session counts with the day session of its market. Without a choice nothing passes.
bool PassesTradeTypeFilter(const COrder& order, std::optional<TradeType> wanted);

bool PassesStatusFilter(const COrder& order, StatusFilter wanted);

// An empty symbol lets everything pass.
bool PassesSymbolFilter(const COrder& order, const CString& symbol);
