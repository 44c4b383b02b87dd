/*
 * Spreads one order over the logged-in user's accounts. BuildAllotment turns the setting text into
 * a ratio for each account, DivideUnits turns the ratios into whole trading units, and AllotOrder
 * turns those into copies of the order, cut into pieces. The shares point into the allotment's
 * map, so the allotment must outlive them. A setting that yields no accounts yields no shares and
 * so no orders.
 */
#include "views/warrant_common/Allotment.h"

#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "views/warrant_common/OrderSplit.h"

#include <algorithm>
#include <cmath>

namespace {

AccountAllot AllotOf(const TradeAccountRec& account, double ratio)
{
    return {.ratio = ratio,
            .accountId = account.accountId,
            .accountText = account.displayText,
            .secondId = account.secondId};
}

} // namespace

Allotment BuildAllotment(const CString& text, const std::vector<const TradeAccountRec*>& accounts,
                         const CString& loginId)
{
    Allotment allotment;
    CString rest = text;
    const CString first = SplitFirstToken(rest, ";");
    allotment.mode = first.empty() ? AllotMode::Equal : static_cast<AllotMode>(ToInt(first));

    const auto ownAccount = [&](const CString& id) -> const TradeAccountRec* {
        for (const TradeAccountRec* account : accounts) {
            if (account && account->ownerId == loginId && account->accountId == id)
                return account;
        }
        return nullptr;
    };

    if (allotment.mode == AllotMode::Percent) {
        while (!rest.empty()) {
            const CString id = SplitFirstToken(rest, ";");
            if (id.empty())
                break;
            const int percent = ToInt(SplitFirstToken(rest, ";"));
            // An id that is not the user's is left out without rescaling the other ratios, and
            // try_emplace keeps the first percentage of a repeated id.
            if (const TradeAccountRec* account = ownAccount(id))
                allotment.accounts.try_emplace(id, AllotOf(*account, percent * kWholePerPercent));
        }
    } else if (allotment.mode == AllotMode::Equal) {
        std::vector<const TradeAccountRec*> own;
        for (const TradeAccountRec* account : accounts) {
            if (account && account->ownerId == loginId)
                own.push_back(account);
        }
        const double ratio = own.empty() ? 1.0 : 1.0 / static_cast<double>(own.size());
        for (const TradeAccountRec* account : own)
            allotment.accounts.try_emplace(account->accountId, AllotOf(*account, ratio));
    } else {
        // Any other number in the text ends here without accounts, so AllotOrder returns no
        // copies.
        allotment.mode = AllotMode::None;
    }
    return allotment;
}

std::vector<AllottedShare> DivideUnits(const Allotment& allotment, std::int64_t units)
{
    std::vector<AllottedShare> shares;
    std::int64_t remaining = units;
    for (auto entry = allotment.accounts.begin(); entry != allotment.accounts.end(); ++entry) {
        const bool last = std::next(entry) == allotment.accounts.end();
        // Shares are cut down to whole units and the last account takes the remainder: 10 units
        // over three equal accounts give 3, 3 and 4. The last account's own ratio is never read,
        // so with two accounts at 30 percent it gets 7.
        std::int64_t share = last ? remaining : TruncateToInt64(static_cast<double>(units) * entry->second.ratio);
        if (!last && share < 1)
            share = 0;
        remaining -= share;
        if (share >= 1 || last)
            shares.push_back({&entry->second, share});
    }
    return shares;
}

std::vector<COrder> AllotOrder(const Allotment& allotment, const COrder& order, int volumeUnit)
{
    const std::int64_t unit = std::max(volumeUnit, 1);
    std::vector<COrder> copies;
    // Only whole units are spread: a volume of 2,500 with a unit of 1,000 gives 2 units, and the
    // odd 500 goes into no copy.
    for (const AllottedShare& share : DivideUnits(allotment, order.volume / unit)) {
        COrder copy = order;
        copy.accountId = share.account->accountId;
        copy.accountText = share.account->accountText;
        copy.secondAccountId = share.account->secondId;
        copy.volume = share.units * unit;
        for (COrder& piece : SplitOrder(copy))
            copies.push_back(std::move(piece));
    }
    return copies;
}
