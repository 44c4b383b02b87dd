// A grid's bookkeeping of the symbols whose prices it follows.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CStockTradeRec;

class CLiveQuotes
{
public:
    CLiveQuotes() = default;
    CLiveQuotes(const CLiveQuotes&) = delete;
    CLiveQuotes& operator=(const CLiveQuotes&) = delete;
    ~CLiveQuotes() { Clear(); }

    // Keeps the symbol's quotes coming until Clear; false for an unknown symbol.
    bool AddPoolStockKey(const CString& symbol);

    // Lists a row as one that shows the symbol.
    void AddQuoteRecord(const CString& symbol, CStockTradeRec* record) { m_symbols[symbol].records.push_back(record); }
    // Good until a row is listed or the rows are cleared.
    const std::vector<CStockTradeRec*>& GetRecords(const CString& symbol) const;

    // False when this is the price that was noted last.
    bool NotePrice(const CString& symbol, double price);

    // A set for the view's own use; AddKey is false for a key that is there already.
    bool AddKey(const CString& key) { return m_mapKeys.insert(key).second; }
    bool HasKey(const CString& key) const { return m_mapKeys.contains(key); }

    // Everything here is about the rows, and goes with them.
    void Clear();

private:
    // What is kept of a symbol in one place, since a quote asks for its price and its rows together.
    struct Followed
    {
        std::optional<double> lastPrice;
        std::vector<CStockTradeRec*> records;
    };

    std::unordered_set<CString> m_pooled;
    std::unordered_set<CString> m_mapKeys;
    std::unordered_map<CString, Followed> m_symbols;
};
