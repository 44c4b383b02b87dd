/*
 * Flattens the fills of an entry into display lines, each group followed by its total, and
 * collects the totals separately for each side. The lines point into the caller's vectors, which
 * must therefore outlive the result and stay unchanged.
 */
#include "views/tw_margin/EstimateDetail.h"
#include "platform/trade/TradeUtility.h"

#include <cmath>

namespace {

// The sell types that the list shows, in its order.
constexpr OrderType kSellTypes[] = {OrderType::Cash,      OrderType::AgencyMargin, OrderType::AgencyShort,
                                    OrderType::OwnMargin, OrderType::OwnShort,     OrderType::Margin,
                                    OrderType::Short,     OrderType::DayTradeShort};

// Adds the fills with their total, when they hold any shares.
void AddGroup(EstimateDetail& detail, const std::vector<const COrder*>& fills, Side side,
              std::vector<EstimateDetailTotal>& totals)
{
    EstimateDetailTotal total{.side = side};
    for (const COrder* fill : fills) {
        detail.lines.push_back({.fill = fill});
        total.quantity += fill->volume;
        // Each fill is cut before it is added, so two fills of 100.6 total 200 and not 201.
        total.amount += CutToDollar(fill->amount);
        total.orderType = fill->orderType;
    }
    // An empty group ends here, which also keeps the average from dividing by 0.
    if (total.quantity <= 0)
        return;
    total.average = total.amount / static_cast<double>(total.quantity);
    detail.lines.push_back({.total = total});
    totals.push_back(total);
}

} // namespace

EstimateDetail ArrangeEstimateDetail(const std::vector<COrder>& buys, const std::vector<COrder>& sells)
{
    EstimateDetail detail;
    std::vector<const COrder*> group;
    for (const COrder& fill : buys)
        group.push_back(&fill);
    AddGroup(detail, group, Side::Buy, detail.buyTotals);
    for (const OrderType type : kSellTypes) {
        group.clear();
        // Scanning the sells afresh for each type keeps the fills of one type in the order they
        // came in.
        for (const COrder& fill : sells) {
            if (fill.orderType == type)
                group.push_back(&fill);
        }
        AddGroup(detail, group, Side::Sell, detail.sellTotals);
    }
    return detail;
}
