#include "simulator/SampleWarrants.h"

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/quotes/PriceSteps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace {

// The underlyings, priced as the sample market quotes them, and the volatility about which their warrants are
// issued, in per cent.
struct Underlying
{
    const char* code;
    const char* name;
    double volatility;
};

constexpr Underlying kUnderlyings[] = {
    {"2330", "台積電", 30}, {"2317", "鴻海", 34}, {"2454", "聯發科", 38},
    {"2303", "聯電", 32},   {"2603", "長榮", 45}, {"2382", "廣達", 42},
};

constexpr SampleIssuer kIssuers[] = {{1900, "模擬"}, {1901, "晨光"}, {1902, "遠山"}, {1903, "北辰"}};

constexpr double kCallStrikes[] = {0.9, 1.0, 1.1, 1.2};
constexpr double kPutStrikes[] = {1.1, 1.0, 0.9, 0.8};
// Each issuer's warrants of an underlying come in two series; a warrant runs from two months to a year and a half.
constexpr int kSeries = 2;
constexpr int kShortestMonths = 2;
constexpr int kMonthsSpread = 17;
// What an issuer, a put and each warrant of its own add to the underlying's volatility, in per cent.
constexpr double kIssuerVolatility = 2;
constexpr double kPutVolatility = 3;
constexpr int kOwnVolatilitySteps = 9;
// Spreads the warrants' sequence numbers over the steps of their own volatility (Knuth's multiplicative hash).
constexpr unsigned kScatterMultiplier = 2654435761U;
constexpr int kScatterShift = 16;
constexpr double kOwnVolatilityStep = 0.35;
constexpr double kDaysPerYear = 365;
// A warrant of about 1.5 dollars at the money.
constexpr double kPriceAtTheMoney = 1.5;
// The range that an implied volatility is looked for in, in per cent, and how finely.
constexpr double kLowestVolatility = 1;
constexpr double kHighestVolatility = 300;
constexpr int kVolatilitySteps = 40;
// A warrant on its last day is valued as if it had part of one left.
constexpr double kShortestDays = 0.5;
constexpr int kRatioDecimals = 3;
constexpr int kFigureDecimals = 2;

double RoundToStep(const SymbolInfo& info, double price)
{
    const double step = PriceStep(info, price);
    return std::max(std::round(price / step) * step, step);
}

double NormalCdf(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// The value per share of the underlying, and its delta.
struct ShareValue
{
    double value;
    double delta;
};

ShareValue ValuePerShare(bool call, double spot, double strike, double volatilityPercent, double years)
{
    const double sigma = volatilityPercent / kPercentPerWhole;
    const double d1 = (std::log(spot / strike) + sigma * sigma / 2 * years) / (sigma * std::sqrt(years));
    const double d2 = d1 - sigma * std::sqrt(years);
    if (call)
        return {spot * NormalCdf(d1) - strike * NormalCdf(d2), NormalCdf(d1)};
    return {strike * NormalCdf(-d2) - spot * NormalCdf(-d1), NormalCdf(d1) - 1};
}

int RemainingDays(const SymbolInfo& info)
{
    return static_cast<int>(
        std::lround(static_cast<double>(info.expiry.GetTime() - Clock::Now().GetTime()) / CTime::kSecondsPerDay));
}

// Counted in whole days, so that the figures hold still through a day as the days shown do.
double YearsToRun(const SymbolInfo& info)
{
    return std::max(static_cast<double>(RemainingDays(info)), kShortestDays) / kDaysPerYear;
}

// The volatility at which the warrant is worth the price, found by halving; none when no volatility in the range
// gives that price (a price below the intrinsic value, or far above any sensible one).
std::optional<double> ImpliedVolatility(const SampleWarrant& warrant, double spot, double price)
{
    if (price <= 0 || spot <= 0)
        return std::nullopt;
    const double years = YearsToRun(warrant.info);
    const double perShare = price / warrant.ratio;
    const auto valueAt = [&](double volatility) {
        return ValuePerShare(warrant.call, spot, warrant.strike, volatility, years).value;
    };
    double low = kLowestVolatility;
    double high = kHighestVolatility;
    if (perShare < valueAt(low) || perShare > valueAt(high))
        return std::nullopt;
    for (int step = 0; step < kVolatilitySteps; ++step) {
        const double middle = (low + high) / 2;
        (valueAt(middle) < perShare ? low : high) = middle;
    }
    return (low + high) / 2;
}

SampleSymbol UnderlyingQuote(const Underlying& underlying)
{
    const CString id = MakeSymbolId(underlying.code, SymbolMarket::Listed);
    for (SampleSymbol& symbol : SampleSymbols()) {
        if (symbol.info.id == id)
            return symbol;
    }
    throw std::logic_error("no sample quote of the underlying " + id);
}

// The warrant's worth by its own volatility at the underlying's price, on the tick.
double PriceAt(const SampleWarrant& warrant, double spot)
{
    const double years = YearsToRun(warrant.info);
    return RoundToStep(warrant.info,
                       ValuePerShare(warrant.call, spot, warrant.strike, warrant.impliedVolatility, years).value *
                           warrant.ratio);
}

SampleWarrant MakeWarrant(const Underlying& underlying, const SampleIssuer& issuer, bool call, double moneyness,
                          int series, int sequence)
{
    const SampleSymbol quote = UnderlyingQuote(underlying);
    SampleWarrant warrant;
    const CString code = call ? Format("07%04d", sequence) : Format("07%03dP", sequence);
    const CString name = Format("%s%s%s%02d", underlying.name, issuer.name, call ? "購" : "售", sequence % 100);
    const int months = kShortestMonths + (sequence * 5 + series * 7 + issuer.id) % kMonthsSpread;
    warrant.info = {.id = MakeSymbolId(code, SymbolMarket::Listed),
                    .name = name,
                    .longName = name,
                    .kind = SymbolKind::Warrant,
                    .spotId = quote.info.id,
                    .expiry = Clock::Now().AddMonths(months)};
    warrant.call = call;
    warrant.issuer = issuer.id;
    // Struck about the price at which the underlying opened the day.
    const double opened = quote.referencePrice;
    warrant.strike = RoundToStep(SymbolInfo{.id = "", .name = ""}, opened * moneyness);
    const int own =
        static_cast<int>((static_cast<unsigned>(sequence) * kScatterMultiplier >> kScatterShift) % kOwnVolatilitySteps);
    warrant.impliedVolatility = underlying.volatility + (issuer.id % 4) * kIssuerVolatility +
                                (call ? 0 : kPutVolatility) + (own - kOwnVolatilitySteps / 2) * kOwnVolatilityStep;
    const double sigma = warrant.impliedVolatility / kPercentPerWhole;
    const double years = YearsToRun(warrant.info);
    // One ratio for the warrants of an underlying and term, so that those at the money cost about the same.
    const double atTheMoney =
        opened * (NormalCdf(sigma * std::sqrt(years) / 2) - NormalCdf(-sigma * std::sqrt(years) / 2));
    warrant.ratio = std::max(std::round(kPriceAtTheMoney / atTheMoney * 1000) / 1000, 0.001);
    // The day opened at the warrant's worth at the underlying's reference price; it trades at its worth now.
    warrant.referencePrice = PriceAt(warrant, opened);
    warrant.price = PriceAt(warrant, quote.lastPrice > 0 ? quote.lastPrice : opened);
    const WarrantFigures figures =
        WarrantFiguresAt(warrant, quote.lastPrice > 0 ? quote.lastPrice : opened, warrant.price, 0, 0);
    warrant.theoreticalPrice = figures.theoreticalPrice;
    warrant.hedgeFactor = figures.hedgeFactor;
    warrant.leverage = figures.leverage;
    warrant.outstandingPercent = (sequence * 37 % 61) * 0.9;
    return warrant;
}

std::vector<SampleWarrant> MakeWarrants()
{
    std::vector<SampleWarrant> warrants;
    int calls = 0;
    int puts = 0;
    for (const Underlying& underlying : kUnderlyings) {
        for (const SampleIssuer& issuer : kIssuers) {
            for (int series = 0; series < kSeries; ++series) {
                for (const double moneyness : kCallStrikes)
                    warrants.push_back(MakeWarrant(underlying, issuer, true, moneyness, series, ++calls));
                for (const double moneyness : kPutStrikes)
                    warrants.push_back(MakeWarrant(underlying, issuer, false, moneyness, series, ++puts));
            }
        }
    }
    std::sort(warrants.begin(), warrants.end(),
              [](const SampleWarrant& left, const SampleWarrant& right) { return left.info.id < right.info.id; });
    return warrants;
}

SymbolInfo StockFuture(const char* code, const char* name, const char* underlying, int monthsAhead)
{
    return {.id = MakeSymbolId(code, SymbolMarket::FutOpt),
            .name = name,
            .longName = name,
            .market = SymbolMarket::FutOpt,
            .kind = SymbolKind::Future,
            .lotSize = 1,
            .decimals = 2,
            .spotId = MakeSymbolId(underlying, SymbolMarket::Listed),
            .expiry = Clock::Now().AddMonths(monthsAhead)};
}

CString MoneynessText(double percent)
{
    const CString shown = FormatDecimals(std::fabs(percent), kFigureDecimals);
    if (ToDouble(shown) == 0)
        return "價平";
    return Format("%s%s%%", percent > 0 ? "價內" : "價外", shown);
}

} // namespace

double WarrantPriceAt(const SampleWarrant& warrant, double spot)
{
    return PriceAt(warrant, spot);
}

WarrantFigures WarrantFiguresAt(const SampleWarrant& warrant, double spot, double price, double bid, double ask)
{
    WarrantFigures figures;
    const double inTheMoney = warrant.call ? spot - warrant.strike : warrant.strike - spot;
    figures.moneynessPercent = inTheMoney / warrant.strike * kPercentPerWhole;
    figures.impliedVolatility = ImpliedVolatility(warrant, spot, price).value_or(warrant.impliedVolatility);
    if (spot > 0) {
        const double years = YearsToRun(warrant.info);
        figures.theoreticalPrice =
            ValuePerShare(warrant.call, spot, warrant.strike, warrant.impliedVolatility, years).value * warrant.ratio;
        // The delta is taken at the volatility that the row shows beside it, so that the leverage can be worked out
        // again from the row.
        const double shown = ToDouble(FormatDecimals(figures.impliedVolatility, kFigureDecimals));
        const ShareValue atShown = ValuePerShare(warrant.call, spot, warrant.strike, shown, years);
        figures.hedgeFactor = std::fabs(atShown.delta) * warrant.ratio;
        if (price > 0)
            figures.leverage = figures.hedgeFactor * spot / price;
    }
    figures.bidVolatility = ImpliedVolatility(warrant, spot, bid);
    figures.askVolatility = ImpliedVolatility(warrant, spot, ask);
    figures.remainingDays = RemainingDays(warrant.info);
    return figures;
}

std::map<QuoteField, CString> WarrantQuoteTexts(const SampleWarrant& warrant, const WarrantFigures& figures)
{
    using enum QuoteField;
    std::map<QuoteField, CString> texts = {
        {WarrantKind, warrant.call ? "C" : "P"},
        {WarrantExerciseRatio, FormatDecimals(warrant.ratio, kRatioDecimals)},
        {WarrantStrike, FormatDecimals(warrant.strike, kFigureDecimals)},
        {WarrantMoneynessPercent, FormatDecimals(figures.moneynessPercent, kFigureDecimals)},
        {WarrantRemainingDays, Format("%d", figures.remainingDays)},
        {WarrantEffectiveLeverage, FormatDecimals(figures.leverage, kFigureDecimals)},
        {WarrantImpliedVolatility, FormatDecimals(figures.impliedVolatility, kFigureDecimals)},
        {WarrantMoneyness, MoneynessText(figures.moneynessPercent)}};
    if (figures.bidVolatility)
        texts[WarrantBidImpliedVolatility] = FormatDecimals(*figures.bidVolatility, kFigureDecimals);
    if (figures.askVolatility)
        texts[WarrantAskImpliedVolatility] = FormatDecimals(*figures.askVolatility, kFigureDecimals);
    return texts;
}

std::vector<SampleIssuer> SampleIssuers()
{
    return {std::begin(kIssuers), std::end(kIssuers)};
}

const std::vector<SampleWarrant>& SampleWarrants()
{
    static const std::vector<SampleWarrant> warrants = MakeWarrants();
    return warrants;
}

const SampleWarrant* FindSampleWarrant(const CString& id)
{
    // Asked of every quote that the market publishes.
    static const std::unordered_map<CString, const SampleWarrant*> byId = [] {
        std::unordered_map<CString, const SampleWarrant*> map;
        for (const SampleWarrant& warrant : SampleWarrants())
            map.emplace(warrant.info.id, &warrant);
        return map;
    }();
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

std::vector<SampleSymbol> SampleStockFutures()
{
    return {
        {StockFuture("CDF2", "台積電期次月", "2330", 2), 1005, 1020, 86},
        {StockFuture("DHF1", "鴻海期近月", "2317", 1), 180.5, 182.5, 412},
        {StockFuture("DHF2", "鴻海期次月", "2317", 2), 181, 183, 35},
        {StockFuture("DVF1", "長榮期近月", "2603", 1), 208.5, 206, 158},
    };
}
