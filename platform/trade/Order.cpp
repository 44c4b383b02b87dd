/*
 * Answers questions about an order from its own fields, leaving texts, names and symbol rules to
 * COrderUtil and the quote lookup. Both GetVolUnit overloads settle the unit through VolUnitOfLot;
 * GetVolUnitType builds on that unit, and GetVolUnitTypeString on that type. Nothing here changes
 * the order.
 */
#include "platform/trade/Order.h"

#include "platform/base/Numbers.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"

#include <algorithm>

namespace {

// The unit of an order in lots, from the shares in a lot where the server gives none (`listedLot`).
int VolUnitOfLot(const COrder& order, int listedLot)
{
    // A size below 1 counts as not given. Fractions are cut off, and a huge size is clamped to the
    // int range.
    const int lot = order.unitSize >= 1 ? ClampToInt(TruncateToInt64(order.unitSize)) : listedLot;
    const bool inShares =
        order.unitMode == UnitMode::Shares || (order.unitMode == UnitMode::Undecided && order.volume < lot);
    // Only an emerging stock can fall back to single shares. With a lot of 1000 and an undecided
    // mode, a volume of 500 gives 1 and a volume of 2000 gives 1000.
    return order.tradeType == TradeType::Emerging && inShares ? 1 : lot;
}

} // namespace

std::int64_t COrder::GetOpenVolume() const
{
    // Ordered 10, filled 4 and cancelled 3 leaves 3; the floor of 0 covers totals that exceed the
    // order's volume.
    return std::max<std::int64_t>(SaturatingSubtract(volume, SaturatingAdd(matchedVolume, cancelledVolume)), 0);
}

bool COrder::IsValidSymbol() const
{
    return COrderUtil::IsValidSymbol(symbol);
}

bool COrder::IsEmgGoldSymbol() const
{
    return COrderUtil::IsEmgGoldSymbol(symbol);
}

int COrder::GetVolUnit() const
{
    if (COrderUtil::GetVolUnitType(dealKind, tradeType) != VolUnitType::Lots)
        return 1;
    // The 0 is never used: with a server size of at least 1, VolUnitOfLot ignores it, and the
    // lookup is spared.
    return VolUnitOfLot(*this, unitSize >= 1 ? 0 : COrderUtil::GetVolUnit(dealKind, tradeType, symbol));
}

int COrder::GetVolUnit(const SymbolInfo& listing) const
{
    if (COrderUtil::GetVolUnitType(dealKind, tradeType) != VolUnitType::Lots)
        return 1;
    return VolUnitOfLot(*this, unitSize >= 1 ? 0 : COrderUtil::ListedLot(listing));
}

VolUnitType COrder::GetVolUnitType() const
{
    // A "lot" of one share is called a share, or 2,000 shares would read as 2,000 lots.
    const VolUnitType type = COrderUtil::GetVolUnitType(dealKind, tradeType);
    return type == VolUnitType::Lots && GetVolUnit() == 1 && !IsEmgGoldSymbol() ? VolUnitType::Shares : type;
}

CString COrder::GetVolUnitTypeString() const
{
    if (IsEmgGoldSymbol())
        return "台錢";
    const VolUnitType type = GetVolUnitType();
    if (type == VolUnitType::Contracts)
        return "口";
    return type == VolUnitType::Shares ? "股" : "張";
}

CString COrder::FormatSymbolString(bool withCode) const
{
    const CString name = symbolName.empty() ? COrderUtil::ConvertSymbol(symbol, dealKind).name : symbolName;
    return COrderUtil::FormatSymbolString(symbol, name, withCode);
}

CString COrder::FormatOTString(CreditType creditType, bool withSide) const
{
    const CString text = COrderUtil::FormatOTString(creditType, orderType);
    return withSide && orderType != OrderType::DayTradeSellFirst ? text + COrderUtil::FormatBSString(side) : text;
}

std::optional<CString> COrder::MergeOptFutID() const
{
    const std::optional<SymbolInfo> first = LookUpSymbol(symbol);
    const std::optional<SymbolInfo> second = LookUpSymbol(symbol2);
    if (!IsTwoLeg(dealKind) || !first || !second)
        return std::nullopt;
    return COrderUtil::FormatBSString(side) + " " + first->name + " - " + COrderUtil::FormatBSString(side2) + " " +
           second->name;
}
