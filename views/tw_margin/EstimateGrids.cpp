/*
 * Keeps the rows of two grids in step with the estimates. The grids own the records, while two
 * maps hold plain pointers to them by entry key, so a record and its map entry must go together.
 * Fill builds the rows after the grids are emptied, Place adds or removes one entry's rows, and
 * Update and UpdateQuote replace cells in rows that exist. A newly placed row has no number until
 * Renumber runs.
 */
#include "views/tw_margin/EstimateGrids.h"

#include "platform/base/Format.h"
#include "views/tw_margin/EstimateOrders.h"

#include <algorithm>
#include <ranges>

namespace {

// The records of a grid lie in the order of their keys, which is that of their symbols.
template <class MakeRecord>
void PlaceRow(CQvtReportCtrl& grid, std::map<CString, CEstimateRec*>& records, const CString& key,
              const Estimate* shown, MakeRecord make)
{
    // A row that is there and still shown, or absent and not wanted, falls through both branches
    // untouched.
    const auto found = records.find(key);
    if (found != records.end() && !shown) {
        // The record is removed first because erasing the map entry invalidates the iterator that
        // leads to it.
        grid.RemoveRecord(*found->second);
        records.erase(found);
    } else if (found == records.end() && shown) {
        // The new row goes in front of the record with the next greater key: B lands before C in a
        // grid of A and C. Without a greater key it goes to the end.
        const auto next = records.upper_bound(key);
        const auto& held = grid.GetRecords();
        const auto place = next == records.end() ? held.end() : std::ranges::find_if(held, [&](const auto& record) {
            return record.get() == next->second;
        });
        std::unique_ptr<CEstimateRec> record = make(*shown);
        // The pointer is stored before the move below, which leaves the unique_ptr null.
        records.emplace(key, record.get());
        grid.InsertRecord(static_cast<size_t>(place - held.begin()), std::move(record));
    }
}

// Numbers the grid's rows from 1, in the order that they lie.
void NumberRows(const CQvtReportCtrl& grid)
{
    int number = 0;
    for (const auto& record : grid.GetRecords())
        record->GetItem<CXTPReportRecordItemText>(kEstimateRowNumberItem)->SetValue(Format("%d", ++number));
}

} // namespace

CEstimateGrids::CEstimateGrids(CQvtReportCtrl& estimateGrid, CQvtReportCtrl& gainGrid, ClosingOrder closingOrder)
    : m_estimateGrid(estimateGrid), m_gainGrid(gainGrid), m_closingOrder(std::move(closingOrder))
{}

// The orders are copied, so the result stays valid after the grid is emptied and can then be
// handed to Fill.
std::map<CString, COrder> CEstimateGrids::EditedOrders() const
{
    std::map<CString, COrder> edited;
    for (const auto& row : m_estimateGrid.GetRecords()) {
        if (auto* record = dynamic_cast<CEstimateRec*>(row.get()); record && record->GetOrder())
            edited.emplace(record->GetKey(), *record->GetOrder());
    }
    return edited;
}

// Drops the pointers without touching the records. Once a grid has been emptied this must come
// before Place, Update or UpdateQuote, which would otherwise follow dangling pointers.
void CEstimateGrids::Forget()
{
    m_estimateRecords.clear();
    m_gainRecords.clear();
}

void CEstimateGrids::Fill(const std::map<CString, Estimate>& estimates, const std::map<CString, COrder>& edited)
{
    Forget();
    for (const auto& [key, estimate] : estimates) {
        const COrder order = m_closingOrder(estimate, edited);
        // An entry with 1000 shares open and 2000 paired gets a row in each grid. Appending in map
        // order sets up the key order that PlaceRow relies on.
        if (estimate.pairing.openQuantity > 0) {
            std::unique_ptr<CEstimateRec> record = MakeEstimateRecord(estimate, order);
            m_estimateRecords.emplace(key, record.get());
            m_estimateGrid.AddRecord(std::move(record));
        }
        if (estimate.pairing.pairedQuantity > 0) {
            std::unique_ptr<CEstimateRec> record = MakeGainRecord(estimate, order);
            m_gainRecords.emplace(key, record.get());
            m_gainGrid.AddRecord(std::move(record));
        }
    }
}

