// The buy pane's summary: the amount and the value of the ticked warrants.
#include "views/warrant_agent/WarrViewL.h"

#include "views/warrant_agent/BuyRecord.h"
#include "views/warrant_common/SummaryMoney.h"

void CWarrViewL::UpdateSummary()
{
    double amount = 0;
    double value = 0;
    for (Record* record : RecordsOfGrid<Record>(m_report)) {
        if (record->IsTicked()) {
            amount += record->Row().amount;
            value += record->Row().value;
        }
    }
    m_summary.SetRows({{"資金和", SummaryMoney(amount), "當值和", SummaryMoney(value)}});
}
