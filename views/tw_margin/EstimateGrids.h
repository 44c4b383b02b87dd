// The rows of the order estimate's two grids, by entry key: an entry has a row in the estimate grid while something
// of it is open, and one in the gain grid while something of it has paired off. A push changes the rows of what it
// names where they are, so that it costs the same on a list of any length.
#pragma once

#include "views/tw_margin/EstimateCells.h"
#include "views/tw_margin/EstimateList.h"

#include <functional>
#include <map>

class CEstimateGrids
{
public:
    // The closing order that a row of the estimate shows: the edited order of its key, if any, kept where it fits.
    using ClosingOrder = std::function<COrder(const Estimate&, const std::map<CString, COrder>& edited)>;

    CEstimateGrids(CQvtReportCtrl& estimateGrid, CQvtReportCtrl& gainGrid, ClosingOrder closingOrder);

    // The closing orders of the estimate grid's rows, as the user left them.
    std::map<CString, COrder> EditedOrders() const;
    // Forgets the rows, which the grids' owner empties.
    void Forget();
    // The rows of every estimate, in the order of their keys, on grids that their owner has emptied.
    void Fill(const std::map<CString, Estimate>& estimates, const std::map<CString, COrder>& edited);

    // Adds the rows that an entry now has and removes those that it no longer has; the others stay as they are.
    void Place(const CString& key, const Estimate* estimate, EstimateRows rows);
    // Every cell but the user's: the tick, the condition and the price stay, and the volume only shrinks to what is
    // still open.
    void Update(const CString& key, const Estimate& estimate);
    // The cells that follow the live price, in place, so that a cell that the user is typing into stays open.
    void UpdateQuote(const CString& key, const Estimate& estimate, double livePrice);

    // Numbers the rows of both grids.
    void Renumber() const;
    // Shows the gain grid's rows and fits its columns to them.
    void ShowGains();

private:
    CQvtReportCtrl& m_estimateGrid;
    CQvtReportCtrl& m_gainGrid;
    ClosingOrder m_closingOrder;
    // The rows of each entry, while the grids hold them.
    std::map<CString, CEstimateRec*> m_estimateRecords;
    std::map<CString, CEstimateRec*> m_gainRecords;
};
