// What a warrant agent pane knows of one row before it becomes a record: a warrant holding, a stock-futures position
// or a stock-futures candidate, with the price measure that the panes sort and filter by.
#pragma once

#include "platform/base/Types.h"

#include <optional>

enum class AgentRowKind
{
    Warrant = 1,
    StockFuture = 2
};

inline constexpr double kNoPriceDiff = 9999.99;

struct WarrAgentRowInfo
{
    AgentRowKind nKind = AgentRowKind::Warrant;
    int nType = 0;       // a warrant's type, or a position's side
    int nSubType = 0;    // of the underlying
    int nMultiplier = 0; // contracts only; an unset multiplier never reaches an order as anything but 0
    CString strAccount;
    CString strUnderlying;
    CString strSymbol;
    CString strRemainDay;
    CString strVolume;
    CString strPrice;
    CString strText13;
    double dPriceDiff = kNoPriceDiff;
    int nVolume = 0;
    bool bQuoteDone = false;
    bool bProcessed = false;
};

// A strict ordering on the key that the panes sort their rows by: the larger holding first.
bool CompareVolumeDesc(const WarrAgentRowInfo& left, const WarrAgentRowInfo& right);

// The measure of a row from its quote: the spread as a per cent of the ask; for a stock future, the basis of the
// side it trades against the underlying's price. Nothing while there is no ask.
struct RowQuote
{
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> underlyingPrice; // futures only
};
std::optional<double> RowPriceDiff(const WarrAgentRowInfo& info, const RowQuote& quote);

// The symbol that the quote feed knows: ".TW" added to a code without a market.
CString ListedSymbol(const CString& symbol);
