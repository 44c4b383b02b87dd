// The combined pane's summary: the estimated amounts of the ticked rows, buying and selling.
#include "views/warrant_stock/WarrStockViewL1.h"

#include "views/warrant_common/SummaryMoney.h"

using namespace warr_stock;

// The ticked rows' amounts, buying and selling.
void CWarrStockViewL1::ShowEstimates()
{
    double buying = 0;
    double selling = 0;
    for (CWarrStockViewL1Rec* record : Records()) {
        const CombinedRow& row = record->Row();
        if (record->IsTicked() && row.Warrant())
            (row.Buy() ? buying : selling) += row.Amount();
    }
    m_estimate.SetRows({{"預估買進價金", SummaryMoney(buying), "預估賣出價金", SummaryMoney(selling)}});
}
