// The screen of the day's Hong Kong orders, from which they are cancelled and changed, one by one or ticked.
#include "framework/controls/ComboChoices.h"
#include "framework/controls/MenuDropButton.h"
#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/ViewErrMsgBox.h"
#include "framework/orders/CellTexts.h"
#include "framework/orders/OrderCheckMenu.h"
#include "framework/orders/OrderChecks.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/OncePerKey.h"
#include "platform/proxy/HKQueries.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderModify.h"
#include "platform/ui/Palette.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"
#include "views/hk/HKMarkets.h"
#include "views/hk/HKOrderRules.h"
#include "views/hk/ViewHKDayReport.h"

namespace {

constexpr TimeWriting kTimeOfDay = TimeWriting::TimeOfDay;
constexpr COLORREF kErrorColor = RGB(255, 0, 0);

constexpr Choice<HKStateFilter> kStates[] = {
    {IDS_FILTER_ALL_ORDERS, HKStateFilter::All},
    {IDS_FILTER_WORKING_ORDERS, HKStateFilter::Working},
    {IDS_FILTER_FAILED_ORDERS, HKStateFilter::Failed},
    {IDS_FILTER_FILLED_ORDERS, HKStateFilter::Filled},
};

// One grid row: a copy of the server's record, the order read out of it, and the tick. RefreshRows
// builds every row anew with checked false, so ticks do not outlast a change of filter or a new
// answer.
struct HKOrderRow
{
    KXP_QUERYORDER_RECORD_HK record;
    COrder order;
    CString marketName;
    bool checked = false;
};

using Column = VirtualColumn<HKOrderRow, EntrySortKey>;

EntrySortKey TextKey(const CString& text)
{
    return {MakeTextKey(text), {}};
}

EntrySortKey NumberKey(double value)
{
    return {value, {}};
}

// Ranks by the number of units, not of shares: 2000 shares at a unit of 500 give 4 and come below
// 1000 shares at a unit of 100, which give 10.
EntrySortKey VolumeKey(const HKOrderRow& row, std::int64_t volume)
{
    return {MakeCodeKey(volume / row.order.GetVolUnit()), {}};
}

// The one test behind the tick box, the cancel button and the mass ticking, so that the three
// always agree on which orders can go.
bool AllowsCancel(const COrder& order)
{
    return order.Allows(OrderAllows::Cancel);
}

CellMetrics CheckCell(const HKOrderRow& row)
{
    return {.check = CellCheck{.checked = row.checked, .enabled = AllowsCancel(row.order)}};
}

// A new price is set against the order's own and goes on the volume still open, so an order whose reply does not give
// its price or the volumes that tell what is open offers no change; it can still be cancelled, which needs neither.
bool AllowsPriceChange(const HKOrderRow& row)
{
    return row.order.Allows(OrderAllows::Change) && row.order.Gives(OrderFigure::Price) &&
           GivesHKOpenVolume(row.record);
}

// The first button cancels; an order that cannot be cancelled today may still be withdrawn from later days.
CellMetrics ActionsCell(const HKOrderRow& row)
{
    const COrder& order = row.order;
    CellButton cancel{.command = RowCommand::Cancel, .enabled = AllowsCancel(order)};
    // The standing command takes the place of the plain one only where that is refused, so a row
    // never offers both. The change button is always there, in second place, and is merely
    // disabled when no change is possible.
    if (!cancel.enabled && order.Allows(OrderAllows::CancelStanding))
        cancel = {.command = RowCommand::CancelStanding};
    return {.buttons = {cancel, {.command = RowCommand::Change, .enabled = AllowsPriceChange(row)}}};
}

// Empty for a price that the reply does not give.
CString PriceCellText(const HKOrderRow& row)
{
    return row.order.Gives(OrderFigure::Price) ? HKPriceText(row.order, row.order.price) : CString();
}

// Empty for a volume that the reply does not give; a written 0 is a value.
CellMetrics VolumeCell(const HKOrderRow& row, std::int64_t volume, unsigned figure, bool dashBelowOne)
{
    return PlainCell(row.order.Gives(figure) ? HKVolumeText(row.order, volume, dashBelowOne) : CString());
}

CellMetrics AccountCell(const HKOrderRow& row)
{
    return PlainCell(row.order.accountText);
}

CellMetrics TimeCell(const HKOrderRow& row)
{
    return PlainCell(FormatTimeCell(row.order.orderTime, kTimeOfDay));
}

CellMetrics SideCell(const HKOrderRow& row)
{
    const Side side = row.order.side;
    // None is tested first, because the inner choice treats whatever is not Buy as a sale.
    const CString text =
        side == Side::None ? CString() : LoadStringById(side == Side::Buy ? IDS_SIDE_BUY : IDS_SIDE_SELL);
    return SideColoredCell(row.order, text);
}

// Falls back to the server's id while the order has no number yet. The column uses this both for
// its text and for its sort key, so it sorts by what it shows.
CString OrderNumber(const COrder& order)
{
    return order.orderNo.empty() ? order.orderId : order.orderNo;
}

// Every state but Accepted counts as failed, and makes the text a red link. The error message goes
// before the status text, which shows only when there is no error. OnHyperlink repeats the same
// state test, so the two must change together.
CellMetrics StateMessageCell(const HKOrderRow& row)
{
    const bool failed = row.order.state != OrderState::Accepted;
    const CString text = row.order.errorMessage.empty() ? row.order.statusText : row.order.errorMessage;
    return {.text = text, .color = failed ? kErrorColor : kBlack, .link = failed};
}

// Code that needs a certain column finds it with ItemOf by its cell function, not by its position,
// so columns can be moved freely. AccountCell, TimeCell, CheckCell and StateMessageCell are looked
// up in this way: each must stay a named function and serve one column only.
constexpr Column kColumns[] = {
    {.caption = IDS_COL_CHECK, .width = 36, .sortable = false, .fitToText = false, .cell = &CheckCell},
    {.caption = IDS_COL_ACTION, .width = 76, .sortable = false, .fitToText = false, .cell = &ActionsCell},
    {.caption = IDS_COL_ACCOUNT,
     .width = 180,
     .cell = &AccountCell,
     .sortKey = [](const HKOrderRow& row) { return TextKey(row.order.accountText); }},
    {.caption = IDS_COL_ORDER_TIME,
     .width = 80,
     .cell = &TimeCell,
     .sortKey =
         [](const HKOrderRow& row) {
             // The key is the time value itself and not the text of the cell, which shows the time
             // of day.
             return EntrySortKey{row.order.orderTime.GetTime(), {}};
         }},
    {.caption = IDS_COL_ORDER_NO,
     .cell = [](const HKOrderRow& row) { return PlainCell(OrderNumber(row.order)); },
     .sortKey = [](const HKOrderRow& row) { return TextKey(OrderNumber(row.order)); }},
    {.caption = IDS_COL_SIDE,
     .cell = &SideCell,
     .sortKey =
         [](const HKOrderRow& row) {
             // Puts the price kind before the side, so orders of one kind stay together and are
             // split by side within it: kind 1 with side 2 gives "1_2".
             return TextKey(Format("%d_%d", static_cast<int>(row.order.priceKind), static_cast<int>(row.order.side)));
         }},
    {.caption = IDS_COL_MARKET,
     .width = 90,
     .cell = [](const HKOrderRow& row) { return PlainCell(row.marketName); },
     .sortKey = [](const HKOrderRow& row) { return TextKey(row.marketName); }},
    {.caption = IDS_COL_SYMBOL,
     .width = 140,
     .cell = [](const HKOrderRow& row) { return PlainCell(row.order.FormatSymbolString()); },
     .sortKey = [](const HKOrderRow& row) { return TextKey(row.order.symbol); }},
    {.caption = IDS_COL_VOLUME_ORDERED,
     .align = Align::Right,
     .cell = [](const HKOrderRow& row) { return VolumeCell(row, row.order.volume, OrderFigure::Volume, true); },
     .sortKey = [](const HKOrderRow& row) { return VolumeKey(row, row.order.volume); }},
    {.caption = IDS_COL_PRICE_ORDERED,
     .align = Align::Right,
     .cell = [](const HKOrderRow& row) { return PlainCell(PriceCellText(row)); },
     .sortKey = [](const HKOrderRow& row) { return NumberKey(row.order.price); }},
    {.caption = IDS_COL_HK_CONDITION,
     .cell = [](const HKOrderRow& row) { return PlainCell(row.record.conditionText); },
     .sortKey = [](const HKOrderRow& row) { return TextKey(row.record.conditionText); }},
    {.caption = IDS_COL_HK_ORDER_TYPE,
     .cell = [](const HKOrderRow& row) { return PlainCell(row.record.orderTypeName); },
     .sortKey = [](const HKOrderRow& row) { return TextKey(row.record.orderTypeName); }},
    {.caption = IDS_COL_HK_TRIGGER_PRICE,
     .align = Align::Right,
     .cell = [](const HKOrderRow& row) { return PlainCell(HKPriceOrDash(row.order, row.record.triggerPrice)); },
     .sortKey = [](const HKOrderRow& row) { return NumberKey(row.record.triggerPrice); }},
    {.caption = IDS_COL_CURRENCY,
     .cell = [](const HKOrderRow& row) { return PlainCell(HKCurrencyName(row.order)); },
     .sortKey = [](const HKOrderRow& row) { return TextKey(HKCurrencyName(row.order)); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .cell = [](const HKOrderRow& row) { return PlainCell(HKSettlementText(row.record.settlement)); },
     .sortKey =
         [](const HKOrderRow& row) {
             // Sorts by the settlement code, while the cell shows the text for that code.
             return EntrySortKey{MakeCodeKey(row.record.settlement), {}};
         }},
    {.caption = IDS_COL_REDUCED_VOLUME,
     .align = Align::Right,
     .cell =
         [](const HKOrderRow& row) {
             return VolumeCell(row, row.order.cancelledVolume, OrderFigure::CancelledVolume, false);
         },
     .sortKey = [](const HKOrderRow& row) { return VolumeKey(row, row.order.cancelledVolume); }},
    {.caption = IDS_COL_HK_MATCHED_VOLUME,
     .align = Align::Right,
     .cell =
         [](const HKOrderRow& row) {
             return VolumeCell(row, row.order.matchedVolume, OrderFigure::MatchedVolume, false);
         },
     .sortKey = [](const HKOrderRow& row) { return VolumeKey(row, row.order.matchedVolume); }},
    {.caption = IDS_COL_AVERAGE_PRICE,
     .align = Align::Right,
     .visible = false,
     .cell =
         [](const HKOrderRow& row) {
             // A price that the reply leaves out gives an empty cell; one that it does give,
             // whatever its value, is left to HKPriceOrDash to write.
             return PlainCell(row.order.Gives(OrderFigure::MatchPrice) ? HKPriceOrDash(row.order, row.order.matchPrice)
                                                                       : CString());
         },
     .sortKey = [](const HKOrderRow& row) { return NumberKey(row.order.matchPrice); }},
    {.caption = IDS_COL_SOURCE,
     .cell = [](const HKOrderRow& row) { return PlainCell(row.order.sourceName); },
     .sortKey = [](const HKOrderRow& row) { return TextKey(row.order.sourceName); }},
    {.caption = IDS_COL_HK_STATE_MESSAGE,
     .width = 180,
     .cell = &StateMessageCell,
     .sortKey = [](const HKOrderRow& row) { return TextKey(row.order.errorMessage); }},
};

constexpr ViewTraits kTraits{.title = IDS_TITLE_ORDERS,
                             .accounts = IsHKAccount,
                             .allAccountsItem = true,
                             .autoQuery = true,
                             .requeryAfterOrders = true};

// Data passes through two lists. StoreResult adds each group's records to m_store, and RefreshRows
// filters and arranges these into m_rows. The grid's lines hold indexes into m_rows, so whatever
// changes the number or order of m_rows must also call ShowEntries, as RefreshRows does at its
// end.
class CViewVorlHKQueryOrder : public CViewHKDayReport
{
public:
    CViewVorlHKQueryOrder()
        : CViewHKDayReport(kHKQueryOrderForm, kTraits, kColumns, IDC_HK_COMBO1, ItemOf(kColumns, &AccountCell))
    {
        FillCombo<HKStateFilter>(m_state, kStates);
        OnCommand(IDC_HK_COMBO1, [this] { ApplyFilters(); });
        OnCommand(IDC_HK_COMBO2, [this] { ApplyFilters(); });
        OnCommand(IDC_HK_CANCEL_CHECKED, [this] { RunOrderCommand(); });
        AddOrderCheckCommands(m_checkMenu, [this](const auto& wanted) { CheckRowsWhere(wanted); });
        // The tick box reports through this same notice as the action buttons; OnRowButton tells
        // them apart by the column.
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        OnMessage(NM_REPORT_HYPERLINK, [this](const ReportNotify& notify) { OnHyperlink(notify); });
        WatchTradeEvents(kEveryOrderCategory);
    }

private:
    // With nothing selected the filter counts as All, so no order is hidden for want of a choice.
    HKStateFilter GetState() const { return m_state.GetSelectedData<HKStateFilter>().value_or(HKStateFilter::All); }

    void SaveCacheChoices(CQvtCacheItem& item) const override
    {
        // The places matter: the state is choice 0 and the market choice 1, and
        // RestoreCacheChoices reads them back by these numbers.
        item.choices = {static_cast<int>(GetState()), m_market.GetChosenId()};
    }

    void RestoreCacheChoices(const CQvtCacheItem& item) override
    {
        m_state.SelectData(item.choices[0]);
        m_market.SelectData(item.choices[1]);
    }

    // Queries and events.

    std::shared_ptr<ITSRequest> MakeGroupRequest(MarketKind) override
    {
        const int date = GetHKTradeDate();
        // The request is marked automatic unless a query by the user is under way, so that state
        // must be set before the request is made.
        return KXPRequest_HKQueryMergeOrder(DealMgr()->GetTSObject(),
                                            {.tradeDate = date, .automatic = !IsUserQueryActive()});
    }

    bool StoreResult(const ITSResult& result, MarketKind) override
    {
        // The records are added to those of earlier groups, and repeats are then dropped over the
        // whole store, so an order that two groups both bring is also kept once. An unreadable
        // answer returns before that step.
        if (!StoreRecords(KXPResult_HKQueryOrder(result), m_store))
            return false;
        // An order is known by its account and the server's own id for it, whoever brings it again.
        KeepOncePerKey(m_store, [](const KXP_QUERYORDER_RECORD_HK& record) {
            // The id alone is not enough: order 15 of one account and order 15 of another stay two
            // orders, while 15 of the same account brought twice becomes one.
            return NumberedKey(record.orderId, std::string_view(record.accountId));
        });
        return true;
    }

    // Drops the answered records themselves; ClearRecords drops the rows built from them.
    void ClearStore() override { m_store.clear(); }

    // The grid.

    void ClearRecords() override
    {
        CViewHKDayReport::ClearRecords();
        m_rows.clear();
    }

    void RefreshRows() override
    {
        const HKStateFilter state = GetState();
        // The tick menu works under All and Working only. The single tick boxes do not depend on
        // the filter, but on AllowsCancel for their own order.
        m_checkMenu.EnableWindow(state != HKStateFilter::Failed && state != HKStateFilter::Filled);
        // These pointers go into m_store, which must not change until the rows are built. Each row
        // then takes a copy of its record, so m_rows does not depend on the store afterwards.
        std::vector<const KXP_QUERYORDER_RECORD_HK*> shown;
        for (const KXP_QUERYORDER_RECORD_HK& record : m_store) {
            if (PassesHKStateFilter(record, state) &&
                PassesHKMarket(m_market.GetMarkets(), m_market.GetChosenId(), record.market, true))
                shown.push_back(&record);
        }
        m_rows.clear();
        // An upper bound: orders that cannot be imported or completed are left out below, so there
        // may be fewer rows than records shown.
        m_rows.reserve(shown.size());
        for (const KXP_QUERYORDER_RECORD_HK* record : ArrangeHKOrders(shown)) {
            HKOrderRow row{.record = *record};
            // The import fills the order that CompleteOrder then works on, so it has to come
            // first. If either fails, the record gets no row at all.
            if (!row.order.ImportHKQueryResData(row.record) || !CompleteOrder(row.order))
                continue;
            row.marketName = HKMarketName(m_market.GetMarkets(), record->market);
            m_rows.push_back(std::move(row));
        }
        // Comes after the loop, since the entries it announces, 0 to size - 1, are the indexes
        // with which GetCellValue and BuildSortKey read m_rows.
        ShowEntries(m_rows.size());
        // The new rows have no ticks, so the button's state from the old ones no longer holds.
        EnableCancelButton();
    }

    // With no rows the button stays usable, and says that nothing is ticked.
    void EnableCancelButton()
    {
        std::vector<CString> groups;
        for (const HKOrderRow& row : m_rows) {
            if (!row.checked)
                continue;
            const TradeAccountRec* account = m_accounts.FindAccountById(row.order.accountId);
            // Each ticked row adds one group, and an account that is not found adds an empty one
            // instead of being passed over. Three ticked rows, one of them of an unknown account,
            // thus give three groups for MayCancelTogether to judge.
            groups.push_back(account ? account->cancelGroup : CString());
        }
        m_cancelChecked.EnableWindow(MayCancelTogether(groups));
    }

    CellMetrics GetCellValue(int entry, RowKind, int item) const override
    {
        return CellOf<HKOrderRow>(kColumns, item, m_rows[entry]);
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        return SortKeyOf<HKOrderRow>(kColumns, item, m_rows[entry]);
    }

    // Hands out a copy, so changes that the caller makes do not reach the row.
    COrder GetEntryOrder(int entry) const override { return m_rows[entry].order; }

    // The latest orders stand on top until the user sorts otherwise.
    SortOrder GetDefaultSort() const override { return {ItemOf(kColumns, &TimeCell), SortDirection::Descending}; }

    // Ticks, buttons and links.

    HKOrderRow* GetRow(int row)
    {
        // A grid row is not an index into m_rows, since sorting moves the lines: the line's entry
        // gives the index. Without a line there is no row and the result is null. The pointer
        // holds only until m_rows is next rebuilt.
        const Line* line = GetLine(row);
        return line ? &m_rows[line->entry] : nullptr;
    }

    void OnRowButton(const ReportNotify& notify)
    {
        HKOrderRow* row = GetRow(notify.row);
        if (!row)
            return;
        if (notify.item == ItemOf(kColumns, &CheckCell)) {
            // A tick can always be taken away, but set only where the order can be cancelled.
            // Unticked and cancellable becomes ticked; the other cases end unticked.
            row->checked = !row->checked && AllowsCancel(row->order);
            EnableCancelButton();
            // The cells are drawn from the checked flag, so a change to it shows only after a
            // redraw.
            m_report.RedrawControl();
        } else {
            ExecuteRowCommand(notify);
        }
    }

    void OnHyperlink(const ReportNotify& notify)
    {
        const HKOrderRow* row = GetRow(notify.row);
        CQvtViewInterface* host = GetQvtViewFace();
        // Only the state column of an order that was not accepted opens the message box. The host
        // is needed as well, because it supplies the service name for the box.
        if (row && host && notify.item == ItemOf(kColumns, &StateMessageCell) &&
            row->order.state != OrderState::Accepted)
            CViewErrMsgBox(host->GetServiceName(*this), row->order, this).DoModal();
    }

    // Rows whose order cannot be cancelled keep their tick as it is: they never have one.
    void CheckRowsWhere(const std::function<bool(const COrder&)>& wanted)
    {
        for (HKOrderRow& row : m_rows) {
            if (AllowsCancel(row.order))
                row.checked = wanted(row.order);
        }
        EnableCancelButton();
        m_report.RedrawControl();
    }

    void CheckAllRows(bool checked) override
    {
        // Goes through CheckRowsWhere with a fixed answer, so ticking everything still leaves out
        // orders that cannot be cancelled, and the cancel button follows.
        CheckRowsWhere([checked](const COrder&) { return checked; });
    }

    bool IsRowChecked(int row) const override
    {
        // Looks up the line itself because GetRow is not const and cannot be called from here.
        const Line* line = GetLine(row);
        return line && m_rows[line->entry].checked;
    }

    int GetCheckColumn() const override { return ItemOf(kColumns, &CheckCell); }

    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Cancel; }

    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override
    {
        // These are the three commands that ActionsCell offers and TradeSetOrder prepares. A new
        // row command has to be added in all three places.
        return CheckTickedRows(this, command, {RowCommand::Cancel, RowCommand::Change, RowCommand::CancelStanding},
                               orders);
    }

    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override
    {
        // Both cancels need no more input, so the orders go on unchanged, however many there are.
        if (command == RowCommand::Cancel || command == RowCommand::CancelStanding)
            return {orders, OrderOutcome::Prepared};
        // A change is entered in a dialog for a single order. No order, several orders or another
        // command give a default result and open no dialog.
        if (command != RowCommand::Change || orders.size() != 1)
            return {};
        COrder order = orders.front();
        // The dialog names the price's currency as this screen does.
        order.currencyName = HKCurrencyName(order);
        COrderModifyDlg dialog(order, ModifyKind::Price, this);
        const bool accepted = dialog.DoModal() == DialogResult::Ok;
        // The order goes back in either case; only the outcome tells whether the user accepted the
        // dialog or closed it without sending.
        return {{order}, accepted ? OrderOutcome::Prepared : OrderOutcome::NotSent};
    }

    CComboBox m_state{this, IDC_HK_COMBO2};
    CMenuDropButton m_checkMenu{this, IDC_CHECK_MENU};
    CButton m_cancelChecked{this, IDC_HK_CANCEL_CHECKED};
    std::vector<KXP_QUERYORDER_RECORD_HK> m_store; // every answered group's records, in arrival order
    std::vector<HKOrderRow> m_rows;
};

const ViewClass<CViewVorlHKQueryOrder> kClass{"CViewVorlHKQueryOrder", kHKFamily, IDS_TITLE_ORDERS};

} // namespace
