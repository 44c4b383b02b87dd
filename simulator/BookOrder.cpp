/*
 * Derives amounts, averages and the platform's query records from an order and its steps. The
 * fills are the steps of kind Fill; the methods that go through the steps skip the others. Results
 * are worked out anew on each call, so a new step shows at once in the amounts and the fill
 * records. The totals matchedVolume, cancelledVolume and matchPrice are fields of their own, which
 * whoever adds a step must keep in line with it, because OpenVolume and SumRecord read them as
 * they stand.
 */
#include "simulator/BookOrder.h"

#include "platform/trade/TradeUtility.h"

double OrderStep::Amount() const
{
    // A price of 0.1 times 3 gives 0.30000000000000004 in binary; rounded to four decimals it is
    // 0.3 again. A price of up to four decimals times a whole volume loses nothing by this.
    constexpr int kFinestDecimals = 4;
    return CTradeUtility::Rounding(price * static_cast<double>(volume), kFinestDecimals);
}

std::int64_t BookOrder::OpenVolume() const
{
    // Of 5,000 ordered, with 2,000 matched and 1,000 cancelled, 2,000 are open. A state other than
    // Accepted gives 0, whatever the volumes say.
    return state == OrderState::Accepted ? volume - matchedVolume - cancelledVolume : 0;
}

// Adds the amounts that the steps have already rounded, the same ones that FillRecords shows, so
// the total matches the records.
double BookOrder::MatchedAmount() const
{
    double amount = 0;
    for (const OrderStep& step : steps) {
        if (step.kind == StepKind::Fill)
            amount += step.Amount();
    }
    return amount;
}

// Two lots with a first leg at 100 and one at 103 give 303 / 3 = 101 for that leg. The second leg
// is averaged over the same volumes.
std::pair<double, double> BookOrder::LegMatchPrices() const
{
    double amount = 0;
    double amount2 = 0;
    std::int64_t volume = 0;
    for (const OrderStep& step : steps) {
        if (step.kind != StepKind::Fill)
            continue;
        amount += step.legPrice * static_cast<double>(step.volume);
        amount2 += step.legPrice2 * static_cast<double>(step.volume);
        volume += step.volume;
    }
    // An order without fills would divide by zero here.
    if (volume == 0)
        return {0.0, 0.0};
    return {amount / static_cast<double>(volume), amount2 / static_cast<double>(volume)};
}

KXP_QUERYORDER_RECORD BookOrder::StockRecord() const
{
    // The order's common part is copied as the record's base; the values after it go by position,
    // so they must keep the order of the record's fields.
    return {*this, orderType, brokerCode};
}

KXP_TFX_QUERYORDER_RECORD BookOrder::FutOptRecord() const
{
    return {*this, offset, symbol2, symbolName2, side2};
}

KXP_QUERYMATCHSUM_RECORD BookOrder::SumRecord() const
{
    // The amount is summed from the fills and not taken as matchPrice times matchedVolume, so an
    // average price that is not exact does not distort it.
    return {.accountId = accountId,
            .orderId = orderId,
            .orderNo = orderNo,
            .orderDate = orderDate,
            .orderTime = orderTime,
            .tradeType = tradeType,
            .orderType = orderType,
            .side = side,
            .symbol = symbol,
            .symbolName = symbolName,
            .price = price,
            .volume = volume,
            .matchPrice = matchPrice,
            .matchedVolume = matchedVolume,
            .amount = MatchedAmount(),
            .sourceCode = sourceCode,
            .sourceName = sourceName,
            .cancelledVolume = cancelledVolume};
}

std::vector<KXP_QUERYMATCH_RECORD> BookOrder::FillRecords() const
{
    std::vector<KXP_QUERYMATCH_RECORD> fills;
    for (const OrderStep& step : steps) {
        if (step.kind != StepKind::Fill)
            continue;
        // The trade date is the order's own for each fill, while number, price and time come from
        // the step.
        fills.push_back({.accountId = accountId,
                         .orderId = orderId,
                         .orderNo = orderNo,
                         .fillId = step.fillId,
                         .tradeDate = tradeDate,
                         .tradeType = tradeType,
                         .symbol = symbol,
                         .symbolName = symbolName,
                         .side = side,
                         .orderType = orderType,
                         .price = step.price,
                         .volume = step.volume,
                         .amount = step.Amount(),
                         .matchTime = step.time,
                         .matchMilliseconds = step.milliseconds,
                         .currency = currency});
    }
    return fills;
}

// Unlike FillRecords, this also passes on the step's own date: matchDate stays 0 for a fill of the
// order's trade day and is set for one taken on an earlier day.
std::vector<KXP_TFX_QUERYMATCH_RECORD> BookOrder::FutOptFillRecords() const
{
    std::vector<KXP_TFX_QUERYMATCH_RECORD> fills;
    // A second symbol is what makes an order two-leg. A fill of 2 lots then shows 2 for both legs;
    // for a single contract quantity2 is 0.
    const bool twoLeg = !symbol2.empty();
    for (const OrderStep& step : steps) {
        if (step.kind != StepKind::Fill)
            continue;
        const auto volume = static_cast<int>(step.volume);
        // Each leg of a two-leg order is shown at its own price, which the open positions hold it at.
        fills.push_back({.kind = tradeType,
                         .accountId = accountId,
                         .orderId = orderId,
                         .orderNo = orderNo,
                         .fillId = step.fillId,
                         .tradeDate = tradeDate,
                         .matchDate = step.date,
                         .matchTime = step.time,
                         .symbol = symbol,
                         .symbolName = symbolName,
                         .side = side,
                         .price = twoLeg ? step.legPrice : step.price,
                         .quantity = volume,
                         .symbol2 = symbol2,
                         .symbolName2 = symbolName2,
                         .side2 = side2,
                         .price2 = step.legPrice2,
                         .quantity2 = twoLeg ? volume : 0,
                         .offset = offset,
                         .currency = currency});
    }
    return fills;
}
