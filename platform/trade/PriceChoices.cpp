/*
 * Turns one quote into a list of prices to pick from, laid out like an order book read downward.
 * FillPriceData has AddLevels append the asks, turns them round, appends the bids and the single
 * prices, and drops unpriced entries last.
 */
#include "platform/trade/PriceChoices.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/quotes/StockKey.h"

#include <algorithm>

namespace {

CString LabelOf(QuoteField field)
{
    using enum QuoteField;
    static const std::map<QuoteField, const char*> kLabels = {
        {ReferencePrice, "平盤"},
        {LimitUp, "漲停"},
        {LimitDown, "跌停"},
        {LastPrice, "成交"},
        {DayHigh, "最高"},
        {DayLow, "最低"},
        {OddLotLastPrice, "零股成交"},
        {OddLotHigh, "零股最高"},
        {OddLotLow, "零股最低"},
        {OddLotTrialPrice, "零股試撮"},
    };
    const auto found = kLabels.find(field);
    // A field without a label here is still offered, with an empty text.
    return found == kLabels.end() ? CString() : found->second;
}

void AddLevels(std::vector<PriceChoice>& choices, const CStockKey& key, const char* side,
               std::span<const QuoteField> prices, std::span<const QuoteField> volumes)
{
    for (std::size_t level = 0; level < prices.size(); ++level) {
        // A level beyond the volume fields counts as 0 waiting.
        const double volume = level < volumes.size() ? key.GetNumber(volumes[level]) : 0;
        choices.push_back({Format("%s%d", side, level + 1), key.GetNumber(prices[level]), RoundToInt64(volume)});
    }
}

} // namespace

std::vector<PriceChoice> FillPriceData(const CStockKey& key, const PriceFields& fields)
{
    std::vector<PriceChoice> choices;
    AddLevels(choices, key, "賣", fields.askPrices, fields.askVolumes);
    // This turns the whole vector, so it must come before the bids: 賣1, 賣2, 賣3 become 賣3, 賣2, 賣1,
    // and 買1 then follows 賣1.
    std::ranges::reverse(choices);
    AddLevels(choices, key, "買", fields.bidPrices, fields.bidVolumes);
    for (const QuoteField field : fields.others)
        choices.push_back({LabelOf(field), key.GetNumber(field)});
    // Labels are already given, so an unpriced level 2 leaves 賣3, 賣1 and nothing is renumbered.
    std::erase_if(choices, [](const PriceChoice& choice) { return choice.price <= 0; });
    return choices;
}
