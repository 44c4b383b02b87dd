// Completing an order that a view has begun to build.
#pragma once

#include "platform/trade/Order.h"

class CAccountCombo;
class IActReportConfig;
struct TradeAccountRec;

// The steps of PrepareOrder; combine them with |.
namespace OrderPreparation {
inline constexpr UINT Account = 1;
inline constexpr UINT Service = 2;
inline constexpr UINT Kinds = 4;
inline constexpr UINT Setting = 8;
inline constexpr UINT SecondSetting = 16;
} // namespace OrderPreparation

// False without a configuration, and then only the service has been filled in.
bool PrepareOrder(IActReportConfig* config, COrder& order, UINT steps, const CAccountCombo& accounts);

// Gives an order without a trade service the active one; false when it has one already.
bool EnsureOrderTSID(COrder& order);

// Gives the decimal counts that are still unset the usual ones of the order's market.
void NormalizeOrderKinds(COrder& order);

void SetOrderAccount(COrder& order, const TradeAccountRec& account);
// Completes the account that the order names; an order without one takes the selected account, if there is one.
bool FillOrderAccount(COrder& order, const CAccountCombo& accounts);
