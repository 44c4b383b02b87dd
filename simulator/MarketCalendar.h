// The days on which the simulated market trades, and the months of its futures and options contracts.
#pragma once

#include "platform/base/Time.h"

// Whose holidays a day is counted by: Taiwan's for its stocks, futures and options, Hong Kong's for the Hong Kong
// account's settlement.
enum class TradingCalendar
{
    Taiwan,
    HongKong
};

// Not a weekend, nor one of that exchange's holidays.
bool IsTradingDay(const CTime& day, TradingCalendar calendar = TradingCalendar::Taiwan);

// Moves by trading days; a day that is no trading day counts as the trading day before it, so that a Saturday less one
// is the day before the Friday, and a Saturday plus one is the Monday. No move leaves the day as it is.
CTime AddBusinessDays(CTime time, int days, TradingCalendar calendar = TradingCalendar::Taiwan);

// The day itself when it is a trading day, else the last trading day before it; the time of day stays.
CTime TradingDayOnOrBefore(CTime time, TradingCalendar calendar = TradingCalendar::Taiwan);

// A monthly contract stops trading on the third Wednesday of its month, or on the next trading day when that is a
// holiday. The date is yyyymmdd.
int LastTradingDayOf(int year, int month);

// The contract month, as yyyymm, that is `monthsAhead` after the nearest month still trading on that day: 0 for the
// near month, 1 for the next.
int ContractMonthOn(const CTime& day, int monthsAhead = 0);
