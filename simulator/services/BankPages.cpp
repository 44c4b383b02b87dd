// The pages about the customer's money: the settlement bank's balance and statement, and the overview of all the
// accounts. The page files give the words; the balances come from the bank's ledger and the futures equity.
#include "platform/base/DigitGroups.h"
#include "platform/base/Text.h"
#include "simulator/FuturesEquity.h"
#include "simulator/SettlementBank.h"

namespace {

CString Whole(double value)
{
    return GroupDigits(Format("%.0f", value));
}

CString Fill(CString page, std::initializer_list<std::pair<const char*, CString>> figures)
{
    for (const auto& [name, text] : figures)
        page = ReplaceAll(page, Format("{{figure:%s}}", name), text);
    return page;
}

CString FillBalance(const ServiceCall& call, CString page)
{
    const BankAccount bank = SettlementBankOf(call, call.AccountId());
    return Fill(
        std::move(page),
        {{"balance", Whole(bank.balance)}, {"held", Whole(bank.held)}, {"available", Whole(bank.balance - bank.held)}});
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
    for (const TradeAccountRec& account : Customer::Accounts()) {
        if (account.marketKind == MarketKind::Stock && account.ownerId == Customer::kUserId)
            deposits += SettlementBankOf(call, account.accountId).balance;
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
                                  {"totalUSD", Whole(dollarMargin)}});
}

const CSimulatedPage kPages[] = {
    {"bank-balance.html", FillBalance},
    {"internet-bank.html", FillStatement},
    {"assets.html", FillAssets},
};

} // namespace
