// The rows of one symbol in the holding detail, and the columns that show them.
#pragma once

#include "platform/report/ColumnTable.h"
#include "views/tw_holdings/Positions.h"

struct TradeAccountRec;

// One row of the detail: a position, or the sums of several.
struct DetailLine
{
    const Position* position = nullptr; // null on a row of sums
    const COrder* order = nullptr;      // the position's
    bool firstOfSymbol = false;

    UINT label = 0; // these are those of a row of sums
    const PositionSums* sums = nullptr;
    bool withAveragePrice = false;
    const Position* first = nullptr; // whose currency the sums are in
};

// The cells that the view names; the table places them.
namespace DetailCell {
CellItem LivePrice(const DetailLine& line); // hidden: it follows the quotes, for the last price to take
CellItem LastPrice(const DetailLine& line);
CellItem Profit(const DetailLine& line);
CellItem DetailButton(const DetailLine& line);
} // namespace DetailCell

class CVorlHoldingDetailReportRec : public CStockTradeRec
{
public:
    explicit CVorlHoldingDetailReportRec(const DetailLine& line);
    // The record shows the first position. Its children are the others, a subtotal for each of several groups, and
    // the total; only a position has an order. The account is null for the positions of all accounts.
    CVorlHoldingDetailReportRec(const SymbolPositions& groups, const TradeAccountRec* account);

    static std::span<const RecordColumn<DetailLine>> Columns();
    // The item index of the column whose cells `cell` makes.
    static int ItemOf(ItemMaker<DetailLine> cell);

private:
    void Show(const DetailLine& line);
};
