/*
 * Keeps a list of orders in two parallel forms: m_items with the orders and texts, and m_list with
 * the rows on display. Both must have the same order, because GetItemOrder uses the index of a
 * displayed row to read m_items. Sorting therefore reorders m_items and rebuilds the rows from it.
 */
#include "framework/lists/ViewTitleListView.h"

#include "framework/view/ViewClass.h"
#include "platform/base/Big5.h"
#include "resources/common/Forms.h"

namespace {
const ViewClass<CViewTitleListView> kClass{"CViewTitleListView"};
} // namespace

CViewTitleListView::CViewTitleListView()
    : CViewTitleListView(Form{IDD_VIEW_BASE, AccountBand{}, Area{IDC_LIST}}, {}, {})
{}

CViewTitleListView::CViewTitleListView(const Form& form, const ViewTraits& traits, std::span<const ListColumn> columns)
    : CViewTitleBase(form, traits), m_list(this, IDC_LIST)
{
    constexpr double kLinesPerItem = 1.2;
    InitListColumns(m_list, columns);
    m_list.SetItemHeight(ListItemHeight(kLinesPerItem));
    m_list.EnableSelection(true);
    m_list.OnHeaderClick([this](int column) { OnHeaderClick(column); });
}

void CViewTitleListView::ResetView()
{
    m_quotes.Clear();
    m_items.clear();
    // With m_items already empty, this also clears the displayed rows and resets the sort column
    // and direction.
    SortList(kNoColumn, true);
}

void CViewTitleListView::InsertOrderItem(COrder order, std::vector<CString> texts)
{
    // Missing texts become empty ones, so that SortList finds a text at each column.
    texts.resize(m_list.GetColumnCount());
    m_list.AddItem(texts);
    m_items.push_back({m_items.size(), std::move(order), std::move(texts)});
}

const COrder* CViewTitleListView::GetItemOrder(int item) const
{
    return item >= 0 && item < std::ssize(m_items) ? &m_items[item].order : nullptr;
}

// Clicks on one column go from ascending to descending to unsorted. A different column takes over
// the present direction.
void CViewTitleListView::OnHeaderClick(int column)
{
    if (column != m_nSortColumn)
        SortList(column, m_bSortAscending);
    else if (m_bSortAscending)
        SortList(column, false);
    else
        SortList(kNoColumn, true);
}

void CViewTitleListView::SortList(int column, bool ascending)
{
    m_nSortColumn = column;
    m_bSortAscending = ascending;
    m_list.SetSortMark(column, ascending);

    const auto text = [column](const Item& item) { return Big5SortKey(item.texts.at(column)); };
    if (column == kNoColumn)
        std::ranges::sort(m_items, {}, &Item::sequence);
    else if (ascending)
        std::ranges::stable_sort(m_items, std::less{}, text);
    else
        std::ranges::stable_sort(m_items, std::greater{}, text);

    m_list.DeleteAllItems();
    for (const Item& item : m_items)
        m_list.AddItem(item.texts);
}
