// The buy pane of the warrant trading agent: the warrants that match a tab's filter, and the stock futures of their
// underlying, with live books, a pick of rows and volumes under amount limits, and buy orders in five send modes.
#pragma once

#include "framework/lists/SummaryList.h"
#include "views/warrant_agent/BuyRows.h"
#include "views/warrant_common/Allotment.h"
#include "views/warrant_common/IssuerCaps.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_common/WarrantPane.h"

// How a send goes out: the start sends as picked; the others send immediate-or-cancel orders.
enum class BuySendMode
{
    Start = 0,
    Ioc = 1,
    AppendIoc = 2,
    ReCalcIoc = 3,
    DelayIoc = 4
};

class CWarrViewL : public CWarrantPane
{
public:
    CWarrViewL();

    // The tab's settings as the pane holds them now, for the container to save.
    bool SaveFilterInfo(CWarrantArgv& argv) const;

protected:
    void OnInitialUpdate() override;
    void OnDestroy() override;
    void EnableDeal(const CString& tsid, bool connected) override;
    bool MakeRequest() override;
    bool ParseReply(const CString& text) override;
    void AfterQueryResult() override;
    void OnQueryError() override;
    void OnAccountChanged() override;
    void ClearRecords() override;
    std::vector<COrder> CollectCheckedOrders() override;
    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override;
    void OnQuote(const CString& symbol) override;
    void EnableSendButtons(bool enable) override;
    bool SendChosenRow() override;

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
    static std::vector<Record*> RecordsOf(const CQvtReportCtrl& grid);
    void ResetRowsForFilter();
    void RefreshRow(Record& record, bool figuresAgain);
    void RunFilter();
    void RecalcEditedRows();
    void ApplyManualPick(Record& record);
    void OnValueChanged(const ReportNotify& notify);
    void OnClick(const ReportNotify& notify);
    void UpdateSummary();
    void Send(BuySendMode mode);
    void HandUnderlyingOrder(bool future);
    void PickIssuers();
    void AddToGroup();
    void ShowGrids();
    COrder BaseOrder(BuyRowKind kind) const;
    WarrantFilterSettings WarrantSettings() const;
    FuturesFilterSettings FuturesSettings() const;

    CComboBox m_presets;
    CSummaryList m_summary;
    CEdit m_totalCapEdit, m_singleCapEdit, m_buyVolumeEdit, m_spreadLowEdit, m_spreadHighEdit, m_remainDaysEdit,
        m_impliedVolEdit, m_leverFromEdit, m_leverToEdit, m_spreadAddEdit, m_targetRatioEdit, m_targetTicksEdit;
    CButton m_issuersButton, m_recalcButton, m_buyUnderlying, m_buyFuture, m_addGroupButton;

    // The issuers and their limits as last picked; a new query takes them up.
    CString m_newIssuerIds, m_newIssuerCaps;
    Allotment m_allotment;
    IssuerCaps m_issuerCaps;
    bool m_autoIoc = false;
    bool m_refreshed = false;
    BuySendMode m_sendMode = BuySendMode::Start;
    std::vector<CString> m_stockFutures;
    CString m_clickedSymbol;
    CRowsBySymbol<Record> m_bySymbol;
    std::vector<CString> m_subscribed;
};
