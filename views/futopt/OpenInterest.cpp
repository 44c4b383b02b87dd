#include "views/futopt/OpenInterest.h"

#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

#include <cstdlib>

namespace {

int SignOf(Side side)
{
    if (side == Side::Buy)
        return 1;
    return side == Side::Sell ? -1 : 0;
}

double LegTerm(const PositionLeg& leg, double multiplier)
{
    return (leg.referencePrice - leg.positionPrice) * static_cast<double>(leg.volume) * SignOf(leg.side) * multiplier;
}

bool IsUsable(std::int64_t value)
{
    return value > 0 && value != kNoQuoteValue;
}

// The kinds whose close and combination price go by the first leg alone.
bool IsSingleLegKind(TradeType kind)
{
    using enum TradeType;
    return kind == Futures || kind == Option || kind == AllFutures || kind == AfterHoursFutures ||
           kind == AfterHoursOption;
}

bool IsTwoLegKind(TradeType kind)
{
    return kind == TradeType::OptionCombo || kind == TradeType::FuturesSpread;
}

// The currencies that the totals list shows even when no position is in them.
constexpr const char* kSeededCurrencies[] = {"TWD", "USD", "CN$", "JP$"};

} // namespace

void FitRecordTexts(OpenInterestRecord& record)
{
    record.symbol = LeftBig5(record.symbol, kPositionSymbolBytes);
    record.contractName = LeftBig5(record.contractName, kContractNameBytes);
    record.contractName2 = LeftBig5(record.contractName2, kContractNameBytes);
    record.groupText = LeftBig5(record.groupText, kGroupTextBytes);
}

KXP_TTType FilterKindOf(KXP_TTType kind)
{
    if (kind == KXP_TTType::AfterHoursFutures)
        return KXP_TTType::Futures;
    return kind == KXP_TTType::AfterHoursOption ? KXP_TTType::Option : kind;
}

bool KindMatchesFilter(std::optional<KXP_TTType> productKind, KXP_TTType recordKind)
{
    if (!productKind)
        return false;
    return *productKind == KXP_TTType::AllFutures || FilterKindOf(recordKind) == *productKind;
}

int ClosableQuantity(Side side, std::int64_t volume, const DayQuantities& day)
{
    const int open = ClampToInt(volume);
    if (side == Side::Buy)
        return open + day.fourth - day.second;
    if (side == Side::Sell)
        return open + day.third - day.first;
    return open;
}

CString GroupKey(const OpenInterestRecord& record)
{
    return Format("%d_%s_%d_%s_%s_%d", static_cast<int>(record.side), record.symbol, static_cast<int>(record.side2),
                  record.symbol2, record.groupText, record.groupNumber);
}

bool PositionGroups::Add(const OpenInterestRecord& record)
{
    const auto [found, added] = m_index.try_emplace(GroupKey(record), m_records.size());
    if (added) {
        OpenInterestRecord& group = m_records.emplace_back(record);
        group.priceAmount *= group.quantity;
        group.priceAmount2 *= group.quantity2;
        return true;
    }
    OpenInterestRecord& group = m_records[found->second];
    group.quantity += record.quantity;
    group.quantity2 += record.quantity2;
    group.priceAmount += record.quantity * record.priceAmount;
    group.priceAmount2 += record.quantity2 * record.priceAmount2;
    group.day.first += record.day.first;
    group.day.second += record.day.second;
    group.day.third += record.day.third;
    group.day.fourth += record.day.fourth;
    group.count += record.count;
    group.futuresValue += record.futuresValue;
    group.optionsCount += record.optionsCount;
    group.optionsCount2 += record.optionsCount2;
    return false;
}

void PositionGroups::Clear()
{
    m_index.clear();
    m_records.clear();
}

double ReferencePrice(const std::optional<ContractQuote>& quote, double fallback)
{
    if (!quote)
        return fallback;
    const double base = quote->decimalBase > 0 ? quote->decimalBase : 1;
    // Once settled, the settlement price counts even below 0.
    if (quote->settled && quote->settlementPrice != 0 && quote->settlementPrice != kNoQuoteValue)
        return static_cast<double>(quote->settlementPrice) / base;
    if (IsUsable(quote->lastPrice))
        return static_cast<double>(quote->lastPrice) / base;
    if (IsUsable(quote->settlementPrice))
        return static_cast<double>(quote->settlementPrice) / base;
    return fallback;
}

double ContractMultiplier(const CString& productCode, std::optional<CString> secondProductCode,
                          std::span<const ProductRow> products)
{
    constexpr double kNoMultiplier = 1.0;
    if (productCode.empty() || (secondProductCode && secondProductCode->empty()))
        return kNoMultiplier;
    for (const ProductRow& row : products) {
        if (row.code == productCode)
            return std::atof(row.multiplier.c_str()); // a text that is no number gives 0, and so no profit
    }
    return kNoMultiplier;
}

double PositionProfit(const PositionLeg& first, const std::optional<PositionLeg>& second, double multiplier)
{
    const double profit = LegTerm(first, multiplier);
    return second ? profit + LegTerm(*second, multiplier) : profit;
}

double CombinationPrice(TradeType positionKind, Side side, Side side2, double livePrice, double livePrice2)
{
    if (IsSingleLegKind(positionKind))
        return livePrice;
    if (IsTwoLegKind(positionKind))
        return side == side2 ? livePrice2 + livePrice : livePrice2 - livePrice;
    return 0;
}

ProfitTotals::ProfitTotals()
{
    Clear();
}

void ProfitTotals::Clear()
{
    m_rows.clear();
    m_totals.clear();
    for (const char* currency : kSeededCurrencies)
        m_totals.emplace_back(currency, 0.0);
}

double& ProfitTotals::TotalOf(const CString& currency)
{
    for (auto& [id, total] : m_totals) {
        if (id == currency)
            return total;
    }
    return m_totals.emplace_back(currency, 0.0).second;
}

void ProfitTotals::SetRowProfit(size_t row, const CString& currency, double profit)
{
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    RowValue& value = m_rows[row];
    if (value.currency != currency) {
        // A row that moves to another currency takes its profit along.
        if (!value.currency.empty())
            TotalOf(value.currency) -= value.profit;
        value = {currency, 0.0};
    }
    TotalOf(currency) += profit - value.profit;
    value.profit = profit;
}

double ProfitTotals::RowProfit(size_t row) const
{
    return row < m_rows.size() ? m_rows[row].profit : 0.0;
}

COrder MakeClosingOrder(COrder position, TradeType positionKind, bool optionsPositions, const DayQuantities& day,
                        double livePrice2)
{
    const Side heldSide = position.side;
    if (IsSingleLegKind(positionKind)) {
        if (positionKind == TradeType::AfterHoursFutures)
            position.dealKind = DealKind::AfterHoursFutures;
        if (positionKind == TradeType::AfterHoursOption)
            position.dealKind = DealKind::AfterHoursOption;
        position.side = Opposite(heldSide);
        position.price = position.livePrice;
    } else if (IsTwoLegKind(positionKind)) {
        // The legs cross: each takes the other's side, reversed; the combination's side is its second leg's.
        const Side heldSide2 = position.side2;
        position.side2 = Opposite(heldSide);
        position.side = Opposite(heldSide2);
        position.price = CombinationPrice(positionKind, position.side, position.side2, position.livePrice, livePrice2);
    } else {
        return position;
    }
    if (!optionsPositions && (heldSide == Side::Buy || heldSide == Side::Sell))
        position.volume = ClosableQuantity(heldSide, position.volume, day);
    position.offset = OrderOffset::Close;
    return position;
}
