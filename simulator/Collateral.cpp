/*
 * Reads the pledges out of the simulated server's own collateral reply, so that they agree with
 * what the collateral screen shows. A failed or unreadable reply gives an empty list, just as
 * having no pledges does.
 */
#include "simulator/Collateral.h"

#include "platform/base/Numbers.h"
#include "platform/trade/TradeViewParser.h"

std::vector<Pledge> PledgesOf(const ServiceCall& call)
{
    // The values index the cells of a parsed row below.
    enum Field
    {
        OrderNo,
        PledgedStock,
        Quantity,
        Value
    };
    constexpr ViewFieldDef kFields[] = {
        {OrderNo, "TERMSEQNO"}, {PledgedStock, "STOCK_RT"}, {Quantity, "QTY"}, {Value, "RTAMT"}};
    // All of them, whatever the request asked for.
    const TSReply reply = call.AnswerWith("eGuarantyDetail", {""});
    const std::optional<ReplyRows> rows =
        reply.code == kResultOk ? CTradeViewParser::ParseXml_Data1(reply.text, kFields) : std::nullopt;
    std::vector<Pledge> pledges;
    for (const ReplyRow& row : rows.value_or(ReplyRows{}))
        pledges.push_back({row[OrderNo], row[PledgedStock], ToInt64(row[Quantity]), ToDouble(row[Value])});
    return pledges;
}
