/*
 * Builds the query for Hong Kong holdings, narrows its answer to the rows that a screen may list,
 * and starts a sell order from such a row. ReadHKHoldings drops records first by account and then
 * by market. What follows from a record alone is left to the holding rules, while this code brings
 * in the service, the string table, the host's settings and the selected account.
 */
#include "views/hk/HKHoldingQuery.h"

#include "framework/orders/OrderSetup.h"
#include "platform/base/StringTable.h"
#include "platform/trade/DealMgr.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKHoldingRules.h"

namespace {

constexpr int kCashOrderType = 0;
constexpr int kOddLotOrderType = 1;

} // namespace

std::shared_ptr<ITSRequest> MakeHKHoldingRequest(const CString& serviceId, bool userQuery)
{
    return KXPRequest_HKQueryHolding(DealMgr()->GetTSObject(serviceId),
                                     {.tradeDate = HKTradeDate(serviceId), .automatic = !userQuery});
}

std::optional<std::vector<KXP_HOLDING_HK>> ReadHKHoldings(const ITSResult& result, const std::vector<HKMarket>& markets,
                                                          int chosenId, const AskedAccountTest& isAsked)
{
    std::optional<std::vector<KXP_HOLDING_HK>> records = KXPResult_HKQueryHolding(result);
    // An unreadable answer stays apart from a readable one without matching records, which gives
    // an empty list.
    if (!records)
        return std::nullopt;
    std::erase_if(*records, [&](const KXP_HOLDING_HK& holding) { return !isAsked(holding.accountId); });
    return FilterHKHoldings(*records, markets, chosenId);
}

CString HKHoldingKindName(int orderType)
{
    if (orderType == kCashOrderType)
        return LoadStringById(IDS_HK_KIND_CASH);
    return orderType == kOddLotOrderType ? LoadStringById(IDS_HK_KIND_ODD_LOT) : CString();
}

COrder MakeHKHoldingOrder(const KXP_HOLDING_HK& holding, IActReportConfig* config, const CAccountCombo& accounts)
{
    using namespace OrderPreparation;
    COrder order = HKHoldingOrder(holding);
    PrepareOrder(config, order, Service | Kinds | Setting | Account, accounts);
    // Runs last, so that it works on the kinds as PrepareOrder has left them.
    NormalizeOrderKinds(order);
    return order;
}
