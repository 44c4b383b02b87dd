// A Hong Kong account's holdings, which follow the order book, and the amounts held back from its money.
#include "platform/proxy/HKHoldings.h"
#include "platform/base/Clock.h"
#include "platform/base/DigitGroups.h"
#include "platform/base/Format.h"
#include "platform/base/ReplyReading.h"
#include "platform/proxy/HKBalances.h"
#include "platform/proxy/RecordXml.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/HongKongTrades.h"
#include "simulator/HongKongWithdrawals.h"
#include "simulator/MarketCalendar.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

#include <map>
#include <set>

namespace {

constexpr int kMainBoard = 1;
constexpr int kCashOrder = 0;

KXP_HOLDING_HK EmptyHolding(const CString& accountId, const SymbolInfo& symbol)
{
    return {.market = kMainBoard,
            .accountId = accountId,
            .symbol = symbol.id,
            .symbolName = symbol.name,
            .currency = symbol.currency,
            .currencyName = Customer::CurrencyName(symbol.currency),
            .orderType = kCashOrder,
            .unitSize = static_cast<double>(std::max(symbol.lotSize, 1)),
            .servicePage = symbol.id == "0005.HK" || symbol.id == "0700.HK"};
}

void AddOrder(KXP_HOLDING_HK& holding, const BookOrder& order)
{
    if (order.side == KXP_BSType::Buy) {
        holding.boughtToday += order.matchedVolume;
    } else {
        holding.soldToday += order.matchedVolume;
        holding.sellOrdered += order.OpenVolume();
    }
}

// Shares bought today settle later, but may be sold at once; what working sell orders take is not sellable. The value
// is at the last price.
void Balance(KXP_HOLDING_HK& holding, double lastPrice)
{
    holding.held = holding.yesterday + holding.boughtToday - holding.soldToday;
    holding.settled = holding.yesterday;
    holding.sellable = static_cast<double>(std::max<std::int64_t>(holding.held - holding.sellOrdered, 0));
    holding.referenceValue = Format("%.2f", lastPrice * static_cast<double>(holding.held));
}

TSReply AnswerHoldings(const ServiceCall& call)
{
    if (!call.request.GetInfo<KXP_QUERY_INFO2>())
        return ErrorReply(ResultCode::BadRequest);
    const CString accountId = call.AccountId();
    std::map<CString, KXP_HOLDING_HK> bySymbol;
    const auto holdingOf = [&](const CString& symbol) -> KXP_HOLDING_HK& {
        if (!bySymbol.contains(symbol))
            bySymbol[symbol] = EmptyHolding(accountId, call.feed.FindSymbol(symbol).value_or(SymbolInfo{symbol}));
        return bySymbol[symbol];
    };
    for (const Customer::Position& position : Customer::OpeningPositions(accountId))
        holdingOf(position.symbol).yesterday += position.shares;
    for (const BookOrder* order : call.book.GetOrders(accountId)) {
        if (order->marketKind == MarketKind::HongKong && order->matchedVolume + order->OpenVolume() > 0)
            AddOrder(holdingOf(order->symbol), *order);
    }
    // What the shares held cost is what their purchases settle for, charges and all; a trade is unsettled until the
    // day that it settles has passed.
    const int today = SampleTradeDay(0).GetDateNumber();
    CHongKongLots lots;
    for (const HongKongTrade& trade : HongKongTradesOf(call, accountId)) {
        lots.Add(trade);
        if (trade.settlementDate >= today && bySymbol.contains(trade.symbol))
            (trade.side == KXP_BSType::Buy ? bySymbol[trade.symbol].unsettledBuys
                                           : bySymbol[trade.symbol].unsettledSells) += trade.Settlement();
    }
    std::vector<KXP_HOLDING_HK> holdings;
    for (auto& [symbol, holding] : bySymbol) {
        holding.cost = HalfUpToCent(lots.CostHeld(symbol));
        Balance(holding, call.feed.GetPriceNow(symbol));
        if (holding.held > 0 || holding.sellOrdered > 0)
            holdings.push_back(holding);
    }
    return {WriteRecords(std::move(holdings))};
}

} // namespace

