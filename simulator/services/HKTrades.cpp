// The Hong Kong account's trades of a date range, each with its charges and what it settles: its transaction
// report.
#include "platform/base/Numbers.h"
#include "simulator/HongKongTrades.h"

namespace {

// One service answers with the Hong Kong trades of the accounts named in the request, one row a
// trade, kept if the trade date lies in the asked range. Each row joins the trade with the
// customer's name, the stock's name from the feed and the charges.
constexpr int kMoneyDecimals = 2;
constexpr int kPriceDecimals = 3;
constexpr const char* kInTradeCurrency = "0";

// Parameters 0 and 1 are the first and the last trade date; either may be empty.
TSReply AnswerTrades(const ServiceCall& call)
{
    // An end that reads as 0 leaves the range open on that side. Both ends belong to the range,
    // and the dates compare as plain numbers.
    const int from = ToInt(call.Param(0));
    const int to = ToInt(call.Param(1));
    std::vector<ReplyFields> rows;
    for (const KXP_ACCOUNT_INFO& account : call.request.GetAccounts()) {
        const TradeAccountRec* customer = Customer::FindAccount(account.accountId);
        for (const HongKongTrade& trade : HongKongTradesOf(call, account.accountId)) {
            if ((from != 0 && trade.tradeDate < from) || (to != 0 && trade.tradeDate > to))
                continue;
            // A stock that the feed does not know still gets its row, with an empty name; the same
            // goes for an unknown customer.
            const std::optional<SymbolInfo> symbol = call.feed.FindSymbol(trade.symbol);
            ReplyFields row{{"StockID", SymbolCode(trade.symbol)},
                            {"StockName", symbol ? symbol->name : CString()},
                            {"AID", account.accountId},
                            {"AccountName", customer ? customer->name : CString()},
                            {"BS", trade.side == KXP_BSType::Buy ? "B" : "S"},
                            {"TDate", trade.tradeDate},
                            {"Currency", trade.currency},
                            {"SettleAmt", FormatDecimals(trade.Settlement(), kMoneyDecimals)},
                            {"SettleCurrency", kInTradeCurrency},
                            {"Price", FormatDecimals(trade.price, kPriceDecimals)},
                            {"Qty", trade.shares},
                            {"Amount", FormatDecimals(trade.amount, kMoneyDecimals)}};
            // The names pair with the trade's charges by index, so their order matters. If the
            // charge count grew without a new name here, the last entries would be null pointers.
            static constexpr std::array<const char*, kHongKongChargeCount> kChargeFields = {"Fee1", "Fee2", "Fee3",
                                                                                            "Fee4", "Fee5", "Fee6"};
            for (std::size_t index = 0; index < kChargeFields.size(); ++index)
                row.push_back({kChargeFields[index], FormatDecimals(trade.charges[index], kMoneyDecimals)});
            row.push_back({"Notes", trade.notes});
            rows.push_back(std::move(row));
        }
    }
    return {WriteResult(WriteRows(rows))};
}

const CSimulatedService kTrades{"eHKTrans", AnswerTrades};

} // namespace
