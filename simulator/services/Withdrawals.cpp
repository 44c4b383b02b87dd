// Withdrawal applications and their cancellations. No money moves; a test reads what was received from the broker's
// requests, with GetInfo.
#include "platform/proxy/Withdrawals.h"

#include "platform/base/Numbers.h"
#include "platform/trade/TradeUtility.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/Service.h"

namespace {

constexpr double kHongKongWithdrawable = 5'000'000;

// The currencies in which a Hong Kong application is waiting.
struct HongKongApplications
{
    std::set<CString> currencies;
};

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
    const bool payable = IsPayable(info.amount, kHongKongWithdrawable);
    if (payable)
        call.State<HongKongApplications>().currencies.insert(info.currency);
    return AnswerApplication(payable);
}

TSReply CancelHongKong(const ServiceCall& call, const KXP_HK_WITHDRAW_CANCEL_INFO& info)
{
    return AnswerCancellation(call.State<HongKongApplications>().currencies.erase(info.currency) > 0);
}

template <class Info>
ServiceFunction Signed(TSReply (*answer)(const ServiceCall&, const Info&))
{
    return [answer](const ServiceCall& call) {
        const Info* info = call.request.GetInfo<Info>();
        if (!info || !call.request.IsSigned())
            return ErrorReply(ResultCode::BadRequest);
        if constexpr (requires { info->protectedToken; }) {
            if (info->protectedToken != CTradeUtility::EncryptParam(Customer::DescribeService().token))
                return Refuse("203", "身分驗證失敗");
        }
        return answer(call, *info);
    };
}

const CSimulatedService kServices[] = {
    {kServiceTFXWithdraw, Signed(ApplyFutures)},
    {kServiceTFXWithdrawCancel, Signed(CancelFutures)},
    {kServiceHKWithdraw, Signed(ApplyHongKong)},
    {kServiceHKWithdrawCancel, Signed(CancelHongKong)},
};

} // namespace
