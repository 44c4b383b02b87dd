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
#include "simulator/Service.h"

namespace {

// What a Hong Kong account may use and withdraw of each currency, as its banks hold it (see the bank balances), and
// what is applied for and not yet paid: the day began with 5,000 Hong Kong dollars applied for (see the held amounts
// and the withdrawal history).
struct HongKongMoney
{
    const char* currency;
    double usableToday;
    double available;
};

constexpr HongKongMoney kHongKongMoney[] = {
    {"TWD", 1'000'000, 813'600},
    {"HKD", 331'740, 326'740},
    {"CNY", 12'948, 12'948},
    {"USD", 5'200.35, 5'200.35},
};

struct HongKongApplications
{
    std::map<CString, double> pending = {{"HKD", 5'000}};
};

const HongKongMoney* FindHongKongMoney(const CString& currency)
{
    const auto found = std::ranges::find(kHongKongMoney, currency, &HongKongMoney::currency);
    return found == std::end(kHongKongMoney) ? nullptr : &*found;
}

double Applicable(const HongKongMoney& money, const HongKongApplications& applications)
{
    const auto pending = applications.pending.find(money.currency);
    return money.available - (pending == applications.pending.end() ? 0 : pending->second);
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

TSReply ApplyFutures(const ServiceCall& call, const KXP_TFX_WITHDRAW_INFO& info)
{
    const std::optional<double> withdrawable = FindWithdrawable(call, info);
    return withdrawable ? AnswerApplication(IsPayable(info.amount, *withdrawable)) : Refuse("204", "非約定的銀行帳戶");
}

TSReply CancelFutures(const ServiceCall&, const KXP_TFX_WITHDRAW_CANCEL_INFO& info)
{
    return AnswerCancellation(!info.applicationId.empty());
}

TSReply ApplyHongKong(const ServiceCall& call, const KXP_HK_WITHDRAW_INFO& info)
{
    HongKongApplications& applications = call.State<HongKongApplications>();
    const HongKongMoney* money = FindHongKongMoney(info.currency);
    const bool payable = money && IsPayable(info.amount, Applicable(*money, applications));
    if (payable)
        applications.pending[info.currency] += info.amount;
    return AnswerApplication(payable);
}

TSReply CancelHongKong(const ServiceCall& call, const KXP_HK_WITHDRAW_CANCEL_INFO& info)
{
    return AnswerCancellation(call.State<HongKongApplications>().pending.erase(info.currency) > 0);
}

CString CurrencyName(const CString& code)
{
    for (const CCurrencyInfo& currency : Customer::DescribeService().currencies) {
        if (currency.id == code)
            return currency.name;
    }
    return code;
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
    const HongKongApplications& applications = call.State<HongKongApplications>();
    std::vector<KXP_HK_WITHDRAW_STATE> states;
    for (const HongKongMoney& money : kHongKongMoney) {
        if (!param->currency.empty() && param->currency != money.currency)
            continue;
        const auto pending = applications.pending.find(money.currency);
        const bool applied = pending != applications.pending.end();
        states.push_back({.accountId = call.AccountId(),
                          .date = applied ? Clock::Now().Format("%Y/%m/%d") : CString(),
                          .currencyName = CurrencyName(money.currency),
                          .pending = Amount(applied ? pending->second : 0.0),
                          .usableToday = Amount(money.usableToday),
                          .applicable = Amount(Applicable(money, applications)),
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
