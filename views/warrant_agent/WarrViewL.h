// The buy pane of the warrant trading agent: the warrants that match a tab's filter, and the stock futures of their
// underlying, with live books, a pick of rows and volumes under amount limits, and buy orders in five send modes.
#pragma once

#include "framework/lists/SummaryList.h"
#include "framework/report/ViewTitleReport.h"
#include "platform/trade/WarrantArgv.h"
#include "views/warrant_agent/BuyRows.h"
#include "views/warrant_common/Allotment.h"
#include "views/warrant_common/CancelAll.h"
#include "views/warrant_common/PaneKeys.h"
#include "views/warrant_common/TabContainer.h"

#include <unordered_map>

// How a send goes out: the start sends as picked; the others send immediate-or-cancel orders.
enum class BuySendMode
{
    Start = 0,
    Ioc = 1,
    AppendIoc = 2,
    ReCalcIoc = 3,
    DelayIoc = 4
};

class CWarrViewL : public CViewTitleReport, public IWarrantTabPane, private ICancelAllHost
{
public:
    CWarrViewL();

    void SetContainerWnd(HWND container) override { m_container = container; }
    void SetLayoutMode(int mode) override;
    void SetTabCaption(const CString& caption) override { m_tabName = caption; }
    // The tab's settings as the pane holds them now, for the container to save.
    bool SaveFilterInfo(CWarrantArgv& argv) const;

protected:
    void OnCreate() override;
    void OnInitialUpdate() override;
    void OnDestroy() override;
    void EnableDeal(const CString& tsid, bool connected) override;
    bool DoActive(bool) override { return true; }
    int GetCheckColumn() const override { return 0; }
    bool HasAllAccountsItem() const override { return m_allAccounts; }
    void EnableQueryUI(bool enable) override;
    bool MakeRequest() override;
    bool ParseReply(const CString& text) override;
    void AfterQueryResult() override;
    void OnQueryError() override;
    void OnAccountChanged() override;
    void ClearRecords() override;
    std::vector<COrder> CollectCheckedOrders() override;
    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }
    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override;
    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override;
    OrderOutcome TradeHandleResult(RowCommand command, const std::vector<COrder>& orders, SendResult sent) override;

private:
    class Record;

    void SetFilterInfo(const CWarrantArgv& argv);
    void ShowFilterValues();
    void FillPresetCombo();
    bool ValidateInputs();
    bool CheckUnderlying(CString& message) const;
    void StartQuery();
    void AddRows(const std::vector<WarrantOffer>& offers);
    void ClearRows();
    std::vector<Record*> RecordsOf(CQvtReportCtrl& grid) const;
    void ResetRowsForFilter();
    void RefreshRow(Record& record, bool figuresAgain);
    void OnQuote(const CString& symbol);
    void RunFilter();
    void RecalcEditedRows();
    void ApplyManualPick(Record& record);
    void OnValueChanged(const ReportNotify& notify);
    void OnClick(const ReportNotify& notify);
    void UpdateSummary();
    void Send(BuySendMode mode);
    void SendClickedRow();
    void CloseTab();
    void ToggleLayout();
    void HandUnderlyingOrder(bool future);
    void PickIssuers();
    void AddToGroup();
    void EnableSendButtons(bool enable);
    void ShowGrids();
    COrder BaseOrder(BuyRowKind kind) const;
    WarrantFilterSettings WarrantSettings() const;
    FuturesFilterSettings FuturesSettings() const;
    std::vector<const TradeAccountRec*> AccountRecords() const;
    std::vector<const TradeAccountRec*> FuturesAccountRecords() const;
    void CancelAll();
    void ArmDelayedIoc();

    // The cancel-all passes.
    void QueryUserOrders(CancelMarket market, const CString& userId) override;
    std::vector<COrder> CollectCancellable(CancelMarket market, const CString& userId) override;
    void SendCancels(CancelMarket market, const std::vector<COrder>& orders) override;
    void TellNothingToCancel() override;
    void CancelPassesEnded(bool lastPassSent) override;

    CQvtReportCtrl m_futReport;
    CComboBox m_futAccounts;
    CComboBox m_presets;
    CSummaryList m_summary;
    CCheckButton m_editMode;
    std::array<CCheckButton, kFilterLevels> m_levels;
    CEdit m_totalCapEdit, m_singleCapEdit, m_buyVolumeEdit, m_spreadLowEdit, m_spreadHighEdit, m_remainDaysEdit,
        m_impliedVolEdit, m_leverFromEdit, m_leverToEdit, m_spreadAddEdit, m_targetRatioEdit, m_targetTicksEdit;
    CButton m_issuersButton, m_layoutButton, m_closeButton, m_iocButton, m_appendButton, m_recalcButton, m_delayButton,
        m_buyUnderlying, m_buyFuture, m_addGroupButton;

    CWarrantArgv m_argv; // the tab's settings, as the pane uses them
    // The issuers and their limits as last picked; a new query takes them up.
    CString m_newIssuerIds, m_newIssuerCaps;
    CString m_tabName;
    HWND m_container = HWND::None;
    int m_layoutMode = 1;
    bool m_allAccounts = false;
    Allotment m_allotment;
    IssuerCaps m_issuerCaps;
    bool m_autoIoc = false;
    bool m_refreshed = false;
    BuySendMode m_sendMode = BuySendMode::Start;
    CString m_stockFuture;
    std::vector<CString> m_stockFutures;
    CString m_clickedSymbol;
    CCloseGuard m_closeGuard;
    std::unordered_multimap<CString, Record*> m_bySymbol;
    std::vector<CString> m_subscribed;
    CCancelAllEngine m_cancel{*this};
};
