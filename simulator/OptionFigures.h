// What the simulated feed quotes of an option besides its price: its sensitivities, worked out from the price of the
// future that it is valued against.
#pragma once

#include "platform/base/Types.h"

#include <optional>

enum class OptionRight
{
    Call,
    Put
};

// Per contract, in points of the underlying: delta and gamma per point, theta per calendar day, vega per point of
// volatility.
struct OptionSensitivities
{
    double delta = 0;
    double gamma = 0;
    double theta = 0;
    double vega = 0;
};

// A European option on a futures price, without interest. Nothing for a price, strike, time or volatility that is
// not above 0.
std::optional<OptionSensitivities> FuturesOptionSensitivities(OptionRight right, double futuresPrice, double strike,
                                                              double years, double volatility);

// The terms that an option's code carries: "TXO23000C" is a call on 23000.
struct OptionTerms
{
    CString product;
    double strike = 0;
    OptionRight right = OptionRight::Call;
};
std::optional<OptionTerms> OptionTermsOf(const CString& code);

// The exchange's product of a contract: the letters that its code begins with, "TXO" of "TXO23000C".
CString ContractProductOf(const CString& code);
