/*
 * Runs a history screen from query to painted cell. A query starts only once its symbol is
 * resolved; the reply is then parsed into entries, which the derived screen stores and the grid
 * refers to by number. Orders are made from those entries on demand and kept in a small table,
 * which is valid only until the next parse. Painting goes through that table, while the default
 * sort key does not.
 */
#include "framework/history/ViewHistoryReport.h"

#include "framework/detail/ViewVorlDetailDlg.h"
#include "framework/dialogs/ViewErrMsgBox.h"
#include "framework/orders/OrderSetup.h"

#include <algorithm>

CViewHistoryReport::CViewHistoryReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                                       ControlId filter)
    : CViewVirtualReport(form, traits, columns), m_filter(this, filter), m_symbol(this)
{
    OnCommand(filter, [this] { ShowKeptReply(); });
}

void CViewHistoryReport::HandleDetailButtons(QueryType kind)
{
    OnMessage(NM_REPORT_ROW_BUTTON, [this, kind](const ReportNotify& notify) {
        if (CQvtViewInterface* host = GetQvtViewFace())
            CViewVorlDetailDlg(kind, host->GetServiceName(*this), GetNotifiedOrder(notify), this).DoModal();
    });
}

void CViewHistoryReport::HandleErrorLinks()
{
    OnMessage(NM_REPORT_HYPERLINK, [this](const ReportNotify& notify) {
        const std::optional<COrder> order = GetNotifiedOrder(notify);
        if (CQvtViewInterface* host = GetQvtViewFace(); host && order)
            CViewErrMsgBox(host->GetServiceName(*this), order->errorMessage, order->errorCode, this).DoModal();
    });
}

void CViewHistoryReport::SetUpView()
{
    FillFilter();
    m_symbol.SetWindowText({});
}

bool CViewHistoryReport::PrepareQuery()
{
    // The symbol is resolved only after the base class has agreed, and a symbol without an answer
    // stops the query here.
    return CViewVirtualReport::PrepareQuery() && m_symbol.SetQuerySymbol(ResolveQuerySymbol());
}

bool CViewHistoryReport::MakeResult(const ITSResult& result)
{
    // Runs for every result, including one that the base class then rejects.
    m_symbol.OnReply();
    if (!CViewVirtualReport::MakeResult(result))
        return false;
    // The user's own query says so in a box; one that the screen asks by itself in the background, in its band.
    if (IsUserQueryActive() || !IsWindowShown())
        ShowNoData(m_report.GetRowCount());
    return true;
}

bool CViewHistoryReport::ParseReply(const CString& text)
{
    // Entry numbers are reused by the new rows, so an order kept from the old ones would be shown
    // for the wrong row. Clearing first also covers a reply that fails to parse.
    std::ranges::fill(m_madeOrders, std::nullopt);
    const std::optional<size_t> count = ReadEntries(text);
    // A count of 0 is a valid, empty answer and is shown; only a malformed reply returns false.
    if (count)
        ShowEntries(*count);
    return count.has_value();
}

RecordVariant CViewHistoryReport::GetRecordData(int row)
{
    RecordVariant data = CViewVirtualReport::GetRecordData(row);
    // Rows that hold no order pass through unchanged.
    if (OrderRow* line = std::get_if<OrderRow>(&data))
        ApplyOrderDefaults(line->order);
    return data;
}

void CViewHistoryReport::SaveCacheChoices(CQvtCacheItem& item) const
{
    // No selection is stored as 0, and restoring then selects by 0.
    item.choices.front() = m_filter.GetSelectedData().value_or(0);
    item.symbol = m_symbol.GetReplySymbol();
}

void CViewHistoryReport::RestoreCacheChoices(const CQvtCacheItem& item)
{
    m_filter.SelectData(item.choices.front());
    m_symbol.RestoreSymbol(item.symbol);
}

COrder CViewHistoryReport::GetEntryOrder(int entry) const
{
    // Each entry has one possible slot, its number modulo 64. Entries 3 and 67 share slot 3, so
    // the stored number is compared before the order is used, and the later entry replaces the
    // earlier.
    std::optional<std::pair<int, COrder>>& made = m_madeOrders[static_cast<std::size_t>(entry) % kMadeOrders];
    if (!made || made->first != entry)
        made.emplace(entry, MakeOrder(entry));
    // A copy, so the slot keeps the order just as MakeOrder gave it and the steps below are worked
    // out anew on each call.
    COrder order = made->second;
    // Assigned, not added: flags that MakeOrder set are dropped.
    order.flags = OrderFlag::History;
    EnsureOrderTSID(order);
    NormalizeOrderKinds(order);
    FillOrderAccount(order);
    return order;
}

CellMetrics CViewHistoryReport::GetCellValue(int entry, RowKind kind, int item) const
{
    return GetEntryCell(entry, kind, item);
}

EntrySortKey CViewHistoryReport::BuildSortKey(int entry, int item) const
{
    // By default the key comes from a bare MakeOrder, so it sees none of what GetEntryOrder fills
    // in, such as the account.
    return GetEntrySortKey(entry, item);
}
