// An expert tab: the warrants that one of the host's filters finds (buying) or the account's warrant holdings that
// it names (selling), with live books, a price and a volume chosen for each row under the filter's caps and bounds,
// and the ticked rows sent as orders, by hand or once by themselves. The buy and sell tabs differ only in data
// (ExpertPane.h).
#pragma once

#include "framework/controls/Labels.h"
#include "framework/report/QuotesDue.h"
#include "framework/report/ViewTitleReport.h"
#include "platform/ui/Controls.h"
#include "views/warrant_common/PaneKeys.h"
#include "views/warrant_common/PaneRecord.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_common/TabContainer.h"
#include "views/warrant_expert/ExpertCancelAll.h"
#include "views/warrant_expert/ExpertMessages.h"
#include "views/warrant_expert/ExpertPane.h"
#include "views/warrant_expert/ExpertRows.h"

#include <vector>

class CStockKey;

using CExpertRec = CWarrPaneRec<ExpertRow>;

class CWarrExpertView : public CViewTitleReport, public IWarrantTabPane
{
public:
    explicit CWarrExpertView(const ExpertPane& pane);

    void SetContainerWnd(HWND container) override { m_container = container; }
    void SetTabCaption(const CString& caption) override { m_caption = caption; }
    // The expert tabs take the container's one strip whole.
    void SetLayoutMode(int) override {}

protected:
    void OnInitialUpdate() override;
    void OnDestroy() override;
    void EnableDeal(const CString& tsid, bool connected) override;
    bool DoActive(bool) override { return true; }
    int GetCheckColumn() const override { return m_items.check; }
    void EnableQueryUI(bool enable) override;
    void OnAccountChanged() override;
    void OnAccountSetByHost() override { OnAccountChanged(); }

    // The query and its rows (ExpertQuery.cpp).
    bool MakeRequest() override;
    bool ParseReply(const CString& text) override;
    void AfterQueryResult() override { UpdateFooter(); }
    void ClearRecords() override;

    // Sending (ExpertSending.cpp).
    std::vector<COrder> CollectCheckedOrders() override;
    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }
    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override;
    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override;
    OrderOutcome TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent) override;

private:
    bool Buying() const { return m_pane.side == ExpertSide::Buy; }
    bool AutoSending() const { return m_autoSend; }
    // The price and volume are typed in only while the tab does not send by itself.
    bool Editable() const { return !m_autoSend; }
    // The buy screen's tabs of the sell kinds only follow their quotes.
    bool Figures() const { return !Buying() || m_filter.nKind <= kMostFiguredBuyKind; }

    // The filter and the tab's inputs of it (ExpertFilter.cpp).
    void TakeFilter(const ExpertTabFilter& tabFilter);
    ExpertBuySettings BuySettings() const;
    ExpertSellSettings SellSettings() const;
    void ApplyTotalCap();

    // The query and its rows (ExpertQuery.cpp).
    void Requery();
    void HoldUnderlying(const CString& underlying);
    void ReleaseUnderlying();
    void AddRows(const std::vector<ExpertReplyRow>& replies);
    void StopTimers();
    void ClearRows();

    // The rows, their quotes and the choice over them (ViewVorlWarrExpertView.cpp).
    std::vector<CExpertRec*> Records() const;
    std::vector<CExpertRec*> SyncedRecords() const;
    void RefreshRows();
    bool UpdateRow(ExpertRow& row, const CStockKey& key);
    void ChooseAgain(const std::vector<CExpertRec*>& records);
    void ChooseOnQuotes();
    void OnQuote(const CString& symbol);
    void RecomputeRows();

    // The user's commands on the rows (ExpertCommands.cpp).
    void ApplyPriceChoice(int choice);
    void OnSetVolume();
    void ApplyVolume(int mode, int typed);
    void OnRowClick(const ReportNotify& notify);
    void OnValueChanged(const ReportNotify& notify);
    void AddTickedToGroup();

    // The amount of the ticked rows (ExpertFooter.cpp): as their check boxes show them, or, given every row of the
    // grid once each check box shows its row's tick, as the rows hold it.
    void UpdateFooter();
    void UpdateFooter(const std::vector<CExpertRec*>& shownAsTicked);
    void ShowAmount(double total);

    // Sending (ExpertSending.cpp).
    void Send(bool byHand);
    void CloseOwnTab();
    bool SendClickedRow();

    // The buy screen also opens tabs of the sell kinds; their rows show quotes and are never figured.
    static constexpr int kMostFiguredBuyKind = 2;
    // What the filter's send mode says of the tab after a send by hand.
    static constexpr char kCloseAfterSend = 'C';
    static constexpr char kKeepAfterSend = 'K';

    const ExpertPane& m_pane;
    const PaneItems m_items;
    const int m_sortItem;
    CFontLabel m_title;
    CStatic m_amountCaption;
    CStatic m_amount;
    CStatic m_totalCapCaption;
    CEdit m_totalCapEdit;
    CEdit m_volumeEdit;
    CCheckButton m_keepTab;
    CButton m_recompute;
    CButton m_limitButton;
    CButton m_hiddenPrice;
    CButton m_cancelAll;
    CButton m_send;

    warr_expert::WarrFilterInfo m_filter; // copied: the host's record lives only while its message is handled
    bool m_hasFilter = false;
    bool m_takingFilter = false;
    bool m_autoSend = false;
    CString m_accountBeforeDrop; // the account shown when the line went
    int m_totalCap = 0;          // units of 10,000; 0 or less: none
    CString m_caption;
    HWND m_container = HWND::None;
    CString m_underlying; // "2330.TW"; ".TW" alone asks for every underlying
    bool m_underlyingHeld = false;
    std::vector<CString> m_subscribed;
    CRowsBySymbol<CExpertRec> m_bySymbol;
    CQuotesDue m_choiceDue{*this, [this] { ChooseOnQuotes(); }};
    CString m_clickedSymbol;
    CCloseGuard m_closeGuard;
    CExpertCancelAll m_cancel{*this, m_pane.logSource,
                              [this]() -> const std::vector<TradeAccountRec>& { return m_accounts.GetAccounts(); },
                              [this](const std::vector<COrder>& orders) { SendOrders(RowCommand::Cancel, orders); }};
};
