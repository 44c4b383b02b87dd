#include "views/hk/ViewHKHistory.h"

#include "framework/query/TypedSymbol.h"
#include "platform/base/Clock.h"
#include "platform/proxy/HKQueries.h"
#include "platform/quotes/SymbolInfo.h"
#include "resources/hk/Forms.h"

CViewHKHistory::CViewHKHistory(const Form& form, const ColumnLooks& columns, const char* service)
    : CViewHistoryReport(form, MakeTraits(), columns, IDC_HK_COMBO2), m_service(service)
{}

// The title is the one that the screen is listed under.
ViewTraits CViewHKHistory::MakeTraits()
{
    ViewTraits traits = HistoryTraits(0, IsHKAccount);
    traits.dateCheck = DateCheck::Range;
    return traits;
}

// The dates start again where a new view starts them.
void CViewHKHistory::EnableDeal(const CString& tsid, bool connected)
{
    CViewHistoryReport::EnableDeal(tsid, connected);
    if (!connected)
        SetYesterday();
}

void CViewHKHistory::SetYesterday()
{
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
    m_markets = FillHKMarketCombo(m_filter, CHKMarketCombo::AllItem::Added);
}

std::optional<ResolvedSymbol> ResolveHKSymbol(CViewBase& view, CEdit& edit)
{
    const CString code = FirstWord(edit.GetWindowText());
    if (code.empty())
        return ResolvedSymbol{};
    if (!view.GetQvtViewFace())
        return std::nullopt;
    return view.GetQvtViewFace()->ResolveSymbol(edit, view, SymbolCode(code) == code ? code + ".HK" : code);
}

std::optional<ResolvedSymbol> CViewHKHistory::ResolveQuerySymbol()
{
    return ResolveHKSymbol(*this, m_symbol);
}

// The server's number of the market, that of every market included.
bool CViewHKHistory::MakeRequest()
{
    const int market = m_filter.GetSelectedData<int>().value_or(kHKAllMarketsId) - kHKMarketIdBase;
    return SendQuery(KXPRequest_MIXHKQueryData(
        DealMgr()->GetTSObject(), m_service,
        {market, GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo), "", m_symbol.GetQueryTradeId()}));
}
