/*
 * Reads one reply into an account's day trades with their summary, and builds the order that
 * closes a trade. ParseDayTrades goes through the reply once with each field table and gives
 * nothing unless both readings succeed. Rows that pass IsShown become trades through ReadTrade,
 * and the finished list goes to Summarize together with the first row of limits, so the totals
 * cover only the trades that are shown. MakeClosingOrder needs no reply: it takes its volume from
 * a trade that has already been read.
 */
#include "views/tw_account/DayTrades.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/tw_account/Strings.h"

namespace {

// The values are positions in a row that was read with kFields. LimitField starts from 0 as well,
// so Stock and CashAvailable are the same index, and a row must be indexed only with the enum of
// its own table.
enum Field
{
    Stock,
    Name,
    Mark,
    BuyOrdered,
    BuyMatched,
    BuyPrice,
    BuyClosing,
    SellOrdered,
    SellMatched,
    SellPrice,
    SellClosing,
    ClosedProfit,
    OpenProfit,
    ReferencePrice
};

constexpr ViewFieldDef kFields[] = {
    {Stock, "STOCK"},
    {Name, "SNAME"},
    {Mark, "DTCHECK"},
    {BuyOrdered, "ORDER_BQTY", ReplyFieldKind::Quantity},
    {BuyMatched, "MATCH_BQTY", ReplyFieldKind::Quantity},
    {BuyPrice, "MATCH_BPRICE", ReplyFieldKind::Figure},
    {BuyClosing, "ORDER_CRQTY", ReplyFieldKind::Quantity},
    {SellOrdered, "ORDER_SQTY", ReplyFieldKind::Quantity},
    {SellMatched, "MATCH_SQTY", ReplyFieldKind::Quantity},
    {SellPrice, "MATCH_SPRICE", ReplyFieldKind::Figure},
    {SellClosing, "ORDER_DBQTY", ReplyFieldKind::Quantity},
    {ClosedProfit, "PNL_X", ReplyFieldKind::Figure},
    {OpenProfit, "PNL_NX", ReplyFieldKind::Figure},
    {ReferencePrice, "RLPRICE", ReplyFieldKind::Figure},
};

// LimitFieldCount has to stay last: ParseDayTrades uses it to size the blank row that stands in
// for limits the reply does not bring.
enum LimitField
{
    CashAvailable,
    MarginAvailable,
    ShortAvailable,
    MarginExtra,
    ShortExtra,
    LimitFieldCount
};

constexpr ViewFieldDef kLimitFields[] = {
    {CashAvailable, "AVCDAMT", ReplyFieldKind::Figure},    {MarginAvailable, "AVCRAMT_B", ReplyFieldKind::Figure},
    {ShortAvailable, "AVDBAMT_B", ReplyFieldKind::Figure}, {MarginExtra, "DT_CRADDAMT", ReplyFieldKind::Figure},
    {ShortExtra, "DT_DBADDAMT", ReplyFieldKind::Figure},
};

// A row without a stock code is dropped for both kinds. The mark is looked at for cash only.
bool IsShown(const ReplyRow& row, DayTradeKind kind)
{
    // Either mark says that the stock may be day-traded in cash.
    return !row[Stock].empty() && (kind == DayTradeKind::Credit || row[Mark] == "Y" || row[Mark] == "X");
}

// An empty closing volume becomes 0 with the text "0". Any other text is kept as it came, even
// where no number can be read from it and the volume is 0.
DayTradeSide ReadSide(const CString& ordered, const CString& matched, const CString& price, const CString& closing)
{
    return {ToFigure(ordered), ToFigure(matched), ToFigure(price), ToWholeFigure(closing).value_or(0),
            closing.empty() ? "0" : closing};
}

DayTrade ReadTrade(const ReplyRow& row, DayTradeKind kind)
{
    DayTrade trade{.code = row[Stock],
                   .name = row[Name],
                   .buy = ReadSide(row[BuyOrdered], row[BuyMatched], row[BuyPrice], row[BuyClosing]),
                   .sell = ReadSide(row[SellOrdered], row[SellMatched], row[SellPrice], row[SellClosing]),
                   .referencePrice = ToFigure(row[ReferencePrice]),
                   .closedProfit = ToFigure(row[ClosedProfit]),
                   .openProfit = ToFigure(row[OpenProfit])};
    // On the buy side of a cash trade the text is made again from the number, so a text without a
    // readable number shows as "0" here.
    if (kind == DayTradeKind::Cash)
        trade.buy.closingText = std::to_string(trade.buy.closingVolume);
    return trade;
}

std::optional<std::int64_t> Whole(std::optional<double> figure)
{
    return figure ? std::optional(TruncateToInt64(*figure)) : std::nullopt;
}

// Each row counts without its fraction, so a total can differ from the sum of the rounded cells. Rows without the
// profit are left out, and a total of none has no value.
std::optional<std::int64_t> SumWhole(const std::vector<DayTrade>& trades, std::optional<double> DayTrade::*profit)
{
    // The sum starts without a value, which keeps "no row had a profit" apart from profits that
    // add up to 0. With 10.6 and 10.6 the result is 20, not 21, as each is cut before it is added.
    std::optional<std::int64_t> sum;
    for (const DayTrade& trade : trades) {
        if (const std::optional<std::int64_t> whole = Whole(trade.*profit))
            sum = SaturatingAdd(sum.value_or(0), *whole);
    }
    return sum;
}

std::vector<DayTradeFigure> Summarize(const std::vector<DayTrade>& trades, const ReplyRow& limits, DayTradeKind kind)
{
    // The profit totals come first for both kinds; the limits that follow depend on the kind.
    std::vector<DayTradeFigure> figures{{IDS_DAY_CLOSED_PROFIT_TOTAL, SumWhole(trades, &DayTrade::closedProfit)},
                                        {IDS_DAY_OPEN_PROFIT_TOTAL, SumWhole(trades, &DayTrade::openProfit)}};
    const auto add = [&](UINT name, LimitField field) { figures.push_back({name, Whole(ToFigure(limits[field]))}); };
    if (kind == DayTradeKind::Cash) {
        add(IDS_DAY_CASH_AVAILABLE, CashAvailable);
    } else {
        add(IDS_DAY_MARGIN_AVAILABLE, MarginAvailable);
        add(IDS_DAY_SHORT_AVAILABLE, ShortAvailable);
        add(IDS_DAY_MARGIN_EXTRA, MarginExtra);
        add(IDS_DAY_SHORT_EXTRA, ShortExtra);
    }
    return figures;
}

} // namespace

