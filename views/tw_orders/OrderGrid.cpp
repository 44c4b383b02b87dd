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

constexpr ColumnLook kColumns[] = {
    {.item = SequenceItem, .caption = IDS_COL_SEQUENCE, .sortable = false},
    {.item = CheckItem, .caption = IDS_COL_CHECK, .width = 36, .sortable = false, .fitToText = false},
    {.item = ActionsItem, .caption = IDS_COL_ACTION, .width = 114, .sortable = false, .fitToText = false},
    {.item = AccountItem, .caption = IDS_COL_ACCOUNT, .width = 180},
    {.item = StatusItem, .caption = IDS_COL_ORDER_STATUS, .width = 180},
    {.item = TimeItem, .caption = IDS_COL_ORDER_TIME, .width = 130},
    {.item = KindItem, .caption = IDS_COL_ORDER_KIND},
    {.item = SideItem, .caption = IDS_COL_ORDER_SIDE},
    {.item = SymbolItem, .caption = IDS_COL_SYMBOL, .width = 180},
    {.item = VolumeItem, .caption = IDS_COL_ORDER_VOLUME, .align = Align::Right},
    {.item = PriceItem, .caption = IDS_COL_ORDER_PRICE, .align = Align::Right},
    {.item = CancelledItem, .caption = IDS_COL_REDUCED_VOLUME, .align = Align::Right},
    {.item = MatchedItem, .caption = IDS_COL_MATCH_VOLUME, .align = Align::Right},
    {.item = MatchPriceItem, .caption = IDS_COL_AVERAGE_PRICE, .align = Align::Right, .visible = false},
    {.item = OffsetItem, .caption = IDS_COL_OFFSET, .visible = false},
    {.item = ConditionItem, .caption = IDS_COL_CONDITION, .visible = false},
    {.item = OrderNoItem, .caption = IDS_COL_ORDER_NO},
    {.item = BrokerItem, .caption = IDS_COL_EMERGING_BROKER, .width = 0, .sortable = false},
    {.item = SourceItem, .caption = IDS_COL_ORDER_SOURCE},
    {.item = UpdateTimeItem, .caption = IDS_COL_UPDATE_TIME, .visible = false},
    {.item = DetailItem, .caption = IDS_COL_DETAIL, .width = 38, .sortable = false, .fitToText = false},
    {.item = EstimateItem, .caption = IDS_COL_ESTIMATED_AMOUNT, .align = Align::Right},
    {.item = NetAmountItem, .caption = IDS_COL_NET_AMOUNT, .align = Align::Right, .visible = false},
};

constexpr const char* kTimeOfDay = "%H:%M:%S";

// The cells that read alike for every market.
CString FormatCommonCell(const COrder& order, int item)
{
    switch (item) {
    case AccountItem:
        return order.accountText;
    case StatusItem:
        return order.statusText;
    case VolumeItem:
        return FormatVolumeCell(order, order.volume);
    case CancelledItem:
        return FormatVolumeCell(order, IsOddLot(order.tradeType) ? std::max<std::int64_t>(order.cancelledVolume, 0)
                                                                 : order.cancelledVolume);
    case MatchedItem:
        return FormatVolumeCell(order, order.matchedVolume);
    case OrderNoItem:
        return order.orderNo.empty() ? order.orderId : order.orderNo;
    case UpdateTimeItem:
        return FormatTimeCell(order.updateTime, kTimeOfDay);
    default:
        return {};
    }
}

CString FormatBroker(const COrder& order)
{
    const CString name = CStockKey::GetBrokerName(order.brokerCode);
    return COrderUtil::ConvertBroker(order.brokerCode, name.empty() ? order.brokerName : name);
}

CString FormatStockCell(const COrder& order, int item, CQvtViewInterface* host)
{
    switch (item) {
    case TimeItem:
        return FormatTimeCell(order.orderTime, kTimeOfDay, order.orderMilliseconds);
    case KindItem:
        return CTradeFormatUtil::FormatStockTypeString(order,
                                                       TypeText::TradeType | TypeText::OrderType | TypeText::Condition);
    case SideItem:
        return order.orderType == OrderType::DayTradeSellFirst
                   ? CTradeFormatUtil::FormatStockTypeStringSP(order)
                   : CTradeFormatUtil::FormatStockTypeWord(order, TypeText::Side);
    case SymbolItem:
        return order.FormatSymbolString();
    case PriceItem:
        return order.price == 0 || order.priceKind == PriceKind::Market
                   ? CStockTradeRec::GetPriceString(order)
                   : FormatPriceCell(order.price, order.priceDecimals);
    case MatchPriceItem:
        return order.matchedVolume == 0 ? kNoValueText : FormatPriceCell(order.matchPrice, order.priceDecimals);
    case BrokerItem:
        return order.dealKind == DealKind::Emerging ? FormatBroker(order) : CString();
    case SourceItem:
        return GetOrderSourceText(host, order);
    case EstimateItem:
        return TiesUpCash(order) ? FormatPriceCell(EstimateOpenAmount(order), 0) : kNoValueText;
    default:
        return FormatCommonCell(order, item);
    }
}

