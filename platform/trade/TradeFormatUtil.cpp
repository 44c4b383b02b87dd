/*
 * Builds the display texts of an order from small tables that pair a code with its words. The type
 * texts are put together by JoinPieces, which picks pieces by the caller's bits and leaves out
 * empty ones, so a code without words disappears from the text without a stray blank. Prices,
 * symbols and volumes take their form from the order's own kind, trade type and unit. The order
 * type's wording also depends on the credit type that the deal manager reports.
 */
#include "platform/trade/TradeFormatUtil.h"

#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"

namespace {

template <class Code>
struct CodeText
{
    Code code;
    const char* text;
};

// The first match wins, and a code that the table lacks gives an empty text. Callers rely on that:
// GetProcessString tests for it, and JoinPieces skips it.
template <class Code, std::size_t kCount>
CString TextOf(const CodeText<Code> (&table)[kCount], Code code)
{
    for (const CodeText<Code>& entry : table) {
        if (entry.code == code)
            return entry.text;
    }
    return {};
}

constexpr CodeText<TradeType> kTradeTypes[] = {
    {TradeType::RoundLot, "整股"},
    {TradeType::OddLot, "零股"},
    {TradeType::FixedPrice, "定價"},
    {TradeType::AllStock, "證券"},
    {TradeType::Futures, "期貨"},
    {TradeType::Option, "選擇權"},
    {TradeType::AllFutures, "期權"},
    {TradeType::OptionCombo, "複式選擇權"},
    {TradeType::Emerging, "興櫃"},
    {TradeType::FuturesSpread, "期貨價差"},
    {TradeType::IntradayOddLot, "盤中零股"},
    {TradeType::AfterHoursFutures, "盤後期貨"},
    {TradeType::AfterHoursOption, "盤後選擇權"},
};

constexpr CodeText<OrderCondition> kConditions[] = {
    {OrderCondition::Rod, "ROD"},
    {OrderCondition::Ioc, "IOC"},
    {OrderCondition::Fok, "FOK"},
};

constexpr CodeText<OrderOffset> kOffsets[] = {
    {OrderOffset::Open, "新倉"},
    {OrderOffset::Close, "平倉"},
    {OrderOffset::Auto, "自動"},
    {OrderOffset::DayTrade, "當沖"},
};

constexpr CodeText<PriceKind> kPriceKinds[] = {
    {PriceKind::LimitUp, "漲停"}, {PriceKind::LimitDown, "跌停"},       {PriceKind::Reference, "平盤"},
    {PriceKind::Market, "市價"},  {PriceKind::MarketRange, "範圍市價"},
};

constexpr CodeText<OrderAction> kActions[] = {
    {OrderAction::New, "下單"},
    {OrderAction::Cancel, "刪單"},
    {OrderAction::ChangePrice, "改價"},
    {OrderAction::Amend, "改單"},
    {OrderAction::CancelStanding, "取消長效單"},
    {OrderAction::Reduce, "減量"},
};

// The commands of the row buttons.
constexpr CodeText<int> kProcesses[] = {
    {6901, "CancelOrder"}, {6902, "ChangePrice"}, {6903, "ReduceOrder"}, {6904, "SendOrder"},
    {6906, "CancelOrder"}, {6909, "AmendOrder"},  {6914, "OrderDetail"}, {6918, "CancelStanding"},
};

struct Piece
{
    int bit;
    CString text;
};

// The order of the text is that of the list, not of the bits. A piece whose mask has several bits
// is shown when any one of them is wanted, and two pieces may share a bit.
CString JoinPieces(int wanted, std::initializer_list<Piece> pieces)
{
    std::vector<CString> texts;
    for (const Piece& piece : pieces) {
        if ((wanted & piece.bit) != 0 && !piece.text.empty())
            texts.push_back(piece.text);
    }
    return Join(texts, " ");
}

// At least the usual decimals of the market, and more where the price has them: what is shown is what is sent.
int DecimalsToShow(const COrder& order)
{
    constexpr int kStockDecimals = 2;
    constexpr int kMostDecimals = 6;
    int decimals = IsFutOpt(order.dealKind) ? 0 : kStockDecimals;
    // Adds decimals until the rounded price equals the price at six decimals. A stock price of
    // 10.125 differs at two decimals and agrees at three, so three are shown; a futures price of
    // 18000 stays at none.
    while (decimals < kMostDecimals &&
           CTradeUtility::Rounding(order.price, decimals) != CTradeUtility::Rounding(order.price, kMostDecimals))
        ++decimals;
    return decimals;
}

} // namespace

