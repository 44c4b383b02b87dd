// What the open-interest screen reads of a contract's quote: the prices that value a position, and the figures that
// the underlying list sums.
#pragma once

#include "views/futopt/OpenInterest.h"
#include "views/futopt/UnderlyingSums.h"

#include <optional>

class CStockKey;

// An option's own figures; those of any other contract as its quote gives them.
RiskFigures OptionFiguresOf(const CStockKey& key);
// Nothing for a contract that the feed does not know.
std::optional<ContractFigures> ContractFiguresOf(const CString& symbol);
std::optional<ContractQuote> ContractQuoteOf(const CString& symbol);
