// The filters that the host hands the warrant screens when it opens a tab: for the sample customer's main account and
// an underlying (empty: every underlying), which the host names 台積電 as it names 2330.
#pragma once

#include "framework/host/WarrExpertMessages.h"
#include "framework/host/WarrStockMessages.h"
#include "platform/trade/WarrantArgv.h"

inline constexpr const char* kWarrantUnderlying = "2330";

// A tab of the warrant agent of that kind.
CWarrantArgv AgentFilter(WarrantTabKind kind, const CString& underlying = kWarrantUnderlying);
// A tab of the by-stock screens of that type (1 buy calls, 3 sell the calls held, ...).
warr_stock::WarrFilterInfo WarrStockFilter(int tabType, const CString& underlying = kWarrantUnderlying);
// A tab of the expert screens of that kind (1 buy calls, 3 sell the calls held, ...).
warr_expert::WarrFilterInfo ExpertFilter(int kind, const CString& underlying = kWarrantUnderlying);
