#include "simulator/HongKongWithdrawals.h"

#include "platform/base/Clock.h"

namespace {

constexpr const char* kByWeb = "網路申請";
constexpr const char* kAtCounter = "臨櫃";

// The sample's withdrawals, by calendar days before today: today's two are being paid and held back.
struct SampleWithdrawal
{
    int daysAgo;
    const char* currency;
    double amount;
    const char* status;
    const char* source;
};
constexpr SampleWithdrawal kSampleWithdrawals[] = {
    {0, "HKD", 5'000, kWithdrawalBeingPaid, kByWeb},
    {0, "TWD", 186'400, kWithdrawalBeingPaid, kByWeb},
    {6, "HKD", 20'000, "已匯出", kByWeb},
    {13, "CNY", 3'000, "已匯出", kAtCounter},
    {27, "USD", 1'500, kWithdrawalCancelled, kByWeb},
};

// The list as the day has changed it: the sample's, then what is applied for today.
struct HongKongWithdrawals
{
    std::vector<HongKongWithdrawal> list = [] {
        std::vector<HongKongWithdrawal> withdrawals;
        for (const SampleWithdrawal& sample : kSampleWithdrawals)
            withdrawals.push_back({.date = Clock::Now().AddDays(-sample.daysAgo).GetDateNumber(),
                                   .currency = sample.currency,
                                   .amount = sample.amount,
                                   .status = sample.status,
                                   .source = sample.source});
        return withdrawals;
    }();
};

bool IsPendingToday(const HongKongWithdrawal& withdrawal, const CString& currency)
{
    return withdrawal.currency == currency && withdrawal.status == kWithdrawalBeingPaid &&
           withdrawal.date == Clock::Now().GetDateNumber();
}

} // namespace

std::vector<HongKongWithdrawal> HongKongWithdrawalsOf(const ServiceCall& call)
{
    if (call.AccountId() != Customer::kHongKongAccount)
        return {};
    return call.State<HongKongWithdrawals>().list;
}

double HongKongWithdrawalsPending(const ServiceCall& call, const CString& currency)
{
    double pending = 0;
    for (const HongKongWithdrawal& withdrawal : HongKongWithdrawalsOf(call))
        pending += IsPendingToday(withdrawal, currency) ? withdrawal.amount : 0;
    return pending;
}

void ApplyHongKongWithdrawal(const ServiceCall& call, const CString& currency, double amount)
{
    if (call.AccountId() != Customer::kHongKongAccount)
        return;
    call.State<HongKongWithdrawals>().list.push_back({.date = Clock::Now().GetDateNumber(),
                                                      .currency = currency,
                                                      .amount = amount,
                                                      .status = kWithdrawalBeingPaid,
                                                      .source = kByWeb});
}

bool CancelHongKongWithdrawals(const ServiceCall& call, const CString& currency)
{
    if (call.AccountId() != Customer::kHongKongAccount)
        return false;
    bool cancelled = false;
    for (HongKongWithdrawal& withdrawal : call.State<HongKongWithdrawals>().list) {
        if (IsPendingToday(withdrawal, currency)) {
            withdrawal.status = kWithdrawalCancelled;
            cancelled = true;
        }
    }
    return cancelled;
}
