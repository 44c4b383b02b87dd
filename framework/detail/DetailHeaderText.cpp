#include "framework/detail/DetailHeaderText.h"

#include "framework/detail/DetailVolumes.h"
#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeFormatUtil.h"
#include "resources/dialogs/Strings.h"

namespace {

using Words = std::vector<CString>;

// The words of a contract's long name; a future's ends with its month.
enum LongNameWord
{
    Exchange = 0,
    Product = 1,
    FutureMonth = 2,
    FutureWords = 3,
    OptionRight = 2,
    OptionMonth = 3,
    OptionStrike = 4,
    OptionWords = 5
};

CString LegSide(Side side)
{
    return LoadStringById(side == Side::Buy ? IDS_LEG_BUY : IDS_LEG_SELL);
}

CString FutureLeg(Side side, const Words& name)
{
    return Format("%s %s", LegSide(side), name[FutureMonth]);
}

CString OptionLeg(Side side, const Words& name)
{
    constexpr size_t kMonthDigits = 2;
    const CString& yearAndMonth = name[OptionMonth];
    const CString month = SkipBig5(yearAndMonth, std::max(Big5Length(yearAndMonth), kMonthDigits) - kMonthDigits);
    const size_t colon = name[OptionStrike].find(':');
    const CString strike = name[OptionStrike].substr(colon == CString::npos ? 0 : colon + 1);
    const bool call = name[OptionRight] == LoadStringById(IDS_LONG_NAME_CALL);
    return Format("%s %s月 %s %s", LegSide(side), month, strike, LoadStringById(call ? IDS_LEG_CALL : IDS_LEG_PUT));
}

// For legs that the quote feed does not know.
CString SpreadText(const COrder& order)
{
    const Words first = Split(order.longName, ' ');
    const Words second = Split(order.longName2, ' ');
    const bool options = order.dealKind == DealKind::OptionCombo;
    const size_t words = options ? OptionWords : FutureWords;
    if (first.size() != words || second.size() != words)
        return Format("%s - %s", order.symbolName, order.symbolName2);
    const auto leg = options ? OptionLeg : FutureLeg;
    return Format("%s %s %s - %s", first[Exchange], first[Product], leg(order.side, first), leg(order.side2, second));
}

CString SymbolText(const COrder& order)
{
    if (IsTwoLeg(order.dealKind))
        return order.MergeOptFutID().value_or(SpreadText(order));
    return order.FormatSymbolString(order.dealKind != DealKind::Futures && order.dealKind != DealKind::Option);
}

CString ConditionText(const COrder& order, DetailHeaderStyle style)
{
    const bool shown = style == DetailHeaderStyle::Match ? order.condition == LetterCondition(order.condition)
                                                         : order.dealKind != DealKind::Emerging;
    return shown ? CTradeFormatUtil::GetCondString(order.condition) : CString();
}

CString PriceText(const COrder& order, DetailHeaderStyle style)
{
    if (order.price != 0 && order.priceKind != PriceKind::Market) {
        return FormatDecimals(order.price, order.priceDecimals) +
               LoadStringById(IsTaiwanStock(order.dealKind) ? IDS_UNIT_DOLLARS : IDS_UNIT_POINTS);
    }
    const bool named = style == DetailHeaderStyle::Order || order.priceKind != PriceKind::MarketRange;
    if (CString kind = CTradeFormatUtil::GetPriceKindString(order.priceKind); named && !kind.empty())
        return kind;
    return order.tradeType == TradeType::FixedPrice ? LoadStringById(IDS_PRICE_FIXED) : CString();
}

CString ProductLine(const COrder& order, DetailHeaderStyle style, CreditType creditType)
{
    if (!IsTaiwanStock(order.dealKind))
        return SymbolText(order);
    const CString board = CTradeFormatUtil::GetTradeTypeString(order.tradeType);
    const bool sellFirst = order.orderType == OrderType::DayTradeSellFirst;
    const CString type = COrderUtil::FormatOTString(creditType, sellFirst ? OrderType::Cash : order.orderType) +
                         COrderUtil::FormatBSString(order.side);
    if (style == DetailHeaderStyle::Match && !sellFirst)
        return Format("%s %s %s", board, type, SymbolText(order));
    return Format("%s %s %s %s", board, type, ConditionText(order, style), SymbolText(order));
}

CString TermsLine(const COrder& order, DetailHeaderStyle style)
{
    const CString volume = ReplaceAll(CTradeFormatUtil::FormatVolume(order, order.volume), ",", "");
    if (IsTaiwanStock(order.dealKind))
        return Format("%s, %s", volume, PriceText(order, style));
    if (order.dealKind != DealKind::Futures && order.dealKind != DealKind::Option && !IsTwoLeg(order.dealKind))
        return {};
    return Format("%s %s %s %s", volume, PriceText(order, style), CTradeFormatUtil::GetOffserString(order.offset),
                  ConditionText(order, style));
}

} // namespace

DetailHeaderText BuildHeaderText(COrder order, DetailHeaderStyle style, CreditType creditType)
{
    if (order.tradeType == TradeType::Emerging)
        order.unitMode = !order.IsEmgGoldSymbol() && order.volume < kEmergingLot ? UnitMode::Shares : UnitMode::Lots;

    const CString date = CDay::Of(order.orderTime).Text();
    return {.side = IsTwoLeg(order.dealKind) ? order.side2 : order.side,
            .dateAndAccount = Format("%s %s", date, order.accountText),
            .reference = Format("%s:%s", LoadStringById(IDS_DETAIL_ORDER_NO),
                                order.orderNo.empty() ? order.orderId : order.orderNo),
            .product = ProductLine(order, style, creditType),
            .terms = TermsLine(order, style)};
}
