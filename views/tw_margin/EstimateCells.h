// The cells of the order estimate's two grids: the estimate grid of what is still open, with the closing order that
// a row sends, and the gain grid of what has paired off; and the record that a row of either grid is.
#pragma once

#include "framework/orders/OrderCells.h"
#include "platform/report/ColumnTable.h"
#include "platform/report/ReportCtrl.h"
#include "platform/trade/OrderItems.h"
#include "views/tw_margin/Estimate.h"

#include <memory>
#include <span>

// A row of either grid: the estimate of an entry and, for the estimate grid, its closing order.
struct EstimateLine
{
    const Estimate& estimate;
    const COrder& order;
};

std::span<const RecordColumn<EstimateLine>> EstimateColumns();
std::span<const RecordColumn<EstimateLine>> GainColumns();

// The cells of the estimate grid that the screen reads and writes. Both grids number their rows first.
extern const int kEstimateRowNumberItem;
extern const int kEstimateCheckItem;
extern const int kEstimateSendItem;
extern const int kEstimateConditionItem;
extern const int kEstimateVolumeItem;
extern const int kEstimatePriceItem;

// The cells that a recalculation leaves to the user.
bool IsUserItem(int item);
// The cells that follow the live price.
std::span<const int> EstimateQuoteItems();

// A closing order's volume, which a typed number above the open units cuts back to them.
class CClosingVolumeCell : public CVolumeCell
{
public:
    CClosingVolumeCell(double units, double openUnits) : CVolumeCell(units) { SetOpenUnits(openUnits); }

    void SetOpenUnits(double units)
    {
        m_openUnits = units;
        SetMaxValue(units);
    }

    bool EnterText(const CString& text) override;

private:
    double m_openUnits = 0;
};

// A row holds its own closing order, which the user edits; the estimate is the view's.
class CEstimateRec : public CStockTradeRec
{
public:
    CEstimateRec(std::span<const RecordColumn<EstimateLine>> columns, const Estimate& estimate, const COrder& order)
        : m_key(estimate.key)
    {
        SetOrder(std::make_shared<COrder>(order));
        AddCells(*this, columns, EstimateLine{estimate, order});
    }
    const CString& GetKey() const { return m_key; }

private:
    CString m_key;
};

// A row of the estimate grid; its price is fixed on the fixed-price board.
std::unique_ptr<CEstimateRec> MakeEstimateRecord(const Estimate& estimate, const COrder& order);
std::unique_ptr<CEstimateRec> MakeGainRecord(const Estimate& estimate, const COrder& order);
