// The stock orders and fills of earlier days, as the trade server reports them.
//
// A reply can be very long, so a row keeps the server's codes and numbers; the feed and the time zone are asked only
// when an order is made of it.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/TradeViewParser.h"

#include <functional>
#include <string_view>

struct StockHistoryFilter
{
    TradeType tradeType = TradeType::AllStock;
    CString symbol; // empty for all
    // Whether a row's account is one that was asked for; a row of another account is not the customer's.
    std::function<bool(std::string_view account)> isAskedAccount;
};

// The figures that a reply may leave without a value, as bits of a row's `given`. A figure that it does not give is 0
// in the row, as an order made of the row carries it, and shown empty.
namespace HistoryFigure {
enum : unsigned
{
    Price = 1U << 0,
    MatchedVolume = 1U << 1,
    Volume = 1U << 2,        // of an order, as first ordered
    CurrentVolume = 1U << 3, // of an order
    MatchPrice = 1U << 4,    // of an order
    Amount = 1U << 5,        // of a fill
    All = (1U << 6) - 1
};
} // namespace HistoryFigure

// What the rows of both histories have.
struct StockHisRow
{
    CString orderId;
    CString orderNo;
    CString stockCode;
    ReplyTime created;
    int tradeDate = 0;
    TradeType tradeType = TradeType::RoundLot;
    OrderType orderType = OrderType::Cash;
    Side side = Side::None;
    double price = 0;
    std::int64_t matchedVolume = 0;
    unsigned given = 0; // HistoryFigure bits

    bool Gives(unsigned figures) const { return (given & figures) == figures; }
};

struct StockHisOrderRow : StockHisRow
{
    PriceKind priceKind = PriceKind::Limit;
    OrderCondition condition = OrderCondition::Rod;
    std::int64_t volume = 0;
    std::int64_t currentVolume = 0;
    double matchPrice = 0;
    OrderState state = OrderState::Accepted;
    CString stateMessage;
    CString code;
    CString codeMessage;
    CString channel;
    CString source;
};

struct StockHisMatchRow : StockHisRow
{
    CString fillId;
    ReplyTime matched; // without the date
    double amount = 0;
};

// Nothing for a malformed reply. A fill without a stock or a valid date is left out; an order is always kept.
std::optional<std::vector<StockHisOrderRow>> ParseOrderHistory(const CString& reply, const StockHistoryFilter& filter);
std::optional<std::vector<StockHisMatchRow>> ParseFillHistory(const CString& reply, const StockHistoryFilter& filter);

COrder MakeHistoryOrder(const StockHisOrderRow& row);
COrder MakeHistoryOrder(const StockHisMatchRow& row);
