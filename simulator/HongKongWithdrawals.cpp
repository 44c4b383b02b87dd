/*
 * Builds an account's list of withdrawals anew on each read, from a constant sample table and the
 * changes kept in the call's state. Applying and cancelling write to that state, while the pending
 * sum and the cancellation both start from the merged list, so a change shows at the next read.
 * The samples come first and the day's applications after them, and the cancellation relies on
 * that order to tell them apart.
 */
#include "simulator/HongKongWithdrawals.h"

#include "platform/base/Clock.h"

#include <map>
#include <set>

namespace {

constexpr const char* kByWeb = "網路申請";
constexpr const char* kAtCounter = "臨櫃";

// The sample's withdrawals, by calendar days before today: today's two are being paid and held back.
struct SampleWithdrawal
{
    // Zero is today on whatever day the list is read, so the first two rows count as pending until
    // they are cancelled.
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

// What the day has changed: the sample's withdrawals that were cancelled, by their place, and each account's
// applications of today. The sample's are dated from today whenever they are read.
struct HongKongWithdrawals
{
    // The table is constant, so a cancelled row is remembered by its index there; reordering the
    // rows would change which one an index means.
    std::set<std::size_t> cancelledSamples;
    // By account id. A cancelled application is marked and not erased, so those after it keep
    // their places and with them their numbers.
    std::map<CString, std::vector<HongKongWithdrawal>> applied;
};

bool IsPendingToday(const HongKongWithdrawal& withdrawal, const CString& currency)
{
    // The date counts as well as the status: an application still marked as being paid stops being
    // pending once the clock reaches the next day.
    return withdrawal.currency == currency && withdrawal.status == kWithdrawalBeingPaid &&
           withdrawal.date == Clock::Now().GetDateNumber();
}

} // namespace

std::vector<HongKongWithdrawal> HongKongWithdrawalsOf(const ServiceCall& call)
{
    const HongKongWithdrawals& changes = call.State<HongKongWithdrawals>();
    std::vector<HongKongWithdrawal> withdrawals;
    if (call.AccountId() == Customer::kHongKongAccount) {
        for (std::size_t index = 0; index < std::size(kSampleWithdrawals); ++index) {
            const SampleWithdrawal& sample = kSampleWithdrawals[index];
            withdrawals.push_back(
                {.date = Clock::Now().AddDays(-sample.daysAgo).GetDateNumber(),
                 .currency = sample.currency,
                 .amount = sample.amount,
                 .status = changes.cancelledSamples.contains(index) ? kWithdrawalCancelled : sample.status,
                 .source = sample.source});
        }
    }
    // Looking up with find adds no entry for an account that has applied for nothing.
    if (const auto applied = changes.applied.find(call.AccountId()); applied != changes.applied.end())
        withdrawals.insert(withdrawals.end(), applied->second.begin(), applied->second.end());
    return withdrawals;
}

double HongKongWithdrawalsPending(const ServiceCall& call, const CString& currency)
{
    // For HKD the sample's 5,000 of today counts and its 20,000 of six days ago does not; after an
    // application for 3,000 the sum is 8,000.
    double pending = 0;
    for (const HongKongWithdrawal& withdrawal : HongKongWithdrawalsOf(call))
        pending += IsPendingToday(withdrawal, currency) ? withdrawal.amount : 0;
    return pending;
}

void ApplyHongKongWithdrawal(const ServiceCall& call, const CString& currency, double amount)
{
    call.State<HongKongWithdrawals>().applied[call.AccountId()].push_back({.date = Clock::Now().GetDateNumber(),
                                                                           .currency = currency,
                                                                           .amount = amount,
                                                                           .status = kWithdrawalBeingPaid,
                                                                           .source = kByWeb});
}

bool CancelHongKongWithdrawals(const ServiceCall& call, const CString& currency)
{
    HongKongWithdrawals& changes = call.State<HongKongWithdrawals>();
    bool cancelled = false;
    // This list is a copy that serves to find what is pending; the cancelling itself has to be
    // written to the state.
    const std::vector<HongKongWithdrawal> withdrawals = HongKongWithdrawalsOf(call);
    // Taking the account's own applications off the end leaves the samples: with one application,
    // 6 - 1 = 5. An index below that is also the row's index in the table. An account without
    // samples gets 0 and skips the loop.
    const std::size_t samples = withdrawals.size() - changes.applied[call.AccountId()].size();
    for (std::size_t index = 0; index < samples; ++index) {
        if (IsPendingToday(withdrawals[index], currency)) {
            changes.cancelledSamples.insert(index);
            cancelled = true;
        }
    }
    // Marked in place through the reference. What is cancelled no longer passes the test, so a
    // repeated call finds nothing and returns false.
    for (HongKongWithdrawal& withdrawal : changes.applied[call.AccountId()]) {
        if (IsPendingToday(withdrawal, currency)) {
            withdrawal.status = kWithdrawalCancelled;
            cancelled = true;
        }
    }
    return cancelled;
}
