/*
 * Sets up the Hong Kong histories and sends their query, built from the chosen market, the two
 * dates and the symbol.
 */
#include "views/hk/ViewHKHistory.h"

#include "platform/base/Clock.h"
#include "platform/proxy/HKQueries.h"
#include "resources/hk/Forms.h"

CViewHKHistory::CViewHKHistory(const Form& form, const ColumnLooks& columns, const char* service)
    : CViewHistoryReport(form, MakeTraits(), columns, IDC_HK_COMBO2), m_service(service)
{}

// The title is the one that the screen is listed under.
ViewTraits CViewHKHistory::MakeTraits()
{
    // Runs while the base class is still being constructed, so it must stay static and use no
    // member.
    ViewTraits traits = HistoryTraits(0, IsHKAccount);
    traits.dateCheck = DateCheck::Range;
    return traits;
}

void CViewHKHistory::SetYesterday()
{
    // The clock is read once, so both dates name the same day even around midnight.
    const CTime yesterday = Clock::Now().AddDays(-1);
    m_dateFrom.SetTime(yesterday);
    m_dateTo.SetTime(yesterday);
}

void CViewHKHistory::SetUpView()
{
    SetYesterday();
    CViewHistoryReport::SetUpView();
}

void CViewHKHistory::FillFilter()
{
    // The list is kept because MarketNameOf looks names up in it when a reply is read.
    m_markets = FillHKMarketCombo(m_filter, CHKMarketCombo::AllItem::Added);
}

std::optional<ResolvedSymbol> CViewHKHistory::ResolveQuerySymbol()
{
    return ResolveTypedSymbol(m_symbol, SymbolMarket::HongKong);
}

// The server's number of the market, that of every market included.
bool CViewHKHistory::MakeRequest()
{
    // Combo ids are offset by kHKMarketIdBase: an id of the base plus 3 is sent as 3. With nothing
    // selected, all markets are asked for.
    const int market = m_filter.GetSelectedData<int>().value_or(kHKAllMarketsId) - kHKMarketIdBase;
    return SendQuery(KXPRequest_MIXHKQueryData(
        DealMgr()->GetTSObject(), m_service,
        {market, GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo), "", m_symbol.GetQueryTradeId()}));
}
