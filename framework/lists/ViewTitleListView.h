// The base of a screen whose main area is a plain list of orders, sorted by its header.
#pragma once

#include "framework/lists/SummaryList.h"
#include "framework/report/LiveQuotes.h"
#include "framework/view/ViewTitleBase.h"

class CViewTitleListView : public CViewTitleBase
{
public:
    CViewTitleListView();
    CViewTitleListView(const Form& form, const ViewTraits& traits, std::span<const ListColumn> columns);

    void ResetView() override;

protected:
    // Adds an item with one text for each column. The unsorted list has its items in this order. This and
    // GetItemOrder are the list view's interface to the views derived from it, though none here derives from it yet.
    void InsertOrderItem(COrder order, std::vector<CString> texts);
    // Null for an item that the list does not have.
    const COrder* GetItemOrder(int item) const;
    // By the texts of a column; kNoColumn goes back to the unsorted list.
    void SortList(int column, bool ascending);

    CListCtrl m_list;
    CLiveQuotes m_quotes;

private:
    struct Item
    {
        size_t sequence;
        COrder order;
        std::vector<CString> texts;
    };

    void OnHeaderClick(int column);

    std::vector<Item> m_items; // as displayed
    int m_nSortColumn = kNoColumn;
    bool m_bSortAscending = true;
};
