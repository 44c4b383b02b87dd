// The three lists around the grid of the holding detail: the totals in TWD, a row for each foreign currency held, and
// the account's maintenance rate.
#pragma once

#include "framework/lists/SummaryList.h"
#include "views/tw_holdings/Positions.h"

class CPositionSummary
{
public:
    explicit CPositionSummary(CFormWnd* view);

    // A rate over several accounts would mean nothing, so it shows only for one.
    void Show(const CurrencyTotals<PositionAmounts>& totals, bool oneAccount);
    void Clear();

private:
    CSummaryList m_twd;
    CSummaryList m_foreign;
    CSummaryList m_rate;
};
