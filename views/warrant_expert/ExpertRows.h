// The rows of the expert buy and sell tabs: a warrant of the buy query's reply or a holding of the sell query's,
// with its live book, the spreads and ticks that its first quote after a recomputation fixes, and the price and
// volume chosen for it. The row's order follows its price and volume.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/ServiceCenter.h"
#include "views/warrant_common/PriceTicks.h"
#include "views/warrant_common/QuoteCells.h"
#include "views/warrant_expert/ExpertRules.h"

#include <optional>
#include <vector>

class CStockKey;

// One row of the buy query's or the sell query's reply, as the tabs read it.
struct ExpertReplyRow
{
    CString symbol; // with its market: "034567.TW"
    CString bidAskRatio;
    int issuer = 0;
    std::optional<int> holding; // a holding's trading units; nothing where the reply gives none
    CString account;            // whose holding it is; the buy reply names none
};

// Nothing when the reply cannot be read or has no row.
std::optional<std::vector<ExpertReplyRow>> ParseExpertReply(ExpertSide side, const CString& xml);

// A holding's kind as the sell filter names it: a call and a put as their warrant type, or any.
inline constexpr int kExpertSellCalls = static_cast<int>(WarrantType::Call);
inline constexpr int kExpertSellPuts = static_cast<int>(WarrantType::Put);
inline constexpr int kExpertSellAll = 5;

struct ExpertRow
{
    ExpertSide side = ExpertSide::Buy;
    COrder order;
    CString underlying; // of a holding: "2330.TW"
    int kind = 0;       // of a holding: a call, a put, or 0 for neither
    int issuer = 0;
    CString firstSpreadText; // what the first spread cell shows until the row is figured
    int holding = 0;         // trading units
    // A holding that the reply gives no figure for has no volume to sell: its row shows none and sends nothing.
    bool holdingGiven = true;
    double listingDifference = kNoPriceDifference;

    BookQuote book;
    bool figured = false; // spreads, ticks and (sell) the choice are fixed until the next recomputation
    std::array<double, kBookLevels> spread{}; // per cent, as shown: the asks over the bid, or the bids below the ask
    int ticks = kTicksUnknown;
    bool eligible = true; // buy: the filter may tick it; sell: it may be sent

    ExpertPrice price;
    int units = 0;
    double amount = 0; // units of 10,000
    bool ticked = false;
    // Shares a trading unit: the order's symbol and round lots fix it, so it is taken from the listing as the row is
    // made, or else at the row's first volume.
    int volumeUnit = 0;

    double SortKey() const { return ExpertSortKey(spread[0]); }
    int UnitsLeft() const { return holding - units; }
};

// What a row's check box and the cells typed into show of it.
struct ExpertInputs
{
    ExpertPrice price;
    int units = 0;
    bool ticked = false;
    bool operator==(const ExpertInputs&) const = default;
};

inline ExpertInputs InputsOf(const ExpertRow& row)
{
    return {.price = row.price, .units = row.units, .ticked = row.ticked};
}

// The row of a reply row, its order made from `base` (account and condition); a holding takes its underlying and
// kind from the symbol's quote.
ExpertRow MakeExpertRow(ExpertSide side, const ExpertReplyRow& reply, const CStockKey& key, const COrder& base);

// Why the sell filter leaves a holding out, as its log line tells it: the holding's underlying against the filter's
// ("2330.TW"; empty: any), or its kind against the filter's. Nothing for a holding that the filter keeps.
std::optional<CString> ExpertHoldingSkip(const ExpertRow& row, const CString& underlying, int kind);

// The row's book again. Once after each recomputation it also fixes the spreads and ticks, and, for the buy side,
// whether the filter may tick it; true when it did.
bool TakeExpertQuote(ExpertRow& row, const CStockKey& key, int maxTicks);

// A new price, and the amount at it. The order leaves at what the row shows: a limit price, or the kind's text.
void SetExpertPrice(ExpertRow& row, const ExpertPrice& price);
void SetExpertUnits(ExpertRow& row, int units);

ExpertBuyRow ToExpertBuyRow(const ExpertRow& row);
ExpertSellRow ToExpertSellRow(const ExpertRow& row);
void ApplyExpertBuyPick(ExpertRow& row, const ExpertBuyPick& pick);
// A row that may not be sent keeps its price; the tick follows the pick either way.
void ApplyExpertSellPick(ExpertRow& row, const ExpertSellPick& pick);
