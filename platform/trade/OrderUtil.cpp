/*
 * Translates the parts of an order between code sets, puts them into words, finds the shares in a
 * unit of volume and picks a likely fill price from a quote. The functions are static and keep
 * nothing between calls; facts about a symbol come from LookUpSymbol each time. An unknown symbol
 * is not an error in most of them but leads to a fallback, so callers that need a known one should
 * ask IsValidSymbol. For volume, GetVolUnitType decides first, and a symbol is looked up only for
 * orders counted in lots.
 */
#include "platform/trade/OrderUtil.h"

#include "platform/base/DigitGroups.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/TradeUtility.h"

#include <algorithm>

namespace {

constexpr int kBoardLot = 1000;

CString NameWithCode(const CString& name, const CString& code)
{
    // If either part is empty, joining the two gives the other one without brackets; if both are,
    // the result is empty.
    return name.empty() || code.empty() ? name + code : name + "(" + code + ")";
}

double FirstPrice(const CStockKey& key, std::initializer_list<QuoteField> fields)
{
    // The order of the list is the order of preference. A field of zero or less counts as having
    // no price and passes the turn to the next.
    for (const QuoteField field : fields) {
        if (const double price = key.GetNumber(field); price > 0)
            return price;
    }
    return 0;
}

} // namespace

KXP_TTType COrderUtil::Transform(TradeType type)
{
    // The two enums number these two types the other way round, so they are matched by name; a
    // bare cast would turn one into the other. The rest are cast, so a new trade type needs the
    // same number in both enums.
    if (type == TradeType::AllFutures)
        return KXP_TTType::AllFutures;
    return type == TradeType::OptionCombo ? KXP_TTType::OptionCombo : static_cast<KXP_TTType>(type);
}

TradeType COrderUtil::Transform(KXP_TTType type)
{
    // This undoes the function above, and the two must change together or a type would not survive
    // the trip there and back.
    if (type == KXP_TTType::AllFutures)
        return TradeType::AllFutures;
    return type == KXP_TTType::OptionCombo ? TradeType::OptionCombo : static_cast<TradeType>(type);
}

KXP_BSType COrderUtil::Transform(Side side)
{
    if (side == Side::Buy)
        return KXP_BSType::Buy;
    return side == Side::Sell ? KXP_BSType::Sell : KXP_BSType::None;
}

Side COrderUtil::Transform(KXP_BSType side)
{
    if (side == KXP_BSType::Buy)
        return Side::Buy;
    return side == KXP_BSType::Sell ? Side::Sell : Side::None;
}

DealKind COrderUtil::Convert(KXP_TTType type)
{
    switch (type) {
    case KXP_TTType::Futures:
    // Both futures codes end as the same deal kind, so the original code cannot be recovered from
    // the result.
    case KXP_TTType::AllFutures:
        return DealKind::Futures;
    case KXP_TTType::Option:
        return DealKind::Option;
    case KXP_TTType::OptionCombo:
        return DealKind::OptionCombo;
    case KXP_TTType::Emerging:
        return DealKind::Emerging;
    case KXP_TTType::FuturesSpread:
        return DealKind::FuturesSpread;
    case KXP_TTType::AfterHoursFutures:
        return DealKind::AfterHoursFutures;
    case KXP_TTType::AfterHoursOption:
        return DealKind::AfterHoursOption;
    default:
        // Any code not named above counts as a stock, so a new code for another market needs its
        // own case.
        return DealKind::Stock;
    }
}

SymbolAndName COrderUtil::ConvertSymbol(const CString& text, DealKind kind)
{
    // The same code may exist on several exchanges, so a bare one is looked for only where that kind trades.
    std::optional<SymbolInfo> info;
    // Text that differs from its own code is more than a bare code, so it is looked up as it
    // stands and the deal kind plays no part.
    if (SymbolCode(text) != text) {
        info = LookUpSymbol(text);
    } else if (MarketOf(kind) == MarketKind::Stock) {
        // The listed market is asked first, so a code found there never reaches the emerging one.
        info = LookUpSymbol(text, SymbolMarket::Listed);
        if (!info)
            info = LookUpSymbol(text, SymbolMarket::Emerging);
    } else {
        info = LookUpSymbol(text, IsFutOpt(kind) ? SymbolMarket::FutOpt : SymbolMarket::HongKong);
    }
    return info ? SymbolAndName{info->id, info->name} : SymbolAndName{text, {}};
}

