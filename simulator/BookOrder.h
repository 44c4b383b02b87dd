// An order in the simulated broker's book, with its fills and its history.
#pragma once

#include "platform/proxy/OrderRecords.h"

#include <utility>
#include <vector>

enum class StepKind
{
    New,
    Cancel,
    ChangePrice,
    Reduce,
    Fill
};

// One thing that happened to an order.
struct OrderStep
{
    StepKind kind = StepKind::New;
    int time = 0; // hhmmss
    int milliseconds = 0;
    double price = 0;        // of a fill; otherwise the order's price after the step
    std::int64_t volume = 0; // ordered, taken off, repriced or filled
    std::int64_t openBefore = 0;
    std::int64_t openAfter = 0;
    CString fillId = {};
    CString errorCode = {}; // empty unless the step was refused
    CString errorMessage = {};
    double legPrice = 0;  // of a fill of a two-leg order: its first leg's own price,
    double legPrice2 = 0; // and its second leg's, which together make the fill's price
    int date = 0; // yyyymmdd of a step taken on an earlier day than the order's trade day; 0 for one of that day

    // Price times volume, without the error of a binary fraction.
    double Amount() const;
};

struct BookOrder : KXP_ORDER_RECORD_BASE
{
    MarketKind marketKind = MarketKind::Stock;

    OrderType orderType = OrderType::Cash;
    CString brokerCode = {};

    OrderOffset offset = OrderOffset::None;
    CString symbol2 = {};
    CString symbolName2 = {};
    KXP_BSType side2 = KXP_BSType::None;

    std::vector<OrderStep> steps = {}; // oldest first
    int expiryDate = 0;                // yyyymmdd of a good-till-date order; 0 for one of the day

    // What can still be filled; 0 for a rejected order.
    std::int64_t OpenVolume() const;
    // Price times volume, summed over the fills.
    double MatchedAmount() const;
    // Of a two-leg order: each leg's own price, averaged over the fills by their volumes; 0 without a fill.
    std::pair<double, double> LegMatchPrices() const;

    KXP_QUERYORDER_RECORD StockRecord() const;
    KXP_TFX_QUERYORDER_RECORD FutOptRecord() const;
    KXP_QUERYMATCHSUM_RECORD SumRecord() const;
    std::vector<KXP_QUERYMATCH_RECORD> FillRecords() const;
    std::vector<KXP_TFX_QUERYMATCH_RECORD> FutOptFillRecords() const;
};
