/*
 * Picks units and prices for a buy run over rows of warrants or futures. Both runs go level by
 * level, and within a level by spread, so every row's first level is considered before a second
 * one. Picks stand at the same index as their rows and gather units from level to level, until a
 * row's own limit marks it capped or the total cap ends the run. The rows and settings are only
 * read; the result is the list of picks.
 */
#include "views/warrant_common/BuyFilter.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Trading units of 1,000 shares at a price, in units of 10,000.
constexpr double kAmountPerUnit = 0.1;
// The inverse of kAmountPerUnit: 20 units at 1.5 make an amount of 3, and 3 * 10 / 1.5 leads back
// to 20 units.
constexpr double kUnitsPerAmount = 10;
constexpr double kAmountUnitsPerDollar = 0.0001;

// One row at one level, in a form that can be sorted; `row` is the index that leads back to the
// row and its pick.
struct Candidate
{
    size_t row;
    double spread;
    std::optional<double> leverPerSpread;
    int volume;
};

std::vector<Candidate> BuildCandidates(const std::vector<FilterRow>& rows, int level, bool descending)
{
    std::vector<Candidate> candidates;
    candidates.reserve(rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        const FilterLevel& at = rows[index].levels[static_cast<size_t>(level)];
        // The figure is compared by size, so -8 passes a low bound of 5.
        const std::optional<double> leverPerSpread =
            at.leverPerSpread ? std::optional(std::fabs(*at.leverPerSpread)) : std::nullopt;
        candidates.push_back({index, at.spread, leverPerSpread, at.volume});
    }
    // Rows of equal spread come in no fixed order, as std::sort is not stable; near a total cap
    // that can decide which of them is bought.
    std::sort(candidates.begin(), candidates.end(), [descending](const Candidate& left, const Candidate& right) {
        return descending ? left.spread > right.spread : left.spread < right.spread;
    });
    return candidates;
}

// The level's price, or the row's present price where the book shows none.
double LevelPrice(const FilterRow& row, const FilterPick& pick, int level)
{
    // At a deeper level the fallback is the price that the last written level left in the pick,
    // and before that the order's own price.
    const double price = row.levels[static_cast<size_t>(level)].price;
    return price > 0 ? price : pick.price;
}

std::vector<FilterPick> StartingPicks(const std::vector<FilterRow>& rows)
{
    std::vector<FilterPick> picks(rows.size());
    for (size_t index = 0; index < rows.size(); ++index)
        picks[index].price = rows[index].orderPrice;
    return picks;
}

bool PassesWarrantBounds(const FilterRow& row, const Candidate& candidate, const WarrantFilterSettings& settings)
{
    return settings.spread.Holds(candidate.spread) &&
           Bound{.low = settings.leverPerSpreadLow}.Holds(candidate.leverPerSpread) &&
           settings.impliedVolatility.Holds(row.impliedVolatility) && settings.remainDays.Holds(row.remainDays) &&
           settings.lastPrice.Holds(row.lastPrice) && settings.outstandingRate.Holds(row.outstandingRate) &&
           settings.leverage.Holds(row.effectiveLeverage) && settings.priceDiffRatio.Holds(row.priceDiffRatio);
}

std::optional<double> ValueOf(double amount, std::optional<double> effectiveLeverage)
{
    return effectiveLeverage ? std::optional(amount * *effectiveLeverage) : std::nullopt;
}

// The tighter of the single cap and the issuer's cap, where a single cap of 0 or less sets no
// limit: 50 and 30 give 30, and so do 0 and 30. The caller takes a result of 0 as no cap.
double RowCap(const FilterRow& row, const WarrantFilterSettings& settings)
{
    double cap = settings.singleCap;
    if (const std::optional<double> issuerCap = LookupIssuerCap(settings.issuerCaps, row.issuer)) {
        if (cap <= 0 || *issuerCap < cap)
            cap = *issuerCap;
        // A well-referenced warrant is bought without a cap, the single cap included.
        if (settings.referenceRatioBound && row.referenceRatio > *settings.referenceRatioBound)
            cap = 0;
    }
    return cap;
}

} // namespace

int ClampFilterLevels(int levels)
{
    return std::clamp(levels, 1, kFilterLevels);
}

std::optional<double> BoundText(const CString& text)
{
    const CString trimmed = Trim(text);
    if (trimmed.empty())
        return std::nullopt;
    return ToDouble(trimmed);
}

