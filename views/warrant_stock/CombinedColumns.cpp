/*
 * Turns one CombinedRow into the texts, numbers and edit cells that a grid line shows. A cell
 * function takes the row as const and builds a new cell, so the row stays the only place that
 * holds state. Most functions first ask whether the row buys or sells and whether it is a warrant,
 * then choose between the figures of the first reply, those of later quotes and a placeholder.
 * What the user ticks or types comes back through OnValueChanged, which recognises the cell by the
 * item numbers looked up at the end of the table.
 */
#include "views/warrant_stock/CombinedColumns.h"

#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/host/WarrStockMessages.h"
#include "framework/lists/SummaryList.h"
#include "framework/report/QuotesDue.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/report/EditItems.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/ui/Palette.h"
#include "resources/common/Strings.h"
#include "resources/warrant_stock/Forms.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/LossRules.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_stock/CombinedRows.h"
#include "views/warrant_stock/StockOrders.h"
#include "views/warrant_stock/StockPane.h"
#include "views/warrant_stock/StockQueries.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

namespace {

using namespace warr_stock;

// The tab type under which a held warrant is a call; KindCell labels a held warrant of another
// type a put. Buy rows are numbered apart, with 1 for calls.
constexpr int kSellCalls = 3;

CString Decimals2(double value)
{
    return FormatDecimals(value, 2);
}

CellItem Figure(double value)
{
    return NumberItem(Decimals2(value));
}

// Cells that buy and sell rows make alike from their book.
CellItem Coloured(const CombinedRow& row, std::optional<double> value, QuoteFormat format)
{
    // The colour follows the change in the row's book, not the figure shown, so last price, bid,
    // ask and change per cent of one row share a colour.
    CellItem cell = TextItem(QuoteText(value, format));
    cell->SetTextColor(ChangeColor(row.Book().change));
    return cell;
}

CellItem AskCell(const CombinedRow& row, int level)
{
    // Levels count from 0, so the column of ask 3 passes 2. The level must be an index of the
    // book's asks.
    return Coloured(row, row.Book().asks[static_cast<size_t>(level)].price, QuoteFormat::Price);
}

CellItem AskVolumeCell(const CombinedRow& row, int level)
{
    return TextItem(QuoteText(row.Book().asks[static_cast<size_t>(level)].volume));
}

// Only the sell rows show the lower bids.
CellItem LowerBidCell(const CombinedRow& row, int level)
{
    if (!row.Sell())
        return TextItem("");
    return Coloured(row, row.Book().bids[static_cast<size_t>(level)].price, QuoteFormat::Price);
}

CellItem LowerBidVolumeCell(const CombinedRow& row, int level)
{
    // Blank on the same condition as the price of that bid, so that a volume does not stand beside
    // an empty price.
    if (!row.Sell())
        return TextItem("");
    return TextItem(QuoteText(row.Book().bids[static_cast<size_t>(level)].volume));
}

// Until a row's own spreads are worked out, the ratio text of the reply stands in for the first
// level and the deeper ones show 0.0. With a reply of "1.5" the three columns read 1.5, 0.0, 0.0;
// once the row holds 1.5, 2.25 and 3 they read 1.50, 2.25, 3.00.
CellItem SpreadCell(const CombinedRow& row, int level)
{
    const size_t at = static_cast<size_t>(level);
    if (const StockBuyRow* buy = row.Buy()) {
        if (buy->spreadsShown)
            return Figure(buy->spread[at]);
        return NumberItem(level == 0 ? buy->reply.spreadRatio : CString("0.0"));
    }
    // A row is either a buy or a sell row, so Sell() may be dereferenced once Buy() has given
    // null. The other cells rely on this too.
    const StockSellRow& sell = *row.Sell();
    // Pricing by hand sets this flag as well, so the computed spreads replace the reply's text
    // after it too.
    if (sell.priced)
        return Figure(sell.spread[at]);
    return NumberItem(level == 0 ? sell.reply.spreadRatio : CString("0.0"));
}

// A text of the warrant's reply; empty in a stock row. A held warrant shows its quoted figure in its place once its
// first quote came, when `quoted` names one.
using QuotedFigure = std::optional<CString> WarrantQuoteTexts::*;
// The two fields are separate template parameters because buy and sell rows keep their replies in
// different structs, so a member pointer of one does not fit the other.
template <class BuyField, class SellField>
CellItem WarrantText(const CombinedRow& row, BuyField buyField, SellField sellField, QuotedFigure quoted = nullptr,
                     CString (*shown)(const CString& text) = nullptr)
{
    if (!row.Warrant())
        return TextItem("");
    // A buy row returns here with its reply's text as it came: neither `quoted` nor `shown` has an
    // effect on it. A column whose buy rows must follow the quotes needs its own cell, as the
    // bid's implied volatility has.
    if (const StockBuyRow* buy = row.Buy())
        return TextItem(buy->reply.*buyField);
    const StockSellRow& sell = *row.Sell();
    // A null member pointer tests as false, so a column that names no quoted figure keeps the
    // reply's text.
    return TextItem(quoted ? QuotedOr(sell.quoted.*quoted, sell.reply.*sellField, shown) : sell.reply.*sellField);
}

CellItem SideCell(const CombinedRow& row)
{
    CellItem cell = TextItem(row.Buy() ? "現買" : "現賣");
    cell->SetTextColor(GetColor(row.Buy() ? PaletteColor::BuyFrame : PaletteColor::SellFrame));
    return cell;
}

CellItem KindCell(const CombinedRow& row)
{
    // A stock among the buy rows shows a dash, a stock among the sell rows an empty cell.
    if (const StockBuyRow* buy = row.Buy())
        return TextItem(!buy->warrant ? CString("-") : buy->tabType == 1 ? CString("認購") : CString("認售"));
    const StockSellRow& sell = *row.Sell();
    return TextItem(!sell.warrant ? CString() : sell.tabType == kSellCalls ? CString("認購") : CString("認售"));
}

CellItem UnderlyingPriceCell(const CombinedRow& row)
{
    // One generic lambda serves both kinds of row, which works only while both have these two
    // members with the same types: std::visit needs one return type. The pair holds copies, so
    // nothing here refers back into the row.
    const auto [price, change] =
        std::visit([](const auto& side) { return std::pair(side.underlyingPrice, side.underlyingChange); }, row.kind);
    if (!row.Warrant())
        return TextItem("");
    // A dash marks a warrant whose underlying has no price yet; UpdateUnderlyingPrices fills it in
    // later. The stock rows left above with an empty cell.
    if (!price)
        return TextItem("-");
    CellItem cell = TextItem(Decimals2(*price));
    // Coloured by the underlying's change, unlike the cells made by Coloured, which use the row's
    // own.
    cell->SetTextColor(ChangeColor(change));
    return cell;
}

CellItem ProfitPercentCell(const CombinedRow& row)
{
    const StockSellRow* sell = row.Sell();
    // A row that found no bid to sell into has no price to compare.
    const std::optional<double> percent =
        sell && sell->priced && sell->order.price > 0 ? sell->ProfitPercent() : std::nullopt;
    // ProfitPercent may itself give nothing, which ends in the same dash as a buy row. A value of
    // 3.456 reads 3.46%.
    return TextItem(percent ? Format("%.2f%%", *percent) : CString("-"));
}

// Named here, so that the table's item of each can be found.
CellItem CheckCell(const CombinedRow& row)
{
    return std::make_unique<CQvtRecItemCheck>(row.Ticked());
}
// A holding without a figure shows no lots, and no price until the user types one.
bool WithoutHolding(const CombinedRow& row)
{
    // False for a buy row, whose price and lots are therefore shown as they are.
    return row.Sell() && !row.Sell()->holdingGiven;
}
CellItem EmptyEditCell(int decimals)
{
    auto cell = std::make_unique<CQvtRecItemEdit>();
    // The cell gets its decimals but no value, so it appears blank rather than as 0 and can still
    // be typed in.
    cell->SetDP(decimals).SetGrouping(false);
    return cell;
}
CellItem PriceCell(const CombinedRow& row)
{
    // A typed price goes into the order through OnValueChanged, so a price of 1.25 fails this test
    // at the next build and is shown from then on.
    if (WithoutHolding(row) && row.Order().price <= 0)
        return EmptyEditCell(kPriceDecimals);
    return PaneEditCell(row.Order().price, kPriceDecimals);
}
CellItem LotsCell(const CombinedRow& row)
{
    // Unlike the price, the lots stay blank here whatever number the row carries.
    if (WithoutHolding(row))
        return EmptyEditCell(0);
    return PaneEditCell(row.Lots(), 0);
}

// The position of an entry is the item number of its column. Moving an entry is fine for the tick,
// price and lots, which are looked up by their cell function, but that function must then stay a
// named one and appear in a single entry.
const RecordColumn<CombinedRow> kColumns[] = {
    {.caption = IDS_COL_SELECT, .width = 36, .sortable = false, .fitToText = false, .cell = CheckCell},
    {.caption = IDS_COL_ORDER_PRICE, .cell = PriceCell},
    {.caption = IDS_COL_ORDER_VOLUME, .cell = LotsCell},
    {.caption = IDS_COL_AMOUNT_TEN_THOUSANDS,
     .cell = [](const CombinedRow& row) { return row.Buy() ? Figure(row.Buy()->amount) : NumberItem("0.0"); }},
    {.caption = IDS_COL_VALUE_TEN_THOUSANDS,
     .cell =
         [](const CombinedRow& row) {
             // Sell rows and stocks show 0.0, while a buy warrant without a leverage shows an
             // empty cell, so an unknown value is not mistaken for zero.
             const StockBuyRow* buy = row.Buy();
             if (!buy || !row.Warrant())
                 return NumberItem("0.0");
             return buy->leverageGiven ? Figure(buy->leveraged) : TextItem({});
         }},
    {.caption = IDS_COL_PRODUCT,
     .width = kWarrantNameWidth,
     .align = Align::Left,
     .cell = [](const CombinedRow& row) { return TextItem(row.Order().FormatSymbolString(true)); }},
    {.caption = IDS_COL_SIDE, .cell = SideCell},
    {.caption = IDS_COL_WARRANT_KIND, .width = 52, .cell = KindCell},
    {.caption = IDS_COL_TRADE_AMOUNT,
     .width = 70,
     .cell =
         [](const CombinedRow& row) {
             // Only a ticked row counts as a trade. A ticked sell row of 5,000 shares at 1.2 gives
             // 5000 x 1.2 x 0.0001 = 0.6 and reads 0.60; the test is on the unrounded amount, so
             // 20 shares, 0.0024, read 0.00 and not a dash.
             return TextItem(row.Ticked() && row.Amount() > 0 ? Decimals2(row.Amount()) : CString("-"));
         }},
    {.caption = IDS_COL_WARRANT_COST,
     .cell = [](const CombinedRow& row) { return TextItem(row.Sell() ? row.Sell()->reply.costPrice : CString("-")); }},
    {.caption = IDS_COL_PROFIT_AND_LOSS,
     .width = 64,
     .cell =
         [](const CombinedRow& row) {
             // Depends on the profit alone, whereas the rate beside it also needs a priced row and
             // a price above 0, so one of the two can show a figure while the other shows a dash.
             const StockSellRow* sell = row.Sell();
             return TextItem(sell && sell->profit ? FormatDecimals(*sell->profit, 0) : CString("-"));
         }},
    {.caption = IDS_COL_PROFIT_RATE, .width = kWarrantPercentWidth, .cell = ProfitPercentCell},
    {.caption = IDS_COL_LAST_PRICE,
     .width = 52,
     .cell = [](const CombinedRow& row) { return Coloured(row, row.Book().last, QuoteFormat::Price); }},
    {.caption = IDS_COL_BID_1,
     .width = 52,
     .cell = [](const CombinedRow& row) { return Coloured(row, row.Book().bids[0].price, QuoteFormat::Price); }},
    {.caption = IDS_COL_BID_VOLUME_1,
     .width = 52,
     .cell = [](const CombinedRow& row) { return TextItem(QuoteText(row.Book().bids[0].volume)); }},
    {.caption = IDS_COL_ASK_1, .width = 52, .cell = [](const CombinedRow& row) { return AskCell(row, 0); }},
    {.caption = IDS_COL_ASK_VOLUME_1,
     .width = 52,
     .cell = [](const CombinedRow& row) { return AskVolumeCell(row, 0); }},
    {.caption = IDS_COL_CHANGE_PERCENT,
     .width = 52,
     .cell = [](const CombinedRow& row) { return Coloured(row, row.Book().changePercent, QuoteFormat::MovedPercent); }},
    {.caption = IDS_COL_SPREAD_RATIO_1, .width = 64, .cell = [](const CombinedRow& row) { return SpreadCell(row, 0); }},
    {.caption = IDS_COL_SPREAD_RATIO_2, .width = 64, .cell = [](const CombinedRow& row) { return SpreadCell(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3, .width = 64, .cell = [](const CombinedRow& row) { return SpreadCell(row, 2); }},
    {.caption = IDS_COL_EFFECTIVE_LEVERAGE,
     .cell =
         [](const CombinedRow& row) {
             return WarrantText(row, &WarrantReplyRow::leverage, &HoldingReplyRow::leverage,
                                &WarrantQuoteTexts::leverage);
         }},
    {.caption = IDS_COL_MONEYNESS,
     .cell =
         [](const CombinedRow& row) {
             // There is no reply text to fall back on, so the cell stays empty until a quote
             // brings the figure.
             return TextItem(row.Buy() && row.Warrant() ? QuotedOr(row.Buy()->quoted.moneyness, "") : CString());
         }},
    {.caption = IDS_COL_EXERCISE_RATIO,
     .cell =
         [](const CombinedRow& row) {
             const StockBuyRow* buy = row.Buy();
             // Before the quoted ratio comes, the reply's ratio is shown; sell rows have neither
             // and stay empty.
             return TextItem(buy && row.Warrant() ? QuotedOr(buy->quoted.exerciseRatio, buy->reply.ratio) : CString());
         }},
    {.caption = IDS_COL_REMAINING_DAYS,
     .width = 76,
     .cell =
         [](const CombinedRow& row) {
             return WarrantText(row, &WarrantReplyRow::remainDays, &HoldingReplyRow::remainDays,
                                &WarrantQuoteTexts::remainDays);
         }},
    {.caption = IDS_COL_IMPLIED_VOLATILITY,
     .width = 76,
     .cell =
         [](const CombinedRow& row) {
             // The two-decimal form is for held warrants only, since WarrantText returns a buy
             // row's text before it looks at the formatter.
             return WarrantText(row, &WarrantReplyRow::impliedVolatility, &HoldingReplyRow::impliedVolatility,
                                &WarrantQuoteTexts::impliedVolatility, TwoDecimalsOf);
         }},
    {.caption = IDS_COL_BID_IMPLIED_VOL,
     .width = 76,
     .cell =
         [](const CombinedRow& row) {
             if (!row.Warrant())
                 return TextItem("");
             // Here a buy row does prefer its quoted figure and falls back on the reply; a held
             // warrant has no such reply text and stays empty until quoted.
             if (const StockBuyRow* buy = row.Buy())
                 return TextItem(QuotedOr(buy->quoted.bidImpliedVolatility, buy->reply.bidImpliedVolatility));
             return TextItem(QuotedOr(row.Sell()->quoted.bidImpliedVolatility, ""));
         }},
    {.caption = IDS_COL_TOTAL_VOLUME,
     .width = 52,
     .cell = [](const CombinedRow& row) { return TextItem(QuoteText(row.Book().totalVolume)); }},
    {.caption = IDS_COL_PRICE_CHANGE,
     .width = 52,
     .cell = [](const CombinedRow& row) { return Coloured(row, row.Book().change, QuoteFormat::Unsigned); }},
    {.caption = IDS_COL_ASK_2, .width = 52, .cell = [](const CombinedRow& row) { return AskCell(row, 1); }},
    {.caption = IDS_COL_ASK_VOLUME_2,
     .width = 52,
     .cell = [](const CombinedRow& row) { return AskVolumeCell(row, 1); }},
    {.caption = IDS_COL_ASK_3, .width = 52, .cell = [](const CombinedRow& row) { return AskCell(row, 2); }},
    {.caption = IDS_COL_ASK_VOLUME_3,
     .width = 52,
     .cell = [](const CombinedRow& row) { return AskVolumeCell(row, 2); }},
    {.caption = IDS_COL_UNDERLYING_NAME,
     .width = 76,
     .cell = [](const CombinedRow& row) { return TextItem(row.Warrant() ? row.underlyingLabel : CString()); }},
    {.caption = IDS_COL_UNDERLYING_PRICE, .width = 76, .cell = UnderlyingPriceCell},
    {.caption = IDS_COL_STRIKE,
     .width = 76,
     .cell =
         [](const CombinedRow& row) {
             return WarrantText(row, &WarrantReplyRow::strike, &HoldingReplyRow::strike, &WarrantQuoteTexts::strike,
                                StrikeTextOf);
         }},
    {.caption = IDS_COL_SORT_KEY,
     .width = 76,
     .cell =
         [](const CombinedRow& row) {
             return NumberItem(std::visit([](const auto& side) { return side.sortKey; }, row.kind));
         }},
    {.caption = IDS_COL_SPREAD,
     .width = 76,
     .cell =
         [](const CombinedRow& row) {
             // A whole number of ticks, where the spread ratio columns show per cent.
             return NumberItem(Format("%d", std::visit([](const auto& side) { return side.ticks; }, row.kind)));
         }},
    {.caption = IDS_COL_LOTS_LEFT,
     .cell =
         [](const CombinedRow& row) {
             // Worked out from the lots now in the row: 10 held and 4 to sell leave 6. Without a
             // given holding the difference would mean nothing, so the cell is empty.
             if (const StockSellRow* sell = row.Sell())
                 return TextItem(sell->holdingGiven ? Format("%d", sell->holding - sell->lots) : CString());
             return NumberItem("-");
         }},
    {.caption = IDS_COL_BID_2, .width = 52, .cell = [](const CombinedRow& row) { return LowerBidCell(row, 1); }},
    {.caption = IDS_COL_BID_3, .width = 52, .cell = [](const CombinedRow& row) { return LowerBidCell(row, 2); }},
    {.caption = IDS_COL_BID_VOLUME_2,
     .width = 52,
     .cell = [](const CombinedRow& row) { return LowerBidVolumeCell(row, 1); }},
    {.caption = IDS_COL_BID_VOLUME_3,
     .width = 52,
     .cell = [](const CombinedRow& row) { return LowerBidVolumeCell(row, 2); }},
    {.caption = IDS_COL_HOLDING_LOTS,
     .cell =
         [](const CombinedRow& row) {
             // The reply's own text, while the lots left are reckoned from the number in
             // `holding`.
             return TextItem(row.Sell() && row.Sell()->holdingGiven ? row.Sell()->reply.heldLots : CString());
         }},
    {.caption = IDS_COL_ESTIMATE_CONDITION,
     .width = 52,
     .sortable = false,
     .cell =
         [](const CombinedRow& row) {
             // Conditions other than StockIoc leave the cell empty.
             return TextItem(row.Order().condition == OrderCondition::StockIoc ? LoadStringById(IDS_CONDITION_IOC)
                                                                               : CString());
         }},
};

} // namespace

std::span<const RecordColumn<warr_stock::CombinedRow>> CombinedColumns()
{
    // The span views an array that lives as long as the program, so a caller may keep it.
    return kColumns;
}

// These must stay below kColumns, because objects of one file are initialised in the order of
// their definitions. They are visible to other files only through the extern declarations in the
// header, as a const at this scope is otherwise local to its file.
const int kCombinedCheckItem = ItemOf(kColumns, &CheckCell);
const int kCombinedPriceItem = ItemOf(kColumns, &PriceCell);
const int kCombinedLotsItem = ItemOf(kColumns, &LotsCell);
