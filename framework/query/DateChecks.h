// The limits on the dates of a query.
#pragma once

#include "platform/base/Time.h"

// Each compares whole days, and logs a pair of times that is in the wrong order even when the day is the same.
bool IsDateOrderValid(CTime from, CTime to, const CString& logTag);
bool IsWithinMonthsBack(CTime from, int months);

// A month counts as 30 days, and a part of a day counts too.
bool IsWithinSpan(CTime from, CTime to, int months);
