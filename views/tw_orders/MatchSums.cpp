#include "views/tw_orders/MatchSums.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/proxy/OrderRecords.h"
#include "platform/trade/OrderUtil.h"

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
            .unmatchedVolume = SaturatingSubtract(record.volume, record.matchedVolume),
            .matchPrice = record.matchPrice,
            .amount = record.amount,
            .orderTime = COrderUtil::ConvertTime(record.orderDate, record.orderTime)};
}

void CMatchSums::Add(const COrder& order)
{
    // Orders that the exchange has not numbered yet are not one and the same.
    const CString& number = order.orderNo.empty() ? order.orderId : order.orderNo;
    const bool firstOfOrder = m_seenOrders.insert(Format("%s_%s_%s", order.accountId, order.symbol, number)).second;

    const CString key =
        Format("%s_%d_%d_%d_%s", order.accountId, order.side, order.orderType, order.tradeType, order.symbol);
    const auto [entry, added] = m_rowOfKey.try_emplace(key, m_rows.size());
    if (added) {
        m_rows.push_back(FillRow::Of(order));
        return;
    }

    FillRow& row = m_rows[entry->second];
    if (firstOfOrder) {
        const double value =
            static_cast<double>(row.volume) * row.price + static_cast<double>(order.volume) * order.price;
        row.volume = SaturatingAdd(row.volume, order.volume);
        row.price = AveragePrice(value, row.volume);
    }
    row.matchedVolume = SaturatingAdd(row.matchedVolume, order.matchedVolume);
    row.unmatchedVolume = SaturatingSubtract(row.volume, row.matchedVolume);
    row.amount += order.amount;
    row.matchPrice = AveragePrice(row.amount, row.matchedVolume);
}