CString FormatLegCell(Side side, const CString& symbol, const CString& name, int item)
{
    if (item == SymbolItem)
        return name.empty() ? symbol : name;
    if (item != SideItem)
        return {};
    if (side == Side::Buy)
        return LoadStringById(IDS_SIDE_BUY);
    return LoadStringById(side == Side::Sell ? IDS_SIDE_SELL : IDS_SIDE_UNKNOWN);
}

CString FormatFutOptPrice(const COrder& order)
{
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
    return LoadStringById(condition == OrderCondition::Ioc ? IDS_CONDITION_IOC : IDS_CONDITION_ROD);
}

CString FormatFutOptCell(const COrder& order, int item)
{
    switch (item) {
    case TimeItem:
        return FormatTimeCell(order.orderTime, kTimeOfDay);
    case KindItem:
        return CTradeFormatUtil::FormatFutOptTypeString(order, TypeText::TradeType | TypeText::Condition);
    case SideItem:
    case SymbolItem:
        return FormatLegCell(order.side, order.symbol, order.symbolName, item);
    case PriceItem:
        return FormatFutOptPrice(order);
    case MatchPriceItem:
        return order.matchedVolume < 1 ? kNoValueText : FormatPriceCell(order.matchPrice, order.matchPriceDecimals);
    case OffsetItem:
        return CTradeFormatUtil::GetOffserString(order.offset);
    case ConditionItem:
        return FormatCondition(order.condition);
    case SourceItem:
        return order.sourceName;
    case EstimateItem:
    case NetAmountItem:
        return kNoValueText;
    default:
        return FormatCommonCell(order, item);
    }
}

COLORREF GetCellColor(const COrder& order, RowKind kind, int item)
{
    if (order.state != OrderState::Accepted)
        return kBlack;
    if (item == SideItem && order.orderType == OrderType::DayTradeSellFirst)
        return kSellFirstColor;
    return CStockTradeRec::GetBSTextColor(order, item == SideItem && kind == RowKind::SecondLeg);
}

std::vector<CellButton> MakeActionButtons(const COrder& order)
{
    const bool known = order.IsValidSymbol();
    const int reduce = IsFutOpt(order.dealKind) ? OrderAllows::Change : OrderAllows::Reduce;
    return {{.command = RowCommand::Cancel, .enabled = known && order.Allows(OrderAllows::Cancel)},
            {.command = RowCommand::Change, .enabled = known && order.Allows(OrderAllows::Change)},
            {.command = RowCommand::Reduce, .enabled = known && order.Allows(reduce)}};
}

SortKey MakeKindKey(const COrder& order)
{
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

SortKey MakeFirstKey(const COrder& order, int item)
{
    switch (item) {
    case AccountItem:
        return MakeTextKey(order.accountText);
    case StatusItem:
        return MakeTextKey(order.statusText);
    case TimeItem:
        return order.orderTime.GetTime();
    case KindItem:
        return MakeKindKey(order);
    case SideItem:
        return MakeCodeKey(order.side);
    case SymbolItem:
        return MakeTextKey(order.symbol);
    case VolumeItem:
        return StockVolumeSortKey(order, order.volume);
    case PriceItem:
        return order.price;
    case CancelledItem:
        return MakePartKey(order, order.cancelledVolume);
    case MatchedItem:
        return MakePartKey(order, order.matchedVolume);
    case MatchPriceItem:
        return order.matchPrice;
    case OffsetItem:
        return MakeCodeKey(order.offset);
    case ConditionItem:
        return MakeCodeKey(order.condition);
    case OrderNoItem:
        return MakeTextKey(order.orderNo);
    case SourceItem:
        return MakeTextKey(order.sourceCode);
    case UpdateTimeItem:
        return order.updateTime.GetTime();
    case EstimateItem:
    case NetAmountItem:
        return IsFutOpt(order.dealKind) ? SortKey() : EstimateOpenAmount(order);
    default:
        return {};
    }
}

} // namespace

std::span<const ColumnLook> GetColumns()
{
    return kColumns;
}

CellMetrics MakeCell(const COrder& order, RowKind kind, int item, CQvtViewInterface* host)
{
    CellMetrics cell{.color = GetCellColor(order, kind, item)};
    if (kind == RowKind::SecondLeg) {
        cell.text = FormatLegCell(order.side2, order.symbol2, order.symbolName2, item);
        return cell;
    }

    cell.text = IsTaiwanStock(order.dealKind) ? FormatStockCell(order, item, host) : FormatFutOptCell(order, item);
    if (item == ActionsItem) {
        cell.buttons = MakeActionButtons(order);
    } else if (item == DetailItem) {
        cell.buttons = {{.command = RowCommand::Detail}};
    } else if (item == StatusItem) {
        cell.bold = order.state != OrderState::Accepted;
        cell.link = order.state != OrderState::Accepted || order.stateCode == kStateCodeHasMessage;
    } else if (item == SymbolItem) {
        cell.link = order.dealKind == DealKind::Stock;
    }
    return cell;
}

EntrySortKey MakeSortKey(const COrder& order, int item)
{
    return {MakeFirstKey(order, item), item == TimeItem ? MakeCodeKey(order.orderMilliseconds) : SortKey()};
}

} // namespace OrderGrid
