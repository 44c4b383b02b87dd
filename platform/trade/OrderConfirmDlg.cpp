/*
 * Lists a batch of orders, one row each, and asks the user to confirm sending them. OnInitDialog
 * turns the orders into rows of text, measures them to size the columns, then fills the list;
 * PaintCell colours each cell by the side of its order. RowOf and ColumnsOf depend on each other:
 * for a given action they must yield the same cells in the same sequence. The list's item number
 * doubles as the index into the orders.
 */
#include "platform/trade/OrderConfirmDlg.h"

#include "platform/base/Format.h"
#include "platform/proxy/OrderFigures.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"

#include <QWidget>
#include <algorithm>

namespace {

constexpr UINT IDD_ORDER_CONFIRM = 8000;
constexpr int kVisibleOrders = 12;
constexpr int kCellMargin = 3; // as the header's
// Added to the widest text of a column. It has to cover kCellMargin on both sides, which takes 6
// of the 24.
constexpr int kColumnSlack = 24;
constexpr int kListFrame = 2;
constexpr int kScrollBarWidth = 16;

struct ListColumn
{
    const char* caption;
    Align align;
};

const Form kForm{IDD_ORDER_CONFIRM, Label{IDC_CONFIRM_QUESTION}, Slot{IDC_CONFIRM_LIST}, OkCancel{}};

// The volume that the action is about, as its cell shows it. An action on what is still open shows none for an order
// whose reply does not give the volumes that tell it: it makes no volume of a figure without a value.
CString VolumeText(const COrder& order, OrderAction action)
{
    if (action == OrderAction::New || action == OrderAction::Amend)
        return CTradeFormatUtil::FormatVolume(order, order.volume);
    if (action == OrderAction::Reduce)
        return CTradeFormatUtil::FormatVolume(order, order.reduceVolume);
    return order.Gives(OrderFigure::kOpenVolume) ? CTradeFormatUtil::FormatVolume(order, order.GetOpenVolume())
                                                 : CString();
}

std::vector<CString> RowOf(const COrder& order, OrderAction action)
{
    constexpr int kPieces = TypeText::TradeType | TypeText::OrderType | TypeText::Condition;
    CString type = IsFutOpt(order.dealKind) ? CTradeFormatUtil::FormatFutOptTypeString(order, kPieces)
                                            : CTradeFormatUtil::FormatStockTypeString(order, kPieces);
    if ((order.flags & OrderFlag::PreOrder) != 0)
        type += " 預約";
    std::vector<CString> row = {order.accountText,
                                CTradeFormatUtil::FormatOrderSymbol(order),
                                COrderUtil::FormatBSString(order.side),
                                type,
                                CTradeFormatUtil::FormatPrice(order),
                                VolumeText(order, action)};
    // ColumnsOf adds its seventh column under the same condition; the two must change together, or
    // cells and captions no longer match.
    if (action != OrderAction::New)
        row.push_back(order.orderNo);
    return row;
}

std::vector<ListColumn> ColumnsOf(OrderAction action)
{
    std::vector<ListColumn> columns = {{"帳號", Align::Left},
                                       {"商品", Align::Left},
                                       {"買賣", Align::Center},
                                       {"類別", Align::Center},
                                       {action == OrderAction::ChangePrice ? "新價格" : "價格", Align::Right},
                                       {action == OrderAction::Reduce ? "減少數量" : "數量", Align::Right}};
    if (action != OrderAction::New)
        columns.push_back({"委託書號", Align::Center});
    return columns;
}

} // namespace

COrderConfirmDlg::COrderConfirmDlg(const std::vector<COrder>& orders, OrderAction action, CWnd* parent)
    : CDialog(kForm, parent), m_orders(orders), m_action(action)
{}

void COrderConfirmDlg::OnInitDialog()
{
    const CString action = CTradeFormatUtil::GetActionString(m_action);
    SetWindowText(action + "確認");
    m_question.SetFont({.bold = true});
    m_question.SetWindowText(
        Format("確定要送出以下 %d 筆%s嗎？", m_orders.size(), m_action == OrderAction::New ? "委託" : action));

    // All rows are built before any column, because a column's width depends on its cell in every
    // row.
    std::vector<std::vector<CString>> rows;
    for (const COrder& order : m_orders)
        rows.push_back(RowOf(order, m_action));

    // Nothing that the user confirms may be cut off, so the dialog is as wide as its texts.
    int listWidth = kListFrame + (std::ssize(rows) > kVisibleOrders ? kScrollBarWidth : 0);
    // With 13 orders the sum starts at 18, the frame plus a scroll bar; with 12 it starts at 2.
    for (const ListColumn& column : ColumnsOf(m_action)) {
        int width = MeasureText(column.caption, {.bold = true}).cx;
        // GetColumnCount is still the index of the column about to be added, 0 on the first pass,
        // so the measuring has to come before AddColumn.
        for (const std::vector<CString>& row : rows)
            width = std::max(width, MeasureText(row[m_list.GetColumnCount()]).cx);
        width += kColumnSlack;
        m_list.AddColumn(column.caption, column.align, width);
        listWidth += width;
    }
    // Rows go in unsorted, in the sequence of m_orders, since PaintCell looks an order up by its
    // item number.
    for (const std::vector<CString>& row : rows)
        m_list.AddItem(row);
    m_list.GetWidget()->setMinimumWidth(listWidth);
    m_list.FitHeightToItems(kVisibleOrders);
    // The painter keeps a pointer to this dialog, which holds the list as a member.
    m_list.SetCellPainter(
        [this](CDC& dc, const CRect& cell, int item, int column) { PaintCell(dc, cell, item, column); });
}

void COrderConfirmDlg::PaintCell(CDC& dc, const CRect& cell, int item, int column) const
{
    // Every side other than Buy gets the sell fill, None included.
    const bool buy = m_orders[item].side == Side::Buy;
    // The fill comes first, or it would cover the text.
    dc.FillSolidRect(cell, GetColor(buy ? PaletteColor::BuyFill : PaletteColor::SellFill));
    dc.DrawText(m_list.GetItemText(item, column), cell.Deflated(kCellMargin, 0), m_list.GetColumnAlign(column), kBlack);
}
