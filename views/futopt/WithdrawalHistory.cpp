#include "views/futopt/WithdrawalHistory.h"

#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/futopt/Strings.h"

namespace {

enum Field
{
    TradeDate,
    Movement,
    Amount,
    Currency,
    BankNo,
    BankAccount,
    Type,
    Source
};

constexpr ViewFieldDef kFields[] = {
    {TradeDate, "TDate"},         {Movement, "WD"}, {Amount, "Amount"}, {Currency, "Currency"}, {BankNo, "BankNo"},
    {BankAccount, "BankAccount"}, {Type, "Type"},   {Source, "Source"},
};

constexpr int kLastType = 19;

} // namespace

std::optional<std::vector<WithdrawalRecord>> ParseWithdrawalHistory(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<WithdrawalRecord> records;
    records.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        records.push_back({.date = row[TradeDate],
                           .movement = ToInt(row[Movement]),
                           .type = ToInt(row[Type]),
                           .bankNo = row[BankNo],
                           .bankAccount = row[BankAccount],
                           .currency = row[Currency],
                           .amount = row[Amount],
                           .source = row[Source]});
    }
    return records;
}

CString SlashedDate(CString date)
{
    constexpr size_t kAfterMonth = 6;
    constexpr size_t kAfterYear = 4;
    if (date.size() > kAfterMonth)
        date.insert(kAfterMonth, "/");
    if (date.size() > kAfterYear)
        date.insert(kAfterYear, "/");
    return date;
}

CString WithdrawalTypeText(int type)
{
    if (type < 1 || type > kLastType)
        return {};
    return LoadStringById(kWithdrawalTypeBase + static_cast<UINT>(type));
}

CString CurrencyNameOf(const CString& id, std::span<const CCurrencyInfo> currencies)
{
    for (const CCurrencyInfo& currency : currencies) {
        if (currency.id == id)
            return currency.name;
    }
    return id;
}

std::vector<WithdrawalRecord> FilterWithdrawals(std::span<const WithdrawalRecord> records, MovementKind kind,
                                                const std::optional<CString>& currencyName,
                                                std::span<const CCurrencyInfo> currencies)
{
    std::vector<WithdrawalRecord> kept;
    if (!currencyName)
        return kept;
    for (const WithdrawalRecord& record : records) {
        if (kind != MovementKind::All && record.movement != static_cast<int>(kind))
            continue;
        if (EqualsNoCase(CurrencyNameOf(record.currency, currencies), *currencyName))
            kept.push_back(record);
    }
    return kept;
}
