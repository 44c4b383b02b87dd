// The days on which the simulated market trades, and the months of its futures and options contracts.
#pragma once

#include "platform/base/Time.h"

// Not a weekend, nor one of the exchange's holidays.
bool IsTradingDay(const CTime& day);

// Moves by trading days; a day that is no trading day counts as the trading day before it.
CTime AddBusinessDays(CTime time, int days);

// A monthly contract stops trading on the third Wednesday of its month, or on the next trading day when that is a
// holiday. The date is yyyymmdd.
int LastTradingDayOf(int year, int month);

// The contract month, as yyyymm, that is `monthsAhead` after the nearest month still trading on that day: 0 for the
// near month, 1 for the next.
int ContractMonthOn(const CTime& day, int monthsAhead = 0);
