/*
 * Turns one EstimateLine, an estimate with its closing order, into the cells of a grid row. Two
 * column tables pair each caption with a function that makes the cell. CEstimateRec runs a whole
 * table once to build a row, and CEstimateGrids later runs single functions from the same table to
 * replace cells in place. Column positions are found by searching a table for its cell function,
 * so a column can be moved without renumbering anything by hand.
 */
#include "views/tw_margin/EstimateCells.h"

#include "framework/lists/ProfitColor.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/report/NumberText.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_margin/Strings.h"
#include "views/tw_margin/EstimateOrders.h"

#include <algorithm>

namespace {

// Order type and side as one word: "融資買進".
CString TypeWord(OrderType type, Side side)
{
    // The formatter takes a whole order, so a temporary one carries just the type and the side.
    COrder order;
    order.orderType = type;
    order.side = side;
    return CTradeFormatUtil::FormatStockTypeWord(order, 2);
}

using Line = EstimateLine;

CellItem MoneyItem(double value)
{
    return NumberItem(value, "%.0f");
}

CellItem SymbolItem(const Line& line)
{
    return std::make_unique<CReportRecordItemProdID>(line.order.FormatSymbolString(), line.estimate.symbol);
}

// Left empty because the number depends on where the row lies; NumberRows fills it in later. It
// has to be a text item, since NumberRows fetches it as one.
CellItem RowNumberCell(const Line&)
{
    return TextItem({});
}
// A new row starts with false. Update passes over this cell, so a tick survives a recalculation.
CellItem CheckCell(const Line&)
{
    return std::make_unique<CQvtRecItemCheck>(false);
}
// The button is worded after the closing order, not the open position. Update rebuilds it, so the
// wording follows when the closing side turns.
CellItem SendCell(const Line& line)
{
    return std::make_unique<CQvtRecItemButton>(
        CellButton{.command = RowCommand::Send, .text = TypeWord(line.order.orderType, line.order.side)});
}
CellItem ConditionCell(const Line& line)
{
    return std::make_unique<CQvtRecItemComboCond>(line.order.condition);
}
// The volume and its upper limit are both converted with the unit of the same order, so they can
// be compared. With a unit of 1000 shares, 2500 open shares give a limit of 2.
CellItem VolumeCell(const Line& line)
{
    return std::make_unique<CClosingVolumeCell>(
        static_cast<double>(EstimateUnits(line.order.volume, line.order)),
        static_cast<double>(EstimateUnits(line.estimate.pairing.openQuantity, line.order)));
}
CellItem PriceCell(const Line& line)
{
    return std::make_unique<CPriceCell>(line.order.price, line.order.priceKind);
}
CellItem LivePriceCell(const Line& line)
{
    return NumberItem(line.estimate.livePrice, "%.2f");
}
// Dashes stand for an empty change, since 0.00 would read as a known change of nothing.
CellItem PriceChangeCell(const Line& line)
{
    return TextItem(line.estimate.priceChange ? Format("%.2f", *line.estimate.priceChange) : CString("--"));
}
CellItem GainCell(const Line& line)
{
    CellItem gain = MoneyItem(line.estimate.gain);
    gain->SetTextColor(ProfitColor(line.estimate.gain));
    return gain;
}
// The rate is printed as it stands, without multiplying by 100, so gainRate must already be in
// percent: 1.5 shows as 1.50%.
CellItem GainRateCell(const Line& line)
{
    return TextItem(Format("%.2f%%", line.estimate.gainRate));
}
CellItem DetailCell(const Line&)
{
    return std::make_unique<CQvtRecItemButton>(
        CellButton{.command = RowCommand::Detail, .text = LoadStringById(IDS_DETAIL)});
}

// Words and colours the side that is open, whereas SendCell takes the side of the order that
// closes it. The cast of rowType is unchecked, so it must hold a value of OrderType.
CellItem OpenTypeItem(const Line& line)
{
    const Side side = line.estimate.pairing.openSide;
    CellItem type = TextItem(TypeWord(static_cast<OrderType>(line.estimate.rowType), side));
    type->SetTextColor(side == Side::Buy ? GetColor(PaletteColor::BuyFrame) : GetColor(PaletteColor::SellFrame));
    return type;
}

// The order here is the order of the items in a record, and Update uses the same index for both. A
// column whose position is needed elsewhere has a named cell function instead of a lambda, so that
// ItemOf can find it.
constexpr RecordColumn<Line> kEstimateColumns[] = {
    {.caption = IDS_COL_ROW_NUMBER, .sortable = false, .cell = RowNumberCell},
    {.caption = IDS_COL_SELECT, .width = 36, .sortable = false, .cell = CheckCell},
    ButtonColumn(IDS_COL_ACTION, &SendCell),
    {.caption = IDS_COL_ESTIMATE_CONDITION, .sortable = false, .cell = ConditionCell},
    {.caption = IDS_COL_KIND, .cell = OpenTypeItem},
    {.caption = IDS_COL_SYMBOL, .cell = SymbolItem},
    {.caption = IDS_COL_DAY_TRADE, .cell = [](const Line& line) { return TextItem(line.estimate.dayTrade.text); }},
    {.caption = IDS_COL_OPEN_UNITS,
     .align = Align::Right,
     .cell = [](const Line& line) -> CellItem {
         return NumberItem(static_cast<double>(EstimateUnits(line.estimate.pairing.openQuantity, line.order)), "%.0f");
     }},
    {.caption = IDS_COL_WORKING_UNITS,
     .align = Align::Right,
     .cell = [](const Line& line) -> CellItem {
         // Both quantities are cut to whole units before they are compared, so a difference within
         // one unit does not stand out. With a unit of 1000, 2000 working and 2500 open shares
         // both count as 2.
         const std::int64_t working = EstimateUnits(line.estimate.pairing.workingQuantity, line.order);
         CellItem item = NumberItem(static_cast<double>(working), "%.0f");
         // Orders that would close more or less than is open stand out.
         if (working != EstimateUnits(line.estimate.pairing.openQuantity, line.order)) {
             item->SetTextColor(GetColor(PaletteColor::BuyFrame));
             item->SetBackgroundColor(RGB(253, 203, 149));
             item->SetBold(true);
         } else {
             item->SetTextColor(GetColor(PaletteColor::NeutralFrame));
         }
         return item;
     }},
    {.caption = IDS_COL_AVERAGE_PRICE,
     .align = Align::Right,
     .cell = [](const Line& line) { return NumberItem(line.estimate.openAveragePrice, "%.3f"); }},
    {.caption = IDS_COL_COST,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.openCost); }},
    // The editable cells take the room that their text and buttons need, so that the last columns fit beside them.
    {.caption = IDS_COL_ORDER_VOLUME, .align = Align::Right, .sortable = false, .cell = VolumeCell},
    {.caption = IDS_COL_ORDER_PRICE, .align = Align::Right, .sortable = false, .cell = PriceCell},
    {.caption = IDS_COL_LAST_PRICE, .width = 64, .align = Align::Right, .cell = LivePriceCell},
    {.caption = IDS_COL_PRICE_CHANGE, .width = 52, .align = Align::Right, .cell = PriceChangeCell},
    {.caption = IDS_COL_GAIN, .align = Align::Right, .cell = GainCell},
    {.caption = IDS_COL_GAIN_RATE, .align = Align::Right, .cell = GainRateCell},
    ButtonColumn(IDS_COL_DETAIL_BUTTON, &DetailCell),
};