// The pick's amount values all its units at the newest level's price, while the total adds each
// level at its own. With 10 units at 1.0 and then 5 at 1.1, the amount is 15 * 1.1 * 0.1 = 1.65,
// but the total is 1.0 + 0.55 = 1.55.
std::vector<FilterPick> RunWarrantFilter(const std::vector<FilterRow>& rows, const WarrantFilterSettings& settings)
{
    std::vector<FilterPick> picks = StartingPicks(rows);
    double total = 0;
    for (int level = 0; level < ClampFilterLevels(settings.levels); ++level) {
        for (const Candidate& candidate : BuildCandidates(rows, level, false)) {
            const FilterRow& row = rows[candidate.row];
            FilterPick& pick = picks[candidate.row];
            if (!PassesWarrantBounds(row, candidate, settings) || candidate.volume <= 0 || pick.capped)
                continue;
            double price = LevelPrice(row, pick, level);
            if (price <= 0)
                continue; // nothing can be bought without a price
            const int before = pick.units;
            // The sum is taken in 64 bits so that two large volumes cannot overflow; ClampToInt
            // brings it back into range when the pick is written.
            std::int64_t units = std::int64_t{before} + candidate.volume;
            double amount = static_cast<double>(units) * price * kAmountPerUnit;
            double increment = candidate.volume * price * kAmountPerUnit;
            bool capped = false;
            // A dearer level can push the cap below what the row already holds. With a cap of 1.0
            // and 10 units taken at 1.0, a level at 1.25 cuts the row to 8 units; the increment is
            // then -0.25, which lowers the total, and the price stays at 1.0.
            const auto cut = [&](std::int64_t to) {
                units = to;
                amount = static_cast<double>(units) * price * kAmountPerUnit;
                increment = static_cast<double>(units - before) * price * kAmountPerUnit;
                if (increment <= 0)
                    price = pick.price;
                capped = true;
            };
            if (const double cap = RowCap(row, settings); cap > 0 && amount > cap)
                cut(TruncateToInt64(cap * kUnitsPerAmount / price));
            // This comes after the amount cap and looks at the units it left, so the smaller of
            // the two limits holds.
            if (settings.buyVolume != -1 && units > settings.buyVolume)
                cut(settings.buyVolume);
            total += increment;
            // The run ends before the pick is written, so this row keeps what earlier levels gave
            // it, and later candidates are not tried even if a smaller one would fit.
            if (settings.totalCap > 0 && total > settings.totalCap)
                return picks;
            pick = {.units = ClampToInt(units),
                    .price = price,
                    .amount = amount,
                    .value = ValueOf(amount, row.effectiveLeverage),
                    .ticked = row.volumeRatioOk && price > 0,
                    .capped = capped,
                    .written = true};
        }
    }
    return picks;
}

// The same walk as RunWarrantFilter, with amounts from the contract multiplier and a single cap as
// the only limit of a row.
std::vector<FilterPick> RunFuturesFilter(const std::vector<FilterRow>& rows, const FuturesFilterSettings& settings)
{
    std::vector<FilterPick> picks = StartingPicks(rows);
    double total = 0;
    for (int level = 0; level < ClampFilterLevels(settings.levels); ++level) {
        for (const Candidate& candidate : BuildCandidates(rows, level, settings.sold)) {
            const FilterRow& row = rows[candidate.row];
            FilterPick& pick = picks[candidate.row];
            if (!settings.spread.Holds(candidate.spread) || candidate.volume <= 0 || row.underlyingPrice <= 0 ||
                pick.capped)
                continue;
            double price = LevelPrice(row, pick, level);
            const double unit = row.multiplier * kAmountUnitsPerDollar;
            // A price or multiplier of 0 has to be passed over here, because the cap below divides
            // by their product.
            if (price <= 0 || unit <= 0)
                continue;
            const int before = pick.units;
            std::int64_t contracts = std::int64_t{before} + candidate.volume;
            double amount = static_cast<double>(contracts) * unit * price;
            double increment = candidate.volume * unit * price;
            bool capped = false;
            if (settings.singleCap > 0 && amount > settings.singleCap) {
                // With a multiplier of 2,000 and a price of 50, one contract counts 0.2 * 50 = 10,
                // so a cap of 35 leaves 3 contracts and an amount of 30.
                contracts = TruncateToInt64(settings.singleCap / (unit * price));
                amount = static_cast<double>(contracts) * unit * price;
                increment = static_cast<double>(contracts - before) * unit * price;
                if (increment <= 0)
                    price = pick.price;
                capped = true;
            }
            total += increment;
            if (settings.totalCap > 0 && total > settings.totalCap)
                return picks;
            pick = {.units = ClampToInt(contracts),
                    .price = price,
                    .amount = amount,
                    .value = ValueOf(amount, row.effectiveLeverage),
                    .ticked = price > 0,
                    .capped = capped,
                    .written = true};
        }
    }
    return picks;
}

int FilterDelayMs(size_t rows)
{
    constexpr size_t kPerRow = 12;
    constexpr size_t kShortest = 400;
    // For example, 10 rows wait 400 ms, 50 rows 600 ms and 200 rows 1,600 ms.
    constexpr size_t kLongest = 1600;
    return static_cast<int>(std::clamp(rows * kPerRow, kShortest, kLongest));
}
