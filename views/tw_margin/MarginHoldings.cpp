/*
 * Reads the two data sets of one reply with the same field table and turns each into a list of
 * rows. Repeated lots are removed from the raw rows before the conversion, so SumMarginHoldings
 * can add up what it is given without looking for them. A missing figure stays an empty optional
 * from the reply to the sum, which keeps it apart from a real 0.
 */
#include "views/tw_margin/MarginHoldings.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/ReplyReading.h"
#include "platform/trade/TradeViewParser.h"

namespace {

// MakeRow picks the texts of a parsed row by these indexes.
enum Field
{
    TradeDate,
    EndDate,
    TermSeqNo,
    Stock,
    Name,
    OriginalQuantity,
    Quantity,
    OriginalPrice,
    Rate,
    OriginalLoan,
    Loan,
    OriginalShortFunds,
    ShortFunds,
    Interest,
    ShortInterest,
    CollateralValue,
    AddAmountCode,
    LotSize,
    Sequence
};

// One table serves both data sets, so a change here affects the two alike.
constexpr ViewFieldDef kFields[] = {
    {TradeDate, "TDATE", ReplyFieldKind::Date},
    {EndDate, "EDATE", ReplyFieldKind::Date},
    {TermSeqNo, "TERMSEQNO"},
    {Stock, "STOCK"},
    {Name, "SNAME"},
    {OriginalQuantity, "QTY0", ReplyFieldKind::Quantity},
    {Quantity, "RQTY", ReplyFieldKind::Quantity},
    {OriginalPrice, "ORI_PRICE", ReplyFieldKind::Figure},
    {Rate, "SUTRATE", ReplyFieldKind::Figure},
    {OriginalLoan, "CRDBAMT0", ReplyFieldKind::Figure},
    {Loan, "CRDBAMT", ReplyFieldKind::Figure},
    {OriginalShortFunds, "CRSFAMT0", ReplyFieldKind::Figure},
    {ShortFunds, "CRSFAMT", ReplyFieldKind::Figure},
    {Interest, "CRDBINT", ReplyFieldKind::Figure},
    {ShortInterest, "BFINT", ReplyFieldKind::Figure},
    {CollateralValue, "RTAMT", ReplyFieldKind::Figure},
    {AddAmountCode, "ADDAMTCODE"},
    {LotSize, "QUNIT", ReplyFieldKind::Quantity},
    {Sequence, "SEQ"},
};

MarginHoldingRow MakeRow(const ReplyRow& row)
{
    // Without a lot size, the quantities are shares.
    const std::int64_t lot = ToWholeFigure(row[LotSize]).value_or(0);
    // The division drops the remainder: 2,500 shares in lots of 1,000 become 2. A lot size that is
    // missing or 0 passes the share count through unchanged, which also keeps the division from a
    // zero divisor. A missing quantity stays missing.
    const auto inLots = [lot](const CString& text) {
        const std::optional<std::int64_t> shares = ToWholeFigure(text);
        return shares && lot != 0 ? std::optional(*shares / lot) : shares;
    };
    // C++ wants designated initialisers in the order of the struct's members, so members reordered
    // in the header must be reordered here too.
    return {.termSeqNo = row[TermSeqNo],
            .stock = row[Stock],
            .name = row[Name],
            .tradeDate = ReadReplyDate(row[TradeDate]),
            .endDate = ReadReplyDate(row[EndDate]),
            .originalQuantity = inLots(row[OriginalQuantity]),
            .quantity = inLots(row[Quantity]),
            .originalPrice = ToFigure(row[OriginalPrice]),
            .originalLoan = ToWholeFigure(row[OriginalLoan]),
            .loan = ToWholeFigure(row[Loan]),
            .originalShortFunds = ToWholeFigure(row[OriginalShortFunds]),
            .shortFunds = ToWholeFigure(row[ShortFunds]),
            .collateralValue = ToWholeFigure(row[CollateralValue]),
            .interest = ToWholeFigure(row[Interest]),
            .shortInterest = ToWholeFigure(row[ShortInterest]),
            .rate = ToWholeFigure(row[Rate]),
            .addAmountCode = row[AddAmountCode]};
}

std::vector<MarginHoldingRow> MakeRows(const ReplyRows& rows)
{
    std::vector<MarginHoldingRow> result;
    result.reserve(rows.size());
    for (const ReplyRow& row : rows)
        result.push_back(MakeRow(row));
    return result;
}

} // namespace

std::optional<MarginHoldings> ParseMarginHoldings(const CString& reply)
{
    std::optional<ReplyRows> first = CTradeViewParser::ParseXml_Data1(reply, kFields);
    std::optional<ReplyRows> second = CTradeViewParser::ParseXml_Data2(reply, kFields);
    if (!first || !second)
        return std::nullopt;
    // A lot is known by its day and its sequence: one that the reply brings twice is counted once.
    KeepOncePerField(*first, Sequence, TradeDate);
    // Each set is cleared of repeats by itself; a lot that stands in both sets stays in both.
    KeepOncePerField(*second, Sequence, TradeDate);
    return MarginHoldings{MakeRows(*first), MakeRows(*second)};
}

// The result is a row whose texts, dates, price and rate keep their initial values, so it can be
// shown in the same columns as the rows it sums.
MarginHoldingRow SumMarginHoldings(const std::vector<MarginHoldingRow>& rows)
{
    MarginHoldingRow sum;
    for (const MarginHoldingRow& row : rows) {
        // The list holds pointers to members of one type, the optional whole number. A new amount
        // column of that type is summed once it is added here; originalPrice, a double, could not
        // join. Figures of 5, none and 7 give 12.
        for (const auto field :
             {&MarginHoldingRow::originalQuantity, &MarginHoldingRow::quantity, &MarginHoldingRow::originalLoan,
              &MarginHoldingRow::loan, &MarginHoldingRow::originalShortFunds, &MarginHoldingRow::shortFunds,
              &MarginHoldingRow::collateralValue, &MarginHoldingRow::interest, &MarginHoldingRow::shortInterest})
            if (const std::optional<std::int64_t> figure = row.*field)
                sum.*field = SaturatingAdd((sum.*field).value_or(0), *figure);
    }
    return sum;
}