// Holds no input cells, so a recalculation may replace everything except the row number. The row
// number has to stay at the same position as in the estimate grid.
constexpr RecordColumn<Line> kGainColumns[] = {
    {.caption = IDS_COL_ROW_NUMBER, .sortable = false, .cell = RowNumberCell},
    {.caption = IDS_COL_SYMBOL, .width = 180, .cell = SymbolItem},
    {.caption = IDS_COL_KIND,
     .cell =
         [](const Line& line) {
             // The word depends on the position class alone: Opening gives the credit wording, and
             // any other class the cash wording.
             return TextItem(LoadStringById(
                 line.estimate.positionClass == PositionClass::Opening ? IDS_CREDIT_DAY_TRADE : IDS_CASH_DAY_TRADE));
         }},
    {.caption = IDS_COL_PAIRED_UNITS,
     .align = Align::Right,
     .cell = [](const Line& line) -> CellItem {
         return NumberItem(static_cast<double>(EstimateUnits(line.estimate.pairing.pairedQuantity, line.order)),
                           "%.0f");
     }},
    {.caption = IDS_COL_BUY_AVERAGE,
     .align = Align::Right,
     .cell = [](const Line& line) { return NumberItem(line.estimate.buyAveragePrice, "%.3f"); }},
    {.caption = IDS_COL_PAIRED_BUY_AMOUNT,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.pairing.pairedBuyAmount); }},
    {.caption = IDS_COL_SELL_AVERAGE,
     .align = Align::Right,
     .cell = [](const Line& line) { return NumberItem(line.estimate.sellAveragePrice, "%.3f"); }},
    {.caption = IDS_COL_SELL_AMOUNT,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.pairing.pairedSellAmount); }},
    {.caption = IDS_COL_BUY_FEE,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.buyFee); }},
    {.caption = IDS_COL_SELL_FEE,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.sellFee); }},
    {.caption = IDS_COL_TRANSACTION_TAX,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.tax); }},
    {.caption = IDS_COL_LENDING_FEE,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.lendingFee); }},
    {.caption = IDS_COL_COST,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.base); }},
    {.caption = IDS_COL_GAIN,
     .align = Align::Right,
     .cell = [](const Line& line) -> CellItem {
         // These cells show profit and rate, while the estimate grid shows gain and gainRate.
         // UpdateQuote does not touch this grid.
         CellItem profit = MoneyItem(line.estimate.profit);
         profit->SetTextColor(ProfitColor(line.estimate.profit));
         return profit;
     }},
    {.caption = IDS_COL_GAIN_RATE,
     .align = Align::Right,
     .cell = [](const Line& line) { return TextItem(Format("%.2f%%", line.estimate.rate)); }},
    ButtonColumn(IDS_COL_DETAIL_BUTTON, &DetailCell),
};

