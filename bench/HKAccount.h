// The Hong Kong bank balances on a large account: a column for each currency of each bank.
#pragma once

#include "bench/Screens.h"

extern const Screen kHKAccount;

// The balances of that many currencies at the banks.
CString HKBankBalancesReply(int currencies);
