/*
 * Defines the columns of the order grid and makes the cell and the sort key for each. The table
 * kColumns ties a caption to a cell function and, where the column sorts, to a key function; the
 * grid reaches it through GetColumns and ItemOf. Most cells go through OrderCell, which sets the
 * colour and leaves the text of a second leg's line empty, while SideCell and SymbolCell build
 * their own because they do write on that line. IsStock parts Taiwan stocks from the other orders,
 * whose texts follow the rules of futures and options. Nothing is kept between calls: a cell
 * depends on its Line and on the lookups it makes.
 */
#include "views/tw_orders/OrderGrid.h"

#include "framework/orders/CellTexts.h"
#include "framework/orders/StockOrderCells.h"
#include "platform/base/Format.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_orders/Strings.h"
#include "views/tw_orders/Budget.h"

namespace OrderGrid {

namespace {

constexpr TimeWriting kTimeOfDay = TimeWriting::TimeOfDay;

// Whatever is not a Taiwan stock takes the futures and options branch in the cells below.
bool IsStock(const COrder& order)
{
    return IsTaiwanStock(order.dealKind);
}

CString FormatBroker(const COrder& order)
{
    // The name looked up by code goes first; the one that came with the order only fills in when
    // the lookup gives an empty name.
    const CString name = CStockKey::GetBrokerName(order.brokerCode);
    return COrderUtil::ConvertBroker(order.brokerCode, name.empty() ? order.brokerName : name);
}

CString FormatLegSide(Side side)
{
    if (side == Side::Buy)
        return LoadStringById(IDS_SIDE_BUY);
    // A side that is neither buy nor sell gets the text for an unknown side, so a leg is never
    // shown as a sale by default.
    return LoadStringById(side == Side::Sell ? IDS_SIDE_SELL : IDS_SIDE_UNKNOWN);
}

CString FormatLegSymbol(const CString& symbol, const CString& name)
{
    return name.empty() ? symbol : name;
}

CString FormatFutOptPrice(const COrder& order)
{
    // Only a limit order is left blank for a missing price. It must be tested before the price is
    // formatted, or a figure without a value would be shown as a real price.
    if (order.priceKind == PriceKind::Limit && !order.Gives(OrderFigure::Price))
        return {};
    // The words stand only for a price of 0. A market order that carries a price, say 105, falls
    // through and shows that number, unlike a stock order in PriceCell.
    if (order.price == 0 && order.priceKind == PriceKind::Market)
        return LoadStringById(IDS_PRICE_MARKET);
    if (order.price == 0 && order.priceKind == PriceKind::MarketRange)
        return LoadStringById(IDS_PRICE_MARKET_RANGE);
    return FormatPriceCell(order.price, order.priceDecimals);
}

CString FormatCondition(OrderCondition condition)
{
    if (condition == OrderCondition::Fok)
        return LoadStringById(IDS_CONDITION_FOK);
    // ROD is the fallback: any condition other than FOK and IOC is shown as ROD.
    return LoadStringById(condition == OrderCondition::Ioc ? IDS_CONDITION_IOC : IDS_CONDITION_ROD);
}

COLORREF GetCellColor(const COrder& order, RowKind kind, bool sideColumn)
{
    // The state comes before the side: an order that is not accepted is black in its side column
    // too, even when it is a DayTradeSellFirst one.
    if (order.state != OrderState::Accepted)
        return kBlack;
    if (sideColumn && order.orderType == OrderType::DayTradeSellFirst)
        return kSellFirstColor;
    // The flag is true only for the side cell of a second leg. The symbol cell of that same line
    // passes false and is coloured like the order's first line.
    return CStockTradeRec::GetBSTextColor(order, sideColumn && kind == RowKind::SecondLeg);
}

// Painted as the order's state and side say. The line of a second leg shows nothing but its side and its symbol.
template <class Text>
CellMetrics OrderCell(const Line& line, Text text)
{
    CellMetrics cell{.color = GetCellColor(line.order, line.kind, false)};
    // The text function runs for the order's own line only, so the functions passed in need not
    // think of second legs.
    if (line.kind == RowKind::Order)
        cell.text = text(line.order);
    return cell;
}

CellMetrics EmptyCell(const Line& line)
{
    // Gives a cell its colour and no text, as a base for cells that hold buttons or stay blank.
    return OrderCell(line, [](const COrder&) { return CString(); });
}

// A change or a reduction starts from the volume still open, and a change of a limit order from its price: neither
// starts from a figure that the server gave no value.
std::vector<CellButton> MakeActionButtons(const COrder& order)
{
    using namespace OrderFigure;
    // All three buttons need a valid symbol. They are always present and only switched off, so
    // their number and places do not shift from row to row.
    const bool known = order.IsValidSymbol();
    const bool openVolume = order.Gives(Volume | MatchedVolume | CancelledVolume);
    // A market order passes without a price, as a change of it does not start from one; a limit
    // order without a price has its Change button off.
    const bool price = order.Gives(Price) || order.priceKind != PriceKind::Limit;
    // For futures and options the Reduce button follows the permission to change, for the rest the
    // permission to reduce.
    const int reduce = IsFutOpt(order.dealKind) ? OrderAllows::Change : OrderAllows::Reduce;
    return {
        {.command = RowCommand::Cancel, .enabled = known && order.Allows(OrderAllows::Cancel)},
        {.command = RowCommand::Change, .enabled = known && openVolume && price && order.Allows(OrderAllows::Change)},
        {.command = RowCommand::Reduce, .enabled = known && openVolume && order.Allows(reduce)}};
}

// The text of a figure made of those OrderFigure bits; empty unless the server gave them all.
template <class Text>
CellMetrics FigureCell(const Line& line, unsigned figures, Text text)
{
    // Capturing by reference holds here because OrderCell calls the lambda before it returns and
    // does not keep it.
    return OrderCell(line, [&](const COrder& order) { return order.Gives(figures) ? text(order) : CString(); });
}

SortKey MakeKindKey(const COrder& order)
{
    // Fills the places that do not apply, so that both sorts of order share one pattern. A stock
    // order with order type 3 and trade type 0 gives 3_-1_-1_0; a futures order with condition 1,
    // offset 0 and trade type 2 gives -1_1_0_2.
    constexpr int kNone = -1;
    constexpr const char* kPattern = "%d_%d_%d_%d";
    return IsFutOpt(order.dealKind) ? Format(kPattern, kNone, order.condition, order.offset, order.tradeType)
                                    : Format(kPattern, order.orderType, kNone, kNone, order.tradeType);
}

// Intraday odd lots are set apart by their ordered volume only, not by what became of it.
SortKey MakePartKey(const COrder& order, std::int64_t volume)
{
    return order.tradeType == TradeType::IntradayOddLot ? volume : StockVolumeSortKey(order, volume);
}

SortKey MakeAmountKey(const COrder& order)
{
    // Futures and options are never estimated. They get an empty key, as does a stock order for
    // which no amount can be made.
    const std::optional<double> amount = IsFutOpt(order.dealKind) ? std::nullopt : EstimateOpenAmount(order);
    return amount ? SortKey(*amount) : SortKey();
}

CellMetrics KindCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) {
        return IsStock(order)
                   ? CTradeFormatUtil::FormatStockTypeString(order, TypeText::TradeType | TypeText::OrderType |
                                                                        TypeText::Condition)
                   : CTradeFormatUtil::FormatFutOptTypeString(order, TypeText::TradeType | TypeText::Condition);
    });
}

