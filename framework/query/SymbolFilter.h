// The box in which a symbol narrows a query. It remembers the symbol of the running query apart from that of the
// reply in hand, which outlives a query that fails.
#pragma once

#include "framework/host/ViewInterface.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/ui/Controls.h"
#include "resources/common/Forms.h"

class CSymbolFilter : public CEdit
{
public:
    explicit CSymbolFilter(CFormWnd* parent) : CEdit(parent, IDC_SYMBOL) { SetEnterCommand(IDC_QUERY); }

    // For PrepareQuery, with what the box's text was resolved to; false when it names no symbol.
    bool SetQuerySymbol(const std::optional<ResolvedSymbol>& typed)
    {
        if (typed)
            m_querySymbol = typed->symbol;
        return typed.has_value();
    }
    // For MakeRequest: the exchange code, or an empty text.
    CString GetQueryTradeId() const { return KWGetTradeID(m_querySymbol).value_or(""); }

    // For MakeResult.
    void OnReply() { m_replySymbol = m_querySymbol; }
    // Empty for all symbols.
    const CString& GetReplySymbol() const { return m_replySymbol; }

    // A cached answer about one symbol must not come back looking like the whole account.
    void RestoreSymbol(const CString& symbol)
    {
        m_querySymbol = symbol;
        SetWindowText(SymbolCode(symbol));
    }

private:
    CString m_querySymbol;
    CString m_replySymbol;
};
