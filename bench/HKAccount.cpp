/*
 * Describes the Hong Kong bank balance screen to the benchmarks and makes its reply, whose size
 * counts currencies, not rows.
 */
#include "bench/HKAccount.h"

#include "platform/base/Format.h"
#include "platform/proxy/HKBalances.h"
#include "platform/proxy/RecordXml.h"
#include "simulator/Customer.h"

namespace {

// The kinds of amount, with the heading of the settlements among them.
constexpr int kBalanceRows = 9;

} // namespace

// gridRows ignores the size it is given: more currencies widen the grid and leave its nine rows as
// they are.
const Screen kHKAccount{.name = "hk_account",
                        .className = "CViewVorlHKAccount",
                        .service = kServiceHKBankBalance,
                        .makeReply = HKBankBalancesReply,
                        .gridRows = [](int) { return kBalanceRows; },
                        .account = Customer::kHongKongAccount};

CString HKBankBalancesReply(int currencies)
{
    std::vector<KXP_BANK_BALANCE_HK> records;
    for (int index = 0; index < currencies; ++index) {
        // Each currency has amounts of its own: index 4 gives 1004, with -502 to settle and 251
        // receivable.
        const double amount = 1000 + index;
        records.push_back({.currency = Format("C%05d", index),
                           .usable = amount,
                           .balance = amount,
                           .settleToday = -amount / 2,
                           .available = amount,
                           .receivable = amount / 4});
    }
    return WriteRecords(std::move(records));
}
