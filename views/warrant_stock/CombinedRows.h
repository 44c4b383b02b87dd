// The rows of the second generation's combined pane: a warrant of the underlying to buy or a held warrant to sell, in
// one grid, and the pane's copy of each of the host's filters that it buys or sells by.
#pragma once

#include "framework/host/WarrStockMessages.h"
#include "views/warrant_stock/SellRows.h"
#include "views/warrant_stock/StockRows.h"

#include <map>
#include <optional>
#include <variant>

namespace warr_stock {

// Lots that the warrants of one issuer may be bought in per row; -1: the issuer is listed without a limit.
using BrokerLotCaps = std::map<int, int>;

// Pieces of "id_lots", each ended by ";". The first piece of an id wins; a piece without "_" has the id 0. The list
// ends with the first piece whose id is 0, which is kept too: an empty rest adds 0 without a limit.
BrokerLotCaps ParseBrokerLots(const CString& text);

// The pane's copy of one of the host's filters: the host's record lives only while its message is handled.
struct PaneSettings
{
    WarrFilterInfo2 filter;
    CString underlying; // "2330.TW"; ".TW" for every underlying when buying, "" when selling
    int type = 1;       // 1 buy calls, 2 buy puts, 3 sell calls, 4 sell puts
    bool depthRule = false;
    bool withStock = false;
    OrderCondition condition = OrderCondition::Rod;
    BrokerLotCaps brokerLots; // buying only
};

PaneSettings BuySettings(const WarrFilterInfo2& filter);
PaneSettings SellSettings(const WarrFilterInfo2& filter);

// One row of the grid: its own kind says whether it buys or sells.
struct CombinedRow
{
    std::variant<StockBuyRow, StockSellRow> kind;
    CString underlyingLabel; // "台積電(2330)"

    StockBuyRow* Buy() { return std::get_if<StockBuyRow>(&kind); }
    const StockBuyRow* Buy() const { return std::get_if<StockBuyRow>(&kind); }
    StockSellRow* Sell() { return std::get_if<StockSellRow>(&kind); }
    const StockSellRow* Sell() const { return std::get_if<StockSellRow>(&kind); }

    COrder& Order()
    {
        return std::visit([](auto& row) -> COrder& { return row.order; }, kind);
    }
    const COrder& Order() const
    {
        return std::visit([](const auto& row) -> const COrder& { return row.order; }, kind);
    }
    const BookQuote& Book() const
    {
        return std::visit([](const auto& row) -> const BookQuote& { return row.book; }, kind);
    }
    bool Warrant() const
    {
        return std::visit([](const auto& row) { return row.warrant; }, kind);
    }
    bool Ticked() const
    {
        return std::visit([](const auto& row) { return row.ticked; }, kind);
    }
    void SetTicked(bool ticked)
    {
        std::visit([ticked](auto& row) { row.ticked = ticked; }, kind);
    }
    int Lots() const
    {
        return std::visit([](const auto& row) { return row.lots; }, kind);
    }
    // What the order costs or brings, in units of 10,000.
    double Amount() const;
};

inline COrder& OrderOf(CombinedRow& row)
{
    return row.Order();
}

// The sell rows are ticked again: each that may be sold, at a price, for a volume.
void TickSellRow(StockSellRow& row);

// The estimated amounts of the ticked warrant rows, buying and selling, in units of 10,000. Selling has no estimate
// when it has warrant rows and none of them gives a holding: no amount could be made of them.
class CombinedEstimate
{
public:
    void Add(const CombinedRow& row, bool ticked);
    double Buying() const { return m_buying; }
    std::optional<double> Selling() const;

private:
    double m_buying = 0;
    double m_selling = 0;
    bool m_sellRows = false;
    bool m_sellHoldings = false;
};

} // namespace warr_stock
