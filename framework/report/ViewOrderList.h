// The base of the screens whose rows are ready-made Taiwan stock orders, which the user ticks, edits and sends.
//
// A view makes rows of CStockTradeRec with a tick box in item 0, a CVolumeCell and a CPriceCell, and says in
// TradeSetOrder what is sent for them. Its form has IDC_TRADE_TYPE, IDC_CHECK_MENU and IDC_SEND_CHECKED. The base
// carries edits into the rows' orders, checks and sends them, and queries again on every change and trade event.
#pragma once

#include "framework/controls/MenuDropButton.h"
#include "framework/orders/OrderCells.h"
#include "framework/report/ViewTitleReport.h"

#include <unordered_set>

// The item indexes of a list's editable cells.
struct OrderItems
{
    int volume;
    int price;
    int condition = CViewBaseFooter::kNoColumn;
    int tradeType = CViewBaseFooter::kNoColumn;
};

class CViewOrderList : public CViewTitleReport
{
public:
    // For `askHost` see WatchRequery.
    CViewOrderList(const Form& form, const ViewTraits& traits, const ColumnLooks& columns, const OrderItems& items,
                   bool askHost = true);

protected:
    static constexpr int kCheckItem = 0;

    void OnCreate() override;
    void ClearRecords() override;
    void OnAccountChanged() override;
    // The user has picked another item of m_tradeTypes.
    virtual void OnTradeTypeChanged();

    TradeType GetListTradeType() const;
    void SetPricePicker(bool marketPrice);
    // These two items of m_checkMenu, whose order and further items are the view's.
    void AddCheckAllCommand();
    void AddUncheckAllCommand();

    // The user has picked "現價" in a price cell: by default the symbol's last price.
    virtual double GetPickedPrice(const COrder& order) const;
    // The user has picked any other kind: by default SetRecordPriceKind.
    virtual void OnPriceKindPicked(CStockTradeRec& record, PriceKind kind);
    // Before an order is checked: by default the session that it would go to.
    virtual void SetOrderDate(COrder& order) const;

    int GetCheckColumn() const override { return kCheckItem; }
    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }
    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override;
    bool NeedsConfirmation(const COrder& order) const override;
    OrderOutcome TradeHandleResult(RowCommand command, const std::vector<COrder>& orders, SendResult sent) override;

    CComboBox m_tradeTypes;
    CMenuDropButton m_checkMenu;

private:
    // The symbol of a row whose price the user has set is entered in the key set of m_quotes.
    void OnCellValueChanged(const ReportNotify& notify);
    void OnPriceCellPicked(const ReportNotify& notify);

    OrderItems m_items;
    CButton m_sendButton;
    std::unordered_set<const CStockTradeRec*> m_sentRows; // only ever compared: a row may be gone by now
};
