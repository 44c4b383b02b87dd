// The second generation's warrant-by-stock pane: in one grid, the warrants of one underlying to buy, the account's
// held warrants to sell, or both at once (sell the held ones of one kind and buy the other kind), with the buy
// amount allocated over the buy rows, the sell rows priced into the bids, and the estimated amounts of each side.
#pragma once

#include "framework/host/WarrStockMessages.h"
#include "framework/lists/SummaryList.h"
#include "framework/report/QuotesDue.h"
#include "views/warrant_common/PaneRecord.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_stock/CombinedRows.h"
#include "views/warrant_stock/StockPane.h"

#include <optional>
#include <unordered_set>

using CWarrStockViewL1Rec = CWarrPaneRec<warr_stock::CombinedRow>;

class CWarrStockViewL1 : public CWarrStockPane
{
public:
    CWarrStockViewL1();

protected:
    void OnInitialUpdate() override;
    int GetCheckColumn() const override;
    bool MakeRequest() override;
    // Each reply is read as the answer to the query that was sent: a buy reply holds stock rows with the fields of
    // holdings too. Any earlier query was forgotten when this one went out.
    bool ParseReply(const CString& text) override;
    void AfterQueryResult() override { ShowEstimates(); }
    void ClearRecords() override;
    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override;

private:
    // What the container's 0x65A asks of the pane: the tab's side, or both, or a fresh sell query alone.
    enum class FilterMode
    {
        Buy = 0,
        Sell = 1,
        Switch = 2,
        SellQueryOnly = 3,
    };

    // What the pane shows. A switch tab first asks for its buy rows and, a second after their reply, for its sell
    // rows.
    enum class PaneSide
    {
        Buy,
        Sell,
        Switch,
    };

    enum class Query
    {
        Buy,
        Sell,
    };

    struct DueWork
    {
        bool allocate = false;
        bool tick = false;
        bool underlying = false;
    };

    // The filters that the container hands over (CombinedInputs.cpp).
    void OnSetFilter(int mode, const warr_stock::WarrFilterList& filters);
    void Restart(PaneSide side);
    void TakeFilter(const warr_stock::WarrFilterInfo& filter) override;
    void TakeBuyFilter(const warr_stock::WarrFilterInfo2& filter);
    void TakeSellFilter(const warr_stock::WarrFilterInfo2& filter);
    void AskSwitchSellRows();

    // The queries and the rows of their replies (WarrStockViewL1.cpp).
    std::vector<CString> GroupSymbols() const override;
    void QueryAgain();
    void OnAccountChanged() override;
    void OnAccountSetByHost() override { OnAccountChanged(); }
    bool SendBuyQuery();
    bool SendSellQuery();
    void LoadRows(const warr_stock::BuyReply* buys, const warr_stock::SellReply* sells);
    void AddRow(warr_stock::CombinedRow row);
    void AddBuyRows(const warr_stock::BuyReply& reply, const COrder& base);
    void AddSellRows(const warr_stock::SellReply& reply, const COrder& base);
    void ClearRows();
    std::vector<CWarrStockViewL1Rec*> Records() const;

    // The quotes of the rows' symbols (CombinedQuotes.cpp).
    void OnQuote(const CString& symbol) override;
    void UpdateEveryRow();
    static CString UnderlyingOf(warr_stock::CombinedRow& row);
    void UpdateUnderlyingPrices();

    // The rows' prices and lots: allocated, priced into the bids, or typed in (CombinedAllocation.cpp).
    void PriceSellRows();
    void TickSellRows();
    warr_stock::AllocSettings BuyAllocSettings() const;
    void Allocate();
    void Recompute(bool byUser);
    void Recalculate() override { Recompute(true); }
    void RepriceByHand() override;
    void OnValueChanged(const ReportNotify& notify);

    // The estimated amounts (CombinedSummary.cpp).
    void ShowEstimates();

    // Sending (CombinedSending.cpp).
    bool LossConfirmed();
    void SendChecked();

    CSummaryList m_estimate;
    PaneSide m_side = PaneSide::Buy;
    warr_stock::PaneSettings m_buy;
    warr_stock::PaneSettings m_sell;
    // The sell filter of a switch tab, kept for every query of the tab.
    std::optional<warr_stock::WarrFilterInfo2> m_switchSell;
    // A switch tab's buy reply, read, until its sell reply comes.
    std::optional<warr_stock::BuyReply> m_firstReply;
    Query m_next = Query::Buy;
    Query m_sent = Query::Buy;
    CRowsBySymbol<CWarrStockViewL1Rec> m_bySymbol;
    // The underlyings of the warrant rows, in capitals: only their quotes move the rows' underlying prices.
    std::unordered_set<CString> m_underlyings;
    DueWork m_due;
    CQuotesDue m_rowsDue{*this, [this] { UpdateEveryRow(); }};
};

// What the pane's files share.
namespace combined_pane {

inline constexpr UINT kAllocateTimer = 26;
inline constexpr UINT kSellPricingTimer = 27;
inline constexpr UINT kSecondQueryTimer = 28;
inline constexpr int kAllocateDelayMs = 2000;
inline constexpr int kSellPricingDelayMs = 2000;
inline constexpr int kSecondQueryDelayMs = 1000;

inline constexpr const char* kLogSource = "CWarrStockViewL1";
// The sell rows' skips are logged under the second generation's sell pane's name.
inline constexpr const char* kSellLogSource = "CWarrStockViewR1";

inline constexpr int kBuyPuts = 2;
inline constexpr int kSellCalls = 3;

// The second generation sorts by the last price or by the spread; its sort mode 3 is the spread's.
warr_stock::SortMode CombinedSort(int mode);

} // namespace combined_pane
