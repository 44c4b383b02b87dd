// What the Hong Kong histories of orders and of fills share: dates that start at yesterday, the market combo whose
// choice goes to the server, Hong Kong symbols, and one request of a service with the market, the dates and the
// symbol. The reply is kept with its account, and a change of account or market shows it again as it is.
#pragma once

#include "framework/history/ViewHistoryReport.h"
#include "views/hk/HKMarkets.h"

class CViewHKHistory : public CViewHistoryReport
{
public:
    CViewHKHistory(const Form& form, const ColumnLooks& columns, const char* service);

    void EnableDeal(const CString& tsid, bool connected) override;

protected:
    CString MarketNameOf(int marketNumber) const { return HKMarketName(m_markets, marketNumber); }

    // The entry's own cells stand in for these.
    CellMetrics GetOrderCell(const COrder&, RowKind, int) const final { return {}; }
    EntrySortKey GetOrderSortKey(const COrder&, int) const final { return {}; }

private:
    static ViewTraits MakeTraits();
    void SetYesterday();
    void SetUpView() override;
    void FillFilter() override;
    std::optional<ResolvedSymbol> ResolveQuerySymbol() override;
    bool MakeRequest() override;

    const char* m_service;
    std::vector<HKMarket> m_markets;
};
