// A symbol together with its latest quote.
#pragma once

#include "platform/quotes/QuoteFeed.h"

class CStockAttr
{
public:
    explicit CStockAttr(SymbolInfo info);

    const SymbolInfo& GetInfo() const { return m_info; }
    const CString& GetID() const { return m_info.id; }
    const CString& GetSpotID() const { return m_info.spotId; }
    bool IsMyID(const CString& id) const;

    // What GetField's prices are divided by: 100 for two decimals.
    int GetDecimalBase() const { return m_decimalBase; }

private:
    SymbolInfo m_info;
    int m_decimalBase = 1; // asked for with every price that a quote holds
};

// The quote that a key holds. It comes before the symbol's attributes, so that a key that is reached by its id among
// thousands, out of the cache, has the id and the quote side by side.
class CHeldQuote
{
protected:
    mutable std::shared_ptr<const Quote> m_quote; // null once let go of, until the next read
};

class CStockKey : private CHeldQuote, public CStockAttr
{
public:
    // Starts with the feed's present quote.
    explicit CStockKey(SymbolInfo info);
    // A copy holds the quote that the key shows now, even if the key has let go of it.
    CStockKey(const CStockKey& other);
    CStockKey& operator=(const CStockKey& other);
    CStockKey(CStockKey&&) noexcept = default;
    CStockKey& operator=(CStockKey&&) noexcept = default;
    ~CStockKey() = default;

    void UpdateQuote();
    // Lets go of the quote: the next read asks the feed for the quote of then. A key that the pool refreshes at every
    // quote is mostly not read between two of them, and a quote that no key holds the feed changes where it is.
    void ForgetQuote() { m_quote.reset(); }

    // The field's number, prices in currency units; 0 when it has none.
    double GetNumber(QuoteField field) const;

    // The field's number; empty when it has none.
    std::optional<double> FindNumber(QuoteField field) const;
    // Every number that the quote has, in the order of their fields.
    // Good until the next UpdateQuote or ForgetQuote.
    const QuoteNumbers& GetNumbers() const;
    // The same as the feed gave them, a number that is not finite among them: for a reader that passes over them once
    // and tells those apart itself, as no values, rather than have the key pass over the whole quote first.
    const QuoteNumbers& GetNumbersAsGiven() const { return Current().numbers; }

    // The field as an integer, prices multiplied by the decimal base.
    std::optional<int> GetField(QuoteField field) const;
    // A number of the field as GetField gives it.
    int ToField(QuoteField field, double number) const;

    // The field as shown, without digit grouping; "--" when it has no value.
    CString GetFieldString(QuoteField field) const;
    // A text field; empty when the quote has none.
    CString GetFieldText(QuoteField field) const;
    // The underlying that the quote names, trimmed; the symbol's spot id when the quote leaves it blank or "--".
    CString GetUnderlyingID() const;

    // The name of the market maker with this code; empty when there is none.
    static CString GetBrokerName(const CString& code);

private:
    // The quote that the key holds, asked of the feed first if the key has let go of it.
    const Quote& Current() const;
};
