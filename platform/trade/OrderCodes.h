// The codes of an order, beyond those that it shares with the server's records.
#pragma once

#include "platform/proxy/TradeCodes.h"

// The kind of product that is traded.
enum class DealKind
{
    Stock = 0,
    Futures = 1,
    Option = 2,
    OptionCombo = 3,
    HongKong = 4,
    Emerging = 5,
    FuturesSpread = 6,
    IntradayOddLot = 15, // only to ask for a price from the odd-lot book; such an order is Stock
    AfterHoursFutures = 16,
    AfterHoursOption = 17,
};

constexpr bool IsTaiwanStock(DealKind kind)
{
    return kind == DealKind::Stock || kind == DealKind::Emerging;
}

constexpr bool IsTwoLeg(DealKind kind)
{
    return kind == DealKind::OptionCombo || kind == DealKind::FuturesSpread;
}

constexpr bool IsFutOpt(DealKind kind)
{
    return kind == DealKind::Futures || kind == DealKind::Option || IsTwoLeg(kind) ||
           kind == DealKind::AfterHoursFutures || kind == DealKind::AfterHoursOption;
}

// The market of the accounts that trade this kind.
constexpr MarketKind MarketOf(DealKind kind)
{
    if (IsFutOpt(kind))
        return MarketKind::FutOpt;
    return kind == DealKind::HongKong ? MarketKind::HongKong : MarketKind::Stock;
}

// The board or session that an order goes to. The two "All" values serve only as filters. A record numbers the same
// boards as KXP_TTType; COrderUtil::Transform is the one place that turns one into the other.
enum class TradeType
{
    RoundLot = 0,
    OddLot = 1,     // after the close
    FixedPrice = 2, // after the close, at the closing price
    ThirdBoard = 3, // a board that the margin estimate counts beside round lots and fixed-price lots
    AllStock = 4,
    Futures = 5,
    Option = 6,
    AllFutures = 7,
    OptionCombo = 8,
    Emerging = 9,
    FuturesSpread = 10,
    IntradayOddLot = 13,
    AfterHoursFutures = 14,
    AfterHoursOption = 15,
    None = 999,
};

constexpr bool IsOddLot(TradeType type)
{
    return type == TradeType::OddLot || type == TradeType::IntradayOddLot;
}

constexpr bool IsTwoLeg(TradeType type)
{
    return type == TradeType::OptionCombo || type == TradeType::FuturesSpread;
}

enum class Side : char
{
    None = 'N',
    Buy = 'B',
    Sell = 'S'
};

constexpr Side Opposite(Side side)
{
    if (side == Side::None)
        return side;
    return side == Side::Buy ? Side::Sell : Side::Buy;
}

// Whether an emerging-stock volume is counted in shares (the odd flag). Undecided goes by the size of the order.
enum class UnitMode
{
    Undecided = -1,
    Lots = 0,
    Shares = 1
};

// What a volume is counted in when it is shown.
enum class VolUnitType
{
    Lots = 0,
    Shares = 1,
    Contracts = 2
};

// Who lends for margin trading. Only a broker that offers both sources names the lender in its texts.
enum class CreditType
{
    Single = 0,
    OwnAndAgency = 1
};

// The price that a list of ready-made orders starts from.
enum class DefaultPrice
{
    Last = 0,
    Ask = 1,
    Bid = 2,
    LimitUp = 4,
    LimitDown = 8,
    Reference = 16,
    Market = 32
};

// Where an order stands in the trading day; set by CDealMgr::GetOrderTDate and by the imports.
namespace OrderFlag {
inline constexpr unsigned InSession = 1;
inline constexpr unsigned PreOrder = 2;    // waits for the next session
inline constexpr unsigned Blocked = 8;     // its market takes no orders now
inline constexpr unsigned History = 256;   // of an earlier day
inline constexpr unsigned KeepsDate = 512; // good for its trade date only: never moved to the next session
} // namespace OrderFlag
