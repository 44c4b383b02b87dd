// A sum of money as a warrant pane's summary shows it: two decimals unless said, the thousands grouped.
#pragma once

#include "platform/base/Text.h"

inline constexpr int kSummaryDecimals = 2;

CString SummaryMoney(double value, int decimals = kSummaryDecimals);
