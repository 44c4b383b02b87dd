/*
 * Decides captions, prices, volumes and ticks from the values passed in, and keeps no state
 * between calls. The buy side is worked out over all rows at once, because they share a total cap
 * and compete for it in order of spread; the sell side is worked out one holding at a time. Both
 * return picks and change no row themselves, so the caller has to apply them. Volumes are in
 * trading units and amounts in units of 10,000 throughout.
 */
#include "views/warrant_expert/ExpertRules.h"

#include "platform/base/Format.h"
#include "platform/base/Percent.h"
#include "views/warrant_common/LossRules.h"

#include <algorithm>
#include <numeric>

namespace {

// Units of 1,000 shares in units of 10,000 yuan.
constexpr double kAmountPerUnitPrice = 0.1;
constexpr int kBuyCalls = 1;
// MakeRequest compares the filter's kind with its own constant of the same value, so the two
// change together.
constexpr int kBuyPuts = 2;
constexpr int kSellCalls = 3;
constexpr int kSellPuts = 4;
// Must equal kExpertSellAll, by which ExpertHoldingSkip keeps every holding.
constexpr int kSellAll = 5;
constexpr int kSetVolume = 1;
constexpr int kHalveVolume = 2;
constexpr int kChooseFirstLevel = 1;
constexpr int kChooseLastDeal = 2;
constexpr int kChooseMarket = 3;

} // namespace

// A kind that the side does not know gives empty texts.
ExpertKindTexts ExpertKindTextsFor(ExpertSide side, int kind)
{
    if (side == ExpertSide::Buy) {
        switch (kind) {
        case kBuyCalls:
            return {"買進認購", "購"};
        case kBuyPuts:
            return {"買進認售", "售"};
        case kSellCalls:
            return {"賣進認購", "購"};
        case kSellPuts:
            return {"賣進認售", "售"};
        default:
            return {};
        }
    }
    switch (kind) {
    case kSellCalls:
        return {"賣出認購", "購"};
    case kSellPuts:
        return {"賣出認售", "售"};
    case kSellAll:
        return {"賣出全部", ""};
    default:
        return {};
    }
}

// With id 1234, name ABC and kind 1 on the buy side, the title is "1234 ABC 買進認購" and the tab
// "ABC(1234) 購". A tab is found again by its text, so the format must come out the same for the
// same filter.
ExpertCaptions ExpertCaptionsFor(ExpertSide side, int kind, const CString& underlyingId, const CString& underlyingName)
{
    const ExpertKindTexts texts = ExpertKindTextsFor(side, kind);
    if (!underlyingId.empty()) {
        return {Format("%s %s %s", underlyingId, underlyingName, texts.kind),
                Format("%s(%s) %s", underlyingName, underlyingId, texts.shortText)};
    }
    if (side == ExpertSide::Buy)
        return {};
    return {Format("全商品 %s", texts.kind), Format("全商品 %s", texts.shortText)};
}

ExpertPrice LimitPrice(double price)
{
    return {.price = price};
}

ExpertPrice ChoosePrice(ExpertSide side, int choice, double firstLevel, double lastDeal, double reference)
{
    switch (choice) {
    case kChooseFirstLevel:
        return LimitPrice(firstLevel);
    case kChooseLastDeal:
        return LimitPrice(lastDeal);
    // The price is 0 because the cell shows a text; a market buy's amount is figured from the
    // reference price instead.
    case kChooseMarket:
        return {.price = 0,
                .kind = side == ExpertSide::Buy ? ExpertPriceKind::MarketBuy : ExpertPriceKind::MarketSell,
                .textMode = true,
                .second = reference};
    default:
        return LimitPrice(0);
    }
}

// 5 units at 2.40 are 5,000 shares for 12,000, which comes out as 1.2.
double ExpertAmount(int units, double price)
{
    return units * price * kAmountPerUnitPrice;
}

