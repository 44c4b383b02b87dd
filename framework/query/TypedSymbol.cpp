/*
 * Reduces typed text to its first word and completes a bare stock code to a symbol id.
 */
#include "framework/query/TypedSymbol.h"

#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"

CString FirstWord(const CString& text)
{
    CString rest = Trim(ToHalfWidth(text));
    return SplitFirstToken(rest, " ");
}

CString GuessStockSymbol(const CString& code)
{
    if (code.find('.') != CString::npos)
        return code;
    const CString listed = code + ".TW";
    // Listed is asked first, so a code known to both markets gets the .TW id.
    if (KWGetVexaID(SymbolMarket::Listed, code))
        return listed;
    return KWGetVexaID(SymbolMarket::Emerging, code).value_or(listed);
}
