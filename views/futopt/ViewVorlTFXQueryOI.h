// The screen of a futures account's open positions: live profit per position and per currency, counts by side and
// right, net-off requests for ticked positions, and closing orders from a row or for every ticked position.
#pragma once

#include "framework/controls/MenuDropButton.h"
#include "framework/lists/SummaryList.h"
#include "framework/report/QuotesDue.h"
#include "framework/report/ViewVirtualReport.h"
#include "platform/base/FlatHashTable.h"
#include "resources/futopt/Forms.h"
#include "views/futopt/LegPrices.h"
#include "views/futopt/OpenInterest.h"
#include "views/futopt/OpenInterestCells.h"
#include "views/futopt/OpenInterestLists.h"
#include "views/futopt/OpenInterestQuotes.h"
#include "views/futopt/UnderlyingSums.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace open_interest_view {

// What the product-kind combo offers: the kinds of the records, and the options positions as the exchange counts them,
// which come from a query of their own.
enum class ProductKind
{
    All = 8,
    Futures = 5,
    Options = 6,
    OptionCombo = 7,
    OptionsPositions = 12
};

enum class GroupMode
{
    Merged = 0,
    Each = 1
};

} // namespace open_interest_view

class CViewVorlTFXQueryOI : public CViewVirtualReport
{
public:
    CViewVorlTFXQueryOI();
    void ResetView() override;

private:
    // What a quote of a symbol moves: the positions with it in either leg.
    struct QuotedSymbol
    {
        CString symbol;
        std::vector<size_t> entries;
        std::optional<ContractQuote> valuedAt; // the quote that they were valued at last
        double livePrice = 0;                  // the price that a closing order starts at; 0 when the feed has none
        bool movesUnderlying = false;          // an option, whose quote moves its underlying's sums
    };
    struct Position
    {
        OpenInterestRecord record;
        bool checked = false;
        // The contracts of its legs, which a quote or a repaint reaches without a look-up by name.
        const QuotedSymbol* quoted = nullptr;
        const QuotedSymbol* quoted2 = nullptr;
    };

    void SetUpView() override;
    void OnAccountChanged() override;
    void OnFilterChanged();
    open_interest_view::ProductKind GetProductKind() const;
    open_interest_view::GroupMode GetGroupMode() const
    {
        return m_groupModes.GetSelectedData<open_interest_view::GroupMode>().value_or(
            open_interest_view::GroupMode::Each);
    }
    bool IsOptionsPositions() const { return GetProductKind() == open_interest_view::ProductKind::OptionsPositions; }
    std::vector<ColumnVisibility> GetColumnVisibility() const override;
    void EnableButtonsForKind();
    bool MakeRequest() override;
    bool MakeResult(const ITSResult& result) override;
    static std::optional<CString> QuoteIdOf(const CString& code);
    void ShowPositions(std::vector<OpenInterestRecord> records);

    // The rows.

    bool HasSecondLeg(int entry) const override { return ::HasSecondLeg(m_positions[entry].record.kind); }
    PositionRow RowOf(int entry, RowKind kind) const;
    CellMetrics GetCellValue(int entry, RowKind kind, int item) const override;
    EntrySortKey BuildSortKey(int entry, int item) const override;
    COrder GetEntryOrder(int entry) const override;
    int GetCheckColumn() const override { return kPositionCheckItem; }
    void OnExport() override;
    bool IsRowChecked(int row) const override;
    void CheckAllRows(bool checked) override;
    void CheckBySide(PositionSide side);

    // Live prices and profit.

    void Value(size_t entry);

    // Nothing for a symbol that no position has.
    QuotedSymbol* FindContract(const CString& symbol) const;
    // The price of a leg's contract as its positions were valued at last; 0 for a leg without a contract.
    double LivePriceOf(const CString& symbol) const;

    // Each contract's quote is read once, for all of its positions.
    void ValueAll();

    // A quote moves the profit and the value of each position that has the symbol in either leg, and the totals of its
    // currency by as much: a total is always the sum of the positions' own figures.
    void OnQuote(const CString& symbol);

    // After a burst of quotes, such as the answers to the subscriptions of every position: the totals and the
    // underlyings' sums once for all of them, and one repaint; none of the grid when they moved no position.
    void ShowQuotedFigures();
    bool UpdateQuoteCells(const CString& symbol, int /*column*/) override;

    // The lists.

    std::vector<const OpenInterestRecord*> ShownRecords() const;
    void FillLists();

    // Every leg of every position shown, by its contract; a combination's legs both with its kind and volume.
    void SumUnderlyings();
    void FillUnderlyings();

    // An option's quote moves its underlying's sums, and no other row. A futures contract's figure is its product's,
    // which no quote moves.
    bool MovesUnderlying(const CString& symbol) const;

    // Returns the code of the option's underlying, whose sums it has moved.
    std::optional<CString> UpdateUnderlying(const CString& symbol);
    void FillTotals();

    // Orders.

    // The ticked positions that can be acted on, in the order of the rows.
    std::vector<int> CheckedEntries() const;
    void OnRowButton(const ReportNotify& notify);

    // Every ticked position, each closed at its live price and whole volume, goes to the host's list of orders.
    void BuildCloseOrders();
    void OnNetOffChecked(DWORD footer, NetOffRequest (*make)(std::span<const OpenInterestRecord* const>));
    void OnNetOffAccount(DWORD page, NetOffFunction function);

    // Signed and sent while the user waits. Any failure code is shown and ends the command: a refused net-off must
    // never read as one that went through.
    void SendNetOffRequest(const KXP_TFX_NETOPTAS_INFO& info);
    void ShowNetOffError(const ITSResult& result);

    CComboBox m_productKinds{this, IDC_PRODUCT_KIND};
    CComboBox m_groupModes{this, IDC_GROUP_MODE};
    CMenuDropButton m_checkMenu{this, IDC_CHECK_MENU};
    CButton m_closeButton{this, IDC_CLOSE_CHECKED};
    CButton m_pairButton{this, IDC_NET_OFF_PAIR};
    CButton m_twoLegButton{this, IDC_NET_OFF_TWO_LEG};
    CButton m_accountButton{this, IDC_NET_OFF_ACCOUNT};
    CButton m_futuresButton{this, IDC_NET_OFF_FUTURES};
    CButton m_optionsButton{this, IDC_NET_OFF_OPTIONS};
    CSummaryList m_totals{this, IDC_SUMMARY, TotalsColumns(), kTotalsRows};
    CSummaryList m_underlyings{this, IDC_UNDERLYINGS, UnderlyingListColumns(), kUnderlyingRows};
    CSummaryList m_longShort{this, IDC_LONG_SHORT, LongShortColumns()};

    std::vector<Position> m_positions;
    // The contracts of the positions' legs, each once, in the order first met. They stay where they are until the
    // positions go, which point at them.
    std::deque<QuotedSymbol> m_contracts;
    CFlatTextMap<QuotedSymbol*> m_contractOfSymbol;
    // A quote changes the values and the profits, never the counts.
    PositionCounts m_counts;
    ProfitTotals m_values;
    ProfitTotals m_profits;
    UnderlyingSums m_underlyingSums;
    // The row of each underlying in its list.
    std::map<CString, int> m_underlyingRows;
    // The options quoted since the lists were last shown, whose underlyings' sums they move.
    std::set<CString> m_quotedOptions;
    // A quote has moved a position's figures or price since they were last shown.
    bool m_positionsMoved = false;
    CQuotesDue m_listsDue{*this, [this] { ShowQuotedFigures(); }};
};
