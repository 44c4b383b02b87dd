// The order estimate: today's orders and fills of each stock, paired into what has been closed with its fees, tax
// and profit, and what is still open with the order that would close it and its gain at the live price.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/DayTrade.h"
#include "platform/trade/Order.h"
#include "views/tw_margin/EstimateSettings.h"

#include <functional>
#include <map>
#include <set>

// Which trades of a stock pair off against each other.
enum class PositionClass
{
    Other = 0,   // cash and every type outside margin and short sale
    Opening = 1, // buys on margin and short sales, and what closes them
    Closing = 2  // the reverse combinations; collected, never estimated
};

PositionClass GetPositionClass(Side side, OrderType type);
// The order type that closes a position of that row type.
OrderType GetCloseOrderType(int rowType);

CString MakeEntryKey(const COrder& order);
CString MakeOrderKey(const COrder& order);
CString MakeFillKey(const COrder& order);

// What a stock's day-trade options say of its entries of one class: a cash entry takes the cash option and every
// other class the credit one. Nothing for a stock without options.
DayTradeOption EntryDayTrade(const std::optional<DayTradeOptions>& options, PositionClass positionClass);

// The orders and fills of one stock in one class. A record that comes again replaces the one with its key.
struct EstimateEntry
{
    CString key;
    CString symbol;
    OrderType orderType = OrderType::Cash; // of the record that made the entry
    Side side = Side::None;                // likewise
    PositionClass positionClass = PositionClass::Other;
    DayTradeOption dayTrade;
    SymbolKind kind = SymbolKind::Stock; // what a sale of it is taxed by
    CString currency = "TWD";            // what it is traded in, and charged in
    int tradeDate = 0;                   // yyyymmdd of its records; 0 is the clock's today
    std::map<CString, COrder> orders;
    std::map<CString, COrder> fills;
    std::set<CString> fillsWithoutFigures; // the keys of those whose volume or amount the server left without a value
};

// How an entry's fills pair off.
struct Pairing
{
    Side openSide = Side::Buy;
    std::int64_t openQuantity = 0;
    std::int64_t pairedQuantity = 0;
    std::int64_t workingQuantity = 0; // unfilled shares of the orders that would close the open side
    double openAmount = 0;
    double pairedBuyAmount = 0;
    double pairedSellAmount = 0;
    // False when a fill has no volume or no amount, or an amount of 0 or less for its shares: then nothing has
    // paired off or is open, as far as the estimate can tell, and no figure or order is made of the entry.
    bool figuresGiven = true;
};

Pairing PairOrders(const EstimateEntry& entry);

// An open short has an estimate only where it is to be bought back today: a short sale of shares that may be
// day-traded on credit, or cash shares of a stock that may be day-traded, sold as a day trade. A sale from inventory
// is no short.
bool HasEstimate(const EstimateEntry& entry, const Pairing& pairing);

// What the tax and the fees of a sale of the stock go by.
struct SaleOf
{
    CString symbol;
    SymbolKind kind = SymbolKind::Stock;
    CString currency = "TWD";
    int tradeDate = 0; // yyyymmdd; 0 is the clock's today
};

// The fees and gains of one entry.
struct Estimate
{
    CString key;
    CString symbol;
    PositionClass positionClass = PositionClass::Other;
    int rowType = 0; // an order type, or 3 and 4 for the two sides of an opening position
    DayTradeOption dayTrade;
    SaleOf sale;
    Pairing pairing;

    double openCost = 0;
    double openAveragePrice = 0;
    double livePrice = 0;
    std::optional<double> priceChange; // from the reference price; nothing while the feed has none
    double gain = 0;
    double gainRate = 0; // per cent

    double buyFee = 0;
    double buyAveragePrice = 0;
    double sellFee = 0;
    double sellAveragePrice = 0;
    double tax = 0;
    double lendingFee = 0;
    double profit = 0;
    double rate = 0; // per cent
    double base = 0; // what the paired buys cost, fee included

    Side CloseSide() const { return pairing.openSide == Side::Buy ? Side::Sell : Side::Buy; }
    OrderType CloseOrderType() const { return GetCloseOrderType(rowType); }
};

// The estimate's own fee: amount × ratio × the base rate, cut to the dollar and never below the minimum; in another
// currency cut to its cent, without the minimum, which is a sum in Taiwan dollars.
double EstimateFee(const EstimateSettings& settings, double amount, const CString& currency = "TWD");

// The paired part and the open cost; then the gain at the live price.
Estimate MakeEstimate(const EstimateEntry& entry, const Pairing& pairing, double livePrice,
                      const EstimateSettings& settings);
// The gain of the open shares at a new live price.
void UpdateGain(Estimate& estimate, double livePrice, const EstimateSettings& settings);

// The summary's sums over the shown estimates of one currency: the gains of the open shares and the profits of the
// paired ones.
struct EstimateSums
{
    double gains = 0;
    double profits = 0;
    int estimates = 0;      // that count in them
    int withoutFigures = 0; // of those, the estimates whose fills the server left without figures

    // Nothing is known of the currency's sums when every one of its estimates lacks its figures.
    bool HasValue() const { return estimates == 0 || withoutFigures < estimates; }
};

// The sums of each currency. A change of one estimate moves them by its difference, so that a push costs the same on
// a list of any length. An estimate of a currency that Taiwan stocks are not traded in counts nowhere.
struct EstimateTotals
{
    CurrencyTotals<EstimateSums> currencies;

    void Add(const Estimate& estimate);
    void Remove(const Estimate& estimate);
};

// The day's records of one account, filed by entry.
class CEstimateBook
{
public:
    // Nothing for a record that the estimate leaves out: another deal kind, board or symbol than the filter, an order
    // that was not accepted or has no number, a day-trade sell first. The key of the record's entry otherwise.
    std::optional<CString> AddOrder(const COrder& order, const CString& symbolFilter);
    // A fill without its figures (its volume or its amount has no value) keeps its entry from pairing.
    std::optional<CString> AddFill(const COrder& fill, const CString& symbolFilter, bool figuresGiven = true);

    // The terms a new entry takes; by default none.
    using DayTradeTerms = std::function<DayTradeOption(const CString& symbol, PositionClass)>;
    void SetDayTradeTerms(DayTradeTerms terms) { m_dayTradeTerms = std::move(terms); }
    // The kind of a new entry's symbol; by default a share.
    using SymbolKinds = std::function<SymbolKind(const CString& symbol)>;
    void SetSymbolKinds(SymbolKinds kinds) { m_symbolKinds = std::move(kinds); }

    const EstimateEntry* Find(const CString& key) const;
    bool IsEmpty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

    // The entry's fills, buys and sells apart.
    struct Fills
    {
        std::vector<COrder> buys;
        std::vector<COrder> sells;
    };
    std::optional<Fills> GetStockFills(const CString& key) const;

private:
    EstimateEntry& EntryOf(const COrder& record);

    std::map<CString, EstimateEntry> m_entries;
    DayTradeTerms m_dayTradeTerms;
    SymbolKinds m_symbolKinds;
};
