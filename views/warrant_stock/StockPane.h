// What the buy and sell panes of the warrant-by-stock screen share: their place in the container's strip (caption,
// layout, closing their own tab), the underlying's quote, the account's stock accounts, the log of a filter taken, the
// confirmation of sales at a loss, and cancel-all.
#pragma once

#include "framework/accounts/AccountKinds.h"
#include "framework/host/WarrStockMessages.h"
#include "framework/report/ViewTitleReport.h"
#include "platform/report/EditItems.h"
#include "views/warrant_common/CancelAll.h"
#include "views/warrant_common/LossRules.h"
#include "views/warrant_common/PaneKeys.h"
#include "views/warrant_common/PaneRecord.h"
#include "views/warrant_common/QuoteCells.h"
#include "views/warrant_common/TabContainer.h"
#include "views/warrant_stock/SellRows.h"

#include <span>

// Which strip a pane sits in: the strip that the container closes its tab in, and the layout that enlarges it.
struct StockPaneStrip
{
    int closeStrip;
    WarrantLayout enlarged;
    const char* logSource;
    // The messages to the container of the pane's generation.
    UINT closeMessage = WM_WARR_STOCK_CLOSE_TAB.id;
    UINT layoutMessage = WM_WARR_STOCK_LAYOUT.id;
    // The first generation's container posts the filter with 0x614; a pane of the second is given it by the host.
    bool filterFromContainer = true;
    // The second generation's combined pane fills its strip and has no enlarge button to show.
    bool showsEnlarge = true;
    // The second generation's sell pane puts nothing into the user's symbol groups.
    bool addsToGroups = true;
};

// Cells that the rows of both panes make alike.
template <class Data>
CellItem ColouredCell(CString text, const Data& row)
{
    CellItem cell = TextItem(std::move(text));
    cell->SetTextColor(ChangeColor(row.book.change));
    return cell;
}

// Empty in the underlying's own row.
template <class Data>
CellItem WarrantTextCell(const Data& row, const CString& text)
{
    return TextItem(row.warrant ? text : CString());
}

template <class Data>
CellItem CheckBoxCell(const Data& row)
{
    return std::make_unique<CQvtRecItemCheck>(row.ticked);
}

inline constexpr int kPriceDecimals = 2;

// The price and the lots read as the user types them: "%.02f" and "%d", without grouping.
inline CellItem PaneEditCell(double value, int decimals)
{
    auto cell = std::make_unique<CQvtRecItemEdit>(value);
    cell->SetDP(decimals).SetGrouping(false);
    return cell;
}

template <class Data>
CellItem PriceEditCell(const Data& row)
{
    return PaneEditCell(row.order.price, kPriceDecimals);
}

template <class Data>
CellItem LotsEditCell(const Data& row)
{
    return PaneEditCell(row.lots, 0);
}

// Every pane's last list answer is kept in the host's cache under the pane's class, the one item that all the panes
// of a class share; a pane opened later still asks anew.
inline constexpr ViewTraits kStockPaneTraits{
    .accounts = IsStockAccount, .rememberedAccount = false, .cache = CachePolicy::Store};

class CWarrStockPane : public CViewTitleReport, public IWarrantTabPane, private ICancelAllHost
{
public:
    CWarrStockPane(const Form& form, const ViewTraits& traits, const ColumnLooks& columns, const StockPaneStrip& strip);

    void SetContainerWnd(HWND container) override { m_container = container; }
    void SetTabCaption(const CString& caption) override { m_caption = caption; }
    void SetLayoutMode(int mode) override;

protected:
    void OnInitialUpdate() override;
    void OnDestroy() override;
    void EnableDeal(const CString& tsid, bool connected) override;

    // What sets the panes apart: the filter they take, a quote of one of their symbols, pricing by hand.
    virtual void TakeFilter(const warr_stock::WarrFilterInfo& filter) = 0;
    virtual void OnQuote(const CString& symbol) = 0;
    virtual void RepriceByHand() = 0;
    // The recompute button: by hand, the rows are priced again; else they are asked for again.
    virtual void Recalculate();
    // The filter is copied and asked for at once.
    void ApplyFilter(const warr_stock::WarrFilterInfo& filter);
    // A filter taken, logged under the pane's name: its tab's caption, account and underlying, the side ('B' or 'S')
    // and the tab type.
    void LogFilter(const char* entry, const warr_stock::WarrFilterInfo& filter, const char* side) const;

