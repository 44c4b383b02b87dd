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
// A contract's price now and the quote that values its positions, read with one look-up of its key.
struct LiveContract
{
    double price = 0;                   // the last trade's, else the reference price; 0 when the feed has neither
    std::optional<ContractQuote> quote; // nothing for a contract that the feed does not know
};
LiveContract LiveContractOf(const CString& symbol);
