// The cells of a folder row that follow the warrant's quote. Each reads the quote only when the grid asks for its text
// and keeps that until the next quote, so a quote costs a row a mark per cell and the rows out of sight no formatting.
#pragma once

#include "platform/quotes/QuoteField.h"
#include "platform/report/RecordItem.h"
#include "views/warrant_common/RowCell.h"

class CStockKey;

class CFolderQuoteCell : public CXTPReportRecordItem
{
public:
    // What the cell shows of the key's quote, given what it showed before.
    using Make = CString (*)(const CStockKey& key, QuoteField field, const CString& before);

    // The version counts the quotes of the folder's rows, and `quoted` tells that the cell's own row has had one;
    // both must outlive the cell, as the folder and the row that hold them do. The cell shows `text` until its row's
    // first quote, and after it what the key shows as of the last quote of any row: a quote then marks no row.
    CFolderQuoteCell(CString symbol, QuoteField field, Make make, CString text, const CRowVersion& version,
                     const bool& quoted);

    CString GetCaption() const override;

private:
    CString m_symbol;
    QuoteField m_field;
    Make m_make;
    const CRowVersion& m_version;
    const bool& m_quoted;
    mutable CString m_text; // as last made, or as the row was given it
    mutable unsigned m_madeAt;
};

// "%.2f" of the last trade, "-" while there is none.
CString LastTradeText(const CStockKey& key, QuoteField field, const CString& before);
// The quote's text of the field as it stands; the text before while the quote has none.
CString QuotedFigureText(const CStockKey& key, QuoteField field, const CString& before);
// The same, written with two decimals.
CString QuotedTwoDecimalsText(const CStockKey& key, QuoteField field, const CString& before);
