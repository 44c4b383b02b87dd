#include "framework/orders/StockOrderCells.h"

#include "framework/host/ViewInterface.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"
#include "resources/common/Strings.h"

namespace {

constexpr std::int64_t kLargestOddLot = 999;

COLORREF SideColor(Side side)
{
    if (side == Side::None)
        return GetColor(PaletteColor::NeutralFrame);
    return GetColor(side == Side::Buy ? PaletteColor::BuyFrame : PaletteColor::SellFrame);
}

} // namespace

CString FormatTimeStamp(CTime time, int milliseconds)
{
    return time.IsSet() ? time.Format("%Y/%m/%d %H:%M:%S") + Format(".%03d", milliseconds) : CString();
}

CString FormatStockVolume(const COrder& order, std::int64_t volume)
{
    const CString unit = order.GetVolUnitType() == VolUnitType::Shares ? LoadStringById(IDS_UNIT_SHARES) : CString();
    return COrderUtil::ConvertNumber(Format("%d%s", volume / order.GetVolUnit(), unit));
}

std::int64_t StockVolumeSortKey(const COrder& order, std::int64_t volume)
{
    const bool odd =
        IsOddLot(order.tradeType) || (order.tradeType == TradeType::Emerging && order.volume <= kLargestOddLot);
    return odd ? SaturatingSubtract(volume, kLargestOddLot) : volume;
}

CellMetrics StockTypeCell(const COrder& order, bool failed)
{
    constexpr COLORREF kSellFirstColor = RGB(0, 212, 0);
    CellMetrics cell{.text = CTradeFormatUtil::FormatStockTypeString2(order, TypeText::OrderType | TypeText::Side)};
    if (order.orderType == OrderType::DayTradeSellFirst)
        cell.color = kSellFirstColor;
    else
        cell.color = failed ? kBlack : SideColor(order.side);
    return cell;
}

CString GetOrderSourceText(CQvtViewInterface* host, const COrder& order)
{
    constexpr int kStockSources = 1;
    const CString text = host ? host->LookupOrderText(order.sourceCode, kStockSources, order.sourceKey) : CString();
    return text.empty() ? order.sourceName : text;
}
