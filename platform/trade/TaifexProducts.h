// The futures exchange's contract terms: what one point of a product's price is worth, what it is written on, and
// the names of those underlyings.
#pragma once

#include "platform/base/Types.h"

#include <span>

// One row of the exchange's product table.
struct ProductRow
{
    CString code;
    CString multiplier; // a decimal text; one that is no number counts as 0
    CString underlying;
    // A futures contract's delta: how many option contracts of delta 1 on the same underlying it moves like. An
    // integer text; an option's own delta comes with its quote.
    CString futuresDelta = {};
    // A product with a mark is left out of the sums by underlying.
    CString unsummarised = {};
};

std::span<const ProductRow> TaifexProducts();

// One row of the exchange's underlying table.
struct UnderlyingRow
{
    CString code;
    CString name;
};

std::span<const UnderlyingRow> TaifexUnderlyings();