CellMetrics OffsetCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) {
        // Blank for stocks; only the other orders have an offset to show.
        return IsStock(order) ? CString() : CTradeFormatUtil::GetOffserString(order.offset);
    });
}

CellMetrics ConditionCell(const Line& line)
{
    // Blank for stocks, whose condition is asked for in the text of KindCell instead.
    return OrderCell(line,
                     [](const COrder& order) { return IsStock(order) ? CString() : FormatCondition(order.condition); });
}

CellMetrics OrderNoCell(const Line& line)
{
    // An order without a number yet is shown by its orderId, so the cell still tells it from
    // others.
    return OrderCell(line, [](const COrder& order) { return order.orderNo.empty() ? order.orderId : order.orderNo; });
}

CellMetrics SourceCell(const Line& line)
{
    // The line is captured for its host, which may be null and is handed on as it is.
    return OrderCell(line, [&line](const COrder& order) {
        return IsStock(order) ? GetOrderSourceText(line.host, order) : order.sourceName;
    });
}

CellMetrics UpdateTimeCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) { return FormatTimeCell(order.updateTime, kTimeOfDay); });
}

CellMetrics DetailCell(const Line& line)
{
    CellMetrics cell = EmptyCell(line);
    // The button belongs to the order's line; a second leg does not repeat it.
    if (line.kind == RowKind::Order)
        cell.buttons = {{.command = RowCommand::Detail}};
    return cell;
}

