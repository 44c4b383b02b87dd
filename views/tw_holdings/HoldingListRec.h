// The rows of the buy, equal and sell lists, and the cells and columns that the lists have in common.
#pragma once

#include "framework/orders/OrderCells.h"
#include "platform/report/ColumnTable.h"
#include "views/tw_holdings/ListRows.h"

class CStockKey;

// What the cells of a list's row are made from.
struct ListLine
{
    ListRow row;
    const CStockKey* quote = nullptr; // null for an unknown symbol

    // Whether the row has a known symbol and something to order.
    bool IsOrderable() const { return row.quantity > 0 && row.order.IsValidSymbol(); }
};

using ListColumn = RecordColumn<ListLine>;

// The record keeps the row's order, which its editable cells change and which the row sends.
class CHoldingListRec : public CStockTradeRec
{
public:
    CHoldingListRec(std::span<const ListColumn> columns, const ListLine& line);
};

// The cells that the lists share.
namespace ListCell {
inline constexpr const char* kPriceFormat = "%.2f";

CellItem TickBox(const ListLine& line);
CellItem TickBoxIfOrderable(const ListLine& line);
// Only the exchange knows conditions, so an emerging stock has an empty cell in any case.
CellItem Condition(const ListLine& line);
CellItem OrderTypeText(const ListLine& line);
CellItem Symbol(const ListLine& line);
// Without grouped thousands.
CellItem PlainNumber(double value, const char* format = nullptr);
// Empty without a value.
CellItem PlainNumber(std::optional<double> value, const char* format);
CellItem HoldingPrice(const ListLine& line);
CellItem Available(const ListLine& line);
CellItem Volume(const ListLine& line);
CellItem Price(const ListLine& line);
// The button is named after the order that it sends.
CellItem SendButton(const ListLine& line, const COrder& sent);
} // namespace ListCell

// The entries of the lists' column tables.
namespace ListColumns {

constexpr ListColumn Control(UINT caption, ItemMaker<ListLine> cell, Align align = Align::Center)
{
    return {.caption = caption, .width = kButtonColumnWidth, .align = align, .sortable = false, .cell = cell};
}

constexpr ListColumn DropDown(UINT caption, ItemMaker<ListLine> cell, bool visible = true)
{
    return {.caption = caption, .visible = visible, .sortable = false, .cell = cell};
}

constexpr ListColumn Text(UINT caption, ItemMaker<ListLine> cell)
{
    return {.caption = caption, .cell = cell};
}

constexpr ListColumn Number(UINT caption, ItemMaker<ListLine> cell)
{
    return {.caption = caption, .align = Align::Right, .cell = cell};
}

constexpr int kInputWidth = 110;

constexpr ListColumn Input(UINT caption, ItemMaker<ListLine> cell, Align align = Align::Right)
{
    return {.caption = caption, .width = kInputWidth, .align = align, .sortable = false, .cell = cell};
}

} // namespace ListColumns