CString DayTrade::GetListedSymbol() const
{
    return MakeSymbolId(code, SymbolMarket::Listed);
}

// A code that no market knows is still returned, so the caller gets a text to work with in either
// case.
CString DayTrade::FindSymbol() const
{
    return KWGetVexaID(SymbolMarket::Any, code).value_or(code);
}

std::optional<DayTradeReport> ParseDayTrades(const CString& reply, DayTradeKind kind)
{
    // Each reading gives nothing when it fails, and an empty list when it finds no rows. Only the
    // first ends the parsing.
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data2(reply, kFields);
    const std::optional<ReplyRows> limits = CTradeViewParser::ParseXml_Data1(reply, kLimitFields);
    if (!rows || !limits)
        return std::nullopt;

    DayTradeReport report;
    for (const ReplyRow& row : *rows) {
        if (IsShown(row, kind))
            report.trades.push_back(ReadTrade(row, kind));
    }
    // Without the limits, the cash screen has no summary and the credit screen shows them without a value.
    if (!limits->empty())
        report.summary = Summarize(report.trades, limits->front(), kind);
    else if (kind == DayTradeKind::Credit)
        report.summary = Summarize(report.trades, ReplyRow(LimitFieldCount), kind);
    return report;
}

// The volume is the one stored for the side of the new order, not for the side that it closes. It
// is 0 where the reply gave no closing volume.
COrder MakeClosingOrder(const DayTrade& trade, DayTradeKind kind, Side side)
{
    const bool buy = side == Side::Buy;
    // The trade bar is given a credit order's stock by its code, and looks it up itself.
    COrder order{.symbol = kind == DayTradeKind::Credit ? trade.code : trade.FindSymbol(),
                 .side = side,
                 .volume = (buy ? trade.buy : trade.sell).closingVolume};
    // Credit trades close by opening the opposite position: a margin purchase is set off against a
    // short sale, and the other way round. A cash order keeps the order type that COrder starts
    // with.
    if (kind == DayTradeKind::Credit)
        order.orderType = buy ? OrderType::Margin : OrderType::Short;
    return order;
}
