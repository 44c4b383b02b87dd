// The combined pane's summary: the estimated amounts of the ticked rows, buying and selling.
#include "views/warrant_stock/WarrStockViewL1.h"

#include "views/warrant_common/SummaryMoney.h"

using namespace warr_stock;

// The ticked rows' amounts, buying and selling.
void CWarrStockViewL1::ShowEstimates()
{
    CombinedEstimate estimate;
    for (CWarrStockViewL1Rec* record : Records())
        estimate.Add(record->Row(), record->IsTicked());
    const std::optional<double> selling = estimate.Selling();
    m_estimate.SetRows({{"預估買進價金", SummaryMoney(estimate.Buying()), "預估賣出價金",
                         selling ? SummaryMoney(*selling) : CString()}});
}
