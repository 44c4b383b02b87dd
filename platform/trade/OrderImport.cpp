// Fills an order from the trade server's records.
#include "platform/base/Numbers.h"
#include "platform/proxy/HKQueries.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/OrderRecords.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderUtil.h"

namespace {

// The quote feed's names go first, so that a symbol reads the same on every screen.
void ImportLeg(const CString& symbol, const CString& name, CString& id, CString& shortName, CString& longName)
{
    // A symbol that the feed does not know keeps the record's own symbol and name, and its long
    // name becomes empty, so nothing of an earlier import remains.
    const std::optional<SymbolInfo> info = LookUpSymbol(symbol);
    id = info ? info->id : symbol;
    shortName = info ? info->name : name;
    longName = info ? info->longName : CString();
}

// Serves the order records and KXP_QUERYMATCH_RECORD alike, by their shared member names. It
// replaces missingFigures whole, so a caller that adds bits must do so afterwards.
template <class Record>
void ImportIdentity(COrder& order, const Record& record)
{
    order.accountId = record.accountId;
    order.orderId = record.orderId;
    order.orderNo = record.orderNo;
    order.tradeDate = COrderUtil::ConvertTime(record.tradeDate);
    order.tradeType = COrderUtil::Transform(record.tradeType);
    order.dealKind = COrderUtil::Convert(record.tradeType);
    order.side = COrderUtil::Transform(record.side);
    order.currency = record.currency;
    order.price = record.price;
    order.volume = record.volume;
    order.missingFigures = record.missingFigures;
    ImportLeg(record.symbol, record.symbolName, order.symbol, order.symbolName, order.longName);
}

void ImportOrderRecord(COrder& order, const KXP_ORDER_RECORD_BASE& record)
{
    ImportIdentity(order, record);
    // Assigned rather than added, so flags from before the import, such as History, are dropped.
    order.flags = record.preOrder ? OrderFlag::PreOrder : OrderFlag::InSession;
    order.priceKind = record.priceKind;
    order.condition = LetterCondition(record.condition);
    order.matchedVolume = record.matchedVolume;
    order.cancelledVolume = record.cancelledVolume;
    // For 10 ordered, 4 filled and 3 cancelled this gives a current volume of 7 and an unmatched
    // one of 6. Neither is the open volume, which GetOpenVolume puts at 3.
    order.currentVolume = SaturatingSubtract(record.volume, record.cancelledVolume);
    order.unmatchedVolume = SaturatingSubtract(record.volume, record.matchedVolume);
    order.matchPrice = record.matchPrice;
    order.state = record.state;
    order.stateCode = record.stateCode;
    order.allowedActions = record.allowedActions;
    order.statusText = record.statusText;
    order.errorCode = record.errorCode;
    order.errorMessage = record.errorMessage;
    order.orderTime = COrderUtil::ConvertTime(record.orderDate, record.orderTime);
    order.orderMilliseconds = record.orderMilliseconds;
    order.updateTime = COrderUtil::ConvertTime(record.updateDate, record.updateTime);
    // A record without a change time counts as last changed when it was ordered; the milliseconds
    // move along so that both parts tell of one moment.
    if (!order.updateTime.IsSet()) {
        order.updateTime = order.orderTime;
        order.updateMilliseconds = order.orderMilliseconds;
    }
    order.sourceCode = record.sourceCode;
    order.sourceName = record.sourceName;
}

} // namespace

bool COrder::ImportQueryResData(const KXP_QUERYORDER_RECORD& record)
{
    ImportOrderRecord(*this, record);
    orderType = record.orderType;
    brokerCode = record.brokerCode;
    // The fields are overwritten before this test, so after false the order still holds the rest
    // of the record.
    return !symbol.empty();
}

bool COrder::ImportQueryFutOptData(const KXP_TFX_QUERYORDER_RECORD& record)
{
    ImportOrderRecord(*this, record);
    offset = record.offset;
    side2 = COrderUtil::Transform(record.side2);
    ImportLeg(record.symbol2, record.symbolName2, symbol2, symbolName2, longName2);
    // Only the first leg decides the result; an empty second symbol still gives true.
    return !symbol.empty();
}

bool COrder::ImportMatchResData(const KXP_QUERYMATCH_RECORD& record)
{
    ImportIdentity(*this, record);
    flags = OrderFlag::InSession;
    state = OrderState::Accepted;
    fillId = record.fillId;
    orderType = record.orderType;
    matchPrice = record.price;
    matchedVolume = record.volume;
    amount = record.amount;
    // A fill's price and volume are those of what was filled as well.
    using namespace OrderFigure;
    // A fill without a price has 0 in both price and matchPrice. Marking MatchPrice as well keeps
    // Gives from passing that 0 off as a real average.
    if (!Gives(Price))
        missingFigures |= MatchPrice;
    if (!Gives(Volume))
        missingFigures |= MatchedVolume;
    // The fill's own time stands in for the order time, which is not read from this record.
    orderTime = matchTime = COrderUtil::ConvertTime(record.tradeDate, record.matchTime);
    orderMilliseconds = matchMilliseconds = record.matchMilliseconds;
    return !symbol.empty();
}

bool COrder::ImportHKQueryResData(const KXP_QUERYORDER_RECORD_HK& record)
{
    ImportOrderRecord(*this, record);
    // These two must follow ImportOrderRecord, which has just set both from the record's trade
    // type.
    dealKind = DealKind::HongKong;
    tradeType = TradeType::RoundLot;
    return !symbol.empty();
}

bool COrder::ImportHKMatchData(const KXP_QUERYMATCH_RECORD_HK& record)
{
    accountId = record.accountId;
    orderId = record.orderId;
    orderNo = record.orderNo;
    fillId = record.fillId;
    dealKind = DealKind::HongKong;
    tradeType = TradeType::RoundLot;
    side = COrderUtil::Transform(record.side);
    currency = record.currency;
    ImportLeg(record.symbol, record.symbolName, symbol, symbolName, longName);
    flags = OrderFlag::InSession;
    state = OrderState::Accepted;
    statusText = record.statusText;
    sourceName = record.sourceName;
    // The price is optional in this record; without one, both prices become 0.
    price = matchPrice = record.price.value_or(0);
    volume = matchedVolume = record.volume;
    amount = record.amount;
    tradeDate = COrderUtil::ConvertTime(record.tradeDate);
    matchTime = COrderUtil::ConvertTime(record.tradeDate, record.matchTime);
    // Read from the record's own order date and time, so unlike in ImportMatchResData it can
    // differ from matchTime.
    orderTime = COrderUtil::ConvertTime(record.orderDate, record.orderTime);
    return !symbol.empty();
}

bool COrder::ImportStockHoldingRec(const KXP_HOLDING& record)
{
    // Tested before anything is written, so a holding without a symbol leaves the order untouched,
    // unlike the imports above.
    if (record.symbol.empty())
        return false;
    ImportLeg(record.symbol, record.symbolName, symbol, symbolName, longName);
    accountId = record.accountId;
    tradeType = COrderUtil::Transform(record.tradeType);
    dealKind = COrderUtil::Convert(record.tradeType);
    side = COrderUtil::Transform(record.side);
    currency = record.currency;
    currencyName = record.currencyName;
    // From a size of 1 upwards, GetVolUnit takes the lot from here and looks no listing up.
    unitSize = record.unitSize;
    // The holding's price goes in as the live one; the order's own price stays as it was.
    livePrice = record.price;
    return true;
}
