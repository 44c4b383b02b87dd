/*
 * Tells price fields from the others, first by the order book's ranges, then by a list of single
 * fields.
 */
#include "platform/quotes/QuoteField.h"

#include <initializer_list>

bool IsPriceField(QuoteField field)
{
    using enum QuoteField;
    for (const QuoteField best : {BidPrice, AskPrice, OddLotBidPrice, OddLotAskPrice}) {
        // BidPrice covers 17 to 21, so BidVolume at 22 stays out.
        if (field >= best && field < QuoteLevel(best, kQuoteLevels))
            return true;
    }
    for (const QuoteField price : {ReferencePrice, LimitUp, LimitDown, LastPrice, Change, ChangePercent, DayHigh,
                                   DayLow, OddLotLastPrice, OddLotTrialPrice, OddLotHigh, OddLotLow}) {
        if (field == price)
            return true;
    }
    return false;
}
