// The day's fills as one row an order, ordered by symbol and time, with the shares bought and sold of each symbol.
#pragma once

#include "platform/trade/Order.h"

#include <variant>
#include <vector>

// Folds every later fill of the same order, account, board, type, side and symbol into the first: their shares
// are summed and the price becomes the average weighted by shares. A figure of which one fill gives no value has none
// in the row.
void MergeSameOrder(std::vector<COrder>& fills);

// The shares of one symbol's rows, shown after them.
struct DealSubtotal
{
    CString symbol;
    std::int64_t bought = 0;
    std::int64_t sold = 0;
};

// A row is a fill, by its index among the merged fills, or a subtotal.
using DealRow = std::variant<size_t, DealSubtotal>;

// By symbol and then by match time; with subtotals, one after the last row of each symbol.
std::vector<DealRow> ArrangeDealRows(const std::vector<COrder>& fills, bool subtotals);
