// The menu of a list of orders that ticks its buys, its sells, all of them or none.
#pragma once

#include "framework/controls/MenuDropButton.h"
#include "platform/trade/Order.h"

// `checkWhere` ticks the rows whose order passes and clears the others; a row that cannot be ticked stays clear.
using OrderCheck = std::function<void(const std::function<bool(const COrder&)>& wanted)>;
void AddOrderCheckCommands(CMenuDropButton& menu, const OrderCheck& checkWhere);
