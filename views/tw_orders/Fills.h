// The day's stock fills: merged into rows and summed. A fill is kept as the order that the server tells of with it,
// at the fill's own price, volume and amount.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "framework/orders/FillStore.h"

#include <span>

enum class FillMode
{
    EveryFill = 0,
    ByOrderAndPrice = 1,
    BySymbolAndSide = 2
};

// A row of the screens of the day's fills: one fill, the fills of one kind merged, or the orders of one kind summed.
// What was traded, by whom and when is told by the first of them; the figures are the row's own.
struct FillRow
{
    COrder first;            // as the server told of it
    CString orderNo;         // empty where the row merges the fills of several orders
    std::int64_t volume = 0; // ordered; for fills, filled
    double price = 0;        // the average over `volume`
    std::int64_t matchedVolume = 0;
    std::int64_t cancelledVolume = 0;
    std::int64_t unmatchedVolume = 0; // neither filled nor cancelled
    double matchPrice = 0;
    double amount = 0;
    unsigned missingFigures = 0; // OrderFigure bits of the row's figures that have no value

    // A row of that one alone.
    static FillRow Of(const COrder& first);
    // Whether the row's figures of those OrderFigure bits have a value.
    bool Gives(unsigned figures) const { return OrderFigure::AreGiven(missingFigures, figures); }
    // The order that the row stands for where it leaves the screen: the first one's, with the row's figures.
    COrder MakeOrder() const;
};

// 0 for no volume.
double AveragePrice(double amount, std::int64_t volume);

// A merged row has the volume, the amount and the average price of all its fills; a figure of which one fill gives no
// value has none in the row.
std::vector<FillRow> MergeFills(std::span<const COrder* const> fills, FillMode mode);

// The amounts of one side, by how they are paid for.
struct SideTotals
{
    double cash = 0;
    double margin = 0;
    double shortSale = 0;

    double GetTotal() const { return cash + margin + shortSale; }
};

// The amounts of both sides in one currency.
struct FillTotals
{
    SideTotals buys;
    SideTotals sells;
    bool hasFills = false;
};

class CQueryMatchTotals
{
public:
    // A fill without a side, or of another order type, counts nowhere; nor does one of a currency that Taiwan
    // stocks are not traded in. Each currency has totals of its own.
    void Add(const COrder& fill);

    const CurrencyTotals<FillTotals>& GetCurrencies() const { return m_currencies; }

private:
    CurrencyTotals<FillTotals> m_currencies;
};
