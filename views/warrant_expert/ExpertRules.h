// The rules of the expert buy and sell tabs: what the two sides differ in, how the buy side walks the ask levels
// under its caps, and how a price choice or a volume command changes one row.
#pragma once

#include "platform/base/Types.h"
#include "views/warrant_common/BuyFilter.h"
#include "views/warrant_common/IssuerCaps.h"

#include <array>
#include <optional>
#include <vector>

enum class ExpertSide
{
    Buy,
    Sell
};

// The texts of a filter kind: the long one for the title, the short one for the tab.
struct ExpertKindTexts
{
    CString kind;
    CString shortText;
};

ExpertKindTexts ExpertKindTextsFor(ExpertSide side, int kind);

struct ExpertCaptions
{
    CString title;
    CString tab; // also what finds the tab again when the same filter comes back
};

// A buy filter without an underlying has empty captions; a sell filter without one covers every holding.
ExpertCaptions ExpertCaptionsFor(ExpertSide side, int kind, const CString& underlyingId, const CString& underlyingName);

// How a row's order is priced.
enum class ExpertPriceKind
{
    Limit = 0,      // the price cell's value
    MarketBuy = 1,  // the buy side's market text; its amount uses the second price
    MarketSell = 2, // the sell side's market text
};

struct ExpertPrice
{
    double price = 0;
    ExpertPriceKind kind = ExpertPriceKind::Limit;
    bool textMode = false; // the price cell shows the kind's text, not its number
    double second = 0;     // the reference price of a market order

    // What one trading unit's share of the amount is figured at.
    double AmountPrice() const { return kind == ExpertPriceKind::MarketBuy ? second : price; }
    bool operator==(const ExpertPrice&) const = default;
};

// A limit price as a row shows it: whatever kind the row had, it now leaves at the price shown.
ExpertPrice LimitPrice(double price);

// Price choices 1 (the first level of the book's far side), 2 (the last deal) and 3 (the market).
ExpertPrice ChoosePrice(ExpertSide side, int choice, double firstLevel, double lastDeal, double reference);

// Amount of a row in units of 10,000: units of 1,000 shares at the price.
double ExpertAmount(int units, double price);

// One ask level of a buy row as the walk reads it.
struct ExpertAsk
{
    double price = 0;  // 0 when the book has none
    int volume = 0;    // trading units
    double spread = 0; // percent above the bid
};

struct ExpertBuyRow
{
    std::array<ExpertAsk, kFilterLevels> asks{};
    int ticks = 999;          // between the bid and the first ask
    bool tickEligible = true; // within the filter's ticks, so the walk may tick it
    int issuer = 0;
    ExpertPrice price; // the order's price before the walk
};

struct ExpertBuySettings
{
    Bound spread;
    int levels = 1;
    int maxTicks = 0;     // 1 or more: a level further from the bid is skipped
    double singleCap = 0; // units of 10,000; 0 or less: none
    double totalCap = 0;
    int limitUnits = -1; // -1: none
    IssuerCaps brokerCaps;
};

struct ExpertBuyPick
{
    ExpertPrice price;
    int units = 0;
    double amount = 0; // units of 10,000
    bool ticked = false;
    bool done = false; // a cap fixed the volume
};

// Every level adds its ask volume to the rows still open, the narrowest spread first, until a cap fixes a row or
// the total cap would be passed, which ends the walk with no part of that level. A row that no level reaches keeps
// its price with no volume.
std::vector<ExpertBuyPick> RunExpertBuyFilter(const std::vector<ExpertBuyRow>& rows, const ExpertBuySettings& settings);

// The volume commands: 1 sets the typed units, 2 halves. The sell side never goes above the holding. Nothing when
// the row is left alone (halving a row without volume).
std::optional<int> ExpertVolume(int mode, int current, int typed, std::optional<int> holding);

// A volume typed into a sell row's cell stays within the holding.
int ClampToHolding(int units, int holding);

// One bid level of a held warrant as the sell choice reads it.
struct ExpertBid
{
    double price = 0;    // 0 when the book has none
    int volume = 0;      // trading units
    double distance = 0; // percent below the best ask
};

enum class SellVolumeMode
{
    Absorbed = 1, // what the accepted bid levels take
    Holding = 2,  // the whole holding
    Fixed = 3,    // the filter's fixed volume
};

struct ExpertSellSettings
{
    Bound distance;
    int levels = 1;
    int maxTicks = 0; // above 0: a row further from the ask in ticks, or at it, is not sendable
    SellVolumeMode mode = SellVolumeMode::Absorbed;
    int fixedUnits = 0; // the fixed volume; 0 or less: none
};

struct ExpertSellRow
{
    std::array<ExpertBid, kFilterLevels> bids{};
    int ticks = 999;
    int holding = 0; // trading units
    ExpertPrice price;
};

struct ExpertSellPick
{
    ExpertPrice price; // the row's own when it is not sendable
    int units = 0;
    bool sendable = false;

    bool Ticked() const { return sendable && price.price > 0 && units > 0; }
};

// The lowest bid level that, with the levels above it, takes the holding (or the fixed volume), within the
// distance bounds; the volume never goes above the holding.
ExpertSellPick ChooseSellPriceVolume(const ExpertSellRow& row, const ExpertSellSettings& settings);

// What rows sort by before the first quote gives them a spread, and what a row without a spread sorts as.
inline constexpr double kNoPriceDifference = 9999.99;

// The bid-ask difference that orders an expert tab's rows, per cent of the bid (buy side) or of the ask (sell
// side); kNoPriceDifference when the side's base price is missing.
double ExpertPriceDifference(ExpertSide side, std::optional<double> bid, double ask);

// The sort key of a buy row: its first level's spread, or kNoPriceDifference without one.
double ExpertSortKey(double firstSpread);

// Whether the view may tick a row whose first level lies this many ticks from the other side: a row at the other
// side's price, or further than the filter's maximum, is not ticked.
bool ExpertTickEligible(int ticks, int maxTicks);
