/*
 * Tests an order in a fixed sequence and returns the text of the first failure. CheckOrder covers
 * what all actions share, then hands new orders to CheckNewOrder and asks the rest for a reference
 * to the original order. CheckLimitPrice stands apart and compares a typed price with the quote
 * feed's data.
 */
#include "platform/trade/OrderCheck.h"

#include "platform/quotes/PriceSteps.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeFormatUtil.h"

#include <cmath>

namespace {

constexpr const char* kBadPrice = "委託價格不正確";
constexpr const char* kBadVolume = "委託數量不正確";

bool IsSide(Side side)
{
    return side == Side::Buy || side == Side::Sell;
}

bool HasSoundPrice(const COrder& order, OrderAction action)
{
    if (!std::isfinite(order.price))
        return false;
    if (action == OrderAction::New && order.priceKind != PriceKind::Limit &&
        CTradeFormatUtil::GetPriceKindString(order.priceKind).empty())
        return false;
    // A spread is the difference of two prices, which may well be zero or less.
    if (order.dealKind == DealKind::FuturesSpread)
        return true;
    const bool setsPrice =
        action == OrderAction::New || action == OrderAction::ChangePrice || action == OrderAction::Amend;
    const bool needsPrice =
        setsPrice && order.priceKind == PriceKind::Limit && order.tradeType != TradeType::FixedPrice;
    // A new limit order at 0 is refused, while 0 passes for a FixedPrice lot, another price kind
    // or an action that sets no price. A negative price fails in all of these.
    return needsPrice ? order.price > 0 : order.price >= 0;
}

CString CheckNewOrder(const COrder& order)
{
    if (!IsSide(order.side) || (IsTwoLeg(order.dealKind) && !IsSide(order.side2)))
        return "請選擇買進或賣出";
    if (order.tradeType == TradeType::AllStock || order.tradeType == TradeType::AllFutures ||
        CTradeFormatUtil::GetTradeTypeString(order.tradeType).empty())
        return "請選擇交易別";
    // The account and the confirmation go by the deal kind, the ticket by the trade type.
    const DealKind ticketKind = COrderUtil::Convert(order.tradeType);
    // Only these two traits must agree; the kinds themselves may differ within them, as
    // AfterHoursFutures and Futures do.
    if (IsFutOpt(ticketKind) != IsFutOpt(order.dealKind) || IsTwoLeg(ticketKind) != IsTwoLeg(order.dealKind))
        return "交易別與商品不符";
    if (IsTaiwanStock(order.dealKind) && order.FormatOTString(CreditType::Single, false).empty())
        return "請選擇委託類別";
    return order.volume < 1 ? kBadVolume : "";
}

} // namespace

CString CheckOrder(const COrder& order, OrderAction action)
{
    if (CTradeFormatUtil::GetActionString(action).empty())
        return "不支援的委託動作";
    if (order.accountId.empty())
        return "請選擇交易帳號";
    if (order.symbol.empty() || (IsTwoLeg(order.dealKind) && order.symbol2.empty()))
        return "請輸入正確的商品代號";
    if (!HasSoundPrice(order, action))
        return kBadPrice;
    if (action == OrderAction::New)
        return CheckNewOrder(order);
    // Either reference is enough to name the original order.
    if (order.orderId.empty() && order.orderNo.empty())
        return "找不到原委託";
    if ((action == OrderAction::Reduce && order.reduceVolume < 1) || (action == OrderAction::Amend && order.volume < 1))
        return kBadVolume;
    return {};
}

CString CheckLimitPrice(const CString& symbol, double price)
{
    // Written as a negation so that NaN fails too.
    if (!(price > 0))
        return kBadPrice;
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(symbol);
    // Without quote data there is nothing to compare with, so the price passes.
    if (!key)
        return {};
    // Less than any price step, and more than the error in a computed limit.
    constexpr double kTolerance = 1e-6;
    // A limit of 0 counts as none. If 110 is computed as 109.9999999, a price of 110 still passes
    // thanks to the tolerance.
    if (const double limit = key->GetNumber(QuoteField::LimitUp); limit > 0 && price > limit + kTolerance)
        return "委託價格高於漲停價 " + COrderUtil::ConvertNumber(key->GetFieldString(QuoteField::LimitUp));
    // No test for a missing limit is needed here: a lower limit of 0 lets every positive price
    // through.
    if (price < key->GetNumber(QuoteField::LimitDown) - kTolerance)
        return "委託價格低於跌停價 " + COrderUtil::ConvertNumber(key->GetFieldString(QuoteField::LimitDown));
    return IsOnPriceStep(key->GetInfo(), price) ? "" : "委託價格不符合升降單位";
}
