// The one query of the two Hong Kong holdings screens, and what they take of its answer.
#pragma once

#include "platform/proxy/HKHoldings.h"
#include "platform/trade/Order.h"
#include "views/hk/HKMarkets.h"

#include <functional>
#include <string_view>

class CAccountCombo;
class IActReportConfig;

// For the trade date of the service, and the selected account that SendQuery adds.
std::shared_ptr<ITSRequest> MakeHKHoldingRequest(const CString& serviceId, bool userQuery);

// Whether a record's account is one that the query asked for (CViewTitleBase::IsAskedAccount).
using AskedAccountTest = std::function<bool(std::string_view accountId)>;

// The records of the chosen market and of the accounts asked; nothing for an answer that cannot be read.
std::optional<std::vector<KXP_HOLDING_HK>> ReadHKHoldings(const ITSResult& result, const std::vector<HKMarket>& markets,
                                                          int chosenId, const AskedAccountTest& isAsked);

// The sell order of a holding, for the selected account and the host's settings, as yet without volume or price.
COrder MakeHKHoldingOrder(const KXP_HOLDING_HK& holding, IActReportConfig* config, const CAccountCombo& accounts);

// What the host calls the kind of order that a holding is sold with; empty for a kind it has no name for.
CString HKHoldingKindName(int orderType);
