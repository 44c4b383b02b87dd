// What the tests of the holding screens share.
#pragma once

#include "platform/base/Format.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_holdings/Forms.h"
#include "tests/support/ScreenTest.h"

// "2330.TW S ot0 tt0 2000@1015.00", with " pt1" for a price kind.
inline CString Describe(const COrder& order)
{
    return Format("%s %s ot%d tt%d %d@%.2f", order.symbol, CString(1, static_cast<char>(order.side)), order.orderType,
                  order.tradeType, order.volume, order.price) +
           (order.priceKind == PriceKind::Limit ? "" : Format(" pt%d", order.priceKind));
}

class HoldingScreenTest : public ScreenTest
{
protected:
    // A lot is 1,000 shares unless the row says otherwise.
    void SetHoldings(Texts rows)
    {
        for (CString& row : rows) {
            if (row.find("Unit=") == CString::npos)
                row += " Unit='1000'";
        }
        Broker().SetReply(kServiceQueryHolding, ReplyOf(rows));
    }

    // The orders that have reached the broker, which are then forgotten.
    Texts TakeSent()
    {
        Texts sent;
        for (const KXP_ORDER_TICKET& ticket : Tickets()) {
            sent.push_back(Describe({.tradeType = COrderUtil::Transform(ticket.tradeType),
                                     .symbol = ticket.symbol,
                                     .side = COrderUtil::Transform(ticket.side),
                                     .orderType = ticket.orderType,
                                     .priceKind = ticket.priceKind,
                                     .price = ticket.price,
                                     .volume = ticket.volume}));
        }
        Broker().ClearReceived();
        return sent;
    }
};
