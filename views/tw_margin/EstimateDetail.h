// The fill list of one stock entry of the order estimate: each buy and sell fill, with a total per side (per order
// type for the sells) and its average price.
#pragma once

#include "platform/trade/Order.h"

#include <vector>

struct EstimateDetailTotal
{
    OrderType orderType = OrderType::Cash;
    Side side = Side::Buy;
    std::int64_t quantity = 0;
    double amount = 0; // of whole dollars per fill
    double average = 0;
};

// A fill, or the total after the fills that it sums.
struct EstimateDetailLine
{
    const COrder* fill = nullptr;
    EstimateDetailTotal total;
};

struct EstimateDetail
{
    std::vector<EstimateDetailLine> lines;
    std::vector<EstimateDetailTotal> buyTotals; // at most one, labelled with the type of the last buy
    std::vector<EstimateDetailTotal> sellTotals;
};

// Buys all together; sells by order type in a fixed order, and sells of any other type not at all.
EstimateDetail ArrangeEstimateDetail(const std::vector<COrder>& buys, const std::vector<COrder>& sells);