// What the broker holds back until a trade settles or a withdrawal is paid: the open part of each working buy order
// at its price, in the order's currency, and each withdrawal still being paid. A release frees a currency's amounts.
namespace {

constexpr int kCentDecimals = 2;

CString Money(double amount)
{
    return GroupDigits(FormatDecimals(amount, kCentDecimals));
}

// The currencies whose amounts have been released.
struct Released
{
    std::set<CString> currencies;
};

constexpr const char* kWithdrawalHold = "出金申請圈存";

struct HeldAmount
{
    CString currency;
    double amount;
    const char* reason;
};

std::vector<HeldAmount> HeldAmountsOf(const ServiceCall& call)
{
    std::map<CString, double> buys;
    for (const BookOrder* order : call.book.GetOrders(call.AccountId())) {
        if (order->marketKind == MarketKind::HongKong && order->side == KXP_BSType::Buy && order->OpenVolume() > 0)
            buys[order->currency] += order->price * static_cast<double>(order->OpenVolume());
    }
    std::vector<HeldAmount> held;
    for (const auto& [currency, amount] : buys)
        held.push_back({currency, amount, currency == "CNY" ? "人民幣櫃台交割款圈存" : "港股買進交割款圈存"});
    for (const HongKongWithdrawal& withdrawal : HongKongWithdrawalsOf(call)) {
        if (withdrawal.status == kWithdrawalBeingPaid)
            held.push_back({withdrawal.currency, withdrawal.amount, kWithdrawalHold});
    }
    std::erase_if(
        held, [&](const HeldAmount& amount) { return call.State<Released>().currencies.contains(amount.currency); });
    std::ranges::stable_sort(held, {}, [](const HeldAmount& amount) { return amount.currency != "TWD"; });
    return held;
}

double HeldIn(const ServiceCall& call, const CString& currency, bool withdrawalsOnly = false)
{
    double sum = 0;
    for (const HeldAmount& amount : HeldAmountsOf(call)) {
        if (amount.currency == currency && (!withdrawalsOnly || std::string_view(amount.reason) == kWithdrawalHold))
            sum += amount.amount;
    }
    return sum;
}

const KXP_HK_CURRENCY_PARAM* CurrencyParam(const ServiceCall& call)
{
    return call.request.GetInfo<KXP_HK_CURRENCY_PARAM>();
}

TSReply AnswerHeldAmounts(const ServiceCall& call)
{
    const KXP_HK_CURRENCY_PARAM* param = CurrencyParam(call);
    if (!param)
        return ErrorReply(ResultCode::BadRequest);
    std::vector<KXP_HK_HELD_AMOUNT> shown;
    for (const HeldAmount& amount : HeldAmountsOf(call)) {
        if (param->currency.empty() || amount.currency == param->currency)
            shown.push_back({.currency = amount.currency, .amount = Money(amount.amount), .reason = amount.reason});
    }
    return {WriteRecords(std::move(shown))};
}

TSReply ReleaseHeldAmounts(const ServiceCall& call)
{
    const KXP_HK_CURRENCY_PARAM* param = CurrencyParam(call);
    if (!param || !call.request.IsSigned())
        return ErrorReply(ResultCode::BadRequest);
    if (HeldIn(call, param->currency) == 0)
        return ErrorReply(ResultCode::NoSuchOrder, "此幣別無圈存款項");
    call.State<Released>().currencies.insert(param->currency);
    return {WriteReleaseResult({.message = "圈存款項已解除"})};
}

const CSimulatedService kServices[] = {
    {kServiceHKQueryHolding, AnswerHoldings},
    {kServiceHKQueryPPAccount, AnswerHeldAmounts},
    {kServiceHKUNHoldAmount, ReleaseHeldAmounts},
};

} // namespace

