/*
 * Words the figures of an order as grid cells, with rules for what stands in for a zero or an
 * absent value. The overloads that take an optional return an empty text for none and otherwise
 * hand the value to the plain overload, so an absent value and a zero take separate ways. Prices
 * share PriceDecimals, and the side cells pair their text with the colour of the order's side.
 */
#include "views/hk/HKCells.h"

#include "framework/controls/CurrencyName.h"
#include "framework/orders/CellTexts.h"
#include "platform/base/Format.h"
#include "platform/proxy/HKQueries.h"
#include "platform/report/Record.h"
#include "platform/trade/OrderUtil.h"
#include "resources/hk/Strings.h"

namespace {

constexpr int kCents = 2;
constexpr int kDefaultDecimals = 6; // the decimals of a plain "%f"

// A negative count means that the order sets no decimals of its own, and the default is used.
int PriceDecimals(const COrder& order)
{
    return order.priceDecimals < 0 ? kDefaultDecimals : order.priceDecimals;
}

} // namespace

CString HKVolumeText(const COrder& order, std::int64_t volume, bool dashBelowOne)
{
    // The dash is decided on the volume as given, before the division by the order's unit; without
    // `dashBelowOne` a 0 goes through as a number.
    if (dashBelowOne && volume < 1)
        return kNoValueText;
    return COrderUtil::ConvertNumber(std::to_string(volume / order.GetVolUnit()));
}

CString HKPriceText(const COrder& order, double price)
{
    return price == 0 ? CStockTradeRec::GetPriceString(order) : FormatPriceCell(price, PriceDecimals(order));
}

CString HKVolumeText(const COrder& order, std::optional<std::int64_t> volume, bool dashBelowOne)
{
    return volume ? HKVolumeText(order, *volume, dashBelowOne) : CString();
}

CString HKPriceText(const COrder& order, std::optional<double> price)
{
    return price ? HKPriceText(order, *price) : CString();
}

CString HKPriceOrDash(const COrder& order, double price)
{
    return price == 0 ? CString(kNoValueText) : FormatPriceCell(price, PriceDecimals(order));
}

CString HKAmountText(double amount)
{
    return amount == 0 ? CString(kNoValueText) : FormatPriceCell(amount, kCents);
}

CString HKCurrencyName(const COrder& order)
{
    return CurrencyName(order.currency);
}

CString HKSettlementText(int code)
{
    if (code == static_cast<int>(HKSettlement::Original))
        return LoadStringById(IDS_HK_SETTLE_ORIGINAL);
    return code == static_cast<int>(HKSettlement::Taiwan) ? LoadStringById(IDS_HK_SETTLE_TAIWAN) : CString();
}

CellMetrics SideColoredCell(const COrder& order, CString text)
{
    return {.text = std::move(text), .color = CStockTradeRec::GetBSTextColor(order)};
}

CellMetrics PlainCell(CString text)
{
    return {.text = std::move(text)};
}

CString HKSourceText(const CString& source, int priceType)
{
    constexpr int kAuctionPriceType = 5;
    return source + (priceType == kAuctionPriceType ? LoadStringById(IDS_HK_AUCTION_SOURCE) : CString());
}

CellMetrics HKSideCell(const COrder& order)
{
    const Side side = order.side;
    // Any side other than none and buy is worded as a sell.
    return SideColoredCell(
        order, side == Side::None ? CString() : LoadStringById(side == Side::Buy ? IDS_SIDE_BUY : IDS_SIDE_SELL));
}
