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
    bool MakeRequest() override;
    bool ParseReply(const CString& text) override;
    void OnQueryError() override;
    void OnAccountChanged() override;
    void ClearRecords() override;
    void OnQuote(const CString& symbol) override;
    // Cleared, not summed: a lost line shows no totals.
    void ShowSummaryOfNoRows() override { m_summary.Clear(); }
    void UpdateSummary() override;
    // A ticked warrant goes out split at the exchange's limit, or allotted over the accounts when all are chosen.
    bool AddWarrantOrders(CStockTradeRec& record, COrder order, std::vector<COrder>& orders) override;
    std::optional<OrderCondition> FuturesCondition() const override;
    std::optional<BatchFault> PaneFault(const COrder& order) const override;
    std::optional<std::vector<COrder>> ChosenRowOrders() override;

private:
    class Record;

    // The tab's settings and the pane's filter inputs (BuyInputs.cpp).
    void SetFilterInfo(const CWarrantArgv& argv);
    void ShowFilterValues();
    void FillPresetCombo();
    bool ValidateInputs();
    bool CheckUnderlying(CString& message) const;
    void PickIssuers();
    WarrantFilterSettings WarrantSettings() const;
    FuturesFilterSettings FuturesSettings() const;

    void StartQuery();
    void SubscribeUnderlying();
    void AddRows(std::vector<WarrantOffer> offers);
    // The underlying's price as it stands, which every row follows.
    std::optional<UnderlyingNow> UnderlyingOfRows() const;
    // Which cells of a row follow its refresh: all of them from the row, the tick and the typed cells too; or, for
    // a row just made with them as they stand, those that follow its book alone.
    enum class RowCells
    {
        All,
        BookOnly
    };
    void RefreshRow(Record& record, bool figuresAgain, const std::optional<UnderlyingNow>& underlying,
                    RowCells cells = RowCells::All);
    void ResetRowsForFilter(RowCells cells = RowCells::All);
    void AddToGroup();
    COrder BaseOrder(BuyRowKind kind) const;

    // The pick of prices and volumes (BuyPick.cpp).
    void RunFilter();
    void RecalcEditedRows();
    void ApplyManualPick(Record& record);
    void OnValueChanged(const ReportNotify& notify);
    void OnClick(const ReportNotify& notify);

    // Sending (BuySending.cpp).
    void Send(BuySendMode mode);
    void HandUnderlyingOrder(bool future);

    CComboBox m_presets;
    CSummaryList m_summary;
    CEdit m_totalCapEdit, m_singleCapEdit, m_buyVolumeEdit, m_remainDaysEdit, m_impliedVolEdit, m_leverFromEdit,
        m_leverToEdit;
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
    std::vector<CString> m_subscribed; // of the rows shown
    CString m_underlyingKey;           // subscribed once, whatever the count of queries
};
