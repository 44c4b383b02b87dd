#include "framework/orders/StockOrderCells.h"

#include "framework/host/ViewInterface.h"
#include "framework/orders/CellTexts.h"
#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"

namespace {

constexpr std::int64_t kLargestOddLot = 999;

COLORREF SideColor(Side side)
{
    if (side == Side::None)
        return GetColor(PaletteColor::NeutralFrame);
    return GetColor(side == Side::Buy ? PaletteColor::BuyFrame : PaletteColor::SellFrame);
}

std::int64_t VolumeSortKey(TradeType type, std::int64_t ordered, std::int64_t volume)
{
    const bool odd = IsOddLot(type) || (type == TradeType::Emerging && ordered <= kLargestOddLot);
    return odd ? SaturatingSubtract(volume, kLargestOddLot) : volume;
}

} // namespace

CString FormatTimeStamp(CTime time, int milliseconds)
{
    return FormatTimeCell(time, TimeWriting::DayAndTime, milliseconds);
}

CString FormatStockVolume(const COrder& order, std::int64_t volume)
{
    return COrderUtil::ConvertNumber(FormatVolumeCell(order, volume));
}

std::int64_t StockVolumeSortKey(const COrder& order, std::int64_t volume)
{
    return VolumeSortKey(order.tradeType, order.volume, volume);
}

std::int64_t StockVolumeSortKey(TradeType type, std::int64_t volume)
{
    return VolumeSortKey(type, volume, volume);
}

CellMetrics StockTypeCell(const COrder& order, bool failed)
{
    CellMetrics cell{.text = CTradeFormatUtil::FormatStockTypeWord(order, TypeText::OrderType | TypeText::Side)};
    if (order.orderType == OrderType::DayTradeSellFirst)
        cell.color = kSellFirstColor;
    else
        cell.color = failed ? kBlack : SideColor(order.side);
    return cell;
}

CString GetOrderSourceText(CQvtViewInterface* host, const COrder& order)
{
    constexpr int kStockSources = 1;
    const CString text = host ? host->LookupOrderText(order.serviceId, kStockSources, order.sourceCode) : CString();
    return text.empty() ? order.sourceName : text;
}