// The customer's money, a record a currency: Hong Kong dollars, offshore renminbi, the renminbi kept for the Shanghai
// connect and US dollars. The trades settle through the record of their currency, on the day that the ledger gives.
namespace {

void AddSettlements(const ServiceCall& call, std::vector<KXP_BANK_BALANCE_HK>& balances)
{
    const int today = SampleTradeDay(0).GetDateNumber();
    const int nextDay = AddBusinessDays(SampleTradeDay(0), 1, TradingCalendar::HongKong).GetDateNumber();
    const int secondDay = AddBusinessDays(SampleTradeDay(0), 2, TradingCalendar::HongKong).GetDateNumber();
    for (const HongKongTrade& trade : HongKongTradesOf(call, call.AccountId())) {
        const auto bank = std::ranges::find(balances, trade.currency, &KXP_BANK_BALANCE_HK::currency);
        if (bank == balances.end())
            continue;
        const double amount = trade.side == KXP_BSType::Buy ? -trade.Settlement() : trade.Settlement();
        double* day = trade.settlementDate == today       ? &bank->settleToday
                      : trade.settlementDate == nextDay   ? &bank->settleNextDay
                      : trade.settlementDate == secondDay ? &bank->settleSecondDay
                                                          : nullptr;
        if (day) {
            *day += amount;
            bank->receivable += amount;
        }
    }
}

TSReply AnswerBankBalances(const ServiceCall& call)
{
    if (!call.request.GetInfo<KXP_BankBalanceHK_Param>())
        return ErrorReply(ResultCode::BadRequest);
    return {WriteRecords(HongKongBankBalances(call))};
}

const CSimulatedService kBalances{kServiceHKBankBalance, AnswerBankBalances};

} // namespace

std::vector<KXP_BANK_BALANCE_HK> HongKongBankBalances(const ServiceCall& call)
{
    // The Hong Kong dollars include today's deposit of 500,000; the renminbi pay for the purchase that settles today;
    // the Taiwan dollars hold back a withdrawal being paid (see the held amounts).
    std::vector<KXP_BANK_BALANCE_HK> balances = {
        {.currency = "HKD", .balance = 800'000, .interest = 12.5},
        {.currency = "CNY", .balance = 95'000},
        {.currency = "CNY_SH", .balance = 80'000},
        {.currency = "USD", .balance = 5'200.35},
        {.currency = "TWD", .balance = 1'000'000},
    };
    AddSettlements(call, balances);
    // What is held back is not to be used, today or later, and neither is what a settlement of today or of the next
    // two days will take; what a sale brings is used once it is paid.
    for (KXP_BANK_BALANCE_HK& balance : balances) {
        balance.held = HeldIn(call, balance.currency);
        const double dues = std::min(balance.settleToday, 0.0) + std::min(balance.settleNextDay, 0.0) +
                            std::min(balance.settleSecondDay, 0.0);
        balance.available = balance.usable = HalfUpToCent(balance.balance - balance.held + dues);
    }
    return balances;
}

double HongKongWithdrawalsHeld(const ServiceCall& call, const CString& currency)
{
    return HeldIn(call, currency, true);
}

// The customer's Hong Kong withdrawals: those of today still hold their amounts back (see the held amounts).
namespace {

TSReply AnswerWithdrawals(const ServiceCall& call)
{
    const auto* param = call.request.GetInfo<KXP_HKQueryWithdrawParam>();
    if (!param)
        return ErrorReply(ResultCode::BadRequest);
    std::vector<KXP_HK_WITHDRAWAL> shown;
    int number = 1;
    for (const HongKongWithdrawal& withdrawal : HongKongWithdrawalsOf(call)) {
        const int date = withdrawal.date;
        const bool inRange = (param->from == 0 || date >= param->from) && (param->to == 0 || date <= param->to);
        if (inRange && (param->currency.empty() || param->currency == withdrawal.currency)) {
            const bool held = withdrawal.status == kWithdrawalBeingPaid;
            shown.push_back({.number = Format("W%04d", number),
                             .accountId = call.AccountId(),
                             .currency = withdrawal.currency,
                             .date = ShownDayNumber(date),
                             .amount = Money(withdrawal.amount),
                             .status = withdrawal.status,
                             .note = held ? "款項圈存中" : ""});
        }
        ++number;
    }
    return {WriteRecords(std::move(shown))};
}

const CSimulatedService kWithdrawals{kServiceHKQueryHistWithdraw, AnswerWithdrawals};

} // namespace
