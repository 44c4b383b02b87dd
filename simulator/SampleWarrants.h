// The simulated warrant market: a few hundred calls and puts of several issuers on a handful of underlyings, with the
// figures that the warrant screens filter by. Invented, but priced so that the figures agree with one another.
#pragma once

#include "simulator/SampleMarket.h"

#include <map>
#include <optional>

struct SampleWarrant
{
    SymbolInfo info;
    bool call = true;
    int issuer = 0; // broker id
    double strike = 0;
    double ratio = 0;             // shares of the underlying per warrant
    double impliedVolatility = 0; // its own, per cent: what its issuer prices it by
    double leverage = 0;          // effective, at the underlying's last price (see the figures)
    double outstandingPercent = 0;
    double referencePrice = 0; // its worth at the underlying's reference price
    double price = 0;          // and at the underlying's last price
    double hedgeFactor = 0;    // delta x ratio
    double theoreticalPrice = 0;
};

// What a warrant's figures come to at the prices of the moment.
struct WarrantFigures
{
    double moneynessPercent = 0;  // the underlying over the strike, in the money above 0
    double leverage = 0;          // effective: the hedge factor times the underlying's price, over the warrant's
    double impliedVolatility = 0; // implied by the price, in per cent; the warrant's own without one
    double theoreticalPrice = 0;  // by its own volatility
    double hedgeFactor = 0;       // delta x ratio, the delta at the implied volatility as shown, to the hundredth
    std::optional<double> bidVolatility; // implied by the best bid, in per cent; none without a bid
    std::optional<double> askVolatility;
    int remainingDays = 0;
};

// The warrant's worth by its own volatility at a price of the underlying, on the tick: the price that it trades at.
double WarrantPriceAt(const SampleWarrant& warrant, double spot);

// The warrant's price is its last trade. A price of 0 (no trade, no book) leaves the figures that need it out: the
// leverage is then 0.
WarrantFigures WarrantFiguresAt(const SampleWarrant& warrant, double spot, double price, double bid, double ask);

// The quote's texts of the warrant's own fields, as the warrant services word them too.
std::map<QuoteField, CString> WarrantQuoteTexts(const SampleWarrant& warrant, const WarrantFigures& figures);

struct SampleIssuer
{
    int id;
    const char* name;
};

// The issuers' ids as the warrant services name them.
std::vector<SampleIssuer> SampleIssuers();

// Ordered by code; the same every time for the same day.
const std::vector<SampleWarrant>& SampleWarrants();

// Null for a symbol that is not one of them.
const SampleWarrant* FindSampleWarrant(const CString& id);

// The stock futures of the underlyings that have them, with the group each underlying names.
std::vector<SampleSymbol> SampleStockFutures();
