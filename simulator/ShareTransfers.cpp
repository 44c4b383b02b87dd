/*
 * Turns a fixed table of applications into dated transfers for one account, and sums those that
 * hold a stock's shares back on a day.
 */
#include "simulator/ShareTransfers.h"

#include "simulator/Customer.h"
#include "simulator/SamplePast.h"

namespace {

struct Application
{
    const char* accountId;
    const char* symbol;
    std::int64_t shares;
    int daysBack; // trade days
    const char* toAccount;
};

// Kept oldest first: the rows are returned in table order, without a sort.
constexpr Application kApplications[] = {
    {Customer::kMainAccount, "2454.TW", 1000, 2, "本人 晨光證券帳戶"},
};

} // namespace

std::vector<ShareTransfer> ShareTransfersOf(const CString& accountId)
{
    std::vector<ShareTransfer> transfers;
    for (const Application& application : kApplications) {
        if (application.accountId == accountId)
            transfers.push_back({application.accountId, application.symbol, application.shares,
                                 SampleTradeDay(application.daysBack).GetDateNumber(), application.toAccount});
    }
    return transfers;
}

std::int64_t SharesUnderReview(const CString& accountId, const CString& symbol, int date)
{
    std::int64_t shares = 0;
    for (const ShareTransfer& transfer : ShareTransfersOf(accountId)) {
        // The application's own day counts: the main account's 2454.TW gives 1000 from that day on
        // and 0 before it.
        if (transfer.symbol == symbol && transfer.date <= date)
            shares += transfer.shares;
    }
    return shares;
}
