// A sum of money as a warrant pane's summary list shows it: two decimals, the thousands grouped.
#pragma once

#include "platform/base/Text.h"

CString SummaryMoney(double value);
