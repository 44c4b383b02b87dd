/*
 * Finds an account's fund conversions by matching its opening cash positions against a fixed table
 * of converted holdings. Date and units are taken from the holding's oldest lot and are not kept
 * in the table, so they cannot drift from what the holdings show.
 */
#include "simulator/EtfConversions.h"

#include "simulator/OpenPositions.h"

namespace {

// The holdings whose oldest lot came in by conversion, from a class that the feed does not quote.
struct ConvertedHolding
{
    const char* accountId;
    const char* symbol;
    const char* fromCode;
    const char* fromName;
};

constexpr ConvertedHolding kConverted[] = {
    {Customer::kSavingsAccount, "00636K.TW", "00636", "國泰中國A50"},
};

} // namespace

std::vector<EtfConversion> EtfConversionsOf(const ServiceCall& call, const CString& accountId)
{
    std::vector<EtfConversion> conversions;
    for (const Customer::Position& opening : Customer::OpeningPositions(accountId)) {
        for (const ConvertedHolding& converted : kConverted) {
            if (converted.accountId != accountId || converted.symbol != opening.symbol ||
                opening.orderType != OrderType::Cash)
                continue;
            // A holding that has no oldest lot any more yields no conversion.
            if (const std::optional<OpenPosition> lot = OldestLot(call, opening))
                conversions.push_back(
                    {lot->tradeDate, converted.fromCode, converted.fromName, opening.symbol, lot->originalShares});
        }
    }
    // Stable, so conversions of the same date keep the order of the opening positions.
    std::ranges::stable_sort(conversions, {}, &EtfConversion::date);
    return conversions;
}