CellMetrics NetAmountCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) { return IsStock(order) ? CString() : CString(kNoValueText); });
}

// A key of the order alone, whatever the line.
template <auto Key>
EntrySortKey OrderKey(const Line& line)
{
    // Makes a line's key from a function of the order, given as a template argument so that the
    // result is a plain function that kColumns can point to. The second part stays empty, and both
    // lines of an order get equal keys.
    return {Key(line.order), {}};
}

SortKey AccountKey(const COrder& order)
{
    return MakeTextKey(order.accountText);
}
SortKey StatusKey(const COrder& order)
{
    return MakeTextKey(order.statusText);
}
SortKey SideKey(const COrder& order)
{
    return MakeCodeKey(order.side);
}
SortKey SymbolKey(const COrder& order)
{
    return MakeTextKey(order.symbol);
}
SortKey VolumeKey(const COrder& order)
{
    return StockVolumeSortKey(order, order.volume);
}
SortKey PriceKey(const COrder& order)
{
    // The stored figure, not the text of the cell: an order shown by words such as the market
    // price still sorts by its number.
    return order.price;
}
SortKey CancelledKey(const COrder& order)
{
    // Goes through MakePartKey, unlike VolumeKey, so an intraday odd lot is compared here by its
    // bare share of the volume.
    return MakePartKey(order, order.cancelledVolume);
}
SortKey MatchedKey(const COrder& order)
{
    return MakePartKey(order, order.matchedVolume);
}
SortKey MatchPriceKey(const COrder& order)
{
    return order.matchPrice;
}
SortKey OffsetKey(const COrder& order)
{
    return MakeCodeKey(order.offset);
}
SortKey ConditionKey(const COrder& order)
{
    return MakeCodeKey(order.condition);
}
SortKey OrderNoKey(const COrder& order)
{
    // Uses orderNo alone, so orders that the cell shows by orderId share the key of an empty
    // number.
    return MakeTextKey(order.orderNo);
}
SortKey SourceKey(const COrder& order)
{
    return MakeTextKey(order.sourceCode);
}
SortKey UpdateTimeKey(const COrder& order)
{
    return order.updateTime.GetTime();
}

EntrySortKey TimeKey(const Line& line)
{
    // The milliseconds are the second part and decide only between equal times: of two orders in
    // the same second, .120 and .450 are still told apart. They count for futures and options as
    // well, although TimeCell does not show them there.
    return {line.order.orderTime.GetTime(), MakeCodeKey(line.order.orderMilliseconds)};
}

