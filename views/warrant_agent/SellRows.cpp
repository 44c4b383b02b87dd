#include "views/warrant_agent/SellRows.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

enum HoldingField
{
    HoldingSymbol,
    HoldingVolume,
    HoldingPrice,
    HoldingNetProfit,
    HoldingAccount,
    HoldingImpliedVolatility,
    HoldingLeverage,
    HoldingRemainDays,
    HoldingStrike
};

// Every figure is declared as one: a holding of "1201abc" lots is no holding of 1,201, nor of 1.
constexpr ViewFieldDef kHoldingFields[] = {
    {HoldingSymbol, "STOCK"},
    {HoldingVolume, "AORDQTY0", ReplyFieldKind::Quantity},
    {HoldingPrice, "ORI_PRICE0", ReplyFieldKind::Figure},
    {HoldingNetProfit, "NETPL", ReplyFieldKind::Figure},
    {HoldingAccount, "Account"},
    {HoldingImpliedVolatility, "ImpVolalitity", ReplyFieldKind::Figure},
    {HoldingLeverage, "ValidLeverRatio", ReplyFieldKind::Figure},
    {HoldingRemainDays, "RemainDay", ReplyFieldKind::Quantity},
    {HoldingStrike, "XPrice", ReplyFieldKind::Figure},
};

enum PositionField
{
    PositionAccount,
    PositionProduct,
    PositionSide,
    PositionVolume,
    PositionPrice
};

constexpr ViewFieldDef kPositionFields[] = {
    {PositionAccount, "Account"},
    {PositionProduct, "CommID"},
    {PositionSide, "BS"},
    {PositionVolume, "Qty", ReplyFieldKind::Quantity},
    {PositionPrice, "AvgPrice", ReplyFieldKind::Figure},
};

constexpr double kAppendedLowerBound = 0.01;
constexpr int kPickDelayPerRow = 12;
constexpr int kShortestPickDelay = 400;
constexpr int kLongestPickDelay = 1600;

std::optional<double> Positive(std::optional<double> price)
{
    return price && *price > 0 ? price : std::nullopt;
}

std::optional<double> BoundOf(const CString& text)
{
    return text.empty() ? std::nullopt : std::optional(ToDouble(text));
}

// A position closed by buying it back: a short one, or one of a buy tab's put side.
bool ClosesByBuying(int positionType)
{
    return positionType == 1 || positionType == kShortPosition;
}

} // namespace

std::optional<std::vector<WarrantHoldingRow>> ParseWarrantHoldings(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kHoldingFields);
    if (!rows)
        return std::nullopt;
    std::vector<WarrantHoldingRow> holdings;
    holdings.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        holdings.push_back({.symbol = row[HoldingSymbol],
                            .volume = row[HoldingVolume],
                            .price = row[HoldingPrice],
                            .netProfit = row[HoldingNetProfit],
                            .account = row[HoldingAccount],
                            .impliedVolatility = row[HoldingImpliedVolatility],
                            .leverage = row[HoldingLeverage],
                            .remainDays = row[HoldingRemainDays],
                            .strike = row[HoldingStrike]});
    }
    return holdings;
}

std::optional<std::vector<WarrFutPosition>> ReadFuturesPositions(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kPositionFields);
    if (!rows)
        return std::nullopt;
    std::vector<WarrFutPosition> positions;
    for (const ReplyRow& row : *rows) {
        positions.push_back(
            {.strAccount = row[PositionAccount],
             .strQuoteSymbol = CTradeViewParser::GetVexaID(Trim(row[PositionProduct]), TradeType::Futures),
             .nSide = row[PositionSide].find('S') != CString::npos ? kShortPosition : kLongPosition,
             .nVolume = HeldLotsOf(row[PositionVolume]),
             .dPrice = ToFigure(Trim(row[PositionPrice]))});
    }
    return positions;
}

std::optional<std::vector<HeldWarrant>> ReadWarrantHoldings(const CString& reply, const WarrantLookUp& lookUp)
{
    std::optional<std::vector<WarrantHoldingRow>> rows = ParseWarrantHoldings(reply);
    if (!rows)
        return std::nullopt;
    std::vector<HeldWarrant> held;
    held.reserve(rows->size());
    for (WarrantHoldingRow& row : *rows) {
        std::optional<WarrAgentRowInfo> info = MakeHoldingInfo(row, lookUp);
        held.push_back({std::move(row), std::move(info)});
    }
    return held;
}

std::optional<int> HeldLotsOf(const CString& text)
{
    const std::optional<std::int64_t> lots = ToWholeFigure(Trim(text));
    return lots ? std::optional(ClampToInt(*lots)) : std::nullopt;
}

std::optional<WarrAgentRowInfo> MakeHoldingInfo(const WarrantHoldingRow& row, const WarrantLookUp& lookUp)
{
    WarrAgentRowInfo info;
    info.nKind = AgentRowKind::Warrant;
    info.strSymbol = ListedSymbol(Trim(row.symbol));
    const std::optional<WarrantIdentity> warrant = lookUp(info.strSymbol);
    if (!warrant)
        return std::nullopt;
    info.strUnderlying = warrant->underlying;
    info.nType = warrant->type;
    info.strVolume = row.volume;
    info.nVolume = ToInt(Trim(row.volume));
    info.strPrice = row.price;
    info.strText13 = row.netProfit;
    info.strAccount = row.account;
    return info;
}

CString PositionKey(const WarrFutPosition& position)
{
    return Format("%s-%s-%d", position.strAccount, position.strQuoteSymbol, position.nSide);
}

