// The numbered values that a quote holds.
#pragma once

enum class QuoteField
{
    Name = 2,
    ReferencePrice = 6, // the price that the day's limits are counted from
    LimitUp = 10,
    LimitDown = 11,
    BidPrice = 17, // the best of five levels; see QuoteLevel
    BidVolume = 22,
    AskPrice = 27,
    AskVolume = 32,
    LastPrice = 48,
    TotalVolume = 51,
    LastVolume = 52,
    Change = 78, // from the reference price, with its sign
    ChangePercent = 79,
    WarrantHedgeFactor = 137, // shares of the underlying that one warrant moves like
    // An option's sensitivities, per contract and per point of its underlying: how far its price moves with the
    // underlying (delta), how far its delta moves (gamma), what a day takes off its price (theta) and what one point
    // of volatility adds (vega).
    OptionDelta = 137,
    OptionGamma = 138,
    OptionTheta = 139,
    OptionVega = 140,
    // A warrant's own figures are texts, as its issuer's data gives them; "--" when the feed has none.
    WarrantImpliedVolatility = 142, // text, per cent: the volatility that the issuer prices at
    DayHigh = 174,
    DayLow = 175,
    ProductCode = 184,          // text: the exchange's product of a futures or options contract, "TXO"
    WarrantKind = 207,          // text: "C" for a call, "P" for a put
    Underlying = 208,           // text: the symbol id of a warrant's or a contract's underlying
    WarrantExerciseRatio = 209, // text: shares of the underlying that one warrant exercises into
    WarrantStrike = 210,        // text: the exercise price
    // text, per cent: how far the underlying stands in the money, over the strike; below 0 out of the money
    WarrantMoneynessPercent = 213,
    WarrantTheoreticalPrice = 214,
    MarginLoanPercent = 215, // the share of a margin purchase that the broker lends
    ShortDepositPercent = 216,
    OddLotLastPrice = 228,
    OddLotTotalVolume = 229,
    WarrantRemainingDays = 254,        // text: calendar days to expiry
    WarrantEffectiveLeverage = 265,    // text: the hedge factor times the underlying's price, over the warrant's
    WarrantBidImpliedVolatility = 266, // text, per cent: the volatility that the best bid implies
    WarrantAskImpliedVolatility = 267, // text, per cent: the volatility that the best ask implies
    WarrantMoneyness = 271, // text: the moneyness as a trader reads it, "價內5.23%", "價外12.30%", "價平"
    OddLotBidPrice = 827,   // the odd-lot book, five levels each
    OddLotBidVolume = 832,
    OddLotAskPrice = 837,
    OddLotAskVolume = 842,
    OddLotTrialPrice = 850,
    OddLotHigh = 853,
    OddLotLow = 854,
    OddLotLastVolume = 860,
};

inline constexpr int kQuoteLevels = 5;

// A deeper level of the order book; level 0 is `best` itself.
constexpr QuoteField QuoteLevel(QuoteField best, int level)
{
    return static_cast<QuoteField>(static_cast<int>(best) + level);
}

// Whether the field is scaled by the symbol's decimal base: every price, and the change in per cent too.
bool IsPriceField(QuoteField field);
