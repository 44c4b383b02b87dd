#include "views/tw_orders/MatchSums.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/proxy/OrderRecords.h"
#include "platform/trade/OrderUtil.h"

namespace {

// What was cancelled of an order is no longer waiting to be filled.
std::int64_t UnfilledVolume(std::int64_t volume, std::int64_t matched, std::int64_t cancelled)
{
    return std::max<std::int64_t>(SaturatingSubtract(volume, SaturatingAdd(matched, cancelled)), 0);
}

} // namespace

COrder ImportMatchSumRecord(const KXP_QUERYMATCHSUM_RECORD& record)
{
    const DealKind dealKind = COrderUtil::Convert(record.tradeType);
    const auto [symbol, name] = COrderUtil::ConvertSymbol(record.symbol, dealKind);
    return {.dealKind = dealKind,
            .tradeType = COrderUtil::Transform(record.tradeType),
            .symbol = symbol,
            .symbolName = name.empty() ? record.symbolName : name,
            .side = COrderUtil::Transform(record.side),
            .orderType = record.orderType,
            .price = record.price,
            .volume = record.volume,
            .accountId = record.accountId,
            .orderId = record.orderId,
            .orderNo = record.orderNo,
            .sourceCode = record.sourceCode,
            .sourceName = record.sourceName,
            .matchedVolume = record.matchedVolume,
            .cancelledVolume = record.cancelledVolume,
            .unmatchedVolume = UnfilledVolume(record.volume, record.matchedVolume, record.cancelledVolume),
            .matchPrice = record.matchPrice,
            .amount = record.amount,
            .missingFigures = record.missingFigures,
            .orderTime = COrderUtil::ConvertTime(record.orderDate, record.orderTime)};
}

void CMatchSums::Add(const COrder& order)
{
    // Orders that the exchange has not numbered yet are not one and the same.
    const CString& number = order.orderNo.empty() ? order.orderId : order.orderNo;
    const CString orderKey = Format("%s_%s_%s", order.accountId, order.symbol, number);
    // A record carries no fill text: one that tells of its order exactly what an earlier one told is that record
    // brought again, and its fills are counted already.
    if (!m_seenRecords
             .insert(Format("%s_%s_%d_%d_%d_%d_%.17g_%d_%.17g_%.17g_%d", orderKey, order.orderId, order.side,
                            order.orderType, order.tradeType, order.volume, order.price, order.matchedVolume,
                            order.matchPrice, order.amount, order.orderTime.GetTime()))
             .second)
        return;
    const bool firstOfOrder = m_seenOrders.insert(orderKey).second;

    const CString key =
        Format("%s_%d_%d_%d_%s", order.accountId, order.side, order.orderType, order.tradeType, order.symbol);
    const auto [entry, added] = m_rowOfKey.try_emplace(key, m_rows.size());
    if (added) {
        m_rows.push_back(FillRow::Of(order));
        return;
    }

    FillRow& row = m_rows[entry->second];
    // A sum, and an average, of which a part has no value has none either.
    using namespace OrderFigure;
    constexpr unsigned kOfTheOrder = Price | Volume | CancelledVolume;
    row.missingFigures |= order.missingFigures & (firstOfOrder ? ~0U : ~kOfTheOrder);
    if (!row.Gives(Amount | MatchedVolume))
        row.missingFigures |= MatchPrice;
    if (!row.Gives(Volume))
        row.missingFigures |= Price;
    if (firstOfOrder) {
        const double value =
            static_cast<double>(row.volume) * row.price + static_cast<double>(order.volume) * order.price;
        row.volume = SaturatingAdd(row.volume, order.volume);
        row.cancelledVolume = SaturatingAdd(row.cancelledVolume, order.cancelledVolume);
        row.price = AveragePrice(value, row.volume);
    }
    row.matchedVolume = SaturatingAdd(row.matchedVolume, order.matchedVolume);
    row.unmatchedVolume = UnfilledVolume(row.volume, row.matchedVolume, row.cancelledVolume);
    row.amount += order.amount;
    row.matchPrice = AveragePrice(row.amount, row.matchedVolume);
}