// The place in this array is the column's item index, so inserting or moving an entry shifts the
// indexes after it; ItemOf finds them by cell function instead. Each cell function serves one
// column, which that search relies on. An entry written here without a sortKey is also marked as
// not sortable, and a new one should keep to that. The cell functions defined further down can be
// named already because the header declares them.
constexpr Column kColumns[] = {
    {.caption = IDS_COL_SEQUENCE, .sortable = false, .cell = &SequenceCell},
    {.caption = IDS_COL_CHECK, .width = 36, .sortable = false, .fitToText = false, .cell = &CheckCell},
    {.caption = IDS_COL_ACTION, .width = 114, .sortable = false, .fitToText = false, .cell = &ActionsCell},
    {.caption = IDS_COL_ACCOUNT, .width = 180, .cell = &AccountCell, .sortKey = &OrderKey<AccountKey>},
    {.caption = IDS_COL_ORDER_STATUS, .width = 180, .cell = &StatusCell, .sortKey = &OrderKey<StatusKey>},
    {.caption = IDS_COL_ORDER_TIME, .width = 130, .cell = &TimeCell, .sortKey = &TimeKey},
    {.caption = IDS_COL_ORDER_KIND, .cell = &KindCell, .sortKey = &OrderKey<MakeKindKey>},
    {.caption = IDS_COL_ORDER_SIDE, .cell = &SideCell, .sortKey = &OrderKey<SideKey>},
    {.caption = IDS_COL_SYMBOL, .width = 180, .cell = &SymbolCell, .sortKey = &OrderKey<SymbolKey>},
    {.caption = IDS_COL_ORDER_VOLUME, .align = Align::Right, .cell = &VolumeCell, .sortKey = &OrderKey<VolumeKey>},
    {.caption = IDS_COL_ORDER_PRICE, .align = Align::Right, .cell = &PriceCell, .sortKey = &OrderKey<PriceKey>},
    {.caption = IDS_COL_REDUCED_VOLUME,
     .align = Align::Right,
     .cell = &CancelledCell,
     .sortKey = &OrderKey<CancelledKey>},
    {.caption = IDS_COL_MATCH_VOLUME, .align = Align::Right, .cell = &MatchedCell, .sortKey = &OrderKey<MatchedKey>},
    {.caption = IDS_COL_AVERAGE_PRICE,
     .align = Align::Right,
     .visible = false,
     .cell = &MatchPriceCell,
     .sortKey = &OrderKey<MatchPriceKey>},
    {.caption = IDS_COL_OFFSET, .visible = false, .cell = &OffsetCell, .sortKey = &OrderKey<OffsetKey>},
    {.caption = IDS_COL_CONDITION, .visible = false, .cell = &ConditionCell, .sortKey = &OrderKey<ConditionKey>},
    {.caption = IDS_COL_ORDER_NO, .cell = &OrderNoCell, .sortKey = &OrderKey<OrderNoKey>},
    {.caption = IDS_COL_EMERGING_BROKER, .width = 0, .sortable = false, .cell = &BrokerCell},
    {.caption = IDS_COL_ORDER_SOURCE, .cell = &SourceCell, .sortKey = &OrderKey<SourceKey>},
    {.caption = IDS_COL_UPDATE_TIME, .visible = false, .cell = &UpdateTimeCell, .sortKey = &OrderKey<UpdateTimeKey>},
    ButtonColumn<CellMaker, EntrySortKey (*)(const Line&)>(IDS_COL_DETAIL, &DetailCell),
    {.caption = IDS_COL_ESTIMATED_AMOUNT,
     .align = Align::Right,
     .cell = &EstimateCell,
     .sortKey = &OrderKey<MakeAmountKey>},
    {.caption = IDS_COL_NET_AMOUNT,
     .align = Align::Right,
     .visible = false,
     .cell = &NetAmountCell,
     .sortKey = &OrderKey<MakeAmountKey>},
};

} // namespace

std::span<const Column> GetColumns()
{
    // The span points into a constant array that lasts as long as the program, so callers may keep
    // it.
    return kColumns;
}

int ItemOf(CellMaker cell)
{
    // The leading :: picks the general search over a column array, not this function of the same
    // name.
    return ::ItemOf(kColumns, cell);
}

CellMetrics SequenceCell(const Line& line)
{
    // Does not go through OrderCell, so a second leg's line shows its number too, and no colour of
    // the order is applied.
    return {.text = std::to_string(line.number)};
}

CellMetrics CheckCell(const Line& line)
{
    if (line.kind != RowKind::Order)
        return EmptyCell(line);
    // The box can be ticked only while the order may be cancelled. It hangs on that permission
    // alone, whereas the Cancel button also asks for a valid symbol.
    return {.check = CellCheck{.checked = line.checked, .enabled = line.order.Allows(OrderAllows::Cancel)}};
}

CellMetrics ActionsCell(const Line& line)
{
    CellMetrics cell = EmptyCell(line);
    // Set only on the order's line, so an order with two legs offers its actions once.
    if (line.kind == RowKind::Order)
        cell.buttons = MakeActionButtons(line.order);
    return cell;
}

CellMetrics AccountCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) { return order.accountText; });
}

CellMetrics StatusCell(const Line& line)
{
    CellMetrics cell = OrderCell(line, [](const COrder& order) { return order.statusText; });
    if (line.kind == RowKind::Order) {
        // An accepted order is never bold, but it is still a link when its stateCode says that
        // there is a message. An order in any other state is both.
        cell.bold = line.order.state != OrderState::Accepted;
        cell.link = line.order.state != OrderState::Accepted || line.order.stateCode == kStateCodeHasMessage;
    }
    return cell;
}

CellMetrics TimeCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) {
        // Only stocks show the milliseconds.
        return IsStock(order) ? FormatTimeCell(order.orderTime, kTimeOfDay, order.orderMilliseconds)
                              : FormatTimeCell(order.orderTime, kTimeOfDay);
    });
}

