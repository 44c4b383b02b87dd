// The futures and options fills and orders of one account on earlier days, as the generic history queries list them.
#pragma once

#include "platform/trade/Order.h"

#include <optional>
#include <span>
#include <vector>

// What a leg of a history row holds.
struct HistoryLeg
{
    CString symbol = {}; // a quote id
    CString name = {};
    CString longName = {};
    Side side = Side::None;
    std::optional<double> price; // nothing where the server gives none
    std::optional<std::int64_t> quantity;
};

// One fill; a fill of a two-leg product has both legs.
struct FutOptHisMatchRow
{
    int tradeDate = 0;
    CString fillId = {};
    CString orderId = {};
    CString orderNo = {};
    TradeType kind = TradeType::None;
    OrderOffset offset = OrderOffset::None;
    HistoryLeg leg;
    HistoryLeg leg2;
    int matchTime = 0;
    CString source = {};
    CString currency = {};
};

// One order, with what became of it.
struct FutOptHisOrderRow
{
    int tradeDate = 0;
    CString orderId = {};
    CString orderNo = {};
    TradeType kind = TradeType::None;
    OrderCondition condition = OrderCondition::Rod;
    OrderOffset offset = OrderOffset::None;
    HistoryLeg leg;
    HistoryLeg leg2;
    PriceKind priceKind = PriceKind::Limit;
    int createDate = 0;
    int createTime = 0;
    CString currency = {};
    // Nothing where the server gives none.
    std::optional<std::int64_t> ordered;
    std::optional<std::int64_t> current;
    std::optional<std::int64_t> matched;
    CString code = {};
    CString codeMessage = {};
    CString source = {};
    bool accepted = false;
    CString stateMessage = {};
    CString channel = {};
    std::optional<double> averagePrice;
    int stateNumber = 0;
};

// The product filter of both histories: all kinds, the futures (spreads and after hours included) or the options
// (two-leg ones and after hours included).
bool PassesProductFilter(TradeType filter, TradeType kind);

constexpr bool HasSecondLeg(TradeType kind)
{
    return kind == TradeType::OptionCombo || kind == TradeType::FuturesSpread;
}

// Rows without a date, or whose contract has no code or no name, are left out; so are the kinds that the filter does
// not pass. Nothing for a reply that does not parse, or whose date or figure is not one (ReplyReading.h).
std::optional<std::vector<FutOptHisMatchRow>> ParseFutOptFillHistory(const CString& reply, TradeType filter);
// Rows without a date are left out.
std::optional<std::vector<FutOptHisOrderRow>> ParseFutOptOrderHistory(const CString& reply, TradeType filter);

// The contracts filled: both legs of a two-leg fill.
std::optional<std::int64_t> TotalFilled(std::span<const FutOptHisMatchRow> fills);

// What was taken back of an order: ordered less what stands now, nothing without both. Negative when the server lists
// more now than was ordered: shown as it comes.
std::optional<std::int64_t> CancelledOf(const FutOptHisOrderRow& row);

// The orders that the rows stand for, to paint, sort and act on.
COrder MakeHistoryOrder(const FutOptHisMatchRow& row);
COrder MakeHistoryOrder(const FutOptHisOrderRow& row);
// The contract as a cell shows it: its code and name, or the leg's symbol when the feed names neither.
CString ContractText(const HistoryLeg& leg, const HistoryLeg& first, DealKind kind);