void CEstimateGrids::Place(const CString& key, const Estimate* estimate, EstimateRows rows)
{
    // The empty map means that a new row starts from a closing order without edits. A null
    // estimate or a false flag removes the row.
    PlaceRow(m_estimateGrid, m_estimateRecords, key, rows.estimate ? estimate : nullptr,
             [this](const Estimate& shown) { return MakeEstimateRecord(shown, m_closingOrder(shown, {})); });
    PlaceRow(m_gainGrid, m_gainRecords, key, rows.gain ? estimate : nullptr,
             [this](const Estimate& shown) { return MakeGainRecord(shown, m_closingOrder(shown, {})); });
}

void CEstimateGrids::Update(const CString& key, const Estimate& estimate)
{
    if (const auto found = m_estimateRecords.find(key); found != m_estimateRecords.end()) {
        CEstimateRec& record = *found->second;
        // A new closing order, since the open side may have turned; it keeps what the user set.
        record.SetOrder(std::make_shared<COrder>(m_closingOrder(estimate, {{key, *record.GetOrder()}})));
        // Taken after SetOrder, since a reference to the earlier order could dangle once that
        // order is replaced.
        const COrder& order = *record.GetOrder();
        const EstimateLine line{estimate, order};
        const auto columns = EstimateColumns();
        for (int item = 0; item < std::ssize(columns); ++item) {
            if (!IsUserItem(item))
                record.ReplaceItem(item, columns[item].cell(line));
        }
        // The loop above left this cell alone, so its limit and its number are brought up to date
        // here, the limit first.
        auto* volume = record.GetItem<CClosingVolumeCell>(kEstimateVolumeItem);
        volume->SetOpenUnits(static_cast<double>(EstimateUnits(estimate.pairing.openQuantity, order)));
        volume->SetValue(static_cast<double>(EstimateUnits(order.volume, order)));
        m_estimateGrid.RedrawRecord(record);
    }
    if (const auto found = m_gainRecords.find(key); found != m_gainRecords.end()) {
        // The gain row keeps the closing order it was made with; its cells read just the symbol
        // text and the volume unit from it.
        CEstimateRec& record = *found->second;
        const EstimateLine line{estimate, *record.GetOrder()};
        const auto columns = GainColumns();
        for (int item = 0; item < std::ssize(columns); ++item) {
            if (item != kEstimateRowNumberItem)
                record.ReplaceItem(item, columns[item].cell(line));
        }
        m_gainGrid.RedrawRecord(record);
    }
}

void CEstimateGrids::UpdateQuote(const CString& key, const Estimate& estimate, double livePrice)
{
    const auto found = m_estimateRecords.find(key);
    // An entry with nothing open has no row here, so a quote for it changes nothing.
    if (found == m_estimateRecords.end() || !found->second->GetOrder())
        return;
    CEstimateRec& record = *found->second;
    // The row's order is a copy of its own, so it needs the new price as well as the estimate.
    record.GetOrder()->livePrice = livePrice;
    const auto columns = EstimateColumns();
    for (const int item : EstimateQuoteItems())
        record.ReplaceItem(item, columns[item].cell(EstimateLine{estimate, *record.GetOrder()}));
    m_estimateGrid.RedrawRecord(record);
}

void CEstimateGrids::Renumber() const
{
    NumberRows(m_estimateGrid);
    NumberRows(m_gainGrid);
}

void CEstimateGrids::ShowGains()
{
    // Populate comes first so that the widths are fitted to the current rows.
    m_gainGrid.Populate();
    m_gainGrid.AdjustColWidth();
}
