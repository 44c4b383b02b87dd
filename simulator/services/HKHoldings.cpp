// A Hong Kong account's holdings, which follow the order book, and the amounts held back from its money.
#include "platform/proxy/HKHoldings.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/proxy/HKBalances.h"
#include "platform/proxy/RecordXml.h"
#include "simulator/HongKongTrades.h"
#include "simulator/MarketCalendar.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

#include <map>

namespace {

constexpr int kMainBoard = 1;
constexpr int kCashOrder = 0;

CString CurrencyName(const CString& code)
{
    for (const CCurrencyInfo& currency : Customer::DescribeService().currencies) {
        if (currency.id == code)
            return currency.name;
    }
    return code;
}

KXP_HOLDING_HK EmptyHolding(const CString& accountId, const SymbolInfo& symbol)
{
    return {.market = kMainBoard,
            .accountId = accountId,
            .symbol = symbol.id,
            .symbolName = symbol.name,
            .currency = symbol.currency,
            .currencyName = CurrencyName(symbol.currency),
            .orderType = kCashOrder,
            .unitSize = static_cast<double>(std::max(symbol.lotSize, 1)),
            .servicePage = symbol.id == "0005.HK" || symbol.id == "0700.HK"};
}

void AddOrder(KXP_HOLDING_HK& holding, const BookOrder& order)
{
    if (order.side == KXP_BSType::Buy) {
        holding.boughtToday += order.matchedVolume;
        holding.unsettledBuys += order.MatchedAmount();
        holding.cost += order.MatchedAmount();
    } else {
        holding.soldToday += order.matchedVolume;
        holding.sellOrdered += order.OpenVolume();
        holding.unsettledSells += order.MatchedAmount();
    }
}

// Shares bought today settle later, but may be sold at once; what working sell orders take is not sellable. The
// cost is what was paid for all the shares, in proportion to those still held; the value is at the last price.
void Balance(KXP_HOLDING_HK& holding, double lastPrice)
{
    holding.held = holding.yesterday + holding.boughtToday - holding.soldToday;
    holding.settled = holding.yesterday;
    holding.sellable = static_cast<double>(std::max<std::int64_t>(holding.held - holding.sellOrdered, 0));
    const auto bought = static_cast<double>(holding.yesterday + holding.boughtToday);
    holding.cost = bought > 0 ? holding.cost * static_cast<double>(holding.held) / bought : 0;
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
    for (const Customer::Position& position : Customer::OpeningPositions(accountId)) {
        KXP_HOLDING_HK& holding = holdingOf(position.symbol);
        holding.yesterday += position.shares;
        holding.cost += position.averagePrice * static_cast<double>(position.shares);
    }
    for (const BookOrder* order : call.book.GetOrders(accountId)) {
        if (order->marketKind == MarketKind::HongKong && order->matchedVolume + order->OpenVolume() > 0)
            AddOrder(holdingOf(order->symbol), *order);
    }
    std::vector<KXP_HOLDING_HK> holdings;
    for (auto& [symbol, holding] : bySymbol) {
        Balance(holding, call.feed.GetPriceNow(symbol));
        if (holding.held > 0 || holding.sellOrdered > 0)
            holdings.push_back(holding);
    }
    return {WriteRecords(std::move(holdings))};
}

// What the broker holds back until a trade settles or a withdrawal is paid; a release frees a currency's amounts.
struct HeldAmounts
{
    std::vector<KXP_HK_HELD_AMOUNT> amounts = {
        {.currency = "TWD", .amount = "186,400.00", .reason = "台幣交割款圈存"},
        {.currency = "HKD", .amount = "48,260.00", .reason = "港股買進交割款圈存"},
        {.currency = "HKD", .amount = "5,000.00", .reason = "出金申請圈存"},
        {.currency = "CNY", .amount = "7,052.00", .reason = "人民幣櫃台交割款圈存"},
    };
};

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
    for (const KXP_HK_HELD_AMOUNT& amount : call.State<HeldAmounts>().amounts) {
        if (param->currency.empty() || amount.currency == param->currency)
            shown.push_back(amount);
    }
    return {WriteRecords(std::move(shown))};
}

TSReply ReleaseHeldAmounts(const ServiceCall& call)
{
    const KXP_HK_CURRENCY_PARAM* param = CurrencyParam(call);
    if (!param || !call.request.IsSigned())
        return ErrorReply(ResultCode::BadRequest);
    if (std::erase_if(call.State<HeldAmounts>().amounts,
                      [&](const KXP_HK_HELD_AMOUNT& amount) { return amount.currency == param->currency; }) == 0)
        return ErrorReply(ResultCode::NoSuchOrder, "此幣別無圈存款項");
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
    std::vector<KXP_BANK_BALANCE_HK> balances = {
        {.currency = "HKD",
         .usable = 251'740,
         .balance = 300'000,
         .interest = 12.5,
         .available = 246'740,
         .held = 53'260},
        {.currency = "CNY", .usable = 12'948, .balance = 20'000, .available = 12'948, .held = 7'052},
        {.currency = "CNY_SH", .usable = 80'000, .balance = 80'000, .available = 80'000},
        {.currency = "USD", .usable = 5'200.35, .balance = 5'200.35, .available = 5'200.35},
    };
    AddSettlements(call, balances);
    return {WriteRecords(std::move(balances))};
}

const CSimulatedService kBalances{kServiceHKBankBalance, AnswerBankBalances};

} // namespace

// The customer's Hong Kong withdrawals: the one of today still holds its amount back (see the held amounts).
namespace {

struct PastWithdrawal
{
    int daysAgo;
    const char* currency;
    const char* amount;
    const char* status;
};

TSReply AnswerWithdrawals(const ServiceCall& call)
{
    const auto* param = call.request.GetInfo<KXP_HKQueryWithdrawParam>();
    if (!param)
        return ErrorReply(ResultCode::BadRequest);
    const PastWithdrawal past[] = {
        {0, "HKD", "5,000.00", "處理中"},
        {6, "HKD", "20,000.00", "已匯出"},
        {13, "CNY", "3,000.00", "已匯出"},
        {27, "USD", "1,500.00", "已取消"},
    };
    std::vector<KXP_HK_WITHDRAWAL> shown;
    int number = 1;
    for (const PastWithdrawal& withdrawal : past) {
        const int date = Clock::Now().AddDays(-withdrawal.daysAgo).GetDateNumber();
        const bool inRange = (param->from == 0 || date >= param->from) && (param->to == 0 || date <= param->to);
        if (inRange && (param->currency.empty() || param->currency == withdrawal.currency)) {
            shown.push_back({.number = Format("W%04d", number),
                             .accountId = call.AccountId(),
                             .currency = withdrawal.currency,
                             .date = Format("%04d/%02d/%02d", date / 10000, date / 100 % 100, date % 100),
                             .amount = withdrawal.amount,
                             .status = withdrawal.status,
                             .note = withdrawal.daysAgo == 0 ? "款項圈存中" : ""});
        }
        ++number;
    }
    return {WriteRecords(std::move(shown))};
}

const CSimulatedService kWithdrawals{kServiceHKQueryHistWithdraw, AnswerWithdrawals};

} // namespace
