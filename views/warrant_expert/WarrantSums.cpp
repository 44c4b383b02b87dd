/*
 * Turns the server's reply on warrant sums into rows, adds up chosen figures of such rows into a
 * totals row, and derives two request inputs: the account steps and the joined underlyings. The
 * functions share no state, so each works on its arguments alone. Figures stay text from the reply
 * onward and become numbers only while a total is being added up.
 */
#include "views/warrant_expert/WarrantSums.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/trade/TradeViewParser.h"

#include <algorithm>
#include <set>

namespace {

// ParseWarrantSums indexes a reply row with these ids, so a new column needs an id here and an
// entry in kFields.
enum Field
{
    Account,
    BaseId,
    WarrantAsset,
    BaseAsset,
    Costs,
    Gains,
    KindName
};

constexpr ViewFieldDef kFields[] = {
    {Account, "Account"},
    {BaseId, "BaseID"},
    {WarrantAsset, "IDActAsset", ReplyFieldKind::Figure},
    {BaseAsset, "BaseIDActAsset", ReplyFieldKind::Figure},
    {Costs, "Costs", ReplyFieldKind::Figure},
    {Gains, "GainsAndLosses", ReplyFieldKind::Figure},
    {KindName, "TypeNme"}, // sic: the server's spelling
};

// A sum of -7.9 becomes "-7.90" with TwoDecimals and "-7" otherwise.
CString TotalText(double sum, TotalFormat format)
{
    if (format == TotalFormat::TwoDecimals)
        return Format("%.2f", sum);
    return Format("%lld", static_cast<long long>(TruncateToInt64(sum)));
}

} // namespace

std::optional<std::vector<WarrantSumRow>> ParseWarrantSums(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kFields);
    // Only a failed parse gives nothing; a parsed table without rows gives an empty vector.
    if (!rows)
        return std::nullopt;
    std::vector<WarrantSumRow> sums;
    sums.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        // baseName is not among the fields read, so it stays empty here, and total stays false.
        sums.push_back({.account = row[Account],
                        .baseSymbol = row[BaseId],
                        .warrantAsset = row[WarrantAsset],
                        .costs = row[Costs],
                        .gains = row[Gains],
                        .baseAsset = row[BaseAsset],
                        .kindName = row[KindName]});
    }
    return sums;
}

WarrantSumRow MakeTotalsRow(std::span<const WarrantSumRow> rows, const TotalsRule& rule)
{
    // A figure that no row gives has no total.
    const auto sum = [&](CString WarrantSumRow::*figure) {
        FigureSum total;
        // The total flag of a row is not looked at, so a totals row among the rows would be
        // counted again.
        for (const WarrantSumRow& row : rows)
            total.Add(ToFigure(row.*figure));
        const std::optional<double> value = total.Value();
        return value ? TotalText(*value, rule.format) : CString();
    };
    WarrantSumRow totals{.total = true};
    if (rule.warrantAsset)
        totals.warrantAsset = sum(&WarrantSumRow::warrantAsset);
    if (rule.costs)
        totals.costs = sum(&WarrantSumRow::costs);
    if (rule.gains)
        totals.gains = sum(&WarrantSumRow::gains);
    if (rule.baseAsset)
        totals.baseAsset = sum(&WarrantSumRow::baseAsset);
    return totals;
}

std::vector<AccountStep> ListAccountSteps(std::span<const TradeAccountRec> accounts, MarketKind market)
{
    std::vector<AccountStep> steps;
    for (const TradeAccountRec& account : accounts) {
        if (account.marketKind != market)
            continue;
        // An empty group text would name every account, whose rows would then come twice.
        AccountStep step = account.filterText.empty() ? AccountStep{.accountId = account.accountId}
                                                      : AccountStep{.group = account.filterText};
        // Both members are compared, so an account id never matches a group of the same text.
        // Accounts with the groups A, A, none and B give three steps: A, the lone account's id, B.
        if (std::ranges::find(steps, step) == steps.end())
            steps.push_back(std::move(step));
    }
    return steps;
}

CString JoinUnderlyings(std::span<const WarrantSumRow* const> rows)
{
    std::set<std::string> symbols; // byte order
    for (const WarrantSumRow* row : rows)
        symbols.insert(row->baseSymbol);
    CString joined;
    // "20", "9" and "20" give "20;9". An empty symbol sorts first and leaves no separator behind.
    for (const std::string& symbol : symbols)
        joined += (joined.empty() ? "" : ";") + symbol;
    return joined;
}
