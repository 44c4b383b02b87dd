// The statement and the settlement amounts: what the fills of today and of earlier days come to.
#include "platform/base/Numbers.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Ledger.h"
#include "simulator/MarketCalendar.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

#include <cmath>

namespace {

constexpr const char* kHomeCurrency = "TWD";
constexpr const char* kBlock = "Data1";

// Lists purchases and sales alike: one row for each ledger trade in the range, made of the bill's
// own fields followed by those added here.
TSReply AnswerStatement(const ServiceCall& call)
{
    enum Param
    {
        FromParam = 1,
        ToParam,
        StockParam
    };
    const CString stock = call.Param(StockParam);
    std::vector<ReplyFields> rows;
    for (const LedgerTrade& trade :
         LedgerTradesBetween(call, ToInt(call.Param(FromParam)), ToInt(call.Param(ToParam)))) {
        const Bill& bill = trade.bill;
        const BookOrder& order = bill.order;
        if (!stock.empty() && stock != SymbolCode(order.symbol))
            continue;
        const CString type = COrderUtil::FormatOTString(CreditType::Single, order.orderType) +
                             COrderUtil::FormatBSString(COrderUtil::Transform(order.side));
        // The row is added before SEQ is filled in, so rows.size() already counts it and the first
        // row gets 1. The reference holds only until the next emplace_back, which may move the
        // rows.
        ReplyFields& row = rows.emplace_back(BillFields(bill));
        row.insert(row.end(), {{"SEQ", rows.size()},
                               {"TDATE", order.tradeDate},
                               {"TYPENAME", type},
                               {"MKTYPE", order.tradeType == KXP_TTType::Emerging ? "興櫃" : "上市"},
                               {"NETPL", trade.Profit()},
                               {"CURRENCY", order.currency},
                               {"CURR_NAME", Customer::CurrencyName(order.currency)}});
    }
    return {WriteResult(WriteRows(rows, kBlock))};
}

// Day 0 is settled today, and day 2 has today's trades.
TSReply AnswerSettlement(const ServiceCall& call)
{
    // The names of one day's fields. The reply has no row per day but puts all three days into one
    // row per currency, told apart by the digit at the end of each name.
    struct DayFields
    {
        const char *amount, *settled, *settlementDate, *tradeDate, *prepaid, *actual;
    };
    // The order matters: the loop below counts daysBack down from 2 in step with this table, so
    // the first entry gets the oldest trade day.
    constexpr DayFields kDays[] = {{"CSRPAMT0", "SW_SETTLE0", "CDATE0", "TDATE0", "PREPAY0", "RELPAMT0"},
                                   {"CSRPAMT1", "SW_SETTLE1", "CDATE1", "TDATE1", "PREPAY1", "RELPAMT1"},
                                   {"CSRPAMT2", "SW_SETTLE2", "CDATE2", "TDATE2", "PREPAY2", "RELPAMT2"}};
    constexpr int kSettlementDays = 2;

    std::vector<ReplyFields> rows;
    // Each currency gets its row even when nothing was traded in it, with amounts of 0.
    for (const char* currency : {kHomeCurrency, "CNY", "USD"}) {
        ReplyFields& row =
            rows.emplace_back(ReplyFields{{"CURRENCY", currency}, {"CURR_NAME", Customer::CurrencyName(currency)}});
        int daysBack = kSettlementDays;
        for (const DayFields& day : kDays) {
            // Each pass covers a single trade day, which is why the same date serves as both ends
            // of the range of bills. Bills in another currency add 0.
            const CTime traded = SampleTradeDay(daysBack);
            double net = 0;
            for (const Bill& bill : BillsBetween(call, traded.GetDateNumber(), traded.GetDateNumber()))
                net += bill.order.currency == currency ? bill.net : 0;
            // Counted in business days from today's trade day: trades of 2 days back are due after
            // 0 days, of 1 day back after 1, and today's after 2.
            const CTime due = AddBusinessDays(SampleTradeDay(0), kSettlementDays - daysBack);
            // Only the first day, the one due today, is marked as settled. Nothing is prepaid, so
            // the actual amount equals the net.
            row.insert(row.end(), {{day.amount, net},
                                   {day.settled, daysBack == kSettlementDays ? "Y" : "N"},
                                   {day.settlementDate, due.GetDateNumber()},
                                   {day.tradeDate, traded.GetDateNumber()},
                                   {day.prepaid, 0},
                                   {day.actual, net}});
            --daysBack;
        }
    }
    return {WriteResult(WriteRows(rows, kBlock))};
}

const CSimulatedService kStatement{"eCustomersBills", AnswerStatement};
const CSimulatedService kSettlement{"eSettleAmountBythreeDays", AnswerSettlement};

} // namespace
