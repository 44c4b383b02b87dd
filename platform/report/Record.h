// One row of the grid: its cells by item index, and the rows below it.
#pragma once

#include "platform/report/RecordItem.h"

#include <memory>
#include <optional>

struct COrder;

class CXTPReportRecord
{
public:
    using Records = std::vector<std::unique_ptr<CXTPReportRecord>>;

    virtual ~CXTPReportRecord() = default;

    template <class Item, class... Arguments>
    Item& AddItem(Arguments&&... arguments)
    {
        return static_cast<Item&>(*m_items.emplace_back(std::make_unique<Item>(std::forward<Arguments>(arguments)...)));
    }
    CXTPReportRecordItem& AddCell(std::unique_ptr<CXTPReportRecordItem> cell);
    CXTPReportRecordItemText& AddText(CString text = {});
    CReportRecordItemNumber& AddNumber(double value, const char* format = nullptr);
    CReportRecordItemNumber& AddNumber(const CString& text);
    // An empty cell for a figure without a value.
    CReportRecordItemNumber& AddFigure(std::optional<double> value, const char* format = nullptr);
    void ReplaceItem(int item, std::unique_ptr<CXTPReportRecordItem> cell);

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Null when there is no such cell or it is of another class.
    template <class Item = CXTPReportRecordItem>
    Item* GetItem(int item) const
    {
        return item >= 0 && item < GetItemCount() ? dynamic_cast<Item*>(m_items[item].get()) : nullptr;
    }

    // What the grid shows for a cell. The one record of a grid in virtual mode overrides this and answers for any row.
    virtual CellMetrics GetItemMetrics(int row, int item) const;

    CXTPReportRecord& AddChild(std::unique_ptr<CXTPReportRecord> child);
    const Records& GetChilds() const { return m_children; }
    CXTPReportRecord* GetParentRecord() const { return m_parent; }

    // These take effect at the next Populate.
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    bool IsExpanded() const { return m_expanded; }
    // For a row of totals: it stays below the others however they are sorted.
    void KeepAtBottom() { m_atBottom = true; }
    bool IsKeptAtBottom() const { return m_atBottom; }

private:
    std::vector<std::unique_ptr<CXTPReportRecordItem>> m_items;
    Records m_children;
    CXTPReportRecord* m_parent = nullptr;
    bool m_visible = true;
    bool m_expanded = true;
    bool m_atBottom = false;
};

// A row that may stand for an order. A child row can share its parent's. The grid only keeps the order for the cells
// of the row; what an order means is the trade layer's (platform/trade/OrderItems.h, where these functions live).
class CStockTradeRec : public CXTPReportRecord
{
public:
    void SetOrder(std::shared_ptr<COrder> order) { m_order = std::move(order); }
    COrder* GetOrder() const { return m_order.get(); }

    // The order's price as a row shows it: the name of its price kind, or the number.
    static CString GetPriceString(const COrder& order);
    // Red for a buy, blue for a sell, else black.
    static COLORREF GetBSTextColor(const COrder& order, bool secondLeg = false);

private:
    std::shared_ptr<COrder> m_order;
};
