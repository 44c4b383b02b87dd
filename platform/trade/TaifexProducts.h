// The futures exchange's contract terms: what one point of a product's price is worth, and what it is written on.
#pragma once

#include "platform/base/Types.h"

#include <span>

// One row of the exchange's product table.
struct ProductRow
{
    CString code;
    CString multiplier; // a decimal text; one that is no number counts as 0
    CString underlying;
};

std::span<const ProductRow> TaifexProducts();
