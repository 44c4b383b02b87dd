/*
 * Turns the server's reply on a margin account's collateral into two lists, one for margin
 * purchases and one for short sales, and adds up the amounts of such a list. The reply is read
 * into rows by a field table, repeated rows are dropped, and each remaining row goes to a list by
 * its order type. Amounts stay text in the entries and become numbers only when they are summed.
 */
#include "views/tw_account/Collateral.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/ReplyReading.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"

namespace {

// The values name the fields in kFields and serve as indexes into a ReplyRow.
enum Field
{
    Sequence,
    Stock,
    Name,
    Type,
    TradeDate,
    OrderNo,
    PledgedStock,
    PledgedName,
    Discount,
    ReferencePrice,
    Price,
    Amount,
    Quantity
};

constexpr ViewFieldDef kFields[] = {
    {Sequence, "SEQ"},
    {Stock, "STOCK"},
    {Name, "SNAME"},
    {Type, "OTYPE"},
    {TradeDate, "TDATE", ReplyFieldKind::Date},
    {OrderNo, "TERMSEQNO"},
    {PledgedStock, "STOCK_RT"},
    {PledgedName, "SNAME_RT"},
    {Discount, "DISCOUNT", ReplyFieldKind::Figure},
    {ReferencePrice, "RPRICE", ReplyFieldKind::Figure},
    {Price, "ADJPRICE", ReplyFieldKind::Figure},
    {Amount, "RTAMT", ReplyFieldKind::Figure},
    {Quantity, "QTY", ReplyFieldKind::Quantity},
};

CollateralEntry ReadEntry(const ReplyRow& row)
{
    // The price counts as adjusted when its field differs from the reference price's field; the
    // two are compared as the row holds them, before ToFigure.
    return {.sequence = row[Sequence],
            .code = row[Stock],
            .name = row[Name],
            .tradeDate = COrderUtil::ConvertTime(ReadReplyDate(row[TradeDate])),
            .orderNo = row[OrderNo],
            .pledgedCode = row[PledgedStock],
            .pledgedName = row[PledgedName],
            .quantity = row[Quantity],
            .discount = ToFigure(row[Discount]),
            .price = ToFigure(row[Price]),
            .priceAdjusted = row[ReferencePrice] != row[Price],
            .amount = row[Amount]};
}

} // namespace

std::optional<Collateral> ParseCollateral(const CString& reply)
{
    std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kFields);
    if (!rows)
        return std::nullopt;
    // An entry is known by its day and its sequence: one that the reply brings twice is counted once.
    KeepOncePerField(*rows, Sequence, TradeDate);

    Collateral collateral;
    for (const ReplyRow& row : *rows) {
        // A row of any other type goes into neither list and raises no error.
        const OrderType type = CTradeViewParser::ParseOT(row[Type]);
        if (type == OrderType::OwnMargin)
            collateral.margin.push_back(ReadEntry(row));
        else if (type == OrderType::OwnShort)
            collateral.shortSale.push_back(ReadEntry(row));
    }
    return collateral;
}

std::optional<std::int64_t> SumCollateral(const std::vector<CollateralEntry>& entries)
{
    // Stays empty until an amount can be read, so "nothing to add" differs from a sum of 0.
    // Amounts of 100, an unreadable text and 250 give 350.
    std::optional<std::int64_t> sum;
    for (const CollateralEntry& entry : entries) {
        if (const std::optional<std::int64_t> amount = ToWholeFigure(entry.amount))
            sum = SaturatingAdd(sum.value_or(0), *amount);
    }
    return sum;
}
