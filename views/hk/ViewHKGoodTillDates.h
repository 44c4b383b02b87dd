// What the standing Hong Kong good-till-date orders and their history share: one record and one column table, the
// symbol that goes to the server, the market that the screen filters by, and one request a group of accounts.
#pragma once

#include "framework/query/SymbolFilter.h"
#include "views/hk/HKGoodTillDate.h"
#include "views/hk/ViewHKDayReport.h"

#include <span>

struct HKGoodTillDateLine
{
    HKGoodTillDateRow record;
    COrder order;
    CString marketName;
    bool checked = false;
};

using HKGoodTillDateColumn = VirtualColumn<HKGoodTillDateLine, EntrySortKey>;

// The columns of both lists; the standing orders put a tick and a cancel button before them.
std::span<const HKGoodTillDateColumn> HKGoodTillDateColumns();

class CViewHKGoodTillDates : public CViewHKDayReport
{
public:
    // The columns begin with the account's.
    CViewHKGoodTillDates(const ViewTraits& traits, std::span<const HKGoodTillDateColumn> columns, const char* service);

protected:
    // After the service's own: the market, empty, then the symbol.
    virtual ITSParam MakeParams(const CString& tradeId) const = 0;
    // Whether the rows run newest first, or in the order of the replies.
    virtual bool ShowsNewestFirst() const = 0;

    void SetUpView() override;
    bool ReadTypedFilters() override;
    // The form is also that of the order history: a list without dates hides them.
    void HideDates();

    HKGoodTillDateLine* GetLineAt(int row);
    const HKGoodTillDateLine* GetLineAt(int row) const;

    std::span<const HKGoodTillDateColumn> m_columns;

private:
    std::shared_ptr<ITSRequest> MakeGroupRequest(MarketKind) override;
    bool StoreResult(const ITSResult& result, MarketKind) override;
    void ClearStore() override { m_store.clear(); }
    void ClearRecords() override;
    void RefreshRows() override;
    CellMetrics GetCellValue(int entry, RowKind, int item) const override;
    EntrySortKey BuildSortKey(int entry, int item) const override;
    COrder GetEntryOrder(int entry) const override { return m_lines[entry].order; }

    const char* m_service;
    CSymbolFilter m_symbol{this};
    std::vector<HKGoodTillDateRow> m_store; // every answered group's records, in arrival order
    std::vector<HKGoodTillDateLine> m_lines;
};
