// Rounding rules for money.
#pragma once

#include "platform/base/Types.h"

// Both rules go by the decimal figure that is meant, not by the binary fraction just beside it:
// 1.005 rounds to 1.01, and 0.29 * 100 is cut to 29.
class CTradeUtility
{
public:
    // Halves away from zero.
    static double Rounding(double value, int decimals);
    // Toward zero.
    static double Truncing(double value, int decimals);
};

// The rules that bring money to a figure that is paid or shown, each named by what it does; at any other number of
// decimal places, CTradeUtility::Rounding is half up and CTradeUtility::Truncing cuts. The dollar rules give 0 for
// not-a-number and the nearest bound beyond the range of an amount, as a whole amount must.

// A part of a whole as a rate in percent, rounded once from the exact quotient, halves away from zero, at the decimals
// that it is written with. A rate rounded to other decimals first and rounded again can land a step off: 34,360 of
// 234,600 is 14.646%, so 14.6 at one decimal, but 14.65 rounded again is 14.7.
double RateInPercent(double part, double whole, int decimals);

// Whole dollars, toward zero.
double CutToDollar(double amount);
// Whole dollars, halves away from zero.
double HalfUpToDollar(double amount);
// Whole cents, toward zero.
double CutToCent(double amount);
// Whole cents, halves away from zero.
double HalfUpToCent(double amount);
// Up to the next whole dollar once brought half up to the cent, as the stamp duty charges any part of a dollar.
double UpToDollar(double amount);
// Toward zero to a whole number of the unit, as a margin loan is lent in thousands.
double CutToUnit(double amount, double unit);
// Up to a whole number of the unit, as a short sale's deposit is taken in hundreds.
double UpToUnit(double amount, double unit);
