/*
 * Turns the server's replies about unrealized lots and their cost adjustments into records, and
 * the prices typed for lots into request parameters. Each reply has an enum and a field table: the
 * parser reads the rows by the table, and the parse functions pick the values out of each row by
 * the enum. Nothing is kept between calls. A reply that cannot be read gives no value, which
 * callers can tell from an empty list.
 */
#include "views/tw_profit/UnrealizedLots.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"

namespace {

// An enumerator stands in its kFields entry and also indexes the parsed row, so a new field needs
// both an enumerator here and an entry there.
enum Field
{
    Number,
    Name,
    Stock,
    TradeDate,
    OriginalDate,
    TermSeqNo,
    Kind,
    Quantity,
    MatchPrice,
    Price,
    Cost,
    MarketValue,
    Profit,
    Rate,
    BreakEven,
    SetPrice,
    Mark,
    CurrencyName,
    Currency
};

// Two prices come with each lot: ORI_PRICE ends up in matchPrice and SF_PRICE in price.
constexpr ViewFieldDef kFields[] = {
    {Number, "SEQ"},
    {Name, "SNAME"},
    {Stock, "STOCK"},
    {TradeDate, "TDATE", ReplyFieldKind::Date},
    {OriginalDate, "OTDATE", ReplyFieldKind::Date},
    {TermSeqNo, "TERMSEQNO"},
    {Kind, "OTYPE"},
    {Quantity, "RQTY", ReplyFieldKind::Quantity},
    {MatchPrice, "ORI_PRICE", ReplyFieldKind::Figure},
    {Price, "SF_PRICE", ReplyFieldKind::Figure},
    {Cost, "COST", ReplyFieldKind::Figure},
    {MarketValue, "ASSET_REAL", ReplyFieldKind::Figure},
    {Profit, "SF_PNL", ReplyFieldKind::Figure},
    {Rate, "PNL_RATE", ReplyFieldKind::Figure},
    {BreakEven, "RLPRICE", ReplyFieldKind::Figure},
    {SetPrice, "SW_SETPRICE"},
    {Mark, "SF_MARK"},
    {CurrencyName, "CURR_NAME"},
    {Currency, "CURRENCY"},
};

int DateOrNone(const CString& text)
{
    // "--" is caught before the conversion and becomes 0, so 0 in a lot's originalDate means that
    // there is none.
    return EqualsNoCase(text, "--") ? 0 : ToInt(text);
}

} // namespace

std::optional<std::vector<UnrealizedLot>> ParseUnrealizedLots(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<UnrealizedLot> lots;
    lots.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        // The trade date stays text because BuildPriceParams sends it back to the server as it
        // came, while the original date becomes a number. The two flags are set by exactly "Y";
        // anything else, an empty field too, counts as no.
        lots.push_back({.number = ToInt(row[Number]),
                        .name = row[Name],
                        .stock = row[Stock],
                        .tradeDate = row[TradeDate],
                        .originalDate = DateOrNone(row[OriginalDate]),
                        .termSeqNo = row[TermSeqNo],
                        .kind = row[Kind],
                        .quantity = ToWholeFigure(row[Quantity]),
                        .matchPrice = ToFigure(row[MatchPrice]),
                        .price = ToFigure(row[Price]),
                        .cost = ToFigure(row[Cost]),
                        .marketValue = ToFigure(row[MarketValue]),
                        .profit = ToFigure(row[Profit]),
                        .replyRate = ToFigure(row[Rate]),
                        .breakEven = ToFigure(row[BreakEven]),
                        .takesCustomPrice = row[SetPrice] == "Y",
                        .customised = row[Mark] == "Y",
                        .currencyName = row[CurrencyName],
                        .currency = row[Currency]});
    }
    return lots;
}

std::optional<double> LotProfitRate(std::optional<double> profit, std::optional<double> cost)
{
    if (!profit || !cost)
        return std::nullopt;
    // A cost whose whole part is 0 gives a rate of 0, which avoids dividing by zero and the huge
    // rates of a cost of a few cents. A profit of 500 on a cost of 20000 gives 2.5, and any profit
    // on a cost of 0.40 gives 0.
    return TruncateToInt64(*cost) == 0 ? 0 : *profit / *cost * kPercentPerWhole;
}

// The currency is not looked at, so the money sums mean something only when the caller passes lots
// of one currency.
UnrealizedLotTotals SumLots(const std::vector<UnrealizedLot>& lots)
{
    UnrealizedLotTotals totals;
    for (const UnrealizedLot& lot : lots) {
        totals.quantity.Add(WholeAsFigure(lot.quantity));
        totals.cost.Add(lot.cost);
        totals.marketValue.Add(lot.marketValue);
        totals.profit.Add(lot.profit);
        // The server's rates are added as they are, without weighing them by cost: 10 and 2 make
        // 12, however large the lots.
        totals.replyRates.Add(lot.replyRate);
    }
    return totals;
}

