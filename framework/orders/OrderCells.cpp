/*
 * Writes a trader's change of price, volume or board to both the cell and the order of a row. The
 * price functions lean on each other: a kind that is not a named price ends in SetRecordPrice, and
 * a change of board to fixed price goes through SetRecordPriceKind.
 */
#include "framework/orders/OrderCells.h"

#include "framework/orders/OrderChecks.h"
#include "platform/base/Numbers.h"
#include "platform/trade/StockMgr.h"

void SetRecordPrice(CStockTradeRec& record, int item, double price)
{
    auto* cell = record.GetItem<CPriceCell>(item);
    COrder* order = record.GetOrder();
    if (!cell || !order)
        return;
    cell->EnterValue(price);
    order->priceKind = PriceKind::Limit;
    order->price = price;
}

void SetRecordPriceKind(CStockTradeRec& record, int item, PriceKind kind)
{
    auto* cell = record.GetItem<CPriceCell>(item);
    COrder* order = record.GetOrder();
    if (!cell || !order)
        return;
    if (!IsNamedPrice(kind))
        return SetRecordPrice(record, item, order->price);
    cell->SetPriceKind(kind);
    order->priceKind = kind;
    // Zero is accepted later, since FindOrderFault asks no price of a named kind.
    order->price = 0;
}

bool SetRecordQuotePrice(CStockTradeRec& record, int item, bool up)
{
    auto* cell = record.GetItem<CPriceCell>(item);
    COrder* order = record.GetOrder();
    if (!cell || !order)
        return false;
    // The kind is set before the quote is looked up, so without a quote the order still becomes a
    // limit-up or limit-down one, and its price stays what it was.
    order->priceKind = up ? PriceKind::LimitUp : PriceKind::LimitDown;
    cell->SetPriceKind(order->priceKind);

    const double limit = CStockMgr2::GetPriceByField(StockMgr()->GetPoolStockKey(order->symbol),
                                                     up ? QuoteField::LimitUp : QuoteField::LimitDown);
    if (limit <= 0)
        return false;
    order->price = limit;
    cell->SetValue(limit);
    cell->SetCaption(CPriceCell::FormatPrice(limit));
    return true;
}

void TakeRecordVolume(CStockTradeRec& record, int item)
{
    const auto* cell = record.GetItem<CQvtRecItemEdit>(item);
    COrder* order = record.GetOrder();
    if (!cell || !order)
        return;
    // An undecided unit goes by the volume, and must not change with it.
    if (order->tradeType == TradeType::Emerging && order->unitMode == UnitMode::Undecided)
        order->unitMode = order->GetVolUnit() == 1 ? UnitMode::Shares : UnitMode::Lots;
    // The cell counts in units: with a unit of 1000, 3 becomes 3000. The unit mode has to be
    // settled before this line, because GetVolUnit may otherwise depend on the volume being
    // replaced.
    order->volume = TruncateToInt64(order->GetVolUnit() * cell->GetValue());
}

void SetRecordTradeType(CStockTradeRec& record, TradeType type, int priceItem, int conditionItem)
{
    COrder* order = record.GetOrder();
    if (!order)
        return;
    order->tradeType = type;

    if (auto* price = record.GetItem<CPriceCell>(priceItem)) {
        price->Enable(type != TradeType::FixedPrice);
        price->EnableButton(type != TradeType::Emerging);
    }
    // This drops a named kind such as limit up. The price that remains may be zero, which
    // FindOrderFault allows for a fixed-price order.
    if (type == TradeType::FixedPrice)
        SetRecordPriceKind(record, priceItem, PriceKind::Limit);

    auto* condition = record.GetItem<CQvtRecItemComboCond>(conditionItem);
    // Outside round lots the condition is forced to StockRod in order and cell alike, and the cell
    // is locked so that they stay equal.
    if (condition && type != TradeType::RoundLot) {
        order->condition = OrderCondition::StockRod;
        condition->SetValue(order->condition);
        condition->Enable(false);
    }
}
