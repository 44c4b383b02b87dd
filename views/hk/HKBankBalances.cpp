/*
 * Lays bank balances out as rows of amounts, one value per currency record, for a table whose
 * columns are the currencies. For an account's banks, HKBalanceCaptions and HKBalanceRows must be
 * given the same records in the same order, since a caption and its values meet only by position.
 * For a single bank the path is ParseHKSingleBankBalances, WithSomeAmount to drop the empty
 * currencies, then HKSingleBankRows. Captions come from string resources, several of them packed
 * into one string that CaptionOf cuts up.
 */
#include "views/hk/HKBankBalances.h"

#include "platform/base/FigureValue.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/hk/Strings.h"

#include <algorithm>
#include <iterator>

namespace {

// The row captions that one string holds, in the order of its parts.
enum class RowCaption
{
    // The values count from 0 and CaptionOf uses them as indexes, so a new caption must take the
    // place that its part has in the string.
    Balance,
    Available,
    Held,
    Receivable,
    Settlements,
    NoBalance
};

enum SingleBankField
{
    AmountField,
    CurrencyField,
    CustomerNameField,
    CustomerIdField,
    BalanceField,
    PaymentField
};

constexpr ViewFieldDef kSingleBankFields[] = {
    {AmountField, "amount", ReplyFieldKind::Figure},
    {CurrencyField, "currency"},
    {CustomerNameField, "customer_name"},
    {CustomerIdField, "customer_id"},
    {BalanceField, "Balance", ReplyFieldKind::Figure},
    {PaymentField, "Payment", ReplyFieldKind::Figure},
};

// Receivable, for instance, is 3 and picks the fourth part between the semicolons. A string with
// too few parts gives an empty caption instead of a read past the end.
CString CaptionOf(RowCaption caption)
{
    const std::vector<CString> parts = Split(LoadStringById(IDS_HK_BALANCE_ROWS), ';');
    const auto index = static_cast<std::size_t>(caption);
    return index < parts.size() ? parts[index] : CString();
}

bool IsCode(const CString& code, const char* wanted)
{
    return EqualsNoCase(code, wanted);
}

} // namespace

std::vector<CString> HKBalanceCaptions(std::span<const HKBankBalanceFigures> records,
                                       const std::function<CString(const CString&)>& nameOf)
{
    std::vector<CString> captions;
    for (const HKBankBalanceFigures& record : records) {
        // The whole code is compared, ignoring case, so "CNY_SH" does not fall into the "CNY"
        // branch.
        if (IsCode(record.currency, "CNY"))
            captions.push_back(LoadStringById(IDS_COL_HK_CNY));
        else if (IsCode(record.currency, "CNY_SH"))
            captions.push_back(LoadStringById(IDS_COL_HK_CNY_SH));
        else
            captions.push_back(nameOf(record.currency));
    }
    return captions;
}

std::vector<HKBalanceRow> HKBalanceRows(std::span<const HKBankBalanceFigures> records)
{
    // A pointer to member picks the amount, so one loop serves the different kinds of row. A
    // missing figure is pushed as none, which keeps the later values under their own columns.
    const auto row = [&](CString caption, std::optional<double> HKBankBalanceFigures::*amount) {
        HKBalanceRow made{std::move(caption), {}};
        for (const HKBankBalanceFigures& record : records)
            made.values.push_back(record.*amount);
        return made;
    };
    using enum RowCaption;
    // The settlement heading has no values and must stay right before the three settlement rows
    // that it introduces.
    return {row(CaptionOf(Balance), &HKBankBalanceFigures::balance),
            row(CaptionOf(Available), &HKBankBalanceFigures::available),
            row(CaptionOf(Held), &HKBankBalanceFigures::held),
            row(LoadStringById(IDS_HK_BALANCE_USABLE), &HKBankBalanceFigures::usable),
            row(CaptionOf(Receivable), &HKBankBalanceFigures::receivable),
            {CaptionOf(Settlements), {}},
            row(LoadStringById(IDS_HK_BALANCE_SETTLE_TODAY), &HKBankBalanceFigures::settleToday),
            row(LoadStringById(IDS_HK_BALANCE_SETTLE_NEXT_DAY), &HKBankBalanceFigures::settleNextDay),
            row(LoadStringById(IDS_HK_BALANCE_SETTLE_SECOND_DAY), &HKBankBalanceFigures::settleSecondDay)};
}

std::optional<std::vector<HKSingleBankBalance>> ParseHKSingleBankBalances(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kSingleBankFields);
    if (!rows)
        return std::nullopt;
    std::vector<HKSingleBankBalance> balances;
    for (const ReplyRow& row : *rows) {
        balances.push_back({.currency = row[CurrencyField],
                            .withdrawable = ToFigure(row[AmountField]),
                            .balance = ToFigure(row[BalanceField]),
                            .payment = ToFigure(row[PaymentField])});
    }
    return balances;
}

std::vector<HKSingleBankBalance> WithSomeAmount(std::span<const HKSingleBankBalance> balances)
{
    std::vector<HKSingleBankBalance> kept;
    std::ranges::copy_if(balances, std::back_inserter(kept), [](const HKSingleBankBalance& balance) {
        // The test for a value comes first, as reading an absent one is undefined. A payment of
        // 250 beside a balance of 0 keeps the currency; 0, 0 and none drops it.
        const auto isSome = [](std::optional<double> amount) { return amount && *amount != 0; };
        return isSome(balance.withdrawable) || isSome(balance.balance) || isSome(balance.payment);
    });
    return kept;
}

std::vector<HKBalanceRow> HKSingleBankRows(std::span<const HKSingleBankBalance> balances)
{
    // Without this case the three rows below would come back with captions and no values at all.
    if (balances.empty())
        return {{CaptionOf(RowCaption::NoBalance), {}}};
    const auto row = [&](CString caption, std::optional<double> HKSingleBankBalance::*amount) {
        HKBalanceRow made{std::move(caption), {}};
        for (const HKSingleBankBalance& balance : balances)
            made.values.push_back(balance.*amount);
        return made;
    };
    return {row(CaptionOf(RowCaption::Balance), &HKSingleBankBalance::balance),
            row(LoadStringById(IDS_HK_BALANCE_WITHDRAWABLE), &HKSingleBankBalance::withdrawable),
            row(CaptionOf(RowCaption::Receivable), &HKSingleBankBalance::payment)};
}
