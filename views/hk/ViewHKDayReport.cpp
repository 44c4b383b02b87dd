/*
 * Sets up what the day's Hong Kong screens share and tells the stock manager when a user's query
 * has been answered.
 */
#include "views/hk/ViewHKDayReport.h"

CViewHKDayReport::CViewHKDayReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                                   ControlId market, int accountItem)
    : CViewDayReport(form, traits, columns, {MarketKind::HongKong}), m_market(this, market), m_accountItem(accountItem)
{
    WatchRequery(RefreshKind::HongKong);
}

void CViewHKDayReport::SetUpView()
{
    m_market.Fill(CHKMarketCombo::AllItem::Added);
    CViewDayReport::SetUpView();
}

int CViewHKDayReport::GetHKTradeDate()
{
    return HKTradeDate(GetQvtViewFace() ? GetQvtViewFace()->GetServiceName(*this) : CString());
}

// StoreRecords calls this for each readable answer, before its records are stored; answers to
// queries the user did not start are not announced.
void CViewHKDayReport::AnnounceUserQuery()
{
    if (IsUserQueryActive())
        PostRefreshToStockMgr(RefreshKind::HongKong);
}
