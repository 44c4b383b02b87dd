// The request that the holding screen and the order lists have in common.
#pragma once

#include "platform/proxy/TSRequest.h"

class CViewBase;

// The trade date (yyyymmdd) of the trade type in the view's data; nothing for a view without a host.
std::optional<int> GetViewTradeDate(CViewBase& view);

// Still without an account; null when there is no host or no trade server.
std::shared_ptr<ITSRequest> MakeHoldingRequest(CViewBase& view, bool userQuery);