CString CTradeFormatUtil::FormatStockTypeString(const COrder& order, int pieces)
{
    // The emerging board has no conditions.
    const bool hasCondition = order.dealKind != DealKind::Emerging;
    return JoinPieces(pieces, {{TypeText::TradeType, GetTradeTypeString(order.tradeType)},
                               {TypeText::OrderType, FormatStockTypeStringSP(order)},
                               {TypeText::Side, COrderUtil::FormatBSString(order.side)},
                               {TypeText::Condition, hasCondition ? GetCondString(order.condition) : CString()}});
}

CString CTradeFormatUtil::FormatStockTypeWord(const COrder& order, int pieces)
{
    constexpr int kWord = TypeText::OrderType | TypeText::Side;
    // The joined word stands for both pieces, so both bits must be set. With Side alone, or
    // OrderType alone, the separate pieces are used.
    if ((pieces & kWord) != kWord)
        return FormatStockTypeString(order, pieces);
    // The condition is fetched through FormatStockTypeString so that its exception for the
    // emerging board holds here too.
    return JoinPieces(pieces, {{TypeText::TradeType, GetTradeTypeString(order.tradeType)},
                               {kWord, order.FormatOTString(DealMgr()->GetCreditType(), true)},
                               {TypeText::Condition, FormatStockTypeString(order, TypeText::Condition)}});
}

CString CTradeFormatUtil::FormatStockTypeStringSP(const COrder& order)
{
    return order.FormatOTString(DealMgr()->GetCreditType(), false);
}

CString CTradeFormatUtil::FormatFutOptTypeString(const COrder& order, int pieces)
{
    // Offset and condition share the Condition bit, so they are shown or left out together, offset
    // first: TradeType | Condition, which is 12, gives all but the side.
    return JoinPieces(pieces, {{TypeText::TradeType, GetTradeTypeString(order.tradeType)},
                               {TypeText::Side, COrderUtil::FormatBSString(order.side)},
                               {TypeText::Condition, GetOffserString(order.offset)},
                               {TypeText::Condition, GetCondString(order.condition)}});
}

CString CTradeFormatUtil::GetTradeTypeString(TradeType type)
{
    return TextOf(kTradeTypes, type);
}

CString CTradeFormatUtil::GetCondString(OrderCondition condition)
{
    // The table has just Rod, Ioc and Fok, so the code goes through LetterCondition before it is
    // looked up.
    return TextOf(kConditions, LetterCondition(condition));
}

CString CTradeFormatUtil::GetOffserString(OrderOffset offset)
{
    return TextOf(kOffsets, offset);
}

CString CTradeFormatUtil::GetPriceKindString(PriceKind kind)
{
    return TextOf(kPriceKinds, kind);
}

CString CTradeFormatUtil::GetActionString(OrderAction action)
{
    return TextOf(kActions, action);
}

CString CTradeFormatUtil::FormatPrice(const COrder& order)
{
    // The trade type is tested first, so a fixed-price order shows 定價 whatever its price kind or
    // price. Of the rest, just a Limit order shows a number.
    if (order.tradeType == TradeType::FixedPrice)
        return GetTradeTypeString(order.tradeType);
    if (order.priceKind != PriceKind::Limit)
        return GetPriceKindString(order.priceKind);
    return COrderUtil::ConvertNumber(FormatDecimals(order.price, DecimalsToShow(order)));
}

CString CTradeFormatUtil::FormatOrderSymbol(const COrder& order)
{
    if (!IsTwoLeg(order.dealKind))
        return order.FormatSymbolString();
    // The spelled-out form, each leg's side and code with a dash between, is used when
    // MergeOptFutID has no merged id to give.
    return order.MergeOptFutID().value_or(COrderUtil::FormatBSString(order.side) + " " + SymbolCode(order.symbol) +
                                          " - " + COrderUtil::FormatBSString(order.side2) + " " +
                                          SymbolCode(order.symbol2));
}

CString CTradeFormatUtil::FormatVolume(const COrder& order, std::int64_t volume)
{
    const int unit = order.GetVolUnit();
    // With a unit of 1000, a volume of 2000 leaves no remainder and shows as 2 in the order's
    // unit, while 1500 stays 1500 and is labelled in shares. The unit must not be zero, as it is
    // the divisor.
    const bool whole = volume % unit == 0;
    return COrderUtil::ConvertNumber(std::to_string(whole ? volume / unit : volume)) +
           (whole ? order.GetVolUnitTypeString() : "股");
}

CString CTradeFormatUtil::GetProcessString(int command)
{
    const CString name = TextOf(kProcesses, command);
    // An unlisted command keeps its number, so 6905 is logged as "Command6905".
    return name.empty() ? Format("Command%d", command) : name;
}