    bool EditByHand() const { return m_editByHand.GetCheck(); }
    void EndEditByHand() { m_editByHand.SetCheck(false); }
    void ClearClickedSymbol() { m_clickedSymbol.clear(); }
    bool DoActive(bool) override { return true; }
    void EnableQueryUI(bool enable) override;

    // Follows the underlying's quote ("2330.TW"; empty: none) from now on.
    void HoldUnderlying(const CString& underlying);
    const CString& Underlying() const { return m_underlying; }
    const CString& Caption() const { return m_caption; }

    // The guard is read and cleared before the close goes out: the container deletes the pane once it returns.
    void CloseOwnTab();

    std::vector<const TradeAccountRec*> StockAccounts(bool selectedOnly) const;

    // The filter's account is selected without the query that another account asks for: the filter's own follows.
    void SelectFilterAccount(const CString& account);
    bool HasFilter() const { return m_hasFilter; }
    // While the filter's account is being selected, which is no change of the user's.
    bool TakingFilter() const { return m_takingFilter; }
    // Every query forgets the one before it: a late answer would list its rows again, or another account's.
    void Requery();
    // Another account's rows are asked for anew, never relabelled.
    void OnAccountChanged() override;
    void OnAccountSetByHost() override { Requery(); }

    // The reply without the holdings of any account that the query did not ask for, which are logged.
    warr_stock::SellReply OfAskedAccount(warr_stock::SellReply reply) const;

    // The symbol's quotes are followed until the rows go.
    void Subscribe(const CString& symbol);
    void ReleaseSubscriptions();

    // The pipeline's parts that both panes share.
    std::vector<COrder> CollectCheckedOrders() override;
    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }
    // Each order that may not go out is refused by name and reason and taken out, the first one's row focused;
    // outside the order hours the batch stops, said.
    std::optional<OrderOutcome> FindFault(std::vector<COrder>& orders);
    // By default each large order is cut at the exchange's limit and the orders of one symbol go out together.
    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override;
    // The user's yes to selling `losing` rows at a loss of 10 % or more; true when there are none.
    bool ConfirmLosses(int losing);
    // The same for the ticked rows of one kind whose sale `saleOf` gives (none for a row that buys).
    template <class Record, class SaleOf>
    bool ConfirmTickedLosses(SaleOf saleOf)
    {
        int losing = 0;
        for (Record* record : GetRecordsOf<Record>()) {
            const warr_stock::StockSellRow* sale = saleOf(record->Row());
            if (sale && record->IsTicked() && SaleNeedsLossConfirmation(sale->order.price, sale->cost))
                ++losing;
        }
        return ConfirmLosses(losing);
    }
    // The user typed more lots than are held.
    void TellOverHolding();
    // The ticked rows go out; a tab whose filter says 'C' closes once they have.
    void SendTicked(char afterSend);
    OrderOutcome TradeHandleResult(RowCommand command, const std::vector<COrder>& orders, SendResult sent) override;
    // F4: the row's order at once, cut at the exchange's limit, without the send's checks of the rows.
    void SendNow(COrder order);
    // The symbols that go into a symbol group of the user's: those of the ticked rows, in row order.
    virtual std::vector<CString> GroupSymbols() const;
    void ShowAddToGroup(bool show) { m_addToGroup.ShowWindow(show); }

private:
    void ToggleLayout();
    // F4 sends the row last clicked.
    bool SendClickedRow();
    void ReleaseUnderlying();
    void CancelAll(bool selectedOnly);

    void QueryUserOrders(CancelMarket market, const CString& userId) override;
    std::vector<COrder> CollectCancellable(CancelMarket market, const CString& userId) override;
    void SendCancels(CancelMarket market, const std::vector<COrder>& orders) override;
    void TellNothingToCancel() override;
    bool IsConnected() const override { return IsTradeConnected(); }
    void TellNotConnected() override;
    void CancelPassesEnded(bool) override {}

    const StockPaneStrip& m_strip;
    CCheckButton m_editByHand;
    CButton m_layoutButton;
    CButton m_addToGroup;
    CButton m_cancelSelected;
    CButton m_cancelEvery;
    CString m_caption;
    HWND m_container = HWND::None;
    int m_layoutMode = static_cast<int>(WarrantLayout::Both);
    CString m_underlying;
    bool m_underlyingHeld = false;
    CCloseGuard m_closeGuard;
    bool m_cancelSelectedOnly = false;
    bool m_hasFilter = false;
    bool m_takingFilter = false;
    bool m_lostConnection = false;
    std::vector<CString> m_subscribed;
    CString m_clickedSymbol;
    CCancelAllEngine m_cancel{*this};
};
