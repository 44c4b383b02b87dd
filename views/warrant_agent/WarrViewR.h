// The sell pane of the warrant trading agent: what the chosen accounts hold of one underlying's calls or puts, and
// their stock-futures positions, with live books and profit, a pick of price and volume over the bid levels, and sell
// orders in four send modes.
#pragma once

#include "framework/lists/SummaryList.h"
#include "framework/report/QuotesDue.h"
#include "views/warrant_agent/SellRow.h"
#include "views/warrant_agent/SellRows.h"
#include "views/warrant_agent/SellSums.h"
#include "views/warrant_common/QuoteCells.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_common/WarrantPane.h"
#include "views/warrant_common/WarrantQuoteTexts.h"

#include <deque>

class CWarrViewR : public CWarrantPane
{
public:
    CWarrViewR();
    ~CWarrViewR() override;

    // The tab's settings as the pane holds them now, for the agent to save.
    bool GetFilterInfo(CWarrantArgv& argv) const;

protected:
    void OnCreate() override;
    // The tab's underlying is let go with the rows.
    void OnDestroy() override;
    bool MakeRequest() override;
    bool ParseReply(const CString& text) override;
    void OnQueryError() override;
    void OnQueryStopped() override;
    void OnContinueQuery() override;
    void OnAccountChanged() override;
    void ClearRecords() override;
    void OnQuote(const CString& symbol) override;
    // Sums every warrant row afresh, and shows the summary.
    void UpdateSummary() override;
    // A ticked holding goes out whole, to be split by the checks; one without a volume is left out.
    bool AddWarrantOrders(CStockTradeRec& record, COrder order, std::vector<COrder>& orders) override;
    std::optional<std::vector<COrder>> ChosenRowOrders() override;
    void ShowPaneControls() override;

private:
    class Record;

    // The tab's settings and the pane's filter inputs (SellInputs.cpp).
    void SetFilterInfo(const CWarrantArgv& argv);
    void ShowFilterInputs();
    bool ReadSellInputs();
    void SelectStocks();

    // A round of queries (SellRound.cpp).
    void StartRound();
    void BuildQueryAccountLists();
    void AddHoldings(std::vector<HeldWarrant> rows);
    void AddPositions(const std::vector<WarrFutPosition>& rows);
    bool AcceptsUnderlying(const CString& underlying) const;
    bool IsOfAskedAccount(const CString& account) const;
    void AddRecordsView();
    void EndSendMode();

    void ClearGrids();
    void ReleaseSymbols(std::vector<CString>& symbols);
    // Which quote reached a row: its own, or its underlying's (or one that the pane reads every row with).
    enum class RowQuote
    {
        Own,
        Underlying
    };
    // The prices of an underlying that its rows follow: a warrant's is the last price; a future's is the reference
    // price too while the underlying has not traded. None leaves a row's price as it was.
    struct UnderlyingPrices
    {
        std::optional<double> warrant;
        std::optional<double> future;

        void ApplyTo(SellRow& row) const;
    };
    static UnderlyingPrices UnderlyingPricesOf(const CStockKey& key);
    // What a row reads of the quotes: the underlying's price when it has moved (from its prices when they are known
    // already), the book, its spreads and the profit. The row's key; null without one, which leaves the book as it was.
    const CStockKey* ReadRowQuote(SellRow& row, bool underlyingMoved, const UnderlyingPrices* underlyingNow);
    void UpdateRow(Record& record, bool pick, RowQuote moved = RowQuote::Underlying,
                   const UnderlyingPrices* underlyingNow = nullptr);

    // The pick of prices and volumes (SellPick.cpp).
    void PickRow(SellRow& row);
    void RefreshAllRows();
    void ApplyEditPick(Record& record);
    void OnValueChanged(const ReportNotify& notify);
    void Recalc();
    void SetSellRatio(int ratio);

    // The summary (SellSummary.cpp): shows the sums as they stand.
    void ShowSummary();
    static SellSummaryRow SummaryRowOf(Record& record);
    // What the row adds to the summary's profit.
    static std::optional<double> ProfitAmount(const SellRow& row);

    // Sending (SellSending.cpp).
    void Start();
    void SendMode(SellSendMode mode);
    void SendImmediate();
    void HandOrder(bool future);
    COrder FuturesAccountOrder(const CString& accountId) const;

    CSummaryList m_summary;
    CSummaryList m_underlyingList;
    std::array<CCheckButton, 2> m_profitDirections;
    std::array<CCheckButton, 4> m_ratios;
    CEdit m_volumeRatioEdit, m_profitLimitEdit;
    CButton m_sellUnderlying, m_sellFuture, m_selectStocks;

    SellSendMode m_sendMode = SellSendMode::Start;
    std::vector<CString> m_underlyings; // of several-underlying settings, with ".TW"

    // One round of queries: every stock account, then every futures account, one request at a time.
    std::deque<CString> m_stockQueue;
    std::deque<CString> m_futuresQueue;
    bool m_futuresPhase = false;
    CString m_askedAccount; // of the request whose answer is awaited
    std::vector<SellRow> m_gathered;

    Record* m_focused = nullptr; // the upper row that was clicked last
    CRowsBySymbol<Record> m_bySymbol;
    CRowsBySymbol<Record> m_byUnderlying;
    std::vector<CString> m_subscribed; // of the rows shown and gathered
    std::vector<CString> m_retired;    // of the rows that a round's answer is to replace
    CString m_underlyingKey;           // the tab's underlying, followed while the tab has it
    // The warrant rows as they were summed last, each at its place in the sums, which the row keeps with the count
    // of that summing. A quote changes its rows' places; a quoted row that has none yet makes the next summary sum
    // every row afresh.
    CSellSums m_sums;
    std::vector<Record*> m_summed;
    unsigned m_summing = 1; // counts the summings afresh and the clearings; a row starts with none
    bool m_sumsStale = false;
    CQuotesDue m_summaryDue{*this, [this] { m_sumsStale ? UpdateSummary() : ShowSummary(); }};
};
