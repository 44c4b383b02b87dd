/*
 * Works out what open futures and options positions are worth, what they earn, how many can be
 * closed, and which closing orders and net-off requests follow from them. Records are first merged
 * by PositionGroups, whose priceAmount is a sum that PositionPrice divides back to a price per
 * contract. ReferencePrice and ContractMultiplier supply the other inputs of RecordProfit and
 * PositionValue. ProfitTotals keeps running sums per currency as rows change.
 * ParseOptionsPositions, at the end, builds records from an XML reply.
 */
#include "views/futopt/OpenInterest.h"

#include "framework/controls/CurrencyName.h"
#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/futopt/Strings.h"

#include <cstdlib>

namespace {

// The factor that turns a price rise into a gain for a bought leg and a loss for a sold one. A leg
// without a side counts 0 and so drops out of the sums.
int SignOf(Side side)
{
    if (side == Side::Buy)
        return 1;
    return side == Side::Sell ? -1 : 0;
}

double LegTerm(const PositionLeg& leg, double multiplier)
{
    // Two bought at 100 with a reference of 110 and a multiplier of 50 give 10 * 2 * 1 * 50 =
    // 1000; the same position sold gives -1000.
    return (leg.referencePrice - leg.positionPrice) * static_cast<double>(leg.volume) * SignOf(leg.side) * multiplier;
}

bool IsUsable(std::int64_t value)
{
    // Quote fields are integers in which kNoQuoteValue marks a missing price, so being above 0 is
    // not enough.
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
    // Each text passes through LeftBig5 with the byte limit of its own field. GroupKey uses symbol
    // and groupText, so records should be fitted before they are grouped, not after.
    record.symbol = LeftBig5(record.symbol, kPositionSymbolBytes);
    record.contractName = LeftBig5(record.contractName, kContractNameBytes);
    record.contractName2 = LeftBig5(record.contractName2, kContractNameBytes);
    record.groupText = LeftBig5(record.groupText, kGroupTextBytes);
}

KXP_TTType FilterKindOf(KXP_TTType kind)
{
    // Folds the after-hours kinds into their day kinds, so that one filter finds both. Other
    // kinds, the two-leg ones among them, come back unchanged.
    if (kind == KXP_TTType::AfterHoursFutures)
        return KXP_TTType::Futures;
    return kind == KXP_TTType::AfterHoursOption ? KXP_TTType::Option : kind;
}

bool KindMatchesFilter(std::optional<KXP_TTType> productKind, KXP_TTType recordKind)
{
    if (!productKind)
        return false;
    // AllFutures as the filter lets every kind through, options included. Only the record's kind
    // is folded, so a filter of Futures finds after-hours futures.
    return *productKind == KXP_TTType::AllFutures || FilterKindOf(recordKind) == *productKind;
}

int ClosableQuantity(Side side, std::int64_t volume, const DayQuantities& day)
{
    // Wide enough for any quantities that a reply can hold.
    if (side == Side::Buy)
        return ClampToInt(volume + day.fourth - day.second);
    if (side == Side::Sell)
        return ClampToInt(volume + day.third - day.first);
    return ClampToInt(volume);
}

bool HasPositionFigures(const OpenInterestRecord& record)
{
    // The second price matters only for kinds with two legs; without this condition a single-leg
    // position would be held back for a price that it cannot have.
    return record.quantityGiven && record.priceGiven && (!HasSecondLeg(record.kind) || record.price2Given);
}

void ForgetZeroPrices(OpenInterestRecord& record)
{
    // Takes a price of 0 as not given, after which HasPositionFigures is false for the record. The
    // amounts themselves are left alone.
    record.priceGiven = record.priceGiven && record.priceAmount != 0;
    record.price2Given = record.price2Given && record.priceAmount2 != 0;
}

CString GroupKey(const OpenInterestRecord& record)
{
    // Positions merge only if both sides, both symbols and the group text and number agree, so a
    // bought and a sold position in the same contract stay separate.
    return Format("%d_%s_%d_%s_%s_%d", static_cast<int>(record.side), record.symbol, static_cast<int>(record.side2),
                  record.symbol2, record.groupText, record.groupNumber);
}

bool PositionGroups::Add(const OpenInterestRecord& record)
{
    const auto [found, added] = m_index.try_emplace(GroupKey(record), m_records.size());
    if (added) {
        OpenInterestRecord& group = m_records.emplace_back(record);
        // The record brings a price per contract, while the group keeps price times quantity, so
        // that later records can simply be added. Both legs are converted once, when the group is
        // made.
        group.priceAmount *= group.quantity;
        group.priceAmount2 *= group.quantity2;
        return true;
    }
    OpenInterestRecord& group = m_records[found->second];
    // A single record without a figure makes it unknown for the whole group, as a partial sum
    // would pass for the full one.
    group.quantityGiven = group.quantityGiven && record.quantityGiven;
    group.priceGiven = group.priceGiven && record.priceGiven;
    group.price2Given = group.price2Given && record.price2Given;
    // Each sum is made in 64 bits and then brought back into int range, so large quantities do not
    // wrap round.
    const auto add = [](int& sum, int value) { sum = ClampToInt(std::int64_t{sum} + value); };
    add(group.quantity, record.quantity);
    add(group.quantity2, record.quantity2);
    // With 2 at 100 already in the group, 3 at 110 bring the amount to 200 + 330 = 530 and the
    // quantity to 5; PositionPrice then gives 106.
    group.priceAmount += record.quantity * record.priceAmount;
    group.priceAmount2 += record.quantity2 * record.priceAmount2;
    add(group.day.first, record.day.first);
    add(group.day.second, record.day.second);
    add(group.day.third, record.day.third);
    add(group.day.fourth, record.day.fourth);
    add(group.count, record.count);
    group.futuresValue += record.futuresValue;
    add(group.optionsCount, record.optionsCount);
    add(group.optionsCount2, record.optionsCount2);
    return false;
}

double ReferencePrice(const std::optional<ContractQuote>& quote, double fallback)
{
    if (!quote)
        return fallback;
    // Quotes come as scaled integers: 12345 with a base of 100 is 123.45. A base of 0 or less
    // counts as 1, which also avoids dividing by 0.
    const double base = quote->decimalBase > 0 ? quote->decimalBase : 1;
    // Once settled, the settlement price counts even below 0.
    if (quote->settled && quote->settlementPrice != 0 && quote->settlementPrice != kNoQuoteValue)
        return static_cast<double>(quote->settlementPrice) / base;
    // Before settlement the last price goes first and the settlement price is second choice. Both
    // must be above 0 here, unlike in the settled case.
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
    // A two-leg position needs both codes, though the multiplier is looked up by the first alone.
    // Single-leg callers pass nullopt, which is not the same as an empty code.
    if (productCode.empty() || (secondProductCode && secondProductCode->empty()))
        return kNoMultiplier;
    for (const ProductRow& row : products) {
        if (row.code == productCode)
            return ToDouble(row.multiplier); // a text that is no number gives 0, and so no profit
    }
    // A product that is not in the list gives 1, so the profit comes out in plain price points.
    return kNoMultiplier;
}

double PositionProfit(const PositionLeg& first, const std::optional<PositionLeg>& second, double multiplier)
{
    // Each leg carries its own sign, so the legs of a spread offset each other; one multiplier
    // serves both.
    const double profit = LegTerm(first, multiplier);
    return second ? profit + LegTerm(*second, multiplier) : profit;
}

double CombinationPrice(TradeType positionKind, Side side, Side side2, double livePrice, double livePrice2)
{
    if (IsSingleLegKind(positionKind))
        return livePrice;
    // With live prices of 30 and 50, legs on the same side cost 80 together and legs on opposite
    // sides 50 - 30 = 20. The order matters: it is the second leg less the first, and may be
    // negative.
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
    // The seeded currencies are put back on each clearing, so they keep the first places in the
    // list; others follow in the order in which they turn up.
    for (const char* currency : kSeededCurrencies)
        m_totals.push_back({.currency = currency});
}

// Finds the total by SameCurrency, so different spellings of one currency can share it, and adds
// one if none fits. Adding may move the vector's elements, so a returned reference must not be
// held across another call.
ProfitTotals::CurrencyTotal& ProfitTotals::TotalOf(const CString& currency)
{
    for (CurrencyTotal& total : m_totals) {
        if (SameCurrency(total.currency, currency))
            return total;
    }
    return m_totals.emplace_back(CurrencyTotal{.currency = currency});
}

void ProfitTotals::SetRowProfit(size_t row, const CString& currency, std::optional<double> profit)
{
    // Rows may be set in any order; the gap up to this row is filled with rows that have no
    // currency and no profit.
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    RowValue& value = m_rows[row];
    if (value.currency != currency) {
        // A row that moves to another currency takes its profit along.
        if (!value.currency.empty()) {
            // Takes the row out of its old total completely: its profit, its place among the
            // valued rows and its place among the rows.
            CurrencyTotal& old = TotalOf(value.currency);
            old.total -= value.profit.value_or(0.0);
            old.valuedRows -= value.profit ? 1 : 0;
            --old.rows;
        }
        // The old profit is cleared here because it has already left the old total. Otherwise the
        // difference below would take it off the new currency as well.
        value = {currency, std::nullopt};
        ++TotalOf(currency).rows;
    }
    CurrencyTotal& total = TotalOf(currency);
    // Adds just the change, so setting a row again does not count it twice: going from 100 to 130
    // adds 30, and going from 100 to unknown takes 100 off.
    total.total += profit.value_or(0.0) - value.profit.value_or(0.0);
    total.valuedRows += (profit ? 1 : 0) - (value.profit ? 1 : 0);
    value.profit = profit;
}

double ProfitTotals::RowProfit(size_t row) const
{
    // An unknown row and an unknown profit both read as 0 here; Totals is where the difference
    // still shows.
    return row < m_rows.size() ? m_rows[row].profit.value_or(0.0) : 0.0;
}

std::vector<std::pair<CString, std::optional<double>>> ProfitTotals::Totals() const
{
    std::vector<std::pair<CString, std::optional<double>>> totals;
    totals.reserve(m_totals.size());
    // A currency that has rows but no known profit among them gives nothing instead of 0. One
    // without rows, such as a seeded one, gives its total.
    for (const CurrencyTotal& total : m_totals)
        totals.emplace_back(total.currency,
                            total.rows > 0 && total.valuedRows == 0 ? std::nullopt : std::optional(total.total));
    return totals;
}

COrder MakeClosingOrder(COrder position, TradeType positionKind, bool optionsPositions, const DayQuantities& day,
                        double livePrice2)
{
    // Remembered before the side is turned round, because the closable quantity depends on the
    // side held, not on the side of the closing order.
    const Side heldSide = position.side;
    if (IsSingleLegKind(positionKind)) {
        if (positionKind == TradeType::AfterHoursFutures)
            position.dealKind = DealKind::AfterHoursFutures;
        if (positionKind == TradeType::AfterHoursOption)
            position.dealKind = DealKind::AfterHoursOption;
        // A position is closed by dealing the other way, at the live price instead of the price at
        // which it was opened.
        position.side = Opposite(heldSide);
        position.price = position.livePrice;
    } else if (IsTwoLegKind(positionKind)) {
        // Each leg is dealt on the other side of the one held: the ticket's first side goes with the first contract.
        position.side = Opposite(heldSide);
        // Turning both sides keeps them equal or opposite as they were, so CombinationPrice picks
        // the same sum or difference as for the held position.
        position.side2 = Opposite(position.side2);
        position.price = CombinationPrice(positionKind, position.side, position.side2, position.livePrice, livePrice2);
    } else {
        // Kinds that are neither single nor two-leg are handed back as they came, without a turned
        // side or a closing offset.
        return position;
    }
    // The day's quantities apply only when optionsPositions is false; otherwise the volume held is
    // closed in full.
    if (!optionsPositions && (heldSide == Side::Buy || heldSide == Side::Sell))
        position.volume = ClosableQuantity(heldSide, position.volume, day);
    position.offset = OrderOffset::Close;
    return position;
}

namespace {

Side SideOf(PositionSide side)
{
    return COrderUtil::Transform(side);
}

bool IsOptionKind(KXP_TTType kind)
{
    // FilterKindOf brings after-hours options in, but leaves combinations as their own kind, so
    // these are tested separately.
    return FilterKindOf(kind) == KXP_TTType::Option || kind == KXP_TTType::OptionCombo;
}

// The right of an option, as the second word of its contract name.
enum class Right
{
    None,
    Call,
    Put
};

Right RightOf(const CString& contractName)
{
    std::vector<CString> parts = Split(contractName, ' ');
    // Repeated spaces leave empty parts, which would shift the right out of second place: "ABC  C
    // 100" has to give ABC, C, 100.
    std::erase_if(parts, [](const CString& part) { return part.empty(); });
    if (parts.size() < 2)
        return Right::None;
    const CString right = ToUpper(parts[1]);
    if (right == "C")
        return Right::Call;
    return right == "P" ? Right::Put : Right::None;
}

void CountLeg(PositionCounts& counts, bool option, PositionSide side, Right right, std::optional<std::int64_t> quantity)
{
    const bool buy = side == PositionSide::Buy;
    // A leg without a side is left out altogether, as is an option leg whose name shows neither C
    // nor P.
    if (side != PositionSide::Buy && side != PositionSide::Sell)
        return;
    if (!option) {
        (buy ? counts.futuresLong : counts.futuresShort).Add(quantity);
    } else if (right == Right::Call) {
        (buy ? counts.boughtCalls : counts.soldCalls).Add(quantity);
    } else if (right == Right::Put) {
        (buy ? counts.boughtPuts : counts.soldPuts).Add(quantity);
    }
}

// What a record itself says can be closed, whichever side it is on.
std::int64_t RecordClosable(const OpenInterestRecord& record)
{
    const DayQuantities& day = record.day;
    // The same sums as in ClosableQuantity, but kept in 64 bits and with 0 for a record without a
    // side. Widening the first operand makes the whole sum 64 bits wide.
    if (record.side == PositionSide::Buy)
        return std::int64_t{day.fourth} - day.second + record.quantity;
    if (record.side == PositionSide::Sell)
        return std::int64_t{day.third} - day.first + record.quantity;
    return 0;
}

NetOffLeg LegOf(const CString& symbol, PositionSide side, const PositionReference& reference)
{
    // Leaves the quantity at its default; SetPairQuantity sets it afterwards.
    return {.symbol = LeftBig5(symbol, kPositionSymbolBytes), .side = side, .reference = reference};
}

void SetPairQuantity(KXP_TFX_NETOPTAS_INFO& info, int quantity)
{
    // The two legs and the request as a whole must carry the same number, so the three are set
    // together.
    info.leg1.quantity = quantity;
    info.leg2.quantity = quantity;
    info.quantity = quantity;
}

} // namespace

COrder ImportFutOptQueryOIData(const OpenInterestRecord& record)
{
    COrder order;
    order.dealKind = COrderUtil::Convert(record.kind);
    order.tradeType = COrderUtil::Transform(record.kind);
    order.symbol = record.symbol;
    order.symbolName = record.contractName;
    order.side = SideOf(record.side);
    // The second leg is copied only for kinds that have one; otherwise its fields keep the
    // defaults of COrder.
    if (HasSecondLeg(record.kind)) {
        order.symbol2 = record.symbol2;
        order.symbolName2 = record.contractName2;
        order.side2 = SideOf(record.side2);
    }
    order.volume = record.quantity;
    // The average price per contract and not priceAmount itself, which is a sum over the quantity.
    order.price = PositionPrice(record, Leg::First);
    order.currency = record.currency;
    order.currencyName = record.currencyName;
    order.unitSize = 1;
    return order;
}

double PositionPrice(const OpenInterestRecord& record, Leg leg)
{
    const int quantity = leg == Leg::First ? record.quantity : record.quantity2;
    const double amount = leg == Leg::First ? record.priceAmount : record.priceAmount2;
    // A position of no quantity keeps its price as it came.
    return quantity == 0 ? amount : amount / quantity;
}

double RecordProfit(const OpenInterestRecord& record, double referencePrice, double referencePrice2,
                    std::span<const ProductRow> products)
{
    const bool twoLeg = HasSecondLeg(record.kind);
    // nullopt tells ContractMultiplier that there is no second product to check. Passing the empty
    // code of a single-leg record would force the multiplier to 1.
    const double multiplier =
        ContractMultiplier(record.productCode, twoLeg ? std::optional(record.productCode2) : std::nullopt, products);
    const PositionLeg first{SideOf(record.side), PositionPrice(record, Leg::First), record.quantity, referencePrice};
    if (!twoLeg)
        return PositionProfit(first, std::nullopt, multiplier);
    const PositionLeg second{SideOf(record.side2), PositionPrice(record, Leg::Second), record.quantity2,
                             referencePrice2};
    return PositionProfit(first, second, multiplier);
}

double PositionValue(const OpenInterestRecord& record, double referencePrice, double referencePrice2,
                     std::span<const ProductRow> products)
{
    const bool twoLeg = HasSecondLeg(record.kind);
    const double multiplier =
        ContractMultiplier(record.productCode, twoLeg ? std::optional(record.productCode2) : std::nullopt, products);
    // Uses the reference price, not the price paid, so this is what the position stands for now
    // and not what it has earned.
    const double worth = referencePrice * record.quantity * multiplier;
    const double worth2 = twoLeg ? referencePrice2 * record.quantity2 * multiplier : 0.0;
    switch (record.kind) {
    case KXP_TTType::Futures:
    case KXP_TTType::FuturesSpread:
    case KXP_TTType::AfterHoursFutures:
        // Futures add up both legs whatever their sides, giving the size of the contracts dealt.
        return worth + worth2;
    case KXP_TTType::Option:
    case KXP_TTType::AfterHoursOption:
    case KXP_TTType::OptionCombo:
        // For options a bought leg is worth money and a sold one owes it: with a multiplier of 50,
        // one bought at 80 and one sold at 30 give 4000 - 1500 = 2500.
        return worth * SignOf(SideOf(record.side)) + worth2 * SignOf(SideOf(record.side2));
    default:
        return 0;
    }
}

PositionCounts CountPositions(std::span<const OpenInterestRecord* const> records)
{
    PositionCounts counts;
    for (const OpenInterestRecord* record : records) {
        // A position whose quantity or price the reply does not give counts as unknown, not as 0.
        const auto given = [&](std::int64_t quantity) {
            return HasPositionFigures(*record) ? std::optional(quantity) : std::nullopt;
        };
        // Worked out once per record from its first side; the same figure is used again if there
        // is a second leg.
        const std::optional<std::int64_t> closable = given(RecordClosable(*record));
        const auto addClosable = [&](PositionSide side) {
            if (side == PositionSide::Buy)
                counts.closableBuy.Add(closable);
            else if (side == PositionSide::Sell)
                counts.closableSell.Add(closable);
        };
        // Each leg counts towards its own side, so a spread with one bought and one sold leg adds
        // to both closable sums.
        addClosable(record->side);
        if (HasSecondLeg(record->kind))
            addClosable(record->side2);

        const bool option = IsOptionKind(record->kind);
        const Right right = RightOf(record->contractName);
        // calls and puts count contracts whichever side they are on, whereas CountLeg splits them
        // by side as well. An option whose right cannot be read from its name is in neither.
        if (option && right != Right::None)
            (right == Right::Call ? counts.calls : counts.puts).Add(given(record->quantity));
        CountLeg(counts, option, record->side, right, given(record->quantity));
        if (HasSecondLeg(record->kind)) {
            const Right right2 = RightOf(record->contractName2);
            if (record->kind == KXP_TTType::OptionCombo && right2 != Right::None)
                (right2 == Right::Call ? counts.calls : counts.puts).Add(given(record->quantity2));
            CountLeg(counts, option, record->side2, right2, given(record->quantity));
        }
    }
    return counts;
}

std::optional<bool> CheckedForSide(const OpenInterestRecord& record, PositionSide side)
{
    // Nothing, rather than false, for a position that has no quantity left to close, so the caller
    // can tell it from one on the other side.
    if (RecordClosable(record) <= 0)
        return std::nullopt;
    const KXP_TTType kind = FilterKindOf(record.kind);
    const bool single = kind == KXP_TTType::Futures || kind == KXP_TTType::Option;
    // After-hours kinds have been folded in and count as single. Two-leg positions go by their
    // second leg: a spread with side2 Buy is checked for Buy whatever its first side is.
    return (single ? record.side : record.side2) == side;
}

NetOffRequest MakePairNetOff(std::span<const OpenInterestRecord* const> checked)
{
    if (checked.empty())
        return {.message = IDS_MSG_NOTHING_CHECKED};
    if (checked.size() != 2)
        return {.message = IDS_MSG_NET_OFF_TWO_POSITIONS};
    const OpenInterestRecord& first = *checked[0];
    const OpenInterestRecord& second = *checked[1];
    // The kinds must match exactly: a future and an after-hours future are refused, since
    // FilterKindOf is not applied here.
    if (HasSecondLeg(first.kind) || HasSecondLeg(second.kind) || first.kind != second.kind)
        return {.message = IDS_MSG_NET_OFF_KINDS};
    KXP_TFX_NETOPTAS_INFO info{.function = NetOffFunction::Pair,
                               .leg1 = LegOf(first.symbol, first.side, first.reference),
                               .leg2 = LegOf(second.symbol, second.side, second.reference)};
    // Only as many as both positions hold can be paired: 5 against 3 gives 3.
    SetPairQuantity(info, std::min(first.quantity, second.quantity));
    return {.info = info};
}

NetOffRequest MakeTwoLegNetOff(std::span<const OpenInterestRecord* const> checked)
{
    if (checked.empty())
        return {.message = IDS_MSG_NOTHING_CHECKED};
    // One two-leg position already brings both legs, so exactly one may be checked here, against
    // two for a pair.
    if (checked.size() != 1)
        return {.message = IDS_MSG_NET_OFF_ONE_POSITION};
    const OpenInterestRecord& position = *checked[0];
    if (!HasSecondLeg(position.kind))
        return {.message = IDS_MSG_NET_OFF_KINDS};
    KXP_TFX_NETOPTAS_INFO info{.function = NetOffFunction::TwoLeg,
                               .leg1 = LegOf(position.symbol, position.side, position.reference),
                               .leg2 = LegOf(position.symbol2, position.side2, position.reference2)};
    // The smaller of the two legs sets the quantity, as each contract netted off takes one from
    // both.
    SetPairQuantity(info, std::min(position.quantity, position.quantity2));
    return {.info = info};
}

KXP_TFX_NETOPTAS_INFO MakeAccountNetOff(NetOffFunction function)
{
    // Covers a whole account, so only the function is set and the legs and quantity keep their
    // defaults.
    return {.function = function};
}

namespace {

enum OptionsPositionField
{
    SideField,
    PriceField,
    QuantityField,
    CountField,
    OptionsCountField,
    OptionsCount2Field,
    GroupField,
    ContractField,
    SessionField,
    NameField
};

// Ties each position above to the field name used in the reply. The names have to match the
// server's exactly, and a field read as a number needs its kind here.
constexpr ViewFieldDef kOptionsPositionFields[] = {
    {SideField, "TR003120"},
    {PriceField, "PRICE", ReplyFieldKind::Figure},
    {QuantityField, "TR003390", ReplyFieldKind::Quantity},
    {CountField, "B", ReplyFieldKind::Quantity},
    {OptionsCountField, "C", ReplyFieldKind::Quantity},
    {OptionsCount2Field, "D", ReplyFieldKind::Quantity},
    {GroupField, "TR003480"},
    {ContractField, "COMMNO1"},
    {SessionField, "CM001290"},
    {NameField, "CommName"},
};

constexpr const char* kAfterHoursMark = "F";

bool IsAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

} // namespace

std::optional<std::vector<OpenInterestRecord>>
ParseOptionsPositions(const CString& reply, const std::function<std::optional<CString>(const CString& code)>& quoteIdOf)
{
    // A reply that cannot be parsed gives nothing; one without rows gives an empty list.
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kOptionsPositionFields);
    if (!rows)
        return std::nullopt;
    std::vector<OpenInterestRecord> records;
    records.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        OpenInterestRecord& record = records.emplace_back();
        // A contract that quoteIdOf does not know gets an empty symbol, but its record stays in
        // the list.
        record.symbol = quoteIdOf(row[ContractField]).value_or("");
        record.contractName = row[NameField];
        record.kind = row[SessionField] == kAfterHoursMark ? KXP_TTType::AfterHoursOption : KXP_TTType::Option;
        record.side = row[SideField] == "B" ? PositionSide::Buy : PositionSide::Sell;
        record.optionsPrice = ToDouble(row[PriceField]);
        record.quantity = ToInt(row[QuantityField]);
        record.count = ToInt(row[CountField]);
        record.optionsCount = ToInt(row[OptionsCountField]);
        record.optionsCount2 = ToInt(row[OptionsCount2Field]);
        record.groupText = row[GroupField];
        // Stored as a sum over the quantity, the form that PositionPrice divides: 4 at 25 are kept
        // as 100 and read back as 25. Quantity and price must be set before this.
        record.priceAmount = record.quantity * record.optionsPrice;
        const CString& code = row[ContractField];
        // Takes the leading capital letters as the product: "ABC123" gives "ABC". A code that
        // starts with anything else gives an empty product, for which ContractMultiplier returns
        // 1.
        record.productCode = CString(code.begin(), std::ranges::find_if(code, [](char c) { return !IsAsciiUpper(c); }));
        record.currency = "TWD";
        // Comes last, once the texts are set, so that what is cut is what the record finally
        // holds.
        FitRecordTexts(record);
    }
    return records;
}
