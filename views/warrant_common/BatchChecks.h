// The checks that every warrant screen makes of its ticked orders before they are sent.
#pragma once

#include "framework/orders/OrderChecks.h"
#include "platform/ui/Wnd.h"

#include <functional>

// A fault of the screen's own, beyond those of every order; a text of its own, or else a string id.
struct BatchFault
{
    OrderOutcome outcome;
    UINT message = 0;
    CString text = {};
};
using BatchCheck = std::function<std::optional<BatchFault>(const COrder&)>;

// Refuses another command than sending, and an empty batch. Each order then gets its trade date, the checks of every
// order and the screen's own; the first fault is told to the user, with the warrant that it is about, its row shown,
// and the batch stopped. The sound
// orders come back cut into pieces that the exchange takes.
OrderOutcome CheckWarrantBatch(CWnd& owner, RowCommand command, std::vector<COrder>& orders,
                               const std::function<void(const COrder&)>& showRow, const BatchCheck& ownCheck = {});
