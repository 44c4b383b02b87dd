// The expert buy tab's footer: the amount of the ticked rows, in dollars. Selling shows none.
#include "views/warrant_expert/WarrExpertView.h"

#include "views/warrant_common/SummaryMoney.h"

namespace {

constexpr double kYuanPerAmountUnit = 10000;
constexpr int kWholeDollars = 0;

} // namespace

void CWarrExpertView::UpdateFooter()
{
    if (!Buying())
        return;
    double total = 0;
    for (CExpertRec* record : Records()) {
        if (record->IsTicked())
            total += record->Row().amount;
    }
    m_amount.SetWindowText(SummaryMoney(total * kYuanPerAmountUnit, kWholeDollars) + "(元)");
}
