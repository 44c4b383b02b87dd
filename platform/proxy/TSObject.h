// The one interface that a trade server implements.
#pragma once

#include "platform/proxy/OrderTicket.h"
#include "platform/proxy/TSRequest.h"

// Everything runs on the user-interface thread. Apart from answering, a server tells of what happens to orders
// through StockMgr()->PushTradeEvent; the screens then fetch the order with a look-up.
class ITSObject
{
public:
    virtual ~ITSObject() = default;

    // Takes a request and answers it later, from the event loop, with request->Complete. False refuses it.
    virtual bool Submit(const std::shared_ptr<ITSRequest>& request) = 0;

    // The sender no longer wants the answer to a submitted request.
    virtual void Cancel(const ITSRequest& request) = 0;

    // Answers at once; nothing when it cannot.
    virtual std::optional<TSReply> LookUp(const ITSRequest& request) = 0;

    // Nothing when the ticket could not be delivered. An order that is delivered and refused still enters the day's
    // book, as failed, and the receipt says why. Events about it are pushed later, from the event loop.
    virtual std::optional<KXP_ORDER_RECEIPT> PlaceOrder(const KXP_ORDER_TICKET& ticket) = 0;
};
