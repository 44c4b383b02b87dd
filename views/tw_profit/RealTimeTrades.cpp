/*
 * Turns the server's reply on today's trades into records, adds them up by currency and prepares
 * the amounts for display. ParseRealTimeTrades feeds GroupAccountTrades, which makes one account's
 * block, and AddSubtotals then carries that block into totals shared by the accounts. Sums are
 * kept unrounded; ShownAmount and AmountText round only what is displayed.
 */
#include "views/tw_profit/RealTimeTrades.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeUtility.h"
#include "platform/trade/TradeViewParser.h"

namespace {

enum Field
{
    TypeName,
    Stock,
    Name,
    Quantity,
    Amount,
    NetAmount,
    CurrencyName,
    Currency,
    Sequence
};

constexpr ViewFieldDef kFields[] = {
    {TypeName, "TYPENAME"},
    {Stock, "STOCK"},
    {Name, "SNAME"},
    {Quantity, "QTY", ReplyFieldKind::Quantity},
    {Amount, "AMT", ReplyFieldKind::Figure},
    {NetAmount, "NETAMT", ReplyFieldKind::Figure},
    {CurrencyName, "CURR_NAME"},
    {Currency, "CURRENCY"},
    {Sequence, "SEQ"},
};

struct CurrencyOfSubtotals
{
    const char* code;
    const char* name;
};
// The order here is the order of the subtotal rows. Each code must be one that TradeTotals holds,
// because GroupAccountTrades uses the result of Find for it without a null test.
constexpr CurrencyOfSubtotals kCurrencies[] = {{"TWD", "台幣"}, {"CNY", "人民幣"}, {"USD", "美元"}};

} // namespace

std::optional<std::vector<RealTimeTrade>> ParseRealTimeTrades(const CString& reply)
{
    std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kFields);
    // A reply that cannot be parsed gives nullopt, which a caller can tell from an empty list, a
    // reply without trades.
    if (!rows)
        return std::nullopt;
    // A trade is known by its sequence: one that the reply brings twice is counted once.
    KeepOncePerField(*rows, Sequence);
    std::vector<RealTimeTrade> trades;
    trades.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        trades.push_back({.stock = row[Stock],
                          .name = row[Name],
                          .typeName = row[TypeName],
                          .quantity = ToWholeFigure(row[Quantity]),
                          .amount = ToFigure(row[Amount]),
                          .netAmount = ToFigure(row[NetAmount]),
                          .currencyName = row[CurrencyName],
                          .currency = row[Currency]});
    }
    return trades;
}

// Every row adds its whole amount, fractions included, whether it opens the group or follows it.
AccountTrades GroupAccountTrades(CString accountText, std::vector<RealTimeTrade> trades)
{
    TradeTotals sums;
    for (const RealTimeTrade& trade : trades) {
        TradeSums* sum = sums.Find(trade.currency);
        if (!sum)
            continue;
        // The quantity is a whole number that may be missing, so it is tested and converted before
        // it is added.
        if (trade.quantity)
            sum->quantity.Add(static_cast<double>(*trade.quantity));
        sum->amount.Add(trade.amount);
        sum->netAmount.Add(trade.netAmount);
        // Set even if the row gave no figures, so its currency still gets a subtotal row, with
        // empty sums.
        sum->hasData = true;
    }
    // The trades are moved only now, after the loop above has read them.
    AccountTrades account{.accountText = std::move(accountText), .trades = std::move(trades)};
    for (const CurrencyOfSubtotals& currency : kCurrencies) {
        if (const TradeSums& sum = *sums.Find(currency.code); sum.hasData)
            account.subtotals.push_back({currency.code, currency.name, sum});
    }
    return account;
}

std::optional<double> ShownAmount(const CString& currency, std::optional<double> amount)
{
    constexpr int kCents = 2;
    if (!amount)
        return std::nullopt;
    // 1234.9 becomes 1234 and -1234.9 becomes -1234 in Taiwan dollars, while 12.346 in US dollars
    // becomes 12.35.
    if (MoneyUnitOf(currency) == MoneyUnit::Dollar)
        return RoundAsShown(CTradeUtility::Truncing(*amount, 0), 0);
    return RoundAsShown(CTradeUtility::Rounding(*amount, kCents), kCents);
}

CString AmountText(const CString& currency, std::optional<double> amount)
{
    // The text is made from the shown number, so the two cannot disagree.
    const std::optional<double> shown = ShownAmount(currency, amount);
    return shown ? Format(MoneyFormatOf(currency), *shown) : CString();
}

void AddSubtotals(TradeTotals& totals, const AccountTrades& account)
{
    // Must run once for each account, since a second call with the same one would count it twice.
    // A subtotal without a value adds nothing: 500 from one account and none from the next stay
    // 500.
    for (const TradeSubtotal& subtotal : account.subtotals) {
        TradeSums* total = totals.Find(subtotal.currency);
        if (!total)
            continue;
        total->quantity.Add(subtotal.sums.quantity.Value());
        total->amount.Add(subtotal.sums.amount.Value());
        total->netAmount.Add(subtotal.sums.netAmount.Value());
        total->hasData = true;
    }
}