// Example with a unit limit of 15 and no caps: a first level of 10 units at 0.50 gives the row 10
// units. A second level of 30 at 0.55 would make 40, so the row is fixed at 15 units, priced at
// 0.55 for all of them, and later levels pass it by.
std::vector<ExpertBuyPick> RunExpertBuyFilter(const std::vector<ExpertBuyRow>& rows, const ExpertBuySettings& settings)
{
    std::vector<ExpertBuyPick> picks(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        picks[i].price = rows[i].price;

    const int levels = ClampFilterLevels(settings.levels);
    double sum = 0;
    for (int level = 0; level < levels; ++level) {
        // Sorts indexes afresh for each level, as a row's place can differ from level to level.
        // Picks stay in the rows' own order, and equal spreads keep that order too.
        std::vector<size_t> order(rows.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return rows[a].asks[level].spread < rows[b].asks[level].spread; });
        for (const size_t i : order) {
            const ExpertAsk& ask = rows[i].asks[level];
            ExpertBuyPick& pick = picks[i];
            if (!settings.spread.Holds(ask.spread) || (settings.maxTicks >= 1 && rows[i].ticks > settings.maxTicks) ||
                ask.volume <= 0 || pick.done)
                continue;

            const double held = pick.price.price;
            double price = ask.price > 0 ? ask.price : held;
            int units = pick.units + ask.volume;
            double added = ExpertAmount(ask.volume, price);

            double cap = settings.singleCap;
            // The tighter cap wins: 30 against an issuer's 50 stays 30, while with no single cap
            // the 50 applies.
            if (const std::optional<double> brokerCap = LookupIssuerCap(settings.brokerCaps, rows[i].issuer);
                brokerCap && (cap <= 0 || *brokerCap < cap))
                cap = *brokerCap;
            // A cap that leaves no room above the units already bought keeps their price, and the amount is what
            // those units cost at it.
            const auto fix = [&](int fixedUnits) {
                units = fixedUnits;
                added = ExpertAmount(units - pick.units, price);
                if (added <= 0)
                    price = held;
                pick.done = true;
            };
            if (cap > 0 && ExpertAmount(units, price) > cap)
                fix(LotsWithinAmount(cap, price));
            // Tested after the amount cap, so it can only lower what that cap left.
            if (settings.limitUnits != -1 && units > settings.limitUnits)
                fix(settings.limitUnits);

            sum += added;
            // Reaching the total exactly is allowed. Past it, the walk ends for all rows and
            // levels: this step is dropped, and what earlier steps gave stays.
            if (settings.totalCap > 0 && sum > settings.totalCap)
                return picks;
            pick.price = LimitPrice(price);
            pick.units = units;
            pick.amount = ExpertAmount(units, price);
            // A row at 0 ticks passes the maximum above and gets its volume, but under a tick
            // limit it is not eligible and stays unticked.
            pick.ticked = rows[i].tickEligible && price > 0;
        }
    }
    return picks;
}

std::optional<int> ExpertVolume(int mode, int current, int typed, std::optional<int> holding)
{
    int units = 0;
    if (mode == kSetVolume) {
        units = typed;
    } else if (mode == kHalveVolume) {
        if (current == 0)
            return std::nullopt;
        // Rounds down: 5 units become 2, and 1 becomes 0.
        units = current / 2;
    } else {
        return std::nullopt;
    }
    if (holding)
        units = std::min(units, *holding);
    return std::max(units, 0);
}

int ClampToHolding(int units, int holding)
{
    // The upper bound is raised to 0 first, because std::clamp is undefined when it lies below the
    // lower one.
    return std::clamp(units, 0, std::max(holding, 0));
}

// Walks down the bids and keeps the last accepted price. Example in Absorbed mode, holding 20:
// bids of 10 at 1.00 and 15 at 0.99 add up to 25, so the price is 0.99 and the volume is cut to
// 20; a third level is not used.
ExpertSellPick ChooseSellPriceVolume(const ExpertSellRow& row, const ExpertSellSettings& settings)
{
    const bool fixed = settings.mode == SellVolumeMode::Fixed && settings.fixedUnits > 0;
    int absorbed = 0;
    double price = 0;
    for (int level = 0; level < ClampFilterLevels(settings.levels); ++level) {
        const ExpertBid& bid = row.bids[level];
        if ((settings.mode == SellVolumeMode::Holding && absorbed > row.holding) ||
            (fixed && absorbed > settings.fixedUnits))
            continue;
        if (!settings.distance.Holds(bid.distance) || bid.price <= 0)
            continue;
        // The price test matters for a holding of 0, which is covered from the start: it still
        // takes the first accepted level's price.
        if (absorbed >= row.holding && price > 0)
            break;
        price = bid.price;
        absorbed += bid.volume;
    }

    ExpertSellPick pick;
    pick.sendable = settings.maxTicks <= 0 || (row.ticks >= 1 && row.ticks <= settings.maxTicks);
    // Stands for Absorbed mode, and for Fixed mode without a fixed volume or an accepted bid.
    // Holding mode keeps its units even without a price, but such a pick does not count as ticked.
    int units = absorbed;
    if (settings.mode == SellVolumeMode::Holding)
        units = row.holding;
    else if (fixed && price > 0)
        units = settings.fixedUnits;
    pick.units = ClampToHolding(units, row.holding);
    pick.price = pick.sendable ? LimitPrice(price) : row.price;
    return pick;
}

// Bid 1.00 and ask 1.05 give 5 on the buy side and about 4.76 on the sell side. A sell row without
// a bid gives 100, not kNoPriceDifference, since its base is the ask.
double ExpertPriceDifference(ExpertSide side, std::optional<double> bid, double ask)
{
    const double base = side == ExpertSide::Buy ? bid.value_or(0) : ask;
    if (base <= 0)
        return kNoPriceDifference;
    return (ask - bid.value_or(0)) / base * kPercentPerWhole;
}

double ExpertSortKey(double firstSpread)
{
    return firstSpread == 0 ? kNoPriceDifference : firstSpread;
}

bool ExpertTickEligible(int ticks, int maxTicks)
{
    // With a maximum of 3, ticks 1 to 3 pass while 0 and 4 fail; a maximum of 0 or less lets every
    // row pass.
    return maxTicks <= 0 || (ticks > 0 && ticks <= maxTicks);
}