CTime COrderUtil::ConvertTime(int date, int time)
{
    return CTime::FromNumbers(date, time).value_or(CTime());
}

CString COrderUtil::ConvertNumber(const CString& text, int decimals)
{
    return GroupDigits(text, decimals);
}

CString COrderUtil::ConvertBroker(const CString& code, const CString& name)
{
    return NameWithCode(name, code);
}

std::int64_t COrderUtil::Double2Long(double value)
{
    return RoundToInt64(CTradeUtility::Rounding(value, 0));
}

CString COrderUtil::FormatSymbolString(const CString& symbol, const CString& name, bool withCode)
{
    return withCode ? NameWithCode(name, SymbolCode(symbol)) : name;
}

CString COrderUtil::FormatBSString(Side side)
{
    if (side == Side::Buy)
        return "買進";
    return side == Side::Sell ? "賣出" : "";
}

CString COrderUtil::FormatOTString(CreditType creditType, OrderType type)
{
    // The lender stays empty unless the account has both kinds of credit and the type names one of
    // them. An AgencyMargin order then reads "代辦融資", and under any other credit type just "融資".
    CString lender;
    if (creditType == CreditType::OwnAndAgency) {
        if (type == OrderType::AgencyMargin || type == OrderType::AgencyShort)
            lender = "代辦";
        else if (type == OrderType::OwnMargin || type == OrderType::OwnShort)
            lender = "自辦";
    }
    if (IsMarginOrder(type))
        return lender + "融資";
    if (IsShortOrder(type))
        return lender + "融券";
    switch (type) {
    case OrderType::Cash:
        return "現股";
    case OrderType::DayTradeShort:
        return "現沖";
    case OrderType::BorrowedStock:
        return "借券";
    case OrderType::DayTradeSellFirst:
        return "現沖先賣";
    default:
        return {};
    }
}

int COrderUtil::GetVolUnit(DealKind kind, TradeType type, const CString& symbol)
{
    if (GetVolUnitType(kind, type) != VolUnitType::Lots)
        return 1;
    const std::optional<SymbolInfo> info = LookUpSymbol(symbol);
    // A symbol that is not known is taken to trade in lots of 1000.
    return info ? ListedLot(*info) : kBoardLot;
}

int COrderUtil::ListedLot(const SymbolInfo& listing)
{
    // Gold counts by one whatever its lot size says. For the others a lot size of 0 becomes 1,
    // since callers take remainders by the unit.
    return listing.kind == SymbolKind::Gold ? 1 : std::max(listing.lotSize, 1);
}

VolUnitType COrderUtil::GetVolUnitType(DealKind kind, TradeType type)
{
    if (IsFutOpt(kind))
        return VolUnitType::Contracts;
    // Futures and options have been dealt with above, so what is left here is stock. Odd lots and
    // stocks outside Taiwan count in shares, and only Taiwan's other trade types in lots.
    return IsOddLot(type) || !IsTaiwanStock(kind) ? VolUnitType::Shares : VolUnitType::Lots;
}

bool COrderUtil::IsValidSymbol(const CString& symbol)
{
    return LookUpSymbol(symbol).has_value();
}

bool COrderUtil::IsEmgGoldSymbol(const CString& symbol)
{
    const std::optional<SymbolInfo> info = LookUpSymbol(symbol);
    return info && info->kind == SymbolKind::Gold;
}

bool COrderUtil::IsStockTWD(const CString& symbol)
{
    const std::optional<SymbolInfo> info = LookUpSymbol(symbol);
    return !info || info->currency == "TWD";
}

double COrderUtil::GetFitPrice(const CStockKey* key, Side side)
{
    if (!key)
        return 0;
    using enum QuoteField;
    // A sale meets the bid and a purchase the ask. Any side other than Sell, None included, is
    // treated as a purchase.
    return FirstPrice(*key, {side == Side::Sell ? BidPrice : AskPrice, LastPrice, ReferencePrice});
}

double COrderUtil::GetFitPriceForDeal(const CStockKey* key, Side side, DealKind kind)
{
    using enum QuoteField;
    if (key && kind == DealKind::IntradayOddLot) {
        const double price = FirstPrice(*key, {side == Side::Sell ? OddLotBidPrice : OddLotAskPrice, OddLotLastPrice});
        // If the odd-lot book has neither a quote nor a last price, the ordinary book answers
        // below. A null key also ends up there and gives 0.
        if (price > 0)
            return price;
    }
    return GetFitPrice(key, side);
}
