/*
 * Turns the server's XML replies about Hong Kong transactions into trades and other entries. For
 * each kind an enum gives the field positions and a table ties every position to its name in the
 * reply and the way it is read. CTradeViewParser::ParseXml cuts the reply into rows by that table,
 * and the parse function copies each row into a struct, in the reply's order. Nothing is kept
 * between calls.
 */
#include "views/hk/HKTransactions.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/trade/TradeViewParser.h"

namespace {

// Positions of the fields in a parsed trade row. The fees take one run from TradeFirstFee, so a
// fee is reached by adding its index: TradeFirstFee is 12, Fee4 sits at 12 + 3 = 15, and
// TradeNotes follows at 12 + 6 = 18.
enum TradeField
{
    TradeStockId,
    TradeStockName,
    TradeAccountId,
    TradeAccountName,
    TradeSide,
    TradeDate,
    TradeCurrency,
    TradeSettleAmount,
    TradeSettleCurrency,
    TradePrice,
    TradeQuantity,
    TradeAmount,
    TradeFirstFee,
    TradeNotes = TradeFirstFee + kHKTradeFees
};

// The fee rows are written out one by one, so a change of kHKTradeFees needs as many rows here;
// only the position of TradeNotes moves by itself.
constexpr ViewFieldDef kTradeFields[] = {
    {TradeStockId, "StockID"},
    {TradeStockName, "StockName"},
    {TradeAccountId, "AID"},
    {TradeAccountName, "AccountName"},
    {TradeSide, "BS"},
    {TradeDate, "TDate", ReplyFieldKind::Date},
    {TradeCurrency, "Currency"},
    {TradeSettleAmount, "SettleAmt", ReplyFieldKind::Figure},
    {TradeSettleCurrency, "SettleCurrency"},
    {TradePrice, "Price", ReplyFieldKind::Figure},
    {TradeQuantity, "Qty", ReplyFieldKind::Quantity},
    {TradeAmount, "Amount", ReplyFieldKind::Figure},
    {TradeFirstFee, "Fee1", ReplyFieldKind::Figure},
    {TradeFirstFee + 1, "Fee2", ReplyFieldKind::Figure},
    {TradeFirstFee + 2, "Fee3", ReplyFieldKind::Figure},
    {TradeFirstFee + 3, "Fee4", ReplyFieldKind::Figure},
    {TradeFirstFee + 4, "Fee5", ReplyFieldKind::Figure},
    {TradeFirstFee + 5, "Fee6", ReplyFieldKind::Figure},
    {TradeNotes, "Notes"},
};

// A row must be read with the enum of the table it was parsed by: position 4 is the side in a
// trade row but the trade date in an entry row.
enum EntryField
{
    EntryStockId,
    EntryStockName,
    EntryAccountId,
    EntryAccountName,
    EntryTradeDate,
    EntrySettleDate,
    EntryNotes,
    EntryType,
    EntryDescription,
    EntryQuantity,
    EntryAmount
};

constexpr ViewFieldDef kEntryFields[] = {
    {EntryStockId, "StockID"},
    {EntryStockName, "StockName"},
    {EntryAccountId, "AID"},
    {EntryAccountName, "AccountName"},
    {EntryTradeDate, "TDate", ReplyFieldKind::Date},
    {EntrySettleDate, "SettleDate", ReplyFieldKind::Date},
    {EntryNotes, "Notes"},
    {EntryType, "Type"},
    {EntryDescription, "Desc"},
    {EntryQuantity, "Qty", ReplyFieldKind::Quantity},
    {EntryAmount, "Amount", ReplyFieldKind::Figure},
};

} // namespace

std::optional<std::vector<HKTrade>> ParseHKTrades(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kTradeFields);
    if (!rows)
        return std::nullopt;
    std::vector<HKTrade> trades;
    for (const ReplyRow& row : *rows) {
        // The initialisers must follow the order of HKTrade's members. Any side but an exact "B",
        // an empty one included, becomes a sell. The settlement currency is read as a number, not
        // as a code: "1" gives true and "0" gives false.
        HKTrade trade{.accountId = row[TradeAccountId],
                      .accountName = row[TradeAccountName],
                      .tradeDate = ReadReplyDate(row[TradeDate]),
                      .side = row[TradeSide] == "B" ? Side::Buy : Side::Sell,
                      .symbol = row[TradeStockId],
                      .symbolName = row[TradeStockName],
                      .settledInTaiwanDollars = ToDouble(row[TradeSettleCurrency]) != 0,
                      .settlementAmount = ToFigure(row[TradeSettleAmount]),
                      .currency = row[TradeCurrency],
                      .price = ToFigure(row[TradePrice]),
                      .quantity = ToFigure(row[TradeQuantity]),
                      .amount = ToFigure(row[TradeAmount]),
                      .notes = row[TradeNotes]};
        // A fee without a figure stays none and does not become zero, so whoever adds the fees up
        // has to check each one.
        for (std::size_t fee = 0; fee < kHKTradeFees; ++fee)
            trade.fees[fee] = ToFigure(row[TradeFirstFee + fee]);
        trades.push_back(std::move(trade));
    }
    return trades;
}

std::optional<std::vector<HKTransactionEntry>> ParseHKTransactionEntries(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kEntryFields);
    if (!rows)
        return std::nullopt;
    std::vector<HKTransactionEntry> entries;
    for (const ReplyRow& row : *rows) {
        // The symbol's name comes before the symbol here, as in HKTransactionEntry and unlike
        // HKTrade.
        entries.push_back({.accountId = row[EntryAccountId],
                           .accountName = row[EntryAccountName],
                           .tradeDate = ReadReplyDate(row[EntryTradeDate]),
                           .settlementDate = ReadReplyDate(row[EntrySettleDate]),
                           .type = row[EntryType],
                           .symbolName = row[EntryStockName],
                           .symbol = row[EntryStockId],
                           .quantity = ToFigure(row[EntryQuantity]),
                           .amount = ToFigure(row[EntryAmount]),
                           .description = row[EntryDescription],
                           .notes = row[EntryNotes]});
    }
    return entries;
}
