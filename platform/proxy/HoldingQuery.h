// The typed query for an account's Taiwan stock holdings.
#pragma once

#include "platform/proxy/TSRequest.h"

#include <bitset>
#include <cstddef>
#include <optional>

class CFieldVisitor;

struct KXP_QUERY_INFO2
{
    int tradeDate = 0;      // yyyymmdd
    bool automatic = false; // not started by the user
};

// One kind of position in a stock through the day. An ordered quantity includes what has been filled of it.
struct PositionBlock
{
    std::int64_t yesterday = 0;
    std::int64_t buyOrdered = 0;
    std::int64_t bought = 0;
    std::int64_t sellOrdered = 0;
    std::int64_t sold = 0;
    std::int64_t closable = 0;  // the part that may be closed today, whether or not that has been ordered
    std::int64_t today = 0;     // a cash position is negative after a day trade that began with the sale
    std::int64_t orderable = 0; // what a further closing order may take
};

// What has changed a credit position other than by a trade.
struct CreditChanges
{
    double repaidLots = 0;
    double adjustedLots = 0;
    double repaidShares = 0;
    double adjustedShares = 0;
};

// Shares on the holding's own side, and how many of them closing orders have taken.
struct ClosingQuantity
{
    std::int64_t held = 0;
    std::int64_t used = 0;

    std::int64_t Left() const { return held - used; }
};

enum class DayTradeMark : char
{
    None = 'N',
    BuyFirst = 'Y',
    BothWays = 'X'
};

// Everything that an account holds of one stock.
struct StockHolding
{
    // In lots, but the odd lots in shares.
    PositionBlock cash = {};
    PositionBlock margin = {};
    PositionBlock shortSale = {};
    PositionBlock oddLot = {};

    ClosingQuantity cashToClose = {};
    ClosingQuantity marginToClose = {};
    ClosingQuantity shortToClose = {};

    CreditChanges marginChanges = {};
    CreditChanges shortChanges = {};

    // In lots.
    double transferred = 0;
    double earmarked = 0;
    double borrowedSellable = 0; // these two are negative while there is something to buy back
    double sellFirstSellable = 0;
    double borrowedYesterday = 0;
    double borrowedToday = 0;
    double lentBalance = 0;
    double lentYesterday = 0;
    double lentToday = 0;
    double creditDayTrade = 0; // margin purchases and short sales that offset each other

    DayTradeMark dayTrade = DayTradeMark::None;

    // In the stock's currency, as the server valued the holding.
    double price = 0;
    double marketValue = 0;
    double profit = 0;
    double cashCostPrice = 0;
    double marginCostPrice = 0;
    double shortCostPrice = 0;

    // Each figure starts at a multiple of this in the holding, and the holding spans no more than so many of them.
    static constexpr std::size_t kFigureAlignment = alignof(int);
    static constexpr std::size_t kFigurePlaces = 256;

    // The places in the holding of the figures above that the server left without a value, which stand as 0 there,
    // so that a copy of the holding keeps them; one bit a place, so that marking a figure costs no look-up.
    std::bitset<kFigurePlaces> withoutValue = {};

    bool AllowsDayTrade() const { return dayTrade == DayTradeMark::BuyFirst || dayTrade == DayTradeMark::BothWays; }
    bool AllowsSellFirst() const { return dayTrade == DayTradeMark::BothWays; }

    // Whether the server gave that figure of this holding a value; a cell shows one without a value empty, and a sum
    // leaves it out.
    template <class Figure>
    bool HasValue(const Figure& figure) const
    {
        const std::size_t place = PlaceOf(&figure);
        return place >= kFigurePlaces || !withoutValue.test(place); // no figure of the holding has no mark
    }
    template <class Figure>
    void SetHasValue(const Figure& figure, bool has)
    {
        withoutValue.set(PlaceOf(&figure), !has);
    }
    // The figure, or nothing without a value.
    template <class Figure>
    std::optional<Figure> ValueOf(const Figure& figure) const
    {
        return HasValue(figure) ? std::optional<Figure>(figure) : std::nullopt;
    }

private:
    std::size_t PlaceOf(const void* figure) const
    {
        const std::ptrdiff_t offset = static_cast<const char*>(figure) - reinterpret_cast<const char*>(this);
        return static_cast<std::size_t>(offset) / kFigureAlignment;
    }
};

static_assert(sizeof(StockHolding) <= StockHolding::kFigurePlaces * StockHolding::kFigureAlignment,
              "every figure of a holding has its place");

struct KXP_HOLDING : StockHolding
{
    KXP_TTType tradeType = KXP_TTType::RoundLot; // None for a stock that cannot be traded
    CString accountId = {};
    CString symbol = {}; // symbol id
    CString symbolName = {};
    KXP_BSType side = KXP_BSType::Buy; // Sell when the stock is only owed
    double unitSize = 0;               // shares in a lot
    CString currency = "TWD";
    CString currencyName = {};

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceQueryHolding = "QueryVorlHolding";
std::shared_ptr<ITSRequest> KXPRequest_QueryVorlHolding(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_QUERY_INFO2& info);
std::optional<std::vector<KXP_HOLDING>> KXPResult_QueryVorlHolding(const ITSResult& result);
