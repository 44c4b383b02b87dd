// The open positions with the profit of closing them now, and the match prices that the customer sets for them.
#pragma once

#include "simulator/Service.h"

// "eUnrelidPrfitLoss" in mode 1000 (one row a trade) and 1001 (the lots of one stock and kind).
TSReply AnswerUnrealizedProfit(const ServiceCall& call);