CellMetrics SideCell(const Line& line)
{
    const COrder& order = line.order;
    // Built without OrderCell, which would drop the second leg's text and pass false for the side
    // column, losing the colours kept for it.
    CellMetrics cell{.color = GetCellColor(order, line.kind, true)};
    if (line.kind == RowKind::SecondLeg)
        cell.text = FormatLegSide(order.side2);
    else if (!IsStock(order))
        cell.text = FormatLegSide(order.side);
    else
        cell.text = order.orderType == OrderType::DayTradeSellFirst
                        ? CTradeFormatUtil::FormatStockTypeStringSP(order)
                        : CTradeFormatUtil::FormatStockTypeWord(order, TypeText::Side);
    return cell;
}

CellMetrics SymbolCell(const Line& line)
{
    const COrder& order = line.order;
    CellMetrics cell{.color = GetCellColor(order, line.kind, false)};
    if (line.kind == RowKind::SecondLeg) {
        // The second leg has a symbol and a name of its own. Returning here also keeps its cell
        // from becoming a link.
        cell.text = FormatLegSymbol(order.symbol2, order.symbolName2);
        return cell;
    }
    cell.text = IsStock(order) ? order.FormatSymbolString() : FormatLegSymbol(order.symbol, order.symbolName);
    // Narrower than IsStock: an Emerging order, for one, gets its text here but no link.
    cell.link = order.dealKind == DealKind::Stock;
    return cell;
}

CellMetrics VolumeCell(const Line& line)
{
    return FigureCell(line, OrderFigure::Volume,
                      [](const COrder& order) { return FormatVolumeCell(order, order.volume); });
}

CellMetrics PriceCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) {
        if (!IsStock(order))
            return FormatFutOptPrice(order);
        // A limit order's price is its figure; the other kinds are their words.
        if (order.priceKind == PriceKind::Limit && !order.Gives(OrderFigure::Price))
            return CString();
        // A stock market order shows words even if it carries a price, and so does any kind whose
        // price is 0. The rest show the number with the order's own decimals.
        return order.price == 0 || order.priceKind == PriceKind::Market
                   ? CStockTradeRec::GetPriceString(order)
                   : FormatPriceCell(order.price, order.priceDecimals);
    });
}

CellMetrics CancelledCell(const Line& line)
{
    return FigureCell(line, OrderFigure::CancelledVolume, [](const COrder& order) {
        // For odd lots a negative volume is raised to 0, so -5 shows as 0; for other trade types
        // the figure goes on unchanged.
        return FormatVolumeCell(order, IsOddLot(order.tradeType) ? std::max<std::int64_t>(order.cancelledVolume, 0)
                                                                 : order.cancelledVolume);
    });
}

CellMetrics MatchedCell(const Line& line)
{
    return FigureCell(line, OrderFigure::MatchedVolume,
                      [](const COrder& order) { return FormatVolumeCell(order, order.matchedVolume); });
}

CellMetrics MatchPriceCell(const Line& line)
{
    // The matched volume is asked for as well, because it decides whether there is an average to
    // show at all. If either figure has no value the cell is empty, which differs from the
    // kNoValueText of an order without fills.
    return FigureCell(line, OrderFigure::MatchedVolume | OrderFigure::MatchPrice, [](const COrder& order) {
        if (IsStock(order))
            return order.matchedVolume == 0 ? CString(kNoValueText)
                                            : FormatPriceCell(order.matchPrice, order.priceDecimals);
        return order.matchedVolume < 1 ? CString(kNoValueText)
                                       : FormatPriceCell(order.matchPrice, order.matchPriceDecimals);
    });
}

CellMetrics BrokerCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) {
        // Only Emerging orders name a broker; the cell is empty for all others.
        return IsStock(order) && order.dealKind == DealKind::Emerging ? FormatBroker(order) : CString();
    });
}

CellMetrics EstimateCell(const Line& line)
{
    return OrderCell(line, [](const COrder& order) {
        if (!IsStock(order))
            return CString(kNoValueText);
        // Must come before TiesUpCash, which judges by the volumes: without them the cell stays
        // empty rather than claim that nothing is tied up.
        if (!order.Gives(OrderFigure::kOpenVolume))
            return CString();
        if (!TiesUpCash(order))
            return CString(kNoValueText);
        const std::optional<double> amount = EstimateOpenAmount(order);
        // Empty when no amount can be estimated, for example for a stock without a quote, so that
        // a missing estimate is not read as 0. The amount is shown with no decimals.
        return amount ? FormatPriceCell(*amount, 0) : CString();
    });
}

} // namespace OrderGrid
