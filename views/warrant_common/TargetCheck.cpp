/*
 * Turns the text of underlyings into listed symbols, reads the bid and ask of each from its stock
 * key, and has CheckUnderlyingSpread judge the tick count and the ratio against the two limits.
 * The first fault ends the loop and becomes the message, so the order of the codes decides which
 * one is named.
 */
#include "views/warrant_common/TargetCheck.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/trade/StockMgr.h"
#include "views/warrant_common/QuoteFigures.h"
#include "views/warrant_common/RowInfo.h"

#include <vector>

namespace {

constexpr const char* kMsgSpreadNotMeasured = "[%s]%s 母股價差計算不符";
constexpr const char* kMsgSpreadRatio = "[%s]%s 母股價差比不符合設定值";
constexpr const char* kMsgSpreadTicks = "[%s]%s 母股價差Tick不符合設定值";

// Blank parts are dropped: "2330; ;2317" gives two targets, and blank text gives none, which
// passes the check. Without `multi` a ";" is no separator.
std::vector<CString> TargetsOf(bool multi, const CString& symbols)
{
    std::vector<CString> targets;
    for (const CString& part : multi ? Split(symbols, ';') : std::vector<CString>{symbols}) {
        if (const CString code = Trim(part); !code.empty())
            targets.push_back(ListedSymbol(code));
    }
    return targets;
}

} // namespace

std::optional<CString> DoCheckTarget(bool multi, const CString& symbols, const CString& ratioLimit, int tickLimit)
{
    GetLogMgr()->WriteLog("CViewVorlWarrantAgent", "DoCheckTarget",
                          Format("[%d] [%s] Ratio([%s]) Tick [%d]", multi ? 1 : 0, symbols, ratioLimit, tickLimit));
    // Either limit alone is enough to go on: an empty ratio with a tick limit of 2 still checks
    // the symbols.
    if (ratioLimit.empty() && tickLimit < 1)
        return std::nullopt;
    for (const CString& symbol : TargetsOf(multi, symbols)) {
        const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(symbol);
        if (!key)
            continue; // an underlying that the feed does not know is not held back
        const double bid = key->GetNumber(QuoteField::BidPrice);
        const double ask = key->GetNumber(QuoteField::AskPrice);
        const int ticks = TicksBetween(key->GetInfo(), bid, ask);
        const std::optional<SpreadFault> fault =
            CheckUnderlyingSpread(ticks, SpreadRatio(bid, ask), ratioLimit, tickLimit);
        if (!fault)
            continue;
        // The three formats take the code and then the name, so one Format call serves them all.
        const char* format = *fault == SpreadFault::NotMeasured  ? kMsgSpreadNotMeasured
                             : *fault == SpreadFault::RatioAbove ? kMsgSpreadRatio
                                                                 : kMsgSpreadTicks;
        return Format(format, SymbolCode(symbol), key->GetInfo().name);
    }
    return std::nullopt;
}
