// The codes that orders and the trade server's records have in common.
#pragma once

// The market of an account.
enum class MarketKind
{
    All = 0,
    Stock = 1,
    FutOpt = 2,
    HongKong = 3,
    OtherStock = 4
};

// How a stock order is paid for.
enum class OrderType
{
    Cash = 0,
    AgencyMargin = 1, // lent by a securities finance company
    AgencyShort = 2,
    OwnMargin = 3, // lent by the broker itself
    OwnShort = 4,
    Margin = 5,
    Short = 6,
    DayTradeShort = 16, // cash shares sold first, to be bought back the same day
    BorrowedStock = 18,
    DayTradeSellFirst = 20, // shown by its own text, in green, in place of the side
};

constexpr bool IsMarginOrder(OrderType type)
{
    return type == OrderType::AgencyMargin || type == OrderType::OwnMargin || type == OrderType::Margin;
}

constexpr bool IsShortOrder(OrderType type)
{
    return type == OrderType::AgencyShort || type == OrderType::OwnShort || type == OrderType::Short;
}

// Cash shares sold to be bought back the same day. Any other sale of cash shares is one from inventory, which leaves
// nothing to buy back.
constexpr bool IsDayTradeSale(OrderType type)
{
    return type == OrderType::DayTradeShort || type == OrderType::DayTradeSellFirst;
}

// With any kind but Limit the server works the price out itself.
enum class PriceKind
{
    Limit = 0,
    LimitUp = 1,
    LimitDown = 2,
    Reference = 3,
    Market = 4,
    MarketRange = 24
};

// How long an order stands. The stock exchange spells the same three conditions as digits.
enum class OrderCondition : char
{
    Rod = 'R',
    Ioc = 'I',
    Fok = 'F',
    StockRod = '0',
    StockIoc = '3',
    StockFok = '4',
};

// Rod, Ioc or Fok for either spelling; any other code stays as it is.
constexpr OrderCondition LetterCondition(OrderCondition condition)
{
    switch (condition) {
    case OrderCondition::StockRod:
        return OrderCondition::Rod;
    case OrderCondition::StockIoc:
        return OrderCondition::Ioc;
    case OrderCondition::StockFok:
        return OrderCondition::Fok;
    default:
        return condition;
    }
}

// Whether a futures or options order opens or closes a position.
enum class OrderOffset
{
    Open = 0,
    Close = 1,
    Auto = 2,
    DayTrade = 3,
    None = 4
};

// What is asked of the server for an order.
enum class OrderAction
{
    New = 0,
    Cancel = 1,
    ChangePrice = 2,
    Amend = 3,          // price and volume together
    CancelStanding = 6, // withdraws an order that would stand beyond today
    Reduce = 13,
};

// Only Accepted stands (or stood) at the exchange; every other value is a failure.
enum class OrderState
{
    Unknown = 0,
    Accepted = 1,
    Failed = -7
};

// The state code of an accepted order that has a message to read, such as a refused change.
inline constexpr int kStateCodeHasMessage = 95;

// What may still be done to an order. Futures and options use Change for reducing too.
namespace OrderAllows {
inline constexpr int Cancel = 1;
inline constexpr int Change = 2;
inline constexpr int Reduce = 4;
inline constexpr int CancelStanding = 8;
} // namespace OrderAllows

// The trade type in a record. It differs from an order's TradeType in 7 and 8; see COrderUtil::Transform.
enum class KXP_TTType
{
    RoundLot = 0,
    OddLot = 1,
    FixedPrice = 2,
    AllStock = 4,
    Futures = 5,
    Option = 6,
    OptionCombo = 7,
    AllFutures = 8,
    Emerging = 9,
    FuturesSpread = 10,
    IntradayOddLot = 13,
    AfterHoursFutures = 14,
    AfterHoursOption = 15,
    None = 999,
};

constexpr bool IsTwoLeg(KXP_TTType type)
{
    return type == KXP_TTType::OptionCombo || type == KXP_TTType::FuturesSpread;
}

// The side in a record.
enum class KXP_BSType
{
    None = 0,
    Buy = 1,
    Sell = 2
};

// Records and orders number these alike, so they need no conversion.
using KXP_OTType = OrderType;
using KXP_PTType = PriceKind;
