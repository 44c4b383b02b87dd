/*
 * Turns the text fields of a warrant's quote into optional strings, an empty optional standing for
 * a field without a usable value. ReadWarrantQuoteTexts passes its fields through QuotedText, and
 * QuotedOr then chooses between a result and the caller's fallback, with a formatter such as
 * StrikeTextOf in between when one is given.
 */
#include "views/warrant_common/WarrantQuoteTexts.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"

#include <climits>

namespace {

constexpr const char* kNoFigure = "--";

} // namespace

std::optional<CString> QuotedText(const CStockKey& key, QuoteField field)
{
    const CString text = Trim(key.GetFieldText(field));
    // The number is tested as well as the text, since INT_MIN marks a missing value here. A plain
    // "0" passes and counts as quoted.
    if (text.empty() || text == kNoFigure || ToDouble(text) == static_cast<double>(INT_MIN))
        return std::nullopt;
    return text;
}

WarrantQuoteTexts ReadWarrantQuoteTexts(const CStockKey& key)
{
    using enum QuoteField;
    return {.impliedVolatility = QuotedText(key, WarrantImpliedVolatility),
            .exerciseRatio = QuotedText(key, WarrantExerciseRatio),
            .strike = QuotedText(key, WarrantStrike),
            .moneynessPercent = QuotedText(key, WarrantMoneynessPercent),
            .remainDays = QuotedText(key, WarrantRemainingDays),
            .leverage = QuotedText(key, WarrantEffectiveLeverage),
            .bidImpliedVolatility = QuotedText(key, WarrantBidImpliedVolatility),
            .askImpliedVolatility = QuotedText(key, WarrantAskImpliedVolatility),
            .moneyness = QuotedText(key, WarrantMoneyness)};
}

CString TwoDecimalsOf(const CString& text)
{
    return FormatDecimals(ToDouble(text), 2);
}

CString StrikeTextOf(const CString& text)
{
    const double strike = ToDouble(text);
    // "12.5" becomes "12.50" and "0" becomes "-".
    return strike == 0 || strike == static_cast<double>(INT_MIN) ? CString("-") : FormatDecimals(strike, 2);
}

CString QuotedOr(const std::optional<CString>& quoted, const CString& otherwise, CString (*shown)(const CString& text))
{
    if (!quoted)
        return otherwise;
    // The formatter sees quoted text only; the fallback is returned as the caller wrote it.
    return shown ? shown(*quoted) : *quoted;
}
