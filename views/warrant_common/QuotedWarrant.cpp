/*
 * Reads a warrant's underlying and its call or put letter through the quote key, leaving the type
 * unset for an unrecognised letter.
 */
#include "views/warrant_common/QuotedWarrant.h"

#include "platform/quotes/StockKey.h"
#include "views/warrant_common/RowInfo.h"

namespace {

constexpr const char* kCallLetter = "C";
constexpr const char* kPutLetter = "P";

} // namespace

QuotedWarrant ReadQuotedWarrant(const CStockKey& key)
{
    const CString underlying = key.GetUnderlyingID();
    // An empty underlying stays empty, since ListedSymbol would turn it into a bare ".TW".
    QuotedWarrant warrant{.underlying = underlying.empty() ? CString() : ListedSymbol(underlying)};
    const CString letter = key.GetFieldText(QuoteField::WarrantKind);
    if (letter == kCallLetter)
        warrant.type = WarrantType::Call;
    else if (letter == kPutLetter)
        warrant.type = WarrantType::Put;
    return warrant;
}
