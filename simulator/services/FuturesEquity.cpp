// The futures account's equity pages and what its banks may be paid, worked out from its ledger: the page and list
// files give the words, the figures come from the fills, the positions and the money movements.
#include "simulator/FuturesEquity.h"
#include "platform/base/DigitGroups.h"
#include "platform/base/Text.h"
#include "simulator/Bills.h"
#include "simulator/SamplePast.h"

namespace {

CString Whole(double value)
{
    return GroupDigits(Format("%.0f", value));
}

CString Signed(double value)
{
    return value > 0 ? "+" + Whole(value) : Whole(value);
}

// The page of this moment, and the one that the day before's settlement left: one page, which names its day.
struct EquityPage
{
    EquityDay day;
    const char* title;
    const char* dayCaption;
};
constexpr EquityPage kInstant{EquityDay::Today, "即時權益", "交易日"};
constexpr EquityPage kAfterHours{EquityDay::Previous, "盤後權益", "結算日"};

CString FillFigures(CString page, const EquityPage& kind, const CString& currency, const FuturesEquity& equity)
{
    const CTime day = SampleTradeDay(kind.day == EquityDay::Today ? 0 : 1);
    const std::pair<const char*, CString> figures[] = {
        {"title", kind.title},
        {"dayCaption", kind.dayCaption},
        {"day", day.Text(TimeWriting::Day)},
        {"currency", Customer::CurrencyName(currency)},
        {"previousBalance", Whole(equity.previousBalance)},
        {"moneyMoved", Whole(equity.moneyMoved)},
        {"offsetGain", Whole(equity.offsetGain)},
        {"premium", Whole(equity.premium)},
        {"fees", Whole(equity.fees)},
        {"taxes", Whole(equity.taxes)},
        {"balance", Whole(equity.balance)},
        {"floating", Signed(equity.floating)},
        {"floatingTone", equity.floating > 0   ? "gain"
                         : equity.floating < 0 ? "loss"
                                               : ""},
        {"longOptions", Whole(equity.longOptions)},
        {"shortOptions", Whole(equity.shortOptions)},
        {"equity", Whole(equity.equity)},
        {"originalMargin", Whole(equity.originalMargin)},
        {"maintenanceMargin", Whole(equity.maintenanceMargin)},
        {"available", Whole(equity.available)},
        {"withdrawable", Whole(equity.withdrawable)},
    };
    for (const auto& [name, text] : figures)
        page = ReplaceAll(page, Format("{{figure:%s}}", name), text);
    return page;
}

TSReply AnswerEquity(const ServiceCall& call, const EquityPage& kind, const CString& currency)
{
    TSReply reply = call.Sample("efEquity");
    if (reply.code == kResultOk)
        reply.text = FillFigures(reply.text, kind, currency, FuturesEquityOf(call, currency, kind.day));
    return reply;
}

// A withdrawal is paid from what may be withdrawn of its currency today.
TSReply AnswerBanks(const ServiceCall& call)
{
    TSReply reply = call.Sample("efWithdrawBankAccount");
    if (reply.code != kResultOk)
        return reply;
    for (const char* currency : {"TWD", "USD"}) {
        const FuturesEquity equity = FuturesEquityOf(call, currency, EquityDay::Today);
        reply.text =
            ReplaceAll(reply.text, Format("{{withdrawable:%s}}", currency), Format("%.0f", equity.withdrawable));
    }
    return reply;
}

const CSimulatedService kServices[] = {
    {"efEquity", [](const ServiceCall& call) { return AnswerEquity(call, kInstant, call.Param(1)); }},
    {"eFutMargin", [](const ServiceCall& call) { return AnswerEquity(call, kAfterHours, call.Param(0)); }},
    {"efWithdrawBankAccount", AnswerBanks},
};

} // namespace
