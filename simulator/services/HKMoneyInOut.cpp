// The money that went in and out of the Hong Kong account between two dates: what was paid in, and each withdrawal
// that was not cancelled, in its own currency, from the one list of withdrawals. The same service gives the futures
// account's withdrawal history.
#include "platform/base/Clock.h"
#include "platform/base/DigitGroups.h"
#include "platform/base/Numbers.h"
#include "platform/base/Time.h"
#include "simulator/FuturesWithdrawals.h"
#include "simulator/HongKongWithdrawals.h"

namespace {

constexpr int kCentDecimals = 2;
constexpr const char* kService = "efQueryHisWithdraw";

// The bank that each currency of the account is paid into and out of.
struct SettlementBank
{
    const char* currency;
    const char* bankNo;
    const char* bankAccount;
};
constexpr SettlementBank kBanks[] = {
    {"HKD", "852-004", "012-345678-001"},
    {"CNY", "852-024", "808-112233-838"},
    {"USD", "852-004", "012-345678-201"},
    {"TWD", "901", "0012-100-135791"},
};

// What the sample's Hong Kong account was paid today, through the bank.
struct Deposit
{
    const char* currency;
    double amount;
};
constexpr Deposit kDepositsToday[] = {{"HKD", 500'000}};

ReplyFields Row(int date, const char* type, const CString& currency, double amount, const CString& source)
{
    const auto bank = std::ranges::find(kBanks, currency, &SettlementBank::currency);
    const bool known = bank != std::end(kBanks);
    return {{"TDate", CDay(date).Text()},
            {"Type", type},
            {"BankNo", known ? bank->bankNo : ""},
            {"BankAccount", known ? bank->bankAccount : ""},
            {"Currency", Customer::CurrencyName(currency)},
            {"Amount", GroupDigits(FormatDecimals(amount, kCentDecimals))},
            {"Source", source}};
}

// Parameters 0 and 1 are the first and the last date, yyyymmdd; either may be 0 or empty.
TSReply AnswerMoneyInOut(const ServiceCall& call)
{
    if (call.AccountId() == Customer::kFuturesAccount)
        return AnswerFuturesWithdrawalHistory(call);
    const int from = ToInt(call.Param(0));
    const int to = ToInt(call.Param(1));
    const auto inRange = [&](int date) { return (from == 0 || date >= from) && (to == 0 || date <= to); };
    std::vector<ReplyFields> rows;
    const int today = Clock::Now().GetDateNumber();
    if (call.AccountId() == Customer::kHongKongAccount && inRange(today)) {
        for (const Deposit& deposit : kDepositsToday)
            rows.push_back(Row(today, "入金", deposit.currency, deposit.amount, "銀行匯入"));
    }
    for (const HongKongWithdrawal& withdrawal : HongKongWithdrawalsOf(call)) {
        if (withdrawal.status != kWithdrawalCancelled && inRange(withdrawal.date))
            rows.push_back(Row(withdrawal.date, "出金", withdrawal.currency, withdrawal.amount, withdrawal.source));
    }
    return {WriteResult(WriteRows(rows))};
}

const CSimulatedService kMoneyInOut{kService, AnswerMoneyInOut};

} // namespace
