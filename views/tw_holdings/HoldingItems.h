// The cells of a row of the holding screen.
#pragma once

namespace HoldingItem {

enum Item
{
    Symbol,
    SellButton, // hidden: the links have taken its place
    Underlying,

    CashYesterday,
    CashBuyOrdered,
    CashBought,
    CashSellOrdered,
    CashSold,
    CashOrderable,
    CashToday,
    BorrowedSellable,

    Transferred,
    Earmarked,
    SellFirstSellable,

    BorrowedSpare, // the spare cells and the cost are never shown
    BorrowedYesterday,
    BorrowedToday,
    LentSpare,
    LentBalance,
    LentYesterday,
    LentToday,
    Cost,

    MarginYesterday,
    MarginBuyOrdered,
    MarginBought,
    MarginSellOrdered,
    MarginSold,
    MarginOrderable,
    MarginToday,
    MarginRepaid,
    MarginAdjusted,

    ShortYesterday,
    ShortBuyOrdered,
    ShortBought,
    ShortSellOrdered,
    ShortSold,
    ShortOrderable,
    ShortToday,
    ShortRepaid,
    ShortAdjusted,

    CreditDayTrade,

    OddYesterday,
    OddBuyOrdered,
    OddBought,
    OddSellOrdered,
    OddSold,
    OddOrderable,
    OddToday,

    Price,
    MarketValue,
    Profit,
    Currency
};

} // namespace HoldingItem
