// The checks that every warrant screen makes of its ticked orders before they are sent.
#pragma once

#include "framework/orders/OrderChecks.h"
#include "framework/report/ViewTitleReport.h"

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
// order, a limit price on the exchange's steps and the screen's own checks. An order at fault is refused by name and
// reason (the first of them shown in its row) and the rest go on, so that the confirmation can name every row that
// stays behind; outside the order hours, when no row is to blame, the batch stops with a word. The sound orders come
// back cut into pieces that the exchange takes.
OrderOutcome CheckWarrantBatch(CViewTitleReport& owner, RowCommand command, std::vector<COrder>& orders,
                               const std::function<void(const COrder&)>& showRow, const BatchCheck& ownCheck = {});

// The reason that an order of a batch cannot be sent, before the screen's own checks; nothing for a sound one.
// Outside the order hours it is the outcome Blocked.
std::optional<std::pair<OrderOutcome, CString>> FindBatchFault(const COrder& order);
