// The simulated warrant market: a few hundred calls and puts of several issuers on a handful of underlyings, with the
// figures that the warrant screens filter by. Invented, but priced so that the figures agree with one another.
#pragma once

#include "simulator/SampleMarket.h"

struct SampleWarrant
{
    SymbolInfo info;
    bool call = true;
    int issuer = 0; // broker id
    double strike = 0;
    double ratio = 0;             // shares of the underlying per warrant
    double impliedVolatility = 0; // per cent
    double leverage = 0;          // effective
    double outstandingPercent = 0;
    double price = 0;
    double hedgeFactor = 0;    // delta x ratio
    double premiumPercent = 0; // QuoteField::WarrantPremiumPercent
    double theoreticalPrice = 0;
};

struct SampleIssuer
{
    int id;
    const char* name;
};

// The issuers' ids as the warrant services name them.
std::vector<SampleIssuer> SampleIssuers();

// Ordered by code; the same every time for the same day.
const std::vector<SampleWarrant>& SampleWarrants();

// The stock futures of the underlyings that have them, with the group each underlying names.
std::vector<SampleSymbol> SampleStockFutures();
