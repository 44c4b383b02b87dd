// Open positions of a futures and options account, and the rules that value, count, group and close them.
#pragma once

#include "platform/proxy/OpenInterestQuery.h"
#include "platform/trade/Order.h"
#include "platform/trade/TaifexProducts.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

// The side of a leg in a position record.
using PositionSide = KXP_BSType;

// One open position as the trade server lists it.
using OpenInterestRecord = KXP_TFX_QUERYOI_REC;

// The texts cut to what the record holds, on a character boundary.
void FitRecordTexts(OpenInterestRecord& record);

constexpr bool HasSecondLeg(KXP_TTType kind)
{
    return kind == KXP_TTType::OptionCombo || kind == KXP_TTType::FuturesSpread;
}

// The kind that a record counts as for the product-kind filter: the after-hours kinds count as their day kinds.
KXP_TTType FilterKindOf(KXP_TTType kind);
// AllFutures accepts every record; no product kind accepts none.
bool KindMatchesFilter(std::optional<KXP_TTType> productKind, KXP_TTType recordKind);

// What of a position may still be closed today. It can be below 0: the grid shows 0, sums and sorts do not.
int ClosableQuantity(Side side, std::int64_t volume, const DayQuantities& day);

// Whether the reply gave the position's quantity and the price of each of its legs. A position without them is valued
// at nothing and closed from nowhere, and counts in the summary lists as unknown: its quantity or price would be a
// made-up 0.
bool HasPositionFigures(const OpenInterestRecord& record);
// No contract trades at 0, so an average price of 0 is no price: the leg is taken as one that the reply left without.
void ForgetZeroPrices(OpenInterestRecord& record);

// Positions with the same sides, symbols and group are one row when they are shown merged; neither kind nor currency
// is part of the key.
CString GroupKey(const OpenInterestRecord& record);

// Merged positions by their group key, in the order in which their groups first appeared.
class PositionGroups
{
public:
    // True when the record began a group. The group's price amounts are price times quantity; it has the figures of
    // a position only when each of its records has them.
    bool Add(const OpenInterestRecord& record);
    const std::vector<OpenInterestRecord>& Records() const { return m_records; }

private:
    std::map<CString, size_t> m_index;
    std::vector<OpenInterestRecord> m_records;
};

// A price field of a quote holds this when it has no value.
inline constexpr std::int64_t kNoQuoteValue = -2147483648LL;

// What the valuation reads of a contract's quote: prices scaled by the decimal base.
struct ContractQuote
{
    bool settled = false;                         // the day's settlement price is the one to value at
    std::int64_t settlementPrice = kNoQuoteValue; // may be below 0 once settled
    std::int64_t lastPrice = kNoQuoteValue;
    int decimalBase = 1;
    CString productCode; // empty when the feed gives none

    bool operator==(const ContractQuote&) const = default;
};

// The price that a contract is valued at now; the fallback without a quote or a usable price.
double ReferencePrice(const std::optional<ContractQuote>& quote, double fallback);

// The amount that one point of the first leg's price is worth; 1 without a product code or a matching row. A
// two-leg position whose second code is empty is valued at 1, but both legs use the first leg's multiplier.
double ContractMultiplier(const CString& productCode, std::optional<CString> secondProductCode,
                          std::span<const ProductRow> products);

// A leg as the profit sees it.
struct PositionLeg
{
    Side side = Side::None;
    double positionPrice = 0;
    std::int64_t volume = 0;
    double referencePrice = 0;
};

// Unrounded; an unknown side adds nothing. The first leg's row carries the profit of both legs.
double PositionProfit(const PositionLeg& first, const std::optional<PositionLeg>& second, double multiplier);

// What a combination trades at: both legs' prices together when they are on one side, else their difference.
double CombinationPrice(TradeType positionKind, Side side, Side side2, double livePrice, double livePrice2);

// The profit of each shown row, and its total for each currency. The total always equals the sum of the rows'
// unrounded profits, however often a row is valued again. A row without a profit adds nothing: a currency whose rows
// all lack one has no total, while a currency without rows totals 0.
class ProfitTotals
{
public:
    ProfitTotals();
    // Empties the rows and seeds the currencies that are always listed.
    void Clear();
    // Sets the row's profit, and moves its currency's total by the change.
    void SetRowProfit(size_t row, const CString& currency, std::optional<double> profit);
    double RowProfit(size_t row) const;
    // In the order TWD, USD, CN$, JP$, then as they came.
    std::vector<std::pair<CString, std::optional<double>>> Totals() const;

private:
    struct RowValue
    {
        CString currency;
        std::optional<double> profit;
    };
    struct CurrencyTotal
    {
        CString currency;
        double total = 0;
        int rows = 0;
        int valuedRows = 0;
    };
    CurrencyTotal& TotalOf(const CString& currency);

