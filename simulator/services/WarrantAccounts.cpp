// The warrant account services: the profit of an account's warrants on each underlying, the same figures with what
// the account holds of the underlying, and the net settlement of the warrants traded today. All follow the warrants
// that the customer held when the day began and what was filled since.
#include "simulator/Service.h"

#include <map>

namespace {

constexpr const char* kCallKind = "認購";
constexpr const char* kPutKind = "認售";

struct Holding
{
    std::int64_t shares = 0;
    double cost = 0;
};

struct WarrantSum
{
    double asset = 0;
    double cost = 0;
};

// Of each account and symbol: what it held when the day began, with today's fills.
std::map<std::pair<CString, CString>, Holding> HoldingsOf(const ServiceCall& call)
{
    std::map<std::pair<CString, CString>, Holding> holdings;
    for (const Customer::Position& position : call.OpeningPositions()) {
        Holding& holding = holdings[{position.accountId, position.symbol}];
        holding.shares += position.shares;
        holding.cost += static_cast<double>(position.shares) * position.averagePrice;
    }
    for (const BookOrder* order : call.Orders()) {
        if (order->matchedVolume == 0)
            continue;
        Holding& holding = holdings[{order->accountId, order->symbol}];
        if (order->side == KXP_BSType::Buy) {
            holding.cost += order->MatchedAmount();
            holding.shares += order->matchedVolume;
        } else if (holding.shares > 0) {
            const std::int64_t sold = std::min(order->matchedVolume, holding.shares);
            holding.cost -= holding.cost * static_cast<double>(sold) / static_cast<double>(holding.shares);
            holding.shares -= sold;
        }
    }
    return holdings;
}

CString Whole(double amount)
{
    return FormatDecimals(amount, 0);
}

// One row an account, underlying and kind of warrant.
std::vector<ReplyFields> WarrantRows(const ServiceCall& call, bool withUnderlying)
{
    const auto holdings = HoldingsOf(call);
    std::map<std::tuple<CString, CString, bool>, WarrantSum> sums;
    for (const auto& [key, holding] : holdings) {
        const std::optional<SymbolInfo> symbol = call.feed.FindSymbol(key.second);
        if (!symbol || symbol->kind != SymbolKind::Warrant || holding.shares <= 0)
            continue;
        const bool put = SymbolCode(symbol->id).ends_with('P'); // a put warrant's code ends in P
        WarrantSum& sum = sums[{key.first, symbol->spotId, put}];
        sum.asset += static_cast<double>(holding.shares) * call.feed.GetPriceNow(symbol->id);
        sum.cost += holding.cost;
    }
    std::vector<ReplyFields> rows;
    for (const auto& [key, sum] : sums) {
        const auto& [account, underlying, put] = key;
        const auto held = holdings.find({account, underlying});
        const double underlyingAsset =
            held == holdings.end() ? 0 : static_cast<double>(held->second.shares) * call.feed.GetPriceNow(underlying);
        ReplyFields row{{"Account", account},
                        {"BaseID", SymbolCode(underlying)},
                        {"IDActAsset", Whole(sum.asset)},
                        {"BaseIDActAsset", Whole(underlyingAsset)},
                        {"Costs", Whole(sum.cost)},
                        {"GainsAndLosses", Whole(sum.asset - sum.cost)}};
        if (!withUnderlying)
            row.push_back({"TypeNme", put ? kPutKind : kCallKind});
        rows.push_back(std::move(row));
    }
    return rows;
}

TSReply AnswerProfit(const ServiceCall& call)
{
    return {WriteResult(WriteRows(WarrantRows(call, false), "Data1"))};
}

TSReply AnswerFunds(const ServiceCall& call)
{
    return {WriteResult(WriteRows(WarrantRows(call, true), "Data1"))};
}

// Sales bring money in, purchases take it out; the profit is that of the warrants sold.
TSReply AnswerSettlement(const ServiceCall& call)
{
    double net = 0;
    double profit = 0;
    bool traded = false;
    for (const BookOrder* order : call.Orders()) {
        const std::optional<SymbolInfo> symbol = call.feed.FindSymbol(order->symbol);
        if (!symbol || symbol->kind != SymbolKind::Warrant || order->matchedVolume == 0)
            continue;
        traded = true;
        const bool sale = order->side == KXP_BSType::Sell;
        net += sale ? order->MatchedAmount() : -order->MatchedAmount();
        if (sale) {
            double averageCost = 0;
            for (const Customer::Position& position : call.OpeningPositions()) {
                if (position.accountId == order->accountId && position.symbol == order->symbol)
                    averageCost = position.averagePrice;
            }
            profit += order->MatchedAmount() - averageCost * static_cast<double>(order->matchedVolume);
        }
    }
    std::vector<ReplyFields> rows;
    if (traded)
        rows.push_back({{"NETAMT", Whole(net)}, {"NETPL", Whole(profit)}});
    return {WriteResult(WriteRows(rows, "Data1"))};
}

const CSimulatedService kProfit{"eWProfitLossSpreadsheet", AnswerProfit};
const CSimulatedService kFunds{"eWFundsTable", AnswerFunds};
const CSimulatedService kSettlement{"eWSettlementAmount", AnswerSettlement};

} // namespace
