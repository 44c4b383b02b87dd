// A grid's bookkeeping of the symbols whose prices it follows.
#pragma once

#include "platform/base/Types.h"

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
    void AddQuoteRecord(const CString& symbol, CStockTradeRec* record) { m_mapSymbolRecords[symbol].push_back(record); }
    std::vector<CStockTradeRec*> GetRecords(const CString& symbol) const;

    // False when this is the price that was noted last.
    bool NotePrice(const CString& symbol, double price);

    // A set for the view's own use; AddKey is false for a key that is there already.
    bool AddKey(const CString& key) { return m_mapKeys.insert(key).second; }
    bool HasKey(const CString& key) const { return m_mapKeys.contains(key); }

    // Everything here is about the rows, and goes with them.
    void Clear();

private:
    std::unordered_set<CString> m_pooled;
    std::unordered_set<CString> m_mapKeys;
    std::unordered_map<CString, double> m_mapLastPrice;
    std::unordered_map<CString, std::vector<CStockTradeRec*>> m_mapSymbolRecords;
};
