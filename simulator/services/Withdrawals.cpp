// Withdrawal applications and their cancellations. No money moves; a test reads what was received from the broker's
// requests, with GetInfo.
#include "platform/proxy/Withdrawals.h"

#include "platform/base/Clock.h"
#include "platform/base/DigitGroups.h"
#include "platform/base/Numbers.h"
#include "platform/proxy/HKBalances.h"
#include "platform/proxy/HKHoldings.h"
#include "platform/trade/SecretDigest.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/FuturesWithdrawals.h"
#include "simulator/HongKongTrades.h"
#include "simulator/HongKongWithdrawals.h"
#include "simulator/Service.h"

namespace {

// The currencies that a Hong Kong account may apply to withdraw. One that its bank balances do not list has nothing to
// withdraw.
constexpr const char* kWithdrawableCurrencies[] = {"TWD", "HKD", "CNY", "USD"};

// What may be used today of a currency, and what may still be applied for: the bank's usable money, less what is
// applied for beyond what the bank holds back for withdrawals.
struct HongKongMoney
{
    CString currency;
    double usableToday = 0;
    double applicable = 0;
};

std::vector<HongKongMoney> HongKongMoneyOf(const ServiceCall& call)
{
    const std::vector<KXP_BANK_BALANCE_HK> balances = HongKongBankBalances(call);
    std::vector<HongKongMoney> money;
    for (const char* currency : kWithdrawableCurrencies) {
        const auto balance = std::ranges::find(balances, currency, &KXP_BANK_BALANCE_HK::currency);
        const double usable = balance == balances.end() ? 0 : balance->usable;
        const double applied = HongKongWithdrawalsPending(call, currency);
        money.push_back({currency, usable, usable - applied + HongKongWithdrawalsHeld(call, currency)});
    }
    return money;
}

std::optional<HongKongMoney> FindHongKongMoney(const ServiceCall& call, const CString& currency)
{
    for (const HongKongMoney& money : HongKongMoneyOf(call)) {
        if (money.currency == currency)
            return money;
    }
    return std::nullopt;
}

TSReply Accept(const char* message)
{
    return {WriteWithdrawResult({KXP_WITHDRAW_RESULT::kAccepted, "0", message})};
}

TSReply Refuse(const char* code, const char* message)
{
    return {WriteWithdrawResult({KXP_WITHDRAW_RESULT::kRefused, code, message})};
}

bool IsPayable(double amount, double withdrawable)
{
    return amount > 0 && amount <= withdrawable;
}

// The whole amount that the list of the customer's banks gives for this one; nothing when it is not listed.
std::optional<double> FindWithdrawable(const ServiceCall& call, const KXP_TFX_WITHDRAW_INFO& info)
{
    enum Field
    {
        BankNo,
        BankAccount,
        Currency,
        Amount
    };
    constexpr ViewFieldDef kFields[] = {
        {BankNo, "BankNo"}, {BankAccount, "BankAccount"}, {Currency, "Currency"}, {Amount, "Amount"}};

    const std::optional<ReplyRows> banks =
        CTradeViewParser::ParseXml(call.answerOf("efWithdrawBankAccount").text, kFields);
    for (const ReplyRow& bank : banks.value_or(ReplyRows{})) {
        if (bank[BankNo] == info.bankNo && bank[BankAccount] == info.bankAccount && bank[Currency] == info.currency)
            return static_cast<double>(ToInt64(bank[Amount]));
    }
    return std::nullopt;
}

TSReply AnswerApplication(bool payable)
{
    return payable ? Accept("出金申請已受理") : Refuse("201", "申請金額必須大於0，且不可超過可出金金額");
}

TSReply AnswerCancellation(bool found)
{
    return found ? Accept("出金申請已取消") : Refuse("202", "查無可取消的出金申請");
}

// An accepted application is kept, to be listed where the customer looks next.
TSReply ApplyFutures(const ServiceCall& call, const KXP_TFX_WITHDRAW_INFO& info)
{
    const std::optional<double> withdrawable = FindWithdrawable(call, info);
    if (!withdrawable)
        return Refuse("204", "非約定的銀行帳戶");
    const bool payable = IsPayable(info.amount, *withdrawable);
    if (payable)
        KeepFuturesApplication(call, info);
    return AnswerApplication(payable);
}

// The sample's own applications are cancelled by their number alone.
TSReply CancelFutures(const ServiceCall& call, const KXP_TFX_WITHDRAW_CANCEL_INFO& info)
{
    return AnswerCancellation(CancelFuturesApplication(call, info.applicationId).value_or(!info.applicationId.empty()));
}

TSReply ApplyHongKong(const ServiceCall& call, const KXP_HK_WITHDRAW_INFO& info)
{
    const std::optional<HongKongMoney> money = FindHongKongMoney(call, info.currency);
    const bool payable = money && IsPayable(info.amount, money->applicable);
    if (payable)
        ApplyHongKongWithdrawal(call, info.currency, info.amount);
    return AnswerApplication(payable);
}

TSReply CancelHongKong(const ServiceCall& call, const KXP_HK_WITHDRAW_CANCEL_INFO& info)
{
    return AnswerCancellation(CancelHongKongWithdrawals(call, info.currency));
}

// As the server words an amount.
CString Amount(double value)
{
    return GroupDigits(Format("%.2f", value));
}

// A record a currency of the account, or of the one asked for.
TSReply AnswerHongKongState(const ServiceCall& call)
{
    const auto* param = call.request.GetInfo<KXP_HK_CURRENCY_PARAM>();
    if (!param)
        return ErrorReply(ResultCode::BadRequest);
    std::vector<KXP_HK_WITHDRAW_STATE> states;
    for (const HongKongMoney& money : HongKongMoneyOf(call)) {
        if (!param->currency.empty() && param->currency != money.currency)
            continue;
        const double pending = HongKongWithdrawalsPending(call, money.currency);
        const bool applied = pending > 0;
        states.push_back({.accountId = call.AccountId(),
                          .date = applied ? Clock::Now().Text(TimeWriting::Day) : CString(),
                          .currencyName = Customer::CurrencyName(money.currency),
                          .pending = Amount(pending),
                          .usableToday = Amount(money.usableToday),
                          .applicable = Amount(money.applicable),
                          .kind = applied ? "網路申請" : ""});
    }
    return {WriteRecords(std::move(states))};
}

template <class Info>
ServiceFunction Signed(TSReply (*answer)(const ServiceCall&, const Info&))
{
    return [answer](const ServiceCall& call) {
        const Info* info = call.request.GetInfo<Info>();
        if (!info || !call.request.IsSigned())
            return ErrorReply(ResultCode::BadRequest);
        if constexpr (requires { info->protectedToken; }) {
            if (info->protectedToken != EncryptParam(Customer::DescribeService().token))
                return Refuse("203", "身分驗證失敗");
        }
        return answer(call, *info);
    };
}

const CSimulatedService kServices[] = {
    {kServiceTFXWithdraw, Signed(ApplyFutures)},    {kServiceTFXWithdrawCancel, Signed(CancelFutures)},
    {kServiceHKWithdraw, Signed(ApplyHongKong)},    {kServiceHKWithdrawCancel, Signed(CancelHongKong)},
    {kServiceHKQueryWithdraw, AnswerHongKongState},
};

} // namespace
