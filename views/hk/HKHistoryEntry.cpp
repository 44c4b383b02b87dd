/*
 * Turns one row of a reply into a plain entry, and an entry into the start of an order. The caller
 * passes the positions of the columns, so histories with different tables can share the reading.
 * MakeHKEntryOrder fills in only what the entry knows; its caller adds the rest, as
 * MakeHKHistoryOrder does with volumes and state.
 */
#include "views/hk/HKHistoryEntry.h"

#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"

HKHistoryEntry ReadHKHistoryEntry(const ReplyFieldViews& row, const HKHistoryFields& fields)
{
    // A creation time that cannot be read falls back to an empty ReplyTime, so date and time are
    // blank together.
    const ReplyTime created = row.Moment(fields.createTime).value_or(ReplyTime{});
    const int tradeDate = ToInt(row[fields.tradeDate]);
    return {.orderId = CString(row[fields.orderId]),
            .orderNo = CString(row[fields.orderNo]),
            .accountId = CString(row[fields.account]),
            .orderDate = created.date,
            .orderTime = created.time,
            .tradeDate = CTradeViewParser::IsValidDate(tradeDate) ? tradeDate : 0,
            .market = ToInt(row[fields.market]),
            .orderType = CTradeViewParser::ParseOT(row[fields.orderType]),
            .side = CTradeViewParser::ParseBS(row[fields.side]),
            .stockId = CString(row[fields.stock]),
            .price = row.Figure(fields.price),
            .priceType = ToInt(row[fields.priceType]),
            .matched = row.WholeFigure(fields.matched),
            .currency = CString(row[fields.currency]),
            .source = CString(row[fields.source]),
            .settlement = ToInt(row[fields.settlement])};
}

COrder MakeHKEntryOrder(const HKHistoryEntry& entry)
{
    COrder order;
    order.dealKind = DealKind::HongKong;
    order.side = entry.side;
    order.orderType = entry.orderType;
    // A price or matched volume that the server did not give becomes 0 in the order; only the
    // entry still tells the two cases apart.
    order.price = entry.price.value_or(0);
    order.matchedVolume = entry.matched.value_or(0);
    // Midnight is time 0 with a date, so one nonzero part is enough; with both 0 the order time
    // keeps its default.
    if (entry.orderDate != 0 || entry.orderTime != 0)
        order.orderTime = COrderUtil::ConvertTime(entry.orderDate, entry.orderTime);
    order.orderId = entry.orderId;
    order.orderNo = entry.orderNo;
    order.accountId = entry.accountId;
    const SymbolAndName symbol = COrderUtil::ConvertSymbol(entry.stockId, DealKind::HongKong);
    order.symbol = symbol.symbol;
    order.symbolName = symbol.name;
    order.sourceName = entry.source;
    order.currency = entry.currency;
    return order;
}
