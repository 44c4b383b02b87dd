// Fees and taxes worked out by hand, for the fee functions and for the screens that show them.
#pragma once

#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/DayTrade.h"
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
    {"in another currency, cut to the cent", ChargedIn(TaxRule{.rate = kFundTaxRate}, "CNY"), 15'645, 15.64}, // 15.645
    {"in Taiwan dollars, to the dollar", ChargedIn(TaxRule{.rate = kFundTaxRate}, "TWD"), 15'645, 15},        // 15.645
    // Futures: on what the trade is worth, rounded; gold at a rate of its own.
    {"an index future", FuturesTax("TXF", false), 9'234'000, 185}, // 184.68
    {"a gold future", FuturesTax("GDF", false), 9'234'000, 23},    // 23.085
    {"gold in Taiwan dollars", FuturesTax("TGF", false), 9'234'000, 23},
    {"an option's premium", FuturesTax("TXO", true), 17'750, 18}, // 17.75
};

// A foreign-currency fund billed in its own currency: to the cent, with no least fee in Taiwan dollars.
inline constexpr FeeAnswer kForeignCurrencyFeeAnswers[] = {
    {"in yuan, cut to the cent", ChargedIn(kCutListFee, "CNY"), 15'640, 22.28},     // 22.287
    {"in yuan, below the least fee", ChargedIn(kCutListFee, "CNY"), 1'000, 1.42},   // 1.425
    {"in dollars, rounded to the cent", ChargedIn(FeeRule{}, "USD"), 8'340, 11.88}, // 11.8845
    {"in Taiwan dollars as ever", ChargedIn(kCutListFee, "TWD"), 15'640, 22},       // 22.287
};

// The tax on a sale by the trade date, the day before and the day of each change.
struct SaleTaxAnswer
{
    const char* what;
    SymbolInfo symbol;
    int tradeDate;
    double amount;
    double tax;
};

inline const SymbolInfo kBondFund{.id = "00687B.TW", .kind = SymbolKind::Fund};
inline const SaleTaxAnswer kSaleTaxAnswers[] = {
    {"a bond fund before its relief", kBondFund, 20161231, 304'200, 304},
    {"a bond fund on the relief's first day", kBondFund, 20170101, 304'200, 0},
    {"a bond fund today", kBondFund, 20261230, 304'200, 0},
    {"a bond fund on the relief's last day", kBondFund, 20261231, 304'200, 0},
    {"a bond fund once the relief has ended", kBondFund, 20270101, 304'200, 304},
    {"a fund of shares", {.id = "0050.TW", .kind = SymbolKind::Fund}, 20261230, 304'200, 304},
    {"shares whose code ends as a bond fund's", {.id = "9999B.TW", .kind = SymbolKind::Stock}, 20261230, 304'200, 912},
};

// The tax on the sale that closes a day trade, at the service's default rates, cut to the dollar.
struct DayTradeTaxAnswer
{
    const char* what;
    SymbolKind kind;
    DayTradeCategory category;
    double amount;
    double tax;
};

inline constexpr DayTradeTaxAnswer kDayTradeTaxAnswers[] = {
    {"shares in cash, at half the rate", SymbolKind::Stock, DayTradeCategory::Cash, 241'000, 361},     // 361.5
    {"shares on credit, at the full rate", SymbolKind::Stock, DayTradeCategory::Credit, 241'000, 723}, // 723
    {"a fund in cash, at its own rate", SymbolKind::Fund, DayTradeCategory::Cash, 184'600, 184},       // 184.6
    {"a fund on credit, at its own rate", SymbolKind::Fund, DayTradeCategory::Credit, 184'600, 184},
    {"a warrant in cash, at its own rate", SymbolKind::Warrant, DayTradeCategory::Cash, 22'500, 22}, // 22.5
};
