// What the customer has pledged as collateral for its credit positions, as the collateral screen lists it: each
// pledge's shares stay held but may not be sold, and its value counts towards its position's maintenance rate.
#pragma once

#include "simulator/Service.h"

struct Pledge
{
    CString orderNo;     // of the credit position that it stands for
    CString pledgedCode; // the exchange's code of the pledged stock
    std::int64_t shares = 0;
    double value = 0; // the shares at their price and discount
};

// Of the request's accounts; none when the collateral reply cannot be read.
std::vector<Pledge> PledgesOf(const ServiceCall& call);
