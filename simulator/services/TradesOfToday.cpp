// Today's trades of an account as the broker books them: what each fill comes to and what the customer pays or
// receives for it.
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "simulator/Bills.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

namespace {

CString TypeName(const BookOrder& order)
{
    return COrderUtil::FormatOTString(CreditType::Single, order.orderType) +
           COrderUtil::FormatBSString(COrderUtil::Transform(order.side));
}

ReplyFields TradeRow(int sequence, const Bill& bill, const CString& accountId)
{
    const BookOrder& order = bill.order;
    return {{"SEQ", sequence},
            {"BHNO", accountId.substr(0, accountId.find('-'))},
            {"CUSTNO", accountId.substr(accountId.find('-') + 1)},
            {"OTYPE", order.orderType},
            {"BSTYPE", order.side == KXP_BSType::Buy ? "B" : "S"},
            {"TYPENAME", TypeName(order)},
            {"STOCK", SymbolCode(order.symbol)},
            {"SNAME", order.symbolName},
            {"TERMSEQNO", order.orderNo},
            {"QTY", order.matchedVolume},
            {"PRICE", order.matchPrice},
            {"AMT", bill.amount},
            {"FEE", bill.fee},
            {"TAX", bill.tax},
            {"CRDBAMT", bill.loan},
            {"CRSFAMT", bill.ownFunds},
            {"GTAMT", bill.collateral},
            {"DNAMT", bill.deposit},
            {"CRDBINT", 0},
            {"INSU_FEE", 0},
            {"DBDLFEE", bill.shortFee},
            {"BNFEE", 0},
            {"RECAMT", bill.net > 0 ? bill.net : 0},
            {"PAYAMT", bill.net < 0 ? -bill.net : 0},
            {"NETAMT", bill.net},
            {"NETPL", 0},
            {"SOURCE", order.sourceCode},
            {"MKTYPE", order.tradeType == KXP_TTType::Emerging ? "興櫃" : "上市"},
            {"BONDINT", 0},
            {"CURR_NAME", CurrencyName(order.currency)},
            {"CURRENCY", order.currency}};
}

// "M" sums up the account's trades, one row a trade.
TSReply AnswerTradesOfToday(const ServiceCall& call)
{
    const int today = SampleTradeDay(0).GetDateNumber();
    std::vector<ReplyFields> rows;
    for (const Bill& bill : BillsBetween(call, today, today)) {
        if (bill.order.marketKind == MarketKind::Stock)
            rows.push_back(TradeRow(static_cast<int>(rows.size()) + 1, bill, call.AccountId()));
    }
    return {WriteResult(WriteRows(rows, "Data1"))};
}

const CSimulatedService kTradesOfToday{"eRtTransEX1000", AnswerTradesOfToday};

} // namespace
