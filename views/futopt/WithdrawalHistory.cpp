/*
 * Turns two server replies, the history of movements and the withdrawal applications, into typed
 * records, and words their cells for display. Both parsers take the same path: a field table names
 * the columns, ParseXml gives the rows, each row becomes a record, and repeats are dropped by
 * number and account. FilterWithdrawals then narrows the history by kind and currency name, and
 * CancellationOf turns one application into the request that cancels it. Nothing is kept between
 * calls.
 */
#include "views/futopt/WithdrawalHistory.h"

#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/futopt/Strings.h"

namespace {

// A value ties an entry of the table below to its place in a parsed row, so a new column needs an
// entry in both lists.
enum Field
{
    TradeDate,
    Movement,
    Amount,
    Currency,
    BankNo,
    BankAccount,
    Type,
    Source,
    Account,
    Id
};

constexpr ViewFieldDef kFields[] = {
    {TradeDate, "TDate", ReplyFieldKind::Date},
    {Movement, "WD"},
    {Amount, "Amount", ReplyFieldKind::Figure},
    {Currency, "Currency"},
    {BankNo, "BankNo"},
    {BankAccount, "BankAccount"},
    {Type, "Type"},
    {Source, "Source"},
    {Account, "AID"},
    {Id, "OID"},
};

constexpr int kLastType = 19;

// The mark goes in after the later place first, so that the earlier place still counts from the text's start.
CString InsertMarks(CString text, char mark, size_t later, size_t earlier)
{
    // With places 4 and 2, "093015" becomes "0930:15" and then "09:30:15". The test is strict, so
    // that a text ending exactly at a place gets no trailing mark: "0930" becomes "09:30".
    for (const size_t place : {later, earlier}) {
        if (text.size() > place)
            text.insert(place, 1, mark);
    }
    return text;
}

} // namespace

std::optional<std::vector<WithdrawalRecord>> ParseWithdrawalHistory(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    // A reply that cannot be read gives nothing, whereas one that parses to no rows gives an empty
    // list, so a caller can tell the two apart.
    if (!rows)
        return std::nullopt;
    std::vector<WithdrawalRecord> records;
    records.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        records.push_back({.accountId = row[Account],
                           .id = row[Id],
                           .date = row[TradeDate],
                           .movement = ToInt(row[Movement]),
                           .type = ToInt(row[Type]),
                           .bankNo = row[BankNo],
                           .bankAccount = row[BankAccount],
                           .currency = row[Currency],
                           .amount = row[Amount],
                           .source = row[Source]});
    }
    // The account is part of the key, so the same number under two accounts stays as two
    // movements.
    KeepOncePerKey(records, [](const WithdrawalRecord& record) {
        return NumberedKey(record.id, std::string_view(record.accountId));
    });
    return records;
}

CString SlashedDate(CString date)
{
    return ShownReplyDate(date);
}

CString SlashedMonth(CString month)
{
    constexpr size_t kAfterYear = 4;
    // "202403" becomes "2024/03", while "2024" alone gets no slash at its end.
    if (month.size() > kAfterYear)
        month.insert(kAfterYear, 1, '/');
    return month;
}

CString WithdrawalTypeText(int type)
{
    // The strings stand at the base plus 1 to 19, so the check keeps a number outside that range
    // from loading an unrelated string; 0, which a record holds by default, gives an empty text.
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
        // The choice is a name and not an id, so the record's id is turned into its name first. An
        // unlisted currency is compared by its id, which keeps its rows reachable when that id is
        // the chosen text. Case is ignored here, though not in the lookup of the id.
        if (EqualsNoCase(CurrencyNameOf(record.currency, currencies), *currencyName))
            kept.push_back(record);
    }
    return kept;
}

namespace {

enum ApplicationField
{
    ApplicationDate,
    WebId,
    ApplicationId,
    ApplicationAmount,
    ApplicationCurrency,
    ApplicationBankNo,
    ApplicationBankAccount,
    Status,
    Time,
    CanModify,
    ApplicationSource,
    BankName,
    Channel,
    ApplicationAccount
};

constexpr ViewFieldDef kApplicationFields[] = {
    {ApplicationDate, "TDate", ReplyFieldKind::Date},
    {WebId, "WebID"},
    {ApplicationId, "OID"},
    {ApplicationAmount, "Amount", ReplyFieldKind::Figure},
    {ApplicationCurrency, "Currency"},
    {ApplicationBankNo, "BankNo"},
    {ApplicationBankAccount, "BankAccount"},
    {Status, "Status"},
    {Time, "TTime", ReplyFieldKind::Time},
    {CanModify, "CanModify"},
    {ApplicationSource, "Source"},
    {BankName, "BankName"},
    {Channel, "CID"},
    {ApplicationAccount, "AID"},
};

} // namespace

std::optional<std::vector<WithdrawalApplication>> ParseWithdrawalApplications(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kApplicationFields);
    if (!rows)
        return std::nullopt;
    std::vector<WithdrawalApplication> applications;
    applications.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        // Only an exact "N" rules out cancelling; an empty value or any other text leaves the
        // application cancellable.
        applications.push_back({.accountId = row[ApplicationAccount],
                                .applicationId = row[ApplicationId],
                                .currency = row[ApplicationCurrency],
                                .amount = row[ApplicationAmount],
                                .bankNo = row[ApplicationBankNo],
                                .bankAccount = row[ApplicationBankAccount],
                                .status = row[Status],
                                .date = row[ApplicationDate],
                                .time = row[Time],
                                .source = row[ApplicationSource],
                                .webId = row[WebId],
                                .channel = row[Channel],
                                .cancellable = row[CanModify] != "N",
                                .bankName = row[BankName]});
    }
    KeepOncePerKey(applications, [](const WithdrawalApplication& application) {
        return NumberedKey(application.applicationId, std::string_view(application.accountId));
    });
    return applications;
}

CString ColonedTime(CString time)
{
    constexpr size_t kAfterMinutes = 4;
    constexpr size_t kAfterHours = 2;
    return InsertMarks(std::move(time), ':', kAfterMinutes, kAfterHours);
}

CString BankText(const WithdrawalApplication& application)
{
    return application.bankNo + "-" + application.bankAccount;
}

KXP_TFX_WITHDRAW_CANCEL_INFO CancellationOf(const WithdrawalApplication& application)
{
    // With bank "012" and account "345-678" the joined text is "012-345-678"; the split yields
    // "012" and leaves "345-678" in bankAccount. That is why bankAccount is not const and why the
    // split comes before the return.
    CString bankAccount = BankText(application);
    const CString bankNo = SplitFirstToken(bankAccount, "-");
    // The amount goes from text through a double to a whole number, so "1500.75" is sent as 1500.
    return {.bankNo = bankNo,
            .bankAccount = bankAccount,
            .date = ToInt(application.date),
            .applicationId = application.applicationId,
            .webId = application.webId,
            .currency = application.currency,
            .amount = TruncateToInt64(ToDouble(application.amount))};
}
