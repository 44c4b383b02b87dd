// The one query of the two Hong Kong holdings screens, and what they take of its answer.
#pragma once

#include "platform/proxy/HKHoldings.h"
#include "views/hk/HKMarkets.h"

// For the trade date of the service, and the selected account that SendQuery adds.
std::shared_ptr<ITSRequest> MakeHKHoldingRequest(const CString& serviceId, bool userQuery);

// The records of the chosen market; nothing for an answer that cannot be read.
std::optional<std::vector<KXP_HOLDING_HK>> ReadHKHoldings(const ITSResult& result, const std::vector<HKMarket>& markets,
                                                          int chosenId);

// What the host calls the kind of order that a holding is sold with; empty for a kind it has no name for.
CString HKHoldingKindName(int orderType);
