/*
 * Shows a list whose rows each carry an order, and lets the user edit, tick and send them. An edit
 * or a picked price is written from the cell into the row's order, so that what is sent agrees
 * with what is shown. Before sending, CheckOrders dates and tests the orders; afterwards
 * TradeHandleResult notes the rows that went out, and NeedsConfirmation asks again for those. The
 * noted rows are bare pointers and are valid only as long as the list itself.
 */
#include "framework/report/ViewOrderList.h"

#include "framework/controls/ViewMessage.h"
#include "framework/orders/OrderChecks.h"
#include "platform/trade/OrderItems.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Forms.h"

namespace {

// Null unless the notified row stands for an order.
CStockTradeRec* OrderRecordOf(const ReportNotify& notify)
{
    auto* record = dynamic_cast<CStockTradeRec*>(notify.record);
    return record && record->GetOrder() ? record : nullptr;
}

// Null unless the order was copied from a row.
const CStockTradeRec* RowOf(const COrder& order)
{
    // An order can have another origin, such as a symbol link; get_if then gives null instead of
    // throwing.
    CStockTradeRec* const* row = std::get_if<CStockTradeRec*>(&order.origin);
    return row ? *row : nullptr;
}

// The rows are orders ready to send: after any change of the connection they would order from what may be stale.
ViewTraits ListTraits(ViewTraits traits)
{
    traits.emptyOnConnect = true;
    return traits;
}

} // namespace

CViewOrderList::CViewOrderList(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                               const OrderItems& items, bool askHost)
    : CViewTitleReport(form, ListTraits(traits), columns), m_tradeTypes(this, IDC_TRADE_TYPE),
      m_checkMenu(this, IDC_CHECK_MENU), m_items(items), m_sendButton(this, IDC_SEND_CHECKED)
{
    WatchTradeEvents(kStockPositionCategories);
    WatchRequery(RefreshKind::Stock, askHost);
    OnCommand(IDC_TRADE_TYPE, [this] { OnTradeTypeChanged(); });
    OnCommand(IDC_SEND_CHECKED, [this] { RunOrderCommand(); });
    OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { ExecuteRowCommand(notify); });
    OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnCellValueChanged(notify); });
    OnMessage(NM_REPORT_PRICE_KIND, [this](const ReportNotify& notify) { OnPriceCellPicked(notify); });
}

void CViewOrderList::OnCreate()
{
    CViewTitleReport::OnCreate();
    // The result of FindColumn is used unchecked, so the volume and price items must name columns
    // of this grid.
    m_report.FindColumn(m_items.volume)->SetPicker(std::make_unique<CQvtVolPicker>());
    SetPricePicker(false);
}

void CViewOrderList::ClearRecords()
{
    CViewTitleReport::ClearRecords();
    // The set holds addresses of rows. If it outlived them, a new row at a reused address would
    // pass for one already sent.
    m_sentRows.clear();
}

// Here and below the rows go at once: should the query fail, they would still order for the earlier choice.
void CViewOrderList::OnAccountChanged()
{
    RememberStockAccount();
    ResetView();
    PostRequery();
}

void CViewOrderList::OnTradeTypeChanged()
{
    ResetView();
    PostRequery();
}

TradeType CViewOrderList::GetListTradeType() const
{
    // With nothing selected in the combo, the list counts as one of round lots.
    return m_tradeTypes.GetSelectedData<TradeType>().value_or(TradeType::RoundLot);
}

void CViewOrderList::SetPricePicker(bool marketPrice)
{
    m_report.FindColumn(m_items.price)->SetPicker(std::make_unique<CQvtPricePicker2>(marketPrice));
}

void CViewOrderList::AddCheckAllCommand()
{
    m_checkMenu.AddCommand(IDS_MENU_CHECK_ALL, [this] { CheckAllRows(true); });
}

void CViewOrderList::AddUncheckAllCommand()
{
    m_checkMenu.AddCommand(IDS_MENU_UNCHECK_ALL, [this] { CheckAllRows(false); });
}

// Copies the cell's new value into the order behind the row, by the column that changed. A change
// in another column only redraws.
void CViewOrderList::OnCellValueChanged(const ReportNotify& notify)
{
    CStockTradeRec* record = OrderRecordOf(notify);
    if (!record)
        return;
    if (notify.item == m_items.volume) {
        TakeRecordVolume(*record, notify.item);
    } else if (notify.item == m_items.price) {
        SetRecordPrice(*record, notify.item, record->GetItem<CPriceCell>(notify.item)->GetValue());
        // A price set by hand puts the symbol into the key set of m_quotes, as a picked one does;
        // the other edits do not. The key stays until that bookkeeping is cleared.
        m_quotes.AddKey(record->GetOrder()->symbol);
    } else if (notify.item == m_items.condition) {
        record->GetOrder()->condition = record->GetItem<CQvtRecItemComboCond>(notify.item)->GetValue();
    } else if (notify.item == m_items.tradeType) {
        const TradeType type = record->GetItem<CQvtRecItemComboTT>(notify.item)->GetValue();
        SetRecordTradeType(*record, type, m_items.price, m_items.condition);
    }
    m_report.RedrawControl();
}

