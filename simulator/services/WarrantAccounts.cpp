// The warrant account services: the profit of an account's warrants on each underlying, the same figures with what
// the account holds of the underlying, and the net settlement of the warrants traded today. All follow the ledger.
#include "simulator/Ledger.h"
#include "simulator/OpenPositions.h"
#include "simulator/SamplePast.h"

#include <map>

namespace {

constexpr const char* kCallKind = "認購";
constexpr const char* kPutKind = "認售";

struct WarrantSum
{
    double asset = 0;
    double cost = 0;
    double profit = 0;
};

CString Whole(double amount)
{
    return FormatDecimals(amount, 0);
}

// One row an account, underlying and kind of warrant, or with the underlying's value one an account and underlying. The
// cost and the profit are those of the unrealised profit's lots: with the fee of buying, and the fee and tax that
// selling at the last price would take.
std::vector<ReplyFields> WarrantRows(const ServiceCall& call, bool withUnderlying)
{
    std::map<std::tuple<CString, CString, bool>, WarrantSum> sums;
    std::map<std::pair<CString, CString>, double> heldValues;
    for (const KXP_ACCOUNT_INFO& account : call.request.GetAccounts()) {
        for (const OpenPosition& lot : OpenPositionsOf(call, account.accountId)) {
            if (lot.kind == OrderType::Cash || lot.kind == OrderType::Margin)
                heldValues[{account.accountId, lot.symbol.id}] += lot.marketValue;
            if (lot.symbol.kind != SymbolKind::Warrant || lot.kind != OrderType::Cash)
                continue;
            // A put warrant's code ends in P. With the underlying's value, one row an underlying holds both kinds, so
            // that the value is counted once.
            const bool put = !withUnderlying && SymbolCode(lot.symbol.id).ends_with('P');
            WarrantSum& sum = sums[{account.accountId, lot.symbol.spotId, put}];
            sum.asset += lot.marketValue;
            sum.cost += lot.outlay;
            sum.profit += lot.profit;
        }
    }
    std::vector<ReplyFields> rows;
    for (const auto& [key, sum] : sums) {
        const auto& [account, underlying, put] = key;
        const auto held = heldValues.find({account, underlying});
        ReplyFields row{{"Account", account},
                        {"BaseID", SymbolCode(underlying)},
                        {"IDActAsset", Whole(sum.asset)},
                        {"BaseIDActAsset", Whole(held == heldValues.end() ? 0 : held->second)},
                        {"Costs", Whole(sum.cost)},
                        {"GainsAndLosses", Whole(sum.profit)}};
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

// What today's warrant trades of the account bring in, less what they take out, and the profit of those sold: the
// figures of the trades of today and of the realised profit.
TSReply AnswerSettlement(const ServiceCall& call)
{
    double net = 0;
    double profit = 0;
    bool traded = false;
    const int today = SampleTradeDay(0).GetDateNumber();
    for (const KXP_ACCOUNT_INFO& account : call.request.GetAccounts()) {
        for (const LedgerTrade& trade : LedgerTradesOf(call, account.accountId, today, today)) {
            const std::optional<SymbolInfo> symbol = call.feed.FindSymbol(trade.bill.order.symbol);
            if (!symbol || symbol->kind != SymbolKind::Warrant)
                continue;
            traded = true;
            net += trade.bill.net;
            profit += trade.Profit();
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
