// The rows of a pane by their symbol, whatever its case, so that a quote finds its own rows with one look-up instead
// of a pass over every row.
#pragma once

#include "platform/base/Text.h"

#include <span>
#include <unordered_map>
#include <vector>

template <class Record>
class CRowsBySymbol
{
public:
    void Add(const CString& symbol, Record& record) { m_rows[ToUpper(symbol)].push_back(&record); }
    void Clear() { m_rows.clear(); }

    // The rows in the order they were added; none for a symbol that no row has.
    std::span<Record* const> Of(const CString& symbol) const
    {
        if (m_rows.empty())
            return {};
        const auto found = m_rows.find(ToUpper(symbol));
        return found == m_rows.end() ? std::span<Record* const>() : std::span<Record* const>(found->second);
    }

private:
    std::unordered_map<CString, std::vector<Record*>> m_rows;
};
