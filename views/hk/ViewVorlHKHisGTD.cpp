// The Hong Kong good-till-date orders of earlier days, by default the 31 days up to yesterday, in the order of the
// replies.
#include "framework/view/ViewClass.h"
#include "platform/base/Clock.h"
#include "resources/hk/Forms.h"
#include "views/hk/ViewHKGoodTillDates.h"

namespace {

constexpr const char* kService = "eHKQueryHisGTD";
constexpr int kAllMarkets = 99; // what the service takes for every market
constexpr int kDaysBack = 31;

constexpr ViewTraits kTraits{.accounts = IsHKAccount, .allAccountsItem = true, .autoQuery = true};

class CViewVorlHKHisGTD : public CViewHKGoodTillDates
{
public:
    CViewVorlHKHisGTD() : CViewHKGoodTillDates(kTraits, HKGoodTillDateColumns(), kService) {}

private:
    void SetUpView() override
    {
        const CTime now = Clock::Now();
        m_dateFrom.SetTime(now.AddDays(-kDaysBack));
        m_dateTo.SetTime(now.AddDays(-1));
        CViewHKGoodTillDates::SetUpView();
    }

    // The dates are checked when the user asks and when a reconnect asks again; a query that follows an order takes
    // them as they stand.
    bool CheckQueryInputs() override { return CheckQueryDates(true, true); }

    ITSParam MakeParams(const CString& tradeId) const override
    {
        return {kAllMarkets, GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo), "", tradeId};
    }

    bool ShowsNewestFirst() const override { return false; }
};

const ViewClass<CViewVorlHKHisGTD> kClass{"CViewVorlHKHisGTD", kHKFamily, "港股歷史長效單"};

} // namespace
