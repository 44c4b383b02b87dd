// What the screens of the day's Hong Kong orders and fills share: their accounts, their trade date, and how an
// answer of one group of accounts joins the store.
#pragma once

#include "framework/report/ViewDayReport.h"
#include "platform/base/ReplyReading.h"
#include "views/hk/HKMarkets.h"

class CViewHKDayReport : public CViewDayReport
{
public:
    CViewHKDayReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns, ControlId market,
                     int accountItem);

protected:
    int GetHKTradeDate();

    // False for an answer that cannot be read. A record of an account that the combo does not list, or that the
    // query did not ask for, is dropped.
    template <class Record>
    bool StoreRecords(std::optional<std::vector<Record>> records, std::vector<Record>& store)
    {
        if (!records || !IsReplySoundSoFar())
            return false;
        AnnounceUserQuery();
        for (Record& record : *records) {
            if (m_accounts.FindAccountById(record.accountId) && IsAskedAccount(record.accountId))
                store.push_back(std::move(record));
        }
        return true;
    }

    void SetUpView() override;
    void SetUpForAccount() override { ShowColumnWhenManyAccounts(m_accountItem); }
    // A single pushed order or fill changes nothing here; a push of the whole list is followed by a new query.
    void OnTradeEventOrder(const TradeNotifyRecord&) override {}
    void OnTradeEventMatch(const TradeNotifyRecord&) override {}

    CHKMarketCombo m_market;

private:
    void AnnounceUserQuery();

    int m_accountItem;
};
