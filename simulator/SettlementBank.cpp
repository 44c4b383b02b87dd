/*
 * Builds one bank account's statement from fixed openings, fixed movements, advance receipts and
 * ledger trades. Each source appends dated entries; these are then sorted by date and summed from
 * the opening balance, so the running balances come last. Nothing is kept between calls: the
 * statement is worked out anew from what the receipts and the ledger give for the call.
 */
#include "simulator/SettlementBank.h"

#include "simulator/AdvanceReceipts.h"
#include "simulator/Ledger.h"
#include "simulator/SamplePast.h"

#include <algorithm>
#include <set>

namespace {

using namespace Customer;

// The statement lists the trade days from this many back to today.
constexpr int kListedDays = 6;
constexpr const char* kSettlement = "證券交割";
constexpr const char* kAdvanceReceipt = "預收款項";
constexpr const char* kAdvanceRefund = "預收款項退還";

struct Opening
{
    const char* accountId;
    const char* currency;
    double balance; // before the first listed day
    double held;
};
constexpr Opening kOpenings[] = {
    {kMainAccount, "TWD", 3'835'300, 58'400}, {kMainAccount, "CNY", 60'000, 0},
    {kSavingsAccount, "TWD", 1'268'420, 0},   {kBranchAccount, "TWD", 642'150, 0},
    {kFamilyAccount, "TWD", 815'600, 0},
};

// The money that is no trade's, by trade days back.
struct Movement
{
    const char* accountId;
    int daysBack;
    const char* summary;
    double amount;
};
// Rows are not tested against the listed days, so daysBack has to stay within 0 to kListedDays;
// the amounts count as TWD.
constexpr Movement kMovements[] = {
    {kMainAccount, 6, "薪資轉帳", 86'000},
    {kMainAccount, 2, "現金股利", 13'490},
};

} // namespace

BankAccount SettlementBankOf(const ServiceCall& call, const CString& accountId, const CString& currency)
{
    const auto opening = std::ranges::find_if(kOpenings, [&](const Opening& account) {
        return account.accountId == accountId && account.currency == currency;
    });
    if (opening == std::end(kOpenings))
        return {};
    const bool home = currency == "TWD";
    const int first = SampleTradeDay(kListedDays).GetDateNumber();
    const int today = SampleTradeDay(0).GetDateNumber();

    std::vector<BankEntry> entries;
    for (const Movement& movement : kMovements) {
        if (home && movement.accountId == accountId)
            entries.push_back({SampleTradeDay(movement.daysBack).GetDateNumber(), movement.summary, movement.amount});
    }
    const auto listed = [&](int date) { return date >= first && date <= today; };
    // A purchase paid for in advance is not paid for again when it settles.
    std::set<CString> paidInAdvance;
    for (const AdvanceReceipt& receipt : AdvanceReceiptsOf(call, accountId)) {
        if (receipt.order.currency != currency)
            continue;
        // Noted before the date test, so an order whose receipt is older than the list still keeps
        // its purchase out of the settlements.
        paidInAdvance.insert(receipt.order.orderId);
        if (listed(receipt.order.tradeDate))
            entries.push_back({receipt.order.tradeDate, kAdvanceReceipt, -receipt.amount});
        if (receipt.Refund() > 0 && listed(receipt.refundDate))
            entries.push_back({receipt.refundDate, kAdvanceRefund, receipt.Refund()});
    }
    // A day's trades settle together, as one payment in or out.
    std::map<int, double> settlements;
    // The range starts 6 + 2 = 8 trade days back, since a trade made before the first listed day
    // may settle within the list.
    for (const LedgerTrade& trade :
         LedgerTradesOf(call, accountId, SampleTradeDay(kListedDays + 2).GetDateNumber(), today)) {
        if (trade.bill.order.currency == currency && listed(trade.settlementDate) &&
            !paidInAdvance.contains(trade.bill.order.orderId))
            settlements[trade.settlementDate] += trade.bill.net;
    }
    // Trades that cancel out, such as -50,000 and 50,000 on one day, leave no entry.
    for (const auto& [date, amount] : settlements) {
        if (amount != 0)
            entries.push_back({date, kSettlement, amount});
    }
    // Stable, so that entries of one date stay in the order pushed: movements, receipts and
    // refunds, settlements.
    std::ranges::stable_sort(entries, {}, &BankEntry::date);

    BankAccount account{.currency = currency, .balance = opening->balance, .held = opening->held};
    // In the main TWD account the 86,000 comes first: 3,835,300 + 86,000 = 3,921,300. The held sum
    // is not taken off.
    for (BankEntry& entry : entries) {
        account.balance += entry.amount;
        entry.balance = account.balance;
    }
    account.entries = std::move(entries);
    return account;
}
