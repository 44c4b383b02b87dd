// The order estimate's summary list: for the Taiwan dollar, and for each other currency that has estimates, the gains
// of the open shares, the profits of the paired ones and both together.
#pragma once

#include "framework/lists/SummaryList.h"
#include "views/tw_margin/Estimate.h"

#include <span>

std::span<const ListColumn> EstimateSummaryColumns();

// Captions on the label colour, each sum coloured by its sign; a currency other than the Taiwan dollar is named in
// its row's first caption.
void ShowEstimateSummary(CSummaryList& list, const EstimateTotals& totals);
