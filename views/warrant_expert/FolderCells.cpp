/*
 * Holds the texts of a folder row's quote cells. GetCaption makes its text through the cell's Make
 * function, and only when the shared quote count has moved since the last time. The three
 * functions below it fit that pointer, each turning a stock key and a field into a text.
 */
#include "views/warrant_expert/FolderCells.h"

#include "platform/base/Format.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/StockMgr.h"
#include "views/warrant_common/WarrantQuoteTexts.h"

namespace {

constexpr const char* kNoValue = "-";
constexpr int kPriceDecimals = 2;

} // namespace

CFolderQuoteCell::CFolderQuoteCell(CString symbol, QuoteField field, Make make, CString text,
                                   const CRowVersion& version, const bool& quoted)
    : m_symbol(std::move(symbol)), m_field(field), m_make(make), m_version(version), m_quoted(quoted),
      m_text(std::move(text)), m_madeAt(version.Count())
{}

CString CFolderQuoteCell::GetCaption() const
{
    // A text made at count 7 is returned unchanged until the count differs.
    if (m_quoted && m_madeAt != m_version.Count()) {
        // The stock manager keeps the key of every row's symbol, refreshed at each of its quotes.
        if (const CStockKey* key = StockMgr()->GetPoolStockKey(m_symbol))
            m_text = m_make(*key, m_field, m_text);
        // Marked even when no key was found, so the next try waits for another quote.
        m_madeAt = m_version.Count();
    }
    return m_text;
}

CString LastTradeText(const CStockKey& key, QuoteField field, const CString& /*before*/)
{
    const std::optional<int> value = key.GetField(field);
    if (!value || *value == 0)
        return kNoValue;
    return FormatDecimals(static_cast<double>(*value) / CStockMgr2::GetDecimalBase(&key), kPriceDecimals);
}

CString QuotedFigureText(const CStockKey& key, QuoteField field, const CString& before)
{
    // `before` is the fallback, so a shown figure does not go blank.
    return QuotedOr(QuotedText(key, field), before);
}

CString QuotedTwoDecimalsText(const CStockKey& key, QuoteField field, const CString& before)
{
    return QuotedOr(QuotedText(key, field), before, TwoDecimalsOf);
}