    std::vector<RowValue> m_rows;
    std::vector<CurrencyTotal> m_totals;
};

// The leg of the row that an order is made from.
enum class Leg
{
    First,
    Second
};

// The order that closes a position, as the row button hands it to the trade bar: at the live price (a combination's
// price for two legs), for what can be closed today, each leg on the other side of the one held.
// The options positions' list closes the whole volume. Kinds that close in no such way are handed over as they are.
COrder MakeClosingOrder(COrder position, TradeType positionKind, bool optionsPositions, const DayQuantities& day,
                        double livePrice2);

// The order that a position's row stands for: its product, sides, volume, average price and currency. The account,
// live prices and the service's defaults are the screen's to add.
COrder ImportFutOptQueryOIData(const OpenInterestRecord& record);

// The average price at which a leg is held.
double PositionPrice(const OpenInterestRecord& record, Leg leg);

// The position's profit at these reference prices, both legs on the first row; unrounded.
double RecordProfit(const OpenInterestRecord& record, double referencePrice, double referencePrice2,
                    std::span<const ProductRow> products);

// What a position adds to the value total of its currency, at the reference prices that its profit is valued at,
// every leg for its whole quantity. A futures contract is worth what its legs are worth, whichever side they are on.
// An option is worth its premium: what a bought option is worth, and what a sold one owes, as a negative value.
// Other kinds add nothing.
double PositionValue(const OpenInterestRecord& record, double referencePrice, double referencePrice2,
                     std::span<const ProductRow> products);

// A count of contracts over the positions it takes in: the quantities that they give. It has no value when it takes
// in positions and none of them gives its quantity; with no position to take in, it is 0.
class PositionCount
{
public:
    void Add(std::optional<std::int64_t> quantity)
    {
        if (quantity) {
            m_sum += *quantity;
            m_counted = true;
        } else {
            m_unknown = true;
        }
    }
    std::optional<std::int64_t> Value() const
    {
        return m_unknown && !m_counted ? std::nullopt : std::optional<std::int64_t>(m_sum);
    }
    friend PositionCount operator+(PositionCount first, const PositionCount& second)
    {
        first.m_sum += second.m_sum;
        first.m_counted = first.m_counted || second.m_counted;
        first.m_unknown = first.m_unknown || second.m_unknown;
        return first;
    }

private:
    std::int64_t m_sum = 0;
    bool m_counted = false;
    bool m_unknown = false;
};

// The counts of the totals list and the long and short list, over the positions shown.
struct PositionCounts
{
    PositionCount closableBuy;
    PositionCount closableSell;
    PositionCount calls;
    PositionCount puts;
    PositionCount futuresLong;
    PositionCount futuresShort;
    PositionCount boughtCalls;
    PositionCount boughtPuts;
    PositionCount soldCalls;
    PositionCount soldPuts;
};
PositionCounts CountPositions(std::span<const OpenInterestRecord* const> records);

// Whether the check menu ticks a position for that side: one with something to close, by its side, or for a two-leg
// position its second side. Nothing for a position that has nothing to close.
std::optional<bool> CheckedForSide(const OpenInterestRecord& record, PositionSide side);

// A net-off request, or the message that says why the ticked positions make none.
struct NetOffRequest
{
    std::optional<KXP_TFX_NETOPTAS_INFO> info;
    UINT message = 0;
};
// Two single-leg positions of one kind that offset each other.
NetOffRequest MakePairNetOff(std::span<const OpenInterestRecord* const> checked);
// One two-leg position taken apart.
NetOffRequest MakeTwoLegNetOff(std::span<const OpenInterestRecord* const> checked);
// The account's positions of a kind, with no position named.
KXP_TFX_NETOPTAS_INFO MakeAccountNetOff(NetOffFunction function);

// The options positions as the generic query lists them, each with the quote id of its contract when the feed knows
// the contract's code, else with no symbol: such a position has no live price and cannot be closed from its row.
std::optional<std::vector<OpenInterestRecord>>
ParseOptionsPositions(const CString& reply,
                      const std::function<std::optional<CString>(const CString& code)>& quoteIdOf);