// Builds five lists in step, so that the same position in each belongs to the same lot, and then
// their length. Setting prices typed as "12.5" and "8" gives "I,I" for the actions, "12.50,8.00"
// for the prices and "2" for the count.
std::optional<std::vector<CString>> BuildPriceParams(PriceAction action, const std::vector<TypedLotPrice>& lots)
{
    const bool clear = action == PriceAction::Clear;
    std::vector<CString> actions;
    std::vector<CString> dates;
    std::vector<CString> termSeqNos;
    std::vector<CString> stocks;
    std::vector<CString> prices;
    for (const auto& [lot, typed] : lots) {
        // A row without a lot is skipped for both actions; an empty price rules a lot out only
        // when prices are being set, as a clearing needs none.
        if (!lot || (!clear && typed.empty()))
            continue;
        // The server reads no price from a clearing; it is sent as 1.00 after the first lot.
        const double price = clear && !actions.empty() ? 1 : ToDouble(typed);
        // The price has to be worked out before this line, because it takes an empty list of
        // actions as the sign of the first lot sent.
        actions.emplace_back(clear ? "D" : "I");
        dates.push_back(lot->tradeDate);
        termSeqNos.push_back(lot->termSeqNo);
        stocks.push_back(lot->stock);
        prices.push_back(Format("%.2f", price));
    }
    // With no lot left there is nothing to ask of the server, and the caller gets no parameters
    // instead of a set of empty lists.
    if (actions.empty())
        return std::nullopt;
    return std::vector<CString>{Join(actions, ","), Join(dates, ","),  Join(termSeqNos, ","),
                                Join(stocks, ","),  Join(prices, ","), Format("%d", static_cast<int>(actions.size()))};
}

namespace {

enum AdjustmentField
{
    CaStock,
    CaName,
    CaType,
    CaTradeDate,
    CaTermSeqNo,
    CaPrice,
    CaQuantity,
    CaAmount,
    CaFee,
    CaInterest,
    CaSoldAmount,
    CaSoldFee,
    CaTax,
    CaBondInterest,
    CaOriginalDate
};

// The tags differ from those of kFields: termSeqNo is read from MTHSEQ2 here, and ORI_PRICE is the
// line's only price.
constexpr ViewFieldDef kAdjustmentFields[] = {
    {CaStock, "STOCK"},
    {CaName, "SNAME"},
    {CaType, "TRTYPE"},
    {CaTradeDate, "TDATE", ReplyFieldKind::Date},
    {CaTermSeqNo, "MTHSEQ2"},
    {CaPrice, "ORI_PRICE", ReplyFieldKind::Figure},
    {CaQuantity, "ORI_QTY", ReplyFieldKind::Quantity},
    {CaAmount, "ORI_AMT", ReplyFieldKind::Figure},
    {CaFee, "ORI_FEE", ReplyFieldKind::Figure},
    {CaInterest, "ORI_BINT", ReplyFieldKind::Figure},
    {CaSoldAmount, "SAMT", ReplyFieldKind::Figure},
    {CaSoldFee, "SFEE", ReplyFieldKind::Figure},
    {CaTax, "TAX", ReplyFieldKind::Figure},
    {CaBondInterest, "SBONINT", ReplyFieldKind::Figure},
    {CaOriginalDate, "OTDATE", ReplyFieldKind::Date},
};

CString OriginalDateOf(const CString& text)
{
    // The date stays text, as the grid shows it unchanged. An empty field, "--" and anything that
    // reads as 0 all become a single "-".
    return text.empty() || EqualsNoCase(text, "--") || ToInt(text) == 0 ? CString("-") : text;
}

} // namespace

std::optional<CostAdjustments> ParseCostAdjustments(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kAdjustmentFields);
    if (!rows)
        return std::nullopt;
    CostAdjustments adjustments;
    int number = 0;
    for (const ReplyRow& row : *rows) {
        // Counts each row of the reply, the one with the adjusted figures too: if that row stood
        // between two lines, they would be numbered 1 and 3.
        ++number;
        // The line of the adjusted figures names the stock only by its name.
        if (row[CaStock].empty() && !row[CaName].empty() && row[CaTermSeqNo].empty()) {
            // Should several rows match, the last one wins. The amount is cut to a whole number
            // here, while the lines below keep its decimals.
            adjustments.total = CostAdjustmentTotal{.price = ToFigure(row[CaPrice]),
                                                    .quantity = ToWholeFigure(row[CaQuantity]),
                                                    .amount = ToWholeFigure(row[CaAmount])};
            continue;
        }
        adjustments.lines.push_back({.number = number,
                                     .stock = row[CaStock],
                                     .name = row[CaName],
                                     .type = row[CaType],
                                     .tradeDate = row[CaTradeDate],
                                     .originalDate = OriginalDateOf(row[CaOriginalDate]),
                                     .termSeqNo = row[CaTermSeqNo],
                                     .price = ToFigure(row[CaPrice]),
                                     .quantity = ToWholeFigure(row[CaQuantity]),
                                     .amount = ToFigure(row[CaAmount]),
                                     .fee = ToFigure(row[CaFee]),
                                     .interest = ToWholeFigure(row[CaInterest]),
                                     .soldAmount = ToFigure(row[CaSoldAmount]),
                                     .soldFee = ToFigure(row[CaSoldFee]),
                                     .tax = ToFigure(row[CaTax]),
                                     .bondInterest = ToWholeFigure(row[CaBondInterest])});
    }
    return adjustments;
}
