// The expert buy tab's footer: the amount of the ticked rows, in dollars. Selling shows none.
#include "views/warrant_expert/WarrExpertView.h"

#include "views/warrant_common/SummaryMoney.h"

namespace {

// Row amounts are in units of ten thousand, so a total of 1.5 is shown as 15000 yuan.
constexpr double kYuanPerAmountUnit = 10000;
constexpr int kWholeDollars = 0;

} // namespace

void CWarrExpertView::UpdateFooter()
{
    if (!Buying())
        return;
    double total = 0;
    for (CExpertRec* record : Records()) {
        // The tick is read from the record's check cell here, while the overload below goes by
        // row.ticked.
        if (record->IsTicked())
            total += record->Row().amount;
    }
    ShowAmount(total);
}

void CWarrExpertView::UpdateFooter(const std::vector<CExpertRec*>& shownAsTicked)
{
    if (!Buying())
        return;
    double total = 0;
    // Only the records handed in are summed, not all that the grid holds.
    for (CExpertRec* record : shownAsTicked) {
        if (record->Row().ticked)
            total += record->Row().amount;
    }
    ShowAmount(total);
}

void CWarrExpertView::ShowAmount(double total)
{
    m_amount.SetWindowText(SummaryMoney(total * kYuanPerAmountUnit, kWholeDollars) + "(元)");
}