std::vector<WarrFutPosition> MergePositions(const std::vector<WarrFutPosition>& positions)
{
    std::vector<WarrFutPosition> merged;
    std::map<CString, size_t> places;
    for (const WarrFutPosition& position : positions) {
        const std::optional<double> cost =
            position.nVolume && position.dPrice ? std::optional(*position.nVolume * *position.dPrice) : std::nullopt;
        const auto [place, first] = places.try_emplace(PositionKey(position), merged.size());
        if (first) {
            merged.push_back(position);
            merged.back().dPrice = cost;
            continue;
        }
        WarrFutPosition& into = merged[place->second];
        if (position.nVolume)
            into.nVolume = into.nVolume.value_or(0) + *position.nVolume;
        into.dPrice = into.dPrice && cost ? std::optional(*into.dPrice + *cost) : std::nullopt;
    }
    return merged;
}

WarrAgentRowInfo MakePositionInfo(const WarrFutPosition& merged, int multiplier, int subtypeMultiplier)
{
    WarrAgentRowInfo info;
    info.nKind = AgentRowKind::StockFuture;
    info.strAccount = merged.strAccount;
    info.strUnderlying = merged.strUnderlying;
    info.strSymbol = merged.strQuoteSymbol;
    info.nSubType = merged.nSubType;
    info.nType = merged.nSide;
    info.nMultiplier = merged.nSubType == 1 ? subtypeMultiplier : multiplier;
    info.strVolume = merged.nVolume ? Format("%d", *merged.nVolume) : CString();
    if (merged.nVolume && merged.dPrice)
        info.strPrice = FormatDecimals(*merged.nVolume > 0 ? *merged.dPrice / *merged.nVolume : 0, 2);
    return info;
}

int SellTargetLots(int availableLots, int sellRatio)
{
    const int ratio = std::max(sellRatio, 1);
    return ClampToInt(RoundToInt64(static_cast<double>(availableLots) / ratio));
}

SpreadRange SellSpreadRange(const CString& low, const CString& high, bool appended, const CString& addOn)
{
    if (appended)
        return {kAppendedLowerBound, BoundOf(addOn)};
    return {BoundOf(low), BoundOf(high)};
}

SellPick PickSell(PickForm form, const std::vector<PickLevel>& levels, int levelCount, const SpreadRange& range,
                  int targetLots, int availableLots)
{
    SellPick pick;
    int gathered = 0;
    const size_t count = std::min(levels.size(), static_cast<size_t>(std::clamp(levelCount, 0, kBookLevels)));
    for (size_t index = 0; index < count; ++index) {
        const PickLevel& level = levels[index];
        if (!range.Contains(level.spread) || !Positive(level.price))
            continue;
        const int volume = level.volume.value_or(0);
        if (form == PickForm::ImmediateStock) {
            pick.price = *level.price;
            if (gathered >= availableLots || gathered >= targetLots)
                break;
            gathered += volume;
            continue;
        }
        if (form == PickForm::ImmediateFuture && volume <= 0)
            continue;
        if (pick.price > 0 && (gathered >= targetLots || gathered >= availableLots))
            break;
        pick.price = *level.price;
        gathered += volume;
    }
    pick.lots = std::min(targetLots, gathered);
    return pick;
}

bool WithinVolumeRatio(int limit, std::optional<int> bidVolume, std::optional<int> askVolume)
{
    if (limit == 0)
        return true;
    const double ask = askVolume && *askVolume > 0 ? *askVolume : 1.0;
    return bidVolume.value_or(0) / ask <= limit;
}

bool WithinProfitLimit(const CString& limit, int direction, double profitPercent)
{
    if (limit.empty())
        return true;
    const double bound = ToDouble(limit);
    return direction == 0 ? profitPercent >= bound : profitPercent <= bound;
}

std::array<double, kBookLevels> WarrantSpreads(std::optional<double> ask1, const BookPrices& bids)
{
    std::array<double, kBookLevels> spreads{};
    if (!Positive(ask1))
        return spreads;
    for (size_t level = 0; level < spreads.size(); ++level) {
        if (Positive(bids[level]))
            spreads[level] = AtTwoDecimals((*ask1 - *bids[level]) / *ask1 * kPercentPerWhole);
    }
    return spreads;
}

std::array<double, kBookLevels> PositionSpreads(int positionType, std::optional<double> underlyingPrice,
                                                const BookPrices& asks, const BookPrices& bids)
{
    std::array<double, kBookLevels> spreads{};
    if (!Positive(underlyingPrice))
        return spreads;
    const BookPrices& prices = positionType == 1 || positionType == kLongPosition ? asks : bids;
    for (size_t level = 0; level < spreads.size(); ++level) {
        if (Positive(prices[level]))
            spreads[level] = AtTwoDecimals((*prices[level] - *underlyingPrice) / *underlyingPrice * kPercentPerWhole);
    }
    return spreads;
}

std::optional<SellProfit> ProfitOf(const ProfitInput& input)
{
    // A cost of nothing or less is missing or damaged: a profit made of it would be the whole holding's worth.
    if (!(input.cost > 0))
        return std::nullopt;
    const bool buysBack = input.future && ClosesByBuying(input.positionType);
    std::optional<double> valuation = Positive(buysBack ? input.ask1 : input.bid1);
    if (!valuation)
        valuation = Positive(input.last);
    if (!valuation)
        return std::nullopt;
    // What closing gains a unit: a sale what the price rose over the cost, a purchase back what it fell below.
    const double gain = buysBack ? input.cost - *valuation : *valuation - input.cost;
    return SellProfit{.amount = gain * input.sharesPerUnit * input.lots,
                      .percent = gain * kPercentPerWhole / input.cost};
}

int SellPickDelay(size_t rows)
{
    const auto wait = static_cast<std::int64_t>(rows) * kPickDelayPerRow;
    return static_cast<int>(std::clamp<std::int64_t>(wait, kShortestPickDelay, kLongestPickDelay));
}
