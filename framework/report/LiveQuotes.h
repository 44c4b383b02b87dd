// A grid's bookkeeping of the symbols whose prices it follows.
#pragma once

#include "platform/base/FlatHashTable.h"
#include "platform/base/Types.h"

#include <optional>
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
    // Good until a row is listed, a price is noted for a symbol that had none, or the rows are cleared.
    const std::vector<CStockTradeRec*>& GetRecords(const CString& symbol) const;

    // False when this is the price that was noted last.
    bool NotePrice(const CString& symbol, double price);

    // A set for the view's own use; AddKey is false for a key that is there already.
    bool AddKey(const CString& key) { return m_mapKeys.insert(key).second; }
    bool HasKey(const CString& key) const { return m_mapKeys.contains(key); }

    // Everything here is about the rows, and goes with them.
    void Clear();

private:
    // What is kept of a symbol in one place, since a quote asks for its price and its rows together. The entries lie
    // in one block of slots: a price change of one of thousands of symbols reads its slot, where a table of nodes
    // read a bucket and then a node, both out of the cache.
    struct Followed
    {
        std::optional<double> lastPrice;
        std::vector<CStockTradeRec*> records;
    };

    std::unordered_set<CString> m_pooled;
    std::unordered_set<CString> m_mapKeys;
    CFlatTextMap<Followed> m_symbols;
};
