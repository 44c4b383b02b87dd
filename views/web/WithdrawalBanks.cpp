#include "views/web/WithdrawalBanks.h"

#include "platform/base/FigureValue.h"
#include "platform/trade/TradeViewParser.h"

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
    {BankNo, "BankNo"},
    {BankAccount, "BankAccount"},
    {Currency, "Currency"},
    {BankName, "BankName"},
    {Amount, "Amount", ReplyFieldKind::Figure},
};

} // namespace

std::optional<std::vector<WithdrawalBank>> ParseWithdrawalBanks(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<WithdrawalBank> banks;
    for (const ReplyRow& row : *rows)
        banks.push_back({row[BankNo], row[BankAccount], row[Currency], row[BankName], ToWholeFigure(row[Amount])});
    return banks;
}