// NumberRows and Update use kEstimateRowNumberItem for both grids. If the positions differed, they
// would write the number into another column of the gain grid.
static_assert(ItemOf(kGainColumns, &RowNumberCell) == ItemOf(kEstimateColumns, &RowNumberCell),
              "both grids number their rows first");

// The row number is listed although nobody types into it: rebuilding it would blank the number
// that NumberRows wrote. The volume is listed because Update adjusts the existing cell instead of
// replacing it.
constexpr int kUserItems[] = {ItemOf(kEstimateColumns, &RowNumberCell), ItemOf(kEstimateColumns, &CheckCell),
                              ItemOf(kEstimateColumns, &ConditionCell), ItemOf(kEstimateColumns, &VolumeCell),
                              ItemOf(kEstimateColumns, &PriceCell)};
// Positions in the estimate grid; the same numbers mean other columns in the gain grid.
constexpr int kQuoteItems[] = {ItemOf(kEstimateColumns, &LivePriceCell), ItemOf(kEstimateColumns, &PriceChangeCell),
                               ItemOf(kEstimateColumns, &GainCell), ItemOf(kEstimateColumns, &GainRateCell)};

} // namespace

// The tables are local to this file, so other files get just these positions. ItemOf can run at
// compile time, so the values are set before any dynamic initialisation could read them.
const int kEstimateRowNumberItem = ItemOf(kEstimateColumns, &RowNumberCell);
const int kEstimateCheckItem = ItemOf(kEstimateColumns, &CheckCell);
const int kEstimateSendItem = ItemOf(kEstimateColumns, &SendCell);
const int kEstimateConditionItem = ItemOf(kEstimateColumns, &ConditionCell);
const int kEstimateVolumeItem = ItemOf(kEstimateColumns, &VolumeCell);
const int kEstimatePriceItem = ItemOf(kEstimateColumns, &PriceCell);

std::span<const RecordColumn<EstimateLine>> EstimateColumns()
{
    return kEstimateColumns;
}

std::span<const RecordColumn<EstimateLine>> GainColumns()
{
    return kGainColumns;
}

// Takes a position in the estimate grid, so it must not be asked about columns of the gain grid.
bool IsUserItem(int item)
{
    return std::ranges::find(kUserItems, item) != std::end(kUserItems);
}

std::span<const int> EstimateQuoteItems()
{
    return kQuoteItems;
}

bool CClosingVolumeCell::EnterText(const CString& text)
{
    // The base cell has the first say, and the cut to the open units is tried after it refuses the
    // text.
    if (CVolumeCell::EnterText(text))
        return true;
    const std::optional<double> typed = ParseTypedNumber(text, 0);
    // With 3 units open, a refused 5 becomes 3, while a refused 2, or text that is not a number,
    // stays refused.
    if (!typed || *typed < m_openUnits)
        return false;
    EnterValue(m_openUnits);
    return true;
}

std::unique_ptr<CEstimateRec> MakeEstimateRecord(const Estimate& estimate, const COrder& order)
{
    auto record = std::make_unique<CEstimateRec>(kEstimateColumns, estimate, order);
    // The price cell is one that Update leaves alone, so disabling it once, when the row is made,
    // lasts for the life of the row.
    if (order.tradeType == TradeType::FixedPrice)
        record->GetItem<CPriceCell>(kEstimatePriceItem)->Enable(false);
    return record;
}

// The gain columns show no order, but they need one for the symbol text and for the volume unit
// that turns paired shares into units.
std::unique_ptr<CEstimateRec> MakeGainRecord(const Estimate& estimate, const COrder& order)
{
    return std::make_unique<CEstimateRec>(kGainColumns, estimate, order);
}
