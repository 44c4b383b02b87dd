#include "views/tw_holdings/HoldingRequest.h"

#include "framework/view/ViewBase.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/trade/DealMgr.h"

std::optional<int> GetViewTradeDate(CViewBase& view)
{
    CQvtViewInterface* host = view.GetQvtViewFace();
    if (!host)
        return std::nullopt;
    return GetTradeDateInt(host->GetServiceName(view), static_cast<TradeType>(view.GetViewData()));
}

std::shared_ptr<ITSRequest> MakeHoldingRequest(CViewBase& view, bool userQuery)
{
    const std::optional<int> date = GetViewTradeDate(view);
    if (!date)
        return nullptr;
    return KXPRequest_QueryVorlHolding(DealMgr()->GetTSObject(view.GetQvtViewFace()->GetServiceName(view)),
                                       {.tradeDate = *date, .automatic = !userQuery});
}
