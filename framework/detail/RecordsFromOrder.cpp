#include "framework/detail/RecordsFromOrder.h"

#include "platform/trade/OrderUtil.h"

namespace {

KXP_ORDERDETAIL_REC_BASE MakeStep(const COrder& order)
{
    const bool accepted = order.state == OrderState::Accepted;
    const StepAction entry = accepted ? StepAction::Order : StepAction::OrderFailed;
    const bool updated = order.updateTime.IsSet();
    return {.tradeDate = order.orderTime.IsSet() ? order.orderTime.GetDateNumber() : 0,
            .tradeType = COrderUtil::Transform(order.tradeType),
            .symbol = order.symbol,
            .side = COrderUtil::Transform(order.side),
            .price = order.price,
            .orderVolume = order.volume,
            .orderCancelledVolume = order.cancelledVolume,
            .accepted = accepted,
            .statusText = order.statusText,
            .action = order.flags == OrderFlag::PreOrder ? StepAction::Reserved : entry,
            .stepDate = updated ? order.updateTime.GetDateNumber() : 0,
            .stepTime = updated ? order.updateTime.GetTimeNumber() : 0,
            .cancelledVolume = order.cancelledVolume};
}

} // namespace

KXP_QUERYORDERDETAIL_REC MakeStockDetailRecord(const COrder& order)
{
    KXP_QUERYORDERDETAIL_REC record{MakeStep(order)};
    record.orderType = order.orderType;
    record.priceKind = order.priceKind;
    record.currentVolume = order.volume;
    record.stepMilliseconds = order.updateMilliseconds;
    record.code = order.errorCode;
    record.message = order.errorMessage;
    return record;
}

KXP_TFX_QUERYORDERDETAIL_REC MakeFutOptDetailRecord(const COrder& order)
{
    return {MakeStep(order), order.symbolName, order.symbol2, order.symbolName2, COrderUtil::Transform(order.side2)};
}

KXP_QUERYMATCH_RECORD MakeMatchRecord(const COrder& order)
{
    return {.orderNo = order.orderNo,
            .tradeType = COrderUtil::Transform(order.tradeType),
            .symbol = order.symbol,
            .side = COrderUtil::Transform(order.side),
            .orderType = order.orderType,
            .price = order.price,
            .volume = order.volume};
}
