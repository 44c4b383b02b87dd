// The money that the broker collects before it enters a purchase of a stock under disposal, and gives back of it, so
// that the advance receipts page and the settlement bank's statement tell one story.
#pragma once

#include "simulator/BookOrder.h"
#include "simulator/Service.h"

// The order's amount at its price with the fee is taken from the settlement bank on the order's day; the fills pay for
// themselves out of it, and what they left goes back to the bank on the next business day.
struct AdvanceReceipt
{
    BookOrder order;
    double amount = 0;
    double used = 0; // by the fills, fees included
    int refundDate = 0;

    double Refund() const { return amount - used; }
};

// Of the account's purchases before today, the oldest first.
std::vector<AdvanceReceipt> AdvanceReceiptsOf(const ServiceCall& call, const CString& accountId);
