// What the Hong Kong histories of orders and of fills share: dates that start at yesterday and stay as the user sets
// them, also over a dropped line, the market combo whose
// choice goes to the server, Hong Kong symbols, and one request of a service with the market, the dates and the
// symbol. The reply is kept with its account, and a change of account or market shows it again as it is.
#pragma once

#include "framework/history/ViewHistoryReport.h"
#include "views/hk/HKMarkets.h"

#include <span>

class CViewHKHistory : public CViewHistoryReport
{
public:
    CViewHKHistory(const Form& form, const ColumnLooks& columns, const char* service);

protected:
    CString MarketNameOf(int marketNumber) const { return HKMarketName(m_markets, marketNumber); }

    // The entry's own cells stand in for these.
    CellMetrics GetOrderCell(const COrder&, RowKind, int) const final { return {}; }
    EntrySortKey GetOrderSortKey(const COrder&, int) const final { return {}; }

private:
    static ViewTraits MakeTraits();
    void SetYesterday();
    void SetUpView() override;
    void FillFilter() override;
    std::optional<ResolvedSymbol> ResolveQuerySymbol() override;
    bool MakeRequest() override;

    const char* m_service;
    std::vector<HKMarket> m_markets;
};

// A sort key of one part.
inline EntrySortKey HKHistoryKey(SortKey key)
{
    return {std::move(key), {}};
}

// What a cell of a history is made of: the entry as the server listed it, as an order, and the name of its market.
template <class Row>
struct HKHistoryCell
{
    const Row& row;
    const COrder& order;
    const CString& marketName;
};

template <class Row>
using HKHistoryColumn =
    QvqFieldReport<CellMetrics (*)(const HKHistoryCell<Row>&), EntrySortKey (*)(const HKHistoryCell<Row>&)>;

// A history of rows of one kind, each shown through its order and its market.
template <class Row>
class CViewHKHistoryOf : public CViewHKHistory
{
public:
    using Parser = std::optional<std::vector<Row>> (*)(const CString& reply);
    using OrderMaker = COrder (*)(const Row& row);

    CViewHKHistoryOf(const Form& form, std::span<const HKHistoryColumn<Row>> columns, const char* service, Parser parse,
                     OrderMaker makeOrder)
        : CViewHKHistory(form, columns, service), m_columns(columns), m_parse(parse), m_makeOrder(makeOrder)
    {}

private:
    std::optional<size_t> ReadEntries(const CString& reply) override
    {
        std::optional<std::vector<Row>> rows = m_parse(reply);
        if (rows)
            std::erase_if(*rows, [this](const Row& row) { return !IsAskedAccount(row.accountId); });
        const std::optional<size_t> count = KeepRows(m_rows, std::move(rows));
        m_marketNames.clear();
        for (const Row& row : m_rows)
            m_marketNames.push_back(MarketNameOf(row.market));
        return count;
    }

    COrder MakeOrder(int entry) const override { return m_makeOrder(m_rows[entry]); }

    CellMetrics GetEntryCell(int entry, RowKind, int item) const override
    {
        const COrder order = GetEntryOrder(entry);
        const HKHistoryColumn<Row>& column = m_columns[item];
        return column.cell ? column.cell({m_rows[entry], order, m_marketNames[entry]}) : CellMetrics{};
    }

    EntrySortKey GetEntrySortKey(int entry, int item) const override
    {
        const COrder order = MakeOrder(entry);
        const HKHistoryColumn<Row>& column = m_columns[item];
        return column.sortKey ? column.sortKey({m_rows[entry], order, m_marketNames[entry]}) : EntrySortKey{};
    }

    std::span<const HKHistoryColumn<Row>> m_columns;
    Parser m_parse;
    OrderMaker m_makeOrder;
    std::vector<Row> m_rows;
    std::vector<CString> m_marketNames; // one an entry
};
