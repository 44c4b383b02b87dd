#include "views/tw_holdings/Holdings.h"

#include "framework/orders/OrderSetup.h"
#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"

namespace {

bool HasTradeTypeOf(const Holding& holding, PositionKind kind)
{
    if (kind == PositionKind::Listed)
        return holding.tradeType <= TradeType::AllStock;
    return kind != PositionKind::Emerging || holding.tradeType == TradeType::Emerging;
}

bool IsWarrant(const Holding& holding)
{
    constexpr size_t kBareCodeLength = 4; // a symbol id is longer, by its market's suffix
    return UnderlyingOf(holding.symbol).size() > kBareCodeLength;
}

} // namespace

CString Holding::FormatSymbolString() const
{
    const CString name = symbolName.empty() ? COrderUtil::ConvertSymbol(symbol, dealKind).name : symbolName;
    return COrderUtil::FormatSymbolString(symbol, name);
}

std::optional<std::vector<Holding>> ReadHoldings(const ITSResult& result, const TradeAccountRec& account,
                                                 const std::function<bool(std::string_view)>& isAskedAccount)
{
    const std::optional<std::vector<KXP_HOLDING>> records = KXPResult_QueryVorlHolding(result);
    if (!records)
        return std::nullopt;
    std::vector<Holding> holdings;
    holdings.reserve(records->size());
    for (const KXP_HOLDING& record : *records) {
        if (!isAskedAccount(record.accountId))
            continue;
        // The order's import names the product as the orders do.
        COrder order;
        if (!order.ImportStockHoldingRec(record))
            continue;
        EnsureOrderTSID(order);
        SetOrderAccount(order, account);
        holdings.push_back({StockHolding(record), order.symbol, order.symbolName, order.longName, order.tradeType,
                            order.dealKind, order.side, order.unitSize, order.currency, order.currencyName,
                            order.serviceId, order.accountId, order.accountText, order.secondAccountId});
    }
    return holdings;
}

COrder OrderOf(const Holding& holding)
{
    return {.dealKind = holding.dealKind,
            .tradeType = holding.tradeType,
            .symbol = holding.symbol,
            .symbolName = holding.symbolName,
            .longName = holding.longName,
            .side = holding.side,
            .currency = holding.currency,
            .currencyName = holding.currencyName,
            .serviceId = holding.serviceId,
            .accountId = holding.accountId,
            .accountText = holding.accountText,
            .secondAccountId = holding.secondAccountId,
            .unitSize = holding.unitSize,
            .livePrice = holding.price};
}

int LotSize(const Holding& holding)
{
    return std::max(ClampToInt(TruncateToInt64(holding.unitSize)), 1);
}

std::int64_t LotsToShares(const Holding& holding, std::int64_t lots)
{
    return SaturatingMultiply(lots, LotSize(holding));
}

CString UnderlyingOf(const CString& symbol)
{
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(symbol);
    if (!key)
        return {};
    return key->GetUnderlyingID();
}

HoldingSelection SelectHoldings(const std::vector<Holding>& holdings, PositionKind kind)
{
    HoldingSelection selection;
    for (const Holding& holding : holdings) {
        if (!selection.totals.Find(holding.currency) || !HasTradeTypeOf(holding, kind))
            continue;
        HoldingTotal* total = selection.totals.Hold(holding.currency);
        total->marketValue.Add(holding.ValueOf(holding.marketValue));
        total->profit.Add(holding.ValueOf(holding.profit));
        selection.counted.push_back(&holding);
        if (kind != PositionKind::Warrants || IsWarrant(holding))
            selection.shown.push_back(&holding);
    }
    return selection;
}

FillSums SumCashFills(const std::vector<KXP_QUERYMATCH_RECORD>& fills)
{
    FillSums sums;
    for (const KXP_QUERYMATCH_RECORD& fill : fills) {
        COrder order;
        if (!order.ImportMatchResData(fill) || order.orderType != OrderType::Cash)
            continue;
        if (const auto [entry, added] = sums.try_emplace({order.symbol, order.side}, fill); !added) {
            entry->second.volume = SaturatingAdd(entry->second.volume, fill.volume);
            entry->second.amount += fill.amount;
            entry->second.missingFigures |= fill.missingFigures;
        }
    }
    return sums;
}
