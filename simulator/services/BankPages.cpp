// The pages about the customer's money: the settlement bank's balance and statement, and the overview of all the
// accounts. The page files give the words; the balances come from the bank's ledger and the futures equity.
#include "platform/base/DigitGroups.h"
#include "platform/base/Text.h"
#include "platform/trade/Fees.h"
#include "simulator/FuturesEquity.h"
#include "simulator/SettlementBank.h"

namespace {

CString Whole(double value)
{
    return GroupDigits(Format("%.0f", value));
}

// At the precision that the currency settles in, as the screens write it.
CString Money(double value, const CString& currency)
{
    return GroupDigits(Format(MoneyFormatOf(currency), value));
}

// The bank's branch numbers its accounts by currency.
struct BankAccountKind
{
    const char* currency;
    const char* name;
    const char* prefix;
};
constexpr BankAccountKind kForeignAccountKinds[] = {{"CNY", "人民幣", "0018"}, {"USD", "美元", "0019"}};

CString Fill(CString page, std::initializer_list<std::pair<const char*, CString>> figures)
{
    for (const auto& [name, text] : figures)
        page = ReplaceAll(page, Format("{{figure:%s}}", name), text);
    return page;
}

CString FillBalance(const ServiceCall& call, CString page)
{
    const BankAccount bank = SettlementBankOf(call, call.AccountId());
    // One row for each account in another currency, each figure from that account's ledger.
    const TradeAccountRec* owner = Customer::FindAccount(call.AccountId());
    const CString number = owner ? owner->secondId : CString();
    CString foreign;
    for (const BankAccountKind& kind : kForeignAccountKinds) {
        const BankAccount account = SettlementBankOf(call, call.AccountId(), kind.currency);
        if (account.currency.empty())
            continue;
        foreign += Format("<tr><td>模擬銀行 營業部</td><td>%s-***-%s</td><td>%s</td>"
                          "<td class=\"number\">%s</td><td class=\"number\">%s</td><td class=\"number\">%s</td></tr>",
                          kind.prefix, number, kind.name, Money(account.balance, kind.currency),
                          Money(account.held, kind.currency), Money(account.balance - account.held, kind.currency));
    }
    return Fill(std::move(page), {{"balance", Whole(bank.balance)},
                                  {"held", Whole(bank.held)},
                                  {"available", Whole(bank.balance - bank.held)},
                                  {"foreignAccounts", foreign}});
}

// One row an entry: a payment out in the first column of amounts, money paid in in the second.
CString FillStatement(const ServiceCall& call, CString page)
{
    CString rows;
    for (const BankEntry& entry : SettlementBankOf(call, call.AccountId()).entries) {
        const CString date = CDay(entry.date).Text();
        const CString out = entry.amount < 0 ? Whole(-entry.amount) : CString();
        const CString in = entry.amount > 0 ? Whole(entry.amount) : CString();
        rows += Format("<tr><td>%s</td><td>%s</td><td class=\"number\">%s</td><td class=\"number\">%s</td>"
                       "<td class=\"number\">%s</td></tr>\n",
                       date, entry.summary, out, in, Whole(entry.balance));
    }
    return Fill(std::move(page), {{"entries", rows}});
}

// The customer's own stock accounts' banks together, and the futures account's balance of today in each currency.
CString FillAssets(const ServiceCall& call, CString page)
{
    double deposits = 0;
    double yuanDeposits = 0;
    for (const TradeAccountRec& account : Customer::Accounts()) {
        if (account.marketKind == MarketKind::Stock && account.ownerId == Customer::kUserId) {
            deposits += SettlementBankOf(call, account.accountId).balance;
            yuanDeposits += SettlementBankOf(call, account.accountId, "CNY").balance;
        }
    }
    ITSRequest futures({}, RequestKind::Generic, "assets", {}, {});
    futures.AddAccountInfo({.accountId = Customer::kFuturesAccount});
    const auto answerOf = [&](const CString& other) { return call.answerTo(other, futures); };
    const ServiceCall futuresCall{futures,     call.book, call.feed,    call.pageAddress,
                                  call.states, answerOf,  call.answerTo};
    const double margin = FuturesEquityOf(futuresCall, "TWD", EquityDay::Today).balance;
    const double dollarMargin = FuturesEquityOf(futuresCall, "USD", EquityDay::Today).balance;
    return Fill(std::move(page), {{"deposits", Whole(deposits)},
                                  {"futures", Whole(margin)},
                                  {"futuresUSD", Whole(dollarMargin)},
                                  {"total", Whole(deposits + margin)},
                                  {"totalUSD", Whole(dollarMargin)},
                                  {"depositsCNY", Money(yuanDeposits, "CNY")},
                                  {"totalCNY", Money(yuanDeposits, "CNY")}});
}

const CSimulatedPage kPages[] = {
    {"bank-balance.html", FillBalance},
    {"internet-bank.html", FillStatement},
    {"assets.html", FillAssets},
};

} // namespace
