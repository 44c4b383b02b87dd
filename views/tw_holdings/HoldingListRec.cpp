#include "views/tw_holdings/HoldingListRec.h"

#include "platform/trade/DealMgr.h"

CHoldingListRec::CHoldingListRec(std::span<const ListColumn> columns, const ListLine& line)
{
    SetOrder(std::make_shared<COrder>(line.row.order));
    AddCells(*this, columns, line);
}

namespace ListCell {

CellItem TickBox(const ListLine&)
{
    return std::make_unique<CQvtRecItemCheck>(false);
}

CellItem TickBoxIfOrderable(const ListLine& line)
{
    return line.IsOrderable() ? TickBox(line) : TextItem({});
}

CellItem Condition(const ListLine& line)
{
    if (line.row.order.dealKind != DealKind::Stock)
        return TextItem({});
    return std::make_unique<CQvtRecItemComboCond>(line.row.order.condition);
}

CellItem OrderTypeText(const ListLine& line)
{
    return TextItem(line.row.order.FormatOTString(DealMgr()->GetCreditType(), false));
}

CellItem Symbol(const ListLine& line)
{
    return std::make_unique<CReportRecordItemProdID>(line.row.order.FormatSymbolString(), line.row.order.symbol);
}

CellItem PlainNumber(double value, const char* format)
{
    return std::make_unique<CXTPReportRecordItemNumber>(value, format);
}

CellItem PlainNumber(std::optional<double> value, const char* format)
{
    return value ? PlainNumber(*value, format) : TextItem({});
}

CellItem HoldingPrice(const ListLine& line)
{
    return PlainNumber(line.row.holdingPrice, kPriceFormat);
}

CellItem Available(const ListLine& line)
{
    return NumberItem(static_cast<double>(line.row.quantity));
}

CellItem Volume(const ListLine& line)
{
    return std::make_unique<CVolumeCell>(static_cast<double>(line.row.quantity));
}

CellItem Price(const ListLine& line)
{
    return std::make_unique<CPriceCell>(line.row.order.price, line.row.order.priceKind);
}

CellItem SendButton(const ListLine& line, const COrder& sent)
{
    if (!line.IsOrderable())
        return TextItem({});
    return std::make_unique<CQvtRecItemButton>(CellButton{
        RowCommand::Send, sent.FormatOTString(CreditType::Single, true), CStockTradeRec::GetBSTextColor(sent)});
}

} // namespace ListCell
