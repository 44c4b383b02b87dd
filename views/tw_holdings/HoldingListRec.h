// The cells that the rows of the buy, equal and sell lists have in common. A row class adds them in its columns' order.
#pragma once

#include "framework/orders/OrderCells.h"
#include "platform/report/Column.h"
#include "views/tw_holdings/ListRows.h"

class CHoldingListRec : public CStockTradeRec
{
protected:
    static constexpr const char* kPriceFormat = "%.2f";

    explicit CHoldingListRec(const ListRow& row);

    // Whether the row has a known symbol and something to order.
    bool IsOrderable() const { return m_orderable; }

    void AddTickBox(bool present);
    // The button is named after the order that it sends.
    void AddSendButton(const COrder& sent);
    // Only the exchange knows conditions, so an emerging stock has an empty cell in any case.
    void AddCondition(bool present = true);
    CString OrderTypeText() const;
    void AddSymbol();
    // Without grouped thousands.
    CXTPReportRecordItemNumber& AddPlainNumber(double value, const char* format = nullptr)
    {
        return AddItem<CXTPReportRecordItemNumber>(value, format);
    }
    void AddQuantity(std::int64_t quantity) { AddNumber(static_cast<double>(quantity)); }
    CVolumeCell& AddVolumeCell(std::int64_t quantity) { return AddItem<CVolumeCell>(static_cast<double>(quantity)); }
    void AddPriceCell() { AddItem<CPriceCell>(GetOrder()->price, GetOrder()->priceKind); }

private:
    bool m_orderable;
};

// The entries of the lists' column tables.
namespace ListColumns {

constexpr ColumnLook Control(int item, UINT caption, Align align = Align::Center)
{
    return {.item = item, .caption = caption, .width = 38, .align = align, .sortable = false};
}

constexpr ColumnLook DropDown(int item, UINT caption, bool visible = true)
{
    return {.item = item, .caption = caption, .visible = visible, .sortable = false};
}

constexpr ColumnLook Text(int item, UINT caption)
{
    return {.item = item, .caption = caption};
}

constexpr ColumnLook Number(int item, UINT caption)
{
    return {.item = item, .caption = caption, .align = Align::Right};
}

constexpr ColumnLook Input(int item, UINT caption, Align align = Align::Right)
{
    return {.item = item, .caption = caption, .width = 110, .align = align, .sortable = false};
}

} // namespace ListColumns
