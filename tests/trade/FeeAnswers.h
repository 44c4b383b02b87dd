// Fees and taxes worked out by hand, for the fee functions and for the screens that show them.
#pragma once

#include "platform/trade/Fees.h"

struct FeeAnswer
{
    const char* what;
    FeeRule rule;
    double amount;
    double fee;
};

struct TaxAnswer
{
    const char* what;
    TaxRule rule;
    double amount;
    double tax;
};

// A rate quoted in tenths of the list rate, and the least fee, cut as some estimates do.
inline constexpr FeeRule kTenthsOfTheList{
    .rate = kTenthOfBrokerageFeeRate, .ratio = 6, .rounding = MoneyRounding::TowardZero};

// The list rate, cut to the dollar as the bills are.
inline constexpr FeeRule kCutListFee{.rounding = MoneyRounding::TowardZero};

inline constexpr FeeAnswer kFeeAnswers[] = {
    {"whole", {}, 40'000, 57},                                 // 57
    {"a quarter goes down", {}, 50'000, 71},                   // 71.25
    {"a half goes up", {}, 20'000, 29},                        // 28.5
    {"large", {}, 401'000, 571},                               // 571.425
    {"raised to the least fee", {}, 10'000, 20},               // 14.25
    {"rounded above the least fee", {}, 14'400, 21},           // 20.52
    {"cut", kCutListFee, 60'000, 85},                          // 85.5
    {"a half is cut", kCutListFee, 20'000, 28},                // 28.5
    {"large, cut", kCutListFee, 401'000, 571},                 // 571.425
    {"cut, raised to the least fee", kCutListFee, 10'000, 20}, // 14.25
    {"cut above the least fee", kCutListFee, 14'400, 20},      // 20.52
    {"a lower least fee", {.minimum = 1}, 10'000, 14},         // 14.25
    {"no least fee on nothing", {.minimum = 0}, 0, 0},
    {"a rate of the list in tenths", kTenthsOfTheList, 100'000, 85}, // 85.5
    {"in tenths below the least fee", kTenthsOfTheList, 20'000, 20}, // 17.1
    {"in tenths at a higher least fee", {.rate = kTenthOfBrokerageFeeRate, .ratio = 6, .minimum = 100}, 100'000, 100},
};

inline constexpr TaxAnswer kTaxAnswers[] = {
    {"on shares", {}, 401'000, 1'203},                                                            // 1,203
    {"cut", {}, 33'333, 99},                                                                      // 99.999
    {"on funds", {.rate = kFundTaxRate}, 12'345, 12},                                             // 12.345
    {"a day trade at half the rate", {.rate = 0.001, .ratio = 1.5}, 100'000, 150},                // 150
    {"a day trade, cut", {.rate = 0.001, .ratio = 1.5}, 33'333, 49},                              // 49.9995
    {"rounded", {.rate = kFundTaxRate, .rounding = MoneyRounding::HalfAwayFromZero}, 12'500, 13}, // 12.5
    {"nothing", {}, 0, 0},
};
