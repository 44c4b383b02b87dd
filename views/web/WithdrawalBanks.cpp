#include "views/web/WithdrawalBanks.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/trade/TradeViewParser.h"

#include <charconv>

namespace {

enum Field
{
    BankNo,
    BankAccount,
    Currency,
    BankName,
    Amount
};

constexpr ViewFieldDef kFields[] = {
    {BankNo, "BankNo"},     {BankAccount, "BankAccount"}, {Currency, "Currency"},
    {BankName, "BankName"}, {Amount, "Amount"},
};

// Unlike ToDouble, this does not take a huge number for 0.
double ReadDigits(const CString& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::optional<std::vector<WithdrawalBank>> ParseWithdrawalBanks(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<WithdrawalBank> banks;
    for (const ReplyRow& row : *rows)
        banks.push_back({row[BankNo], row[BankAccount], row[Currency], row[BankName], ToInt64(row[Amount])});
    return banks;
}

std::optional<double> ParseWithdrawalAmount(const CString& text)
{
    if (text.find_first_not_of("0123456789.") != CString::npos || text.find('.') != text.rfind('.'))
        return std::nullopt;
    return ReadDigits(Format("%f", ReadDigits(text)));
}
