// The prices that a price picker offers from a quote.
#pragma once

#include "platform/base/Types.h"
#include "platform/quotes/QuoteField.h"

#include <span>
#include <vector>

class CStockKey;

struct PriceChoice
{
    CString label; // "賣1", "成交"
    double price = 0;
    std::int64_t volume = 0; // waiting at that price; 0 outside the order book
};

// The fields of one order book, each from the best level outward, and further single prices.
struct PriceFields
{
    std::span<const QuoteField> bidPrices;
    std::span<const QuoteField> bidVolumes;
    std::span<const QuoteField> askPrices;
    std::span<const QuoteField> askVolumes;
    std::span<const QuoteField> others;
};

// The asks from the farthest to the best, the bids from the best, then the others; fields without a price are left out.
std::vector<PriceChoice> FillPriceData(const CStockKey& key, const PriceFields& fields);
