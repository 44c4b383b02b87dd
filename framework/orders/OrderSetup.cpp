/*
 * Fills in what a new order still lacks: service, decimal counts, configured settings and account.
 * PrepareOrder runs the steps chosen by its bits in a fixed order, and the other functions can
 * also be called alone. Values that are already present are mostly kept, as the service and the
 * decimal counts show.
 */
#include "framework/orders/OrderSetup.h"

#include "framework/accounts/AccountCombo.h"
#include "framework/host/ReportConfig.h"
#include "platform/trade/DealMgr.h"

namespace {

int UsualDecimals(DealKind kind)
{
    constexpr int kTaiwanStockDecimals = 2;
    constexpr int kHongKongDecimals = 3;
    constexpr int kFutOptDecimals = 4;
    if (IsTaiwanStock(kind))
        return kTaiwanStockDecimals;
    return kind == DealKind::HongKong ? kHongKongDecimals : kFutOptDecimals;
}

} // namespace

bool PrepareOrder(IActReportConfig* config, COrder& order, UINT steps, const CAccountCombo& accounts)
{
    // Needs no configuration, so it comes before the test for one.
    if (steps & OrderPreparation::Service)
        EnsureOrderTSID(order);
    if (!config)
        return false;
    if (steps & OrderPreparation::Kinds) {
        config->HasOrderSetting(order, order.dealKind == DealKind::HongKong);
        NormalizeOrderKinds(order);
    }
    if (steps & OrderPreparation::Setting)
        config->ApplyOrderSetting(order);
    if (steps & OrderPreparation::SecondSetting)
        config->ApplyOrderSetting2(order);
    if (steps & OrderPreparation::Account)
        FillOrderAccount(order, accounts);
    // True says that the chosen steps ran, not that an account was found.
    return true;
}

bool EnsureOrderTSID(COrder& order)
{
    if (!order.serviceId.empty())
        return false;
    order.serviceId = DealMgr()->GetActServiceTSID();
    return true;
}

void NormalizeOrderKinds(COrder& order)
{
    for (int* decimals : {&order.priceDecimals, &order.matchPriceDecimals}) {
        // A Taiwan stock with price decimals of 3 and unset match decimals ends with 3 and 2.
        if (*decimals == kUnsetDecimals)
            *decimals = UsualDecimals(order.dealKind);
    }
}

void SetOrderAccount(COrder& order, const TradeAccountRec& account)
{
    order.accountId = account.accountId;
    order.accountText = account.displayText;
    order.secondAccountId = account.secondId;
}

bool FillOrderAccount(COrder& order, const CAccountCombo& accounts)
{
    const TradeAccountRec* account =
        order.accountId.empty() ? accounts.GetSelectedAccount() : accounts.FindAccountById(order.accountId);
    // An id that the combo does not know stays in the order, and the result is still true.
    if (account)
        SetOrderAccount(order, *account);
    return !order.accountId.empty();
}
