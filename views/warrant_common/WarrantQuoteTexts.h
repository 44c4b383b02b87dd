// A warrant's own figures as its quote gives them: what the warrant grids show in place of the query's reply once a
// row has its first quote, so that the cells agree with the market of the moment.
#pragma once

#include "platform/base/Types.h"
#include "platform/quotes/QuoteField.h"

#include <optional>

class CStockKey;

struct WarrantQuoteTexts
{
    // Each only where the quote has a value for it.
    std::optional<CString> impliedVolatility;    // the issuer's, per cent
    std::optional<CString> exerciseRatio;        //
    std::optional<CString> strike;               //
    std::optional<CString> moneynessPercent;     // of the underlying over the strike
    std::optional<CString> remainDays;           //
    std::optional<CString> leverage;             // effective
    std::optional<CString> bidImpliedVolatility; // per cent
    std::optional<CString> askImpliedVolatility; //
    std::optional<CString> moneyness;            // "價內5.23%", "價外12.30%"
};

WarrantQuoteTexts ReadWarrantQuoteTexts(const CStockKey& key);
// One of them: the quote's text trimmed, none for an empty one, "--" or the missing marker.
std::optional<CString> QuotedText(const CStockKey& key, QuoteField field);

// "%.02f" of the number that a quoted text holds.
CString TwoDecimalsOf(const CString& text);
// A strike as the warrant grids show it: "%.02f", or "-" for 0 or the missing marker.
CString StrikeTextOf(const CString& text);

// What a cell shows: the quoted text (through `shown` when given), or `otherwise` while the quote has none.
CString QuotedOr(const std::optional<CString>& quoted, const CString& otherwise,
                 CString (*shown)(const CString& text) = nullptr);
