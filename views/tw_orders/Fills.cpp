/*
 * Turns the day's fills into screen rows and sums their amounts by currency and side. MergeFills
 * walks the fills once: a fill whose key is new opens a row through FillRow::Of, and a later one
 * with the same key is added to that row. Rows therefore stay in the order in which their first
 * fills came. CQueryMatchTotals works apart from the rows and takes the fills one by one.
 */
#include "views/tw_orders/Fills.h"

#include "framework/lists/StockCurrency.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

#include <unordered_map>

namespace {

CString MakeMergeKey(const COrder& fill, FillMode mode)
{
    // The price enters the key as text with three decimals, so 10.0001 and 10.0004 both give
    // 10.000 and share a row.
    if (mode == FillMode::ByOrderAndPrice)
        return Format("%s_%s_%s_%.3f", fill.accountId, fill.symbol, fill.orderNo, fill.price);
    return Format("%s_%s_%d_%d_%d", fill.accountId, fill.symbol, fill.side, fill.orderType, fill.tradeType);
}

} // namespace

double AveragePrice(double amount, std::int64_t volume)
{
    return volume == 0 ? 0 : amount / static_cast<double>(volume);
}

FillRow FillRow::Of(const COrder& first)
{
    return {.first = first,
            .orderNo = first.orderNo,
            .volume = first.volume,
            .price = first.price,
            .matchedVolume = first.matchedVolume,
            .cancelledVolume = first.cancelledVolume,
            .unmatchedVolume = first.unmatchedVolume,
            .matchPrice = first.matchPrice,
            .amount = first.amount,
            .missingFigures = first.missingFigures};
}

COrder FillRow::MakeOrder() const
{
    COrder order = first;
    order.orderNo = orderNo;
    order.volume = volume;
    order.price = price;
    order.matchedVolume = matchedVolume;
    order.cancelledVolume = cancelledVolume;
    order.unmatchedVolume = unmatchedVolume;
    order.matchPrice = matchPrice;
    order.amount = amount;
    order.missingFigures = missingFigures;
    return order;
}

std::vector<FillRow> MergeFills(std::span<const COrder* const> fills, FillMode mode)
{
    std::vector<FillRow> rows;
    std::unordered_map<CString, size_t> rowOfKey;
    for (const COrder* fill : fills) {
        // try_emplace keeps the index of a known key and stores rows.size() for a new one, so an
        // index equal to rows.size() means that a row must be added. EveryFill yields that index
        // each time and needs no key.
        const size_t index = mode == FillMode::EveryFill
                                 ? rows.size()
                                 : rowOfKey.try_emplace(MakeMergeKey(*fill, mode), rows.size()).first->second;
        if (index == rows.size()) {
            rows.push_back(FillRow::Of(*fill));
            // Cleared even while the row holds a single fill; `first` keeps its own number.
            if (mode == FillMode::BySymbolAndSide)
                rows.back().orderNo.clear();
            continue;
        }
        FillRow& row = rows[index];
        using namespace OrderFigure;
        row.missingFigures |= fill->missingFigures;
        // The average is amount by volume, so without either one both prices lose their value too.
        if (!row.Gives(Volume | Amount))
            row.missingFigures |= Price | MatchPrice;
        row.matchedVolume = row.volume = SaturatingAdd(row.volume, fill->volume);
        row.amount += fill->amount;
        // Worked out anew from the running sums: 2 shares for 20 and 1 for 13 give 33 / 3 = 11,
        // not the mean of the two prices.
        row.matchPrice = row.price = AveragePrice(row.amount, row.volume);
    }
    return rows;
}

void CQueryMatchTotals::Add(const COrder& fill)
{
    FillTotals* currency = m_currencies.Find(StockCurrencyOf(fill));
    // A fill without an amount adds nothing to a total.
    if (!currency || (fill.side != Side::Buy && fill.side != Side::Sell) || !fill.Gives(OrderFigure::Amount))
        return;
    currency->hasFills = true;
    SideTotals& totals = fill.side == Side::Buy ? currency->buys : currency->sells;
    // Tested first, so a DayTradeShort fill counts as cash whatever the tests below would say of
    // it.
    if (fill.orderType == OrderType::Cash || fill.orderType == OrderType::DayTradeShort)
        totals.cash += fill.amount;
    else if (IsMarginOrder(fill.orderType))
        totals.margin += fill.amount;
    else if (IsShortOrder(fill.orderType))
        totals.shortSale += fill.amount;
}
