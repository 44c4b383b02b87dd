// The filter inputs that the warrant agent's buy and sell panes both have: the spread range and its levels, the
// spread that an appending send adds, and the limit on the underlying's own spread.
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/WarrantPane.h"

namespace {

constexpr const char* kMsgNoSpreadAdd = "請輸入加碼價差!!";

} // namespace

void CWarrantPane::ShowSpreadInputs()
{
    m_spreadLowEdit.SetWindowText(m_argv.spreadLow);
    m_spreadHighEdit.SetWindowText(m_argv.spreadHigh);
    for (int level = 0; level < kBookLevels; ++level)
        m_levels[static_cast<size_t>(level)].SetCheck(m_argv.priceLevels == level + 1);
    m_spreadAddEdit.SetWindowText(m_argv.spreadAdd);
    m_targetRatioEdit.SetWindowText(m_argv.targetSpreadRatio);
    m_targetTicksEdit.SetWindowText(m_argv.targetSpreadTicks > 0 ? Format("%d", m_argv.targetSpreadTicks) : "");
}

void CWarrantPane::ReadPriceLevels()
{
    for (int level = 0; level < kBookLevels; ++level) {
        if (m_levels[static_cast<size_t>(level)].GetCheck())
            m_argv.priceLevels = level + 1;
    }
}

bool CWarrantPane::ReadSpreadAdd(bool appending)
{
    if (!appending)
        return true;
    m_argv.spreadAdd = Trim(m_spreadAddEdit.GetWindowText());
    if (m_argv.spreadAdd.empty()) {
        TellTrader(this, kMsgNoSpreadAdd);
        return false;
    }
    return true;
}

void CWarrantPane::ReadTargetSpread()
{
    m_argv.targetSpreadRatio = Trim(m_targetRatioEdit.GetWindowText());
    m_argv.targetSpreadTicks = ToInt(Trim(m_targetTicksEdit.GetWindowText()));
}
