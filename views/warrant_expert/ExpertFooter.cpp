// The expert buy tab's footer: the amount of the ticked rows, in dollars. Selling shows none.
#include "views/warrant_expert/WarrExpertView.h"

#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"

namespace {

constexpr double kYuanPerAmountUnit = 10000;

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
    m_amount.SetWindowText(COrderUtil::ConvertNumber(FormatDecimals(total * kYuanPerAmountUnit, 0)) + "(元)");
}
