// One row of the warrant agent's sell pane, and how a round of the pane sends: a warrant holding or a stock-futures
// position, with its book and what the pick made of it.
#pragma once

#include "platform/trade/Order.h"
#include "views/warrant_agent/SellRows.h"
#include "views/warrant_common/QuoteCells.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/WarrantQuoteTexts.h"

#include <array>
#include <optional>

// How a round sends: Start sends the ticked rows; the others query again and send immediate orders from the reply;
// an automatic tab sends the same way as soon as its first answer comes.
enum class SellSendMode
{
    Start = 0,
    Ioc = 1,
    AppendIoc = 2,
    DelayIoc = 4,
    Automatic = 5
};

// One row of either grid: a warrant holding or a stock-futures position, with its book and what the pick made of it.
struct SellRow
{
    WarrAgentRowInfo info;
    WarrantHoldingRow reply; // the warrant's figures of the reply
    int tabKind = 3;
    COrder order; // the sell, or for a short position the purchase back
    CString underlyingLabel;
    // Neither has a value where the reply gives none: a row without its lots sells nothing and is priced at nothing.
    std::optional<int> availableLots;
    std::optional<double> cost;

    BookQuote book;
    std::optional<double> underlyingPrice;
    std::array<double, kBookLevels> spreads{};
    std::optional<SellProfit> profit;
    WarrantQuoteTexts quoted; // from the quote that picked the row: its cells show these over the reply's

    int lots = 0;
    bool ticked = false;
    bool picked = false;
    bool manual = false;
    bool processed = false;
    mutable int volumeUnit = 0; // a warrant's, once looked up; 0 until then

    bool IsFuture() const { return info.nKind == AgentRowKind::StockFuture; }
    int PositionType() const { return info.nType; }
    // Shares of a trading unit of a warrant; a contract is its own unit. The symbol's unit is looked up once: every
    // quote of the row values the holding with it.
    int VolumeUnit() const;
    // The side of the book that closes the holding: the bids of a sale, the asks of a purchase back.
    bool ClosesAtAsk() const;
    const BookLevel& CloseLevel(int level) const;
    // What closing the whole holding would gain at the book of now; nothing without the lots held.
    std::optional<SellProfit> ProfitNow() const;
    // No pick: the row has no price or lots to sell, and is not picked.
    void ClearPick();
    // The best closing level's price, and as much of its volume as is held; no pick without the lots held.
    void PickBestLevel();
    void SetPick(double price, int pickedLots);
};
