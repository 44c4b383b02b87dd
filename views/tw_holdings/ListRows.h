// The rules of the buy, equal and sell lists: the rows that holdings give, their first price, and what a row sends.
#pragma once

#include "views/tw_holdings/Holdings.h"

#include <optional>
#include <vector>

class CStockKey;

// Quantities are in the order's volume unit, which stays as it is for the life of the row.
struct ListRow
{
    COrder order;              // what the row sends; its volume is always that of `quantity`
    std::int64_t quantity = 0; // what the row offers to order; may be 0 or less
    std::int64_t held = 0;
    std::optional<double> holdingPrice; // as the server valued the holding; nothing where it gave no value
    std::optional<double> costPrice;    // of the row's kind of position; likewise
};

// Short positions, and cash shares that were sold first. A row stands on the side of its position, as a sale.
std::vector<ListRow> MakeBuyRows(const std::vector<Holding>& holdings);
COrder BuyOrderOf(COrder row);

// The day's trades that have not been offset, each on its own side: the purchases, then the sales from the latest.
std::vector<ListRow> MakeEqualRows(const std::vector<Holding>& holdings);
COrder EqualOrderOf(COrder row);

// Cash lots, odd lots and margin lots of listed stocks, and the lots and odd shares of emerging ones.
std::vector<ListRow> MakeSellRows(const std::vector<Holding>& holdings);
COrder SellOrderOf(COrder row);

// Rows are made as RoundLot, OddLot or Emerging; a list for the other session of a board takes that board's rows.
bool IsRowOfList(const ListRow& row, TradeType listType);

// Without a quote the order keeps the price of its holding.
void ApplyDefaultPrice(COrder& order, DefaultPrice choice, const CStockKey* quote);
