// The frame of the screens that list one account's orders or fills between two dates.
//
// It keeps the reply with its account, and reads it again whenever the account or the filter changes. A screen keeps
// the reply's rows as cheaply as it can; an order is made of one only when it is painted, sorted or acted on.
#pragma once

#include "framework/query/SymbolFilter.h"
#include "framework/report/ViewVirtualReport.h"
#include "resources/common/Forms.h"

#include <array>
#include <optional>
#include <utility>

enum class QueryType;

class CViewHistoryReport : public CViewVirtualReport
{
public:
    // The form has the two date pickers and the filter combo, and may have a box IDC_SYMBOL.
    CViewHistoryReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                       ControlId filter = IDC_TRADE_TYPE);

    RecordVariant GetRecordData(int row) override;

protected:
    // What the histories have in common; a screen changes what differs.
    static constexpr ViewTraits HistoryTraits(UINT title, AccountTest accounts)
    {
        return {.title = title,
                .accounts = accounts,
                .rememberedAccount = false,
                .cache = CachePolicy::StoreAndReplay,
                .dateCheck = DateCheck::RangeAndSpan,
                .emptyOnConnect = true,
                .emptyBeforeParse = true};
    }

    // Fills m_filter and selects an item.
    virtual void FillFilter() = 0;
    // Replaces the screen's rows with those of the reply that pass its filters, and counts them. Nothing for a
    // malformed reply.
    virtual std::optional<size_t> ReadEntries(const CString& reply) = 0;
    // For ReadEntries: stores what a parser gave, and gives the answer.
    template <class Row>
    static std::optional<size_t> KeepRows(std::vector<Row>& rows, std::optional<std::vector<Row>> parsed)
    {
        rows = parsed ? std::move(*parsed) : std::vector<Row>();
        return parsed ? std::optional(rows.size()) : std::nullopt;
    }
    // Whatever the reply says of an entry; the frame adds the service and the account.
    virtual COrder MakeOrder(int entry) const = 0;
    virtual CellMetrics GetOrderCell(const COrder& order, RowKind kind, int item) const = 0;
    // For a cell that needs more of its entry than the order holds.
    virtual CellMetrics GetEntryCell(int entry, RowKind kind, int item) const
    {
        return GetOrderCell(GetEntryOrder(entry), kind, item);
    }
    virtual EntrySortKey GetOrderSortKey(const COrder& order, int item) const = 0;
    virtual EntrySortKey GetEntrySortKey(int entry, int item) const { return GetOrderSortKey(MakeOrder(entry), item); }

    // The typed symbol, which may be empty; without any answer no query starts.
    virtual std::optional<ResolvedSymbol> ResolveQuerySymbol() { return ResolveTypedSymbol(m_symbol); }

    // For the constructor of an order history: a row's button then opens the order's steps, and a cell that is a link
    // shows its error.
    void HandleDetailButtons(QueryType kind);
    void HandleErrorLinks();

    void SetUpView() override;
    bool PrepareQuery() override;
    bool MakeResult(const ITSResult& result) override;
    bool ParseReply(const CString& text) override;
    void OnAccountChanged() override { ShowKeptReply(); }
    void SaveCacheChoices(CQvtCacheItem& item) const override;
    void RestoreCacheChoices(const CQvtCacheItem& item) override;

    COrder GetEntryOrder(int entry) const override;
    CellMetrics GetCellValue(int entry, RowKind kind, int item) const final;
    EntrySortKey BuildSortKey(int entry, int item) const final;

    CComboBox m_filter;
    CSymbolFilter m_symbol;

private:
    // The orders made of entries lately, by the entry's place: a grid asks for a row's cells one by one, and a
    // column's fitting for the same rows again, and making an order of a row is what each cell would cost. Emptied
    // whenever the entries are read anew.
    static constexpr std::size_t kMadeOrders = 64;
    mutable std::array<std::optional<std::pair<int, COrder>>, kMadeOrders> m_madeOrders;
};