void CViewOrderList::OnPriceCellPicked(const ReportNotify& notify)
{
    CStockTradeRec* record = OrderRecordOf(notify);
    if (!record || notify.item != m_items.price)
        return;
    // A limit price needs a figure, which GetPickedPrice supplies; the other kinds are set as a
    // kind, without one. Both steps go through virtual-style helpers of this class or its base, so
    // the row's order and cell change together.
    if (const PriceKind kind = record->GetItem<CPriceCell>(notify.item)->GetPriceKind(); kind != PriceKind::Limit)
        OnPriceKindPicked(*record, kind);
    else
        SetRecordPrice(*record, notify.item, GetPickedPrice(*record->GetOrder()));
    m_quotes.AddKey(record->GetOrder()->symbol);
    m_report.RedrawControl();
}

double CViewOrderList::GetPickedPrice(const COrder& order) const
{
    // The price is read from the stock pool at the moment of the pick, not from the row.
    return CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey(order.symbol)).price;
}

void CViewOrderList::OnPriceKindPicked(CStockTradeRec& record, PriceKind kind)
{
    SetRecordPriceKind(record, m_items.price, kind);
}

void CViewOrderList::SetOrderDate(COrder& order) const
{
    DealMgr()->GetOrderTDate(order);
}

// Tests the ticked orders one by one and stops at the first fault: if the second of three fails,
// the third is neither dated nor tested. The orders are changed in place, so the caller's list
// carries the dates.
OrderOutcome CViewOrderList::CheckOrders(RowCommand command, std::vector<COrder>& orders)
{
    if (command != RowCommand::Send)
        return OrderOutcome::Refused;
    if (orders.empty()) {
        ShowViewMessageId(this, IDS_MSG_NOTHING_CHECKED);
        return OrderOutcome::NothingChecked;
    }
    for (COrder& order : orders) {
        // The date is set before the test, so that FindOrderFault sees the order as it would be
        // sent.
        SetOrderDate(order);
        const std::optional<OrderFault> fault = FindOrderFault(order);
        if (!fault)
            continue;
        // The row is marked first, since a reply may replace it under the message box.
        const CStockTradeRec* row = RowOf(order);
        // Only a fault that is not Blocked, in an order that came from a row, leads the user back
        // to that row.
        const bool mendable = row && fault->outcome != OrderOutcome::Blocked;
        if (mendable)
            m_report.HandleFocusRow(row);
        ShowViewMessageId(this, fault->message);
        // The focus goes to the grid only after the message box has closed.
        if (mendable)
            m_report.SetFocus();
        return fault->outcome;
    }
    return OrderOutcome::Checked;
}

// A row stays as it was, tick and all, until the server's report brings a new list. A second press in the meantime
// must not double the order unseen.
bool CViewOrderList::NeedsConfirmation(const COrder& order) const
{
    // A row already sent asks for confirmation whatever the base would say; for the others the
    // base decides.
    return m_sentRows.contains(RowOf(order)) || CViewTitleReport::NeedsConfirmation(order);
}

OrderOutcome CViewOrderList::TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent)
{
    if (orders.empty())
        return OrderOutcome::NothingToSend;
    // The count is taken from the front of the list: with five orders and a count of 3, the rows
    // of orders 0 to 2 are noted. It must not exceed the list, or at throws.
    for (int index = 0; index < sent.count; ++index)
        m_sentRows.insert(RowOf(orders.at(index)));

    const COrder& first = orders.front();
    // Moving on to the trade tab takes both a result and at least one order sent. Otherwise the
    // list is asked for again, but only if one of the orders is flagged InSession.
    if (sent.result && sent.count != 0) {
        if (!PostToTradeTab(first))
            return OrderOutcome::NoHost;
    } else if (std::ranges::any_of(orders, [](const COrder& order) { return order.flags & OrderFlag::InSession; })) {
        // The account is chosen before the requery is posted, so that the new list is asked for
        // the account of the first order.
        SelectAccount(first.accountId, false);
        PostRequery();
    }
    return OrderOutcome::Sent;
}
