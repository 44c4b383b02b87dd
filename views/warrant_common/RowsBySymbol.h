// The rows of a pane by their symbol, whatever its case, so that a quote finds its own rows with one look-up instead
// of a pass over every row.
#pragma once

#include "platform/base/FlatHashTable.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <span>
#include <vector>

template <class Record>
class CRowsBySymbol
{
public:
    void Add(const CString& symbol, Record& record)
    {
        Rows& rows = m_rows[ToUpper(symbol)];
        if (!rows.only) {
            rows.only = &record;
            return;
        }
        if (rows.several.empty())
            rows.several.push_back(rows.only);
        rows.several.push_back(&record);
    }
    void Clear() { m_rows.clear(); }

    // The rows in the order they were added; none for a symbol that no row has.
    std::span<Record* const> Of(const CString& symbol) const
    {
        if (m_rows.empty())
            return {};
        // A quote's symbol mostly comes in capitals already, and is then looked up as it stands, without a copy.
        const bool inCapitals =
            std::ranges::none_of(symbol, [](char letter) { return letter >= 'a' && letter <= 'z'; });
        const Rows* rows = inCapitals ? m_rows.Find(symbol) : m_rows.Find(ToUpper(symbol));
        if (!rows)
            return {};
        return rows->several.empty() ? std::span<Record* const>(&rows->only, 1)
                                     : std::span<Record* const>(rows->several);
    }

private:
    // A symbol mostly has one row, which is then kept beside its key: a quote reads no list of rows.
    struct Rows
    {
        Record* only = nullptr;
        std::vector<Record*> several = {}; // all of them, the first too, once there are two
    };

    CFlatTextMap<Rows> m_rows;
};
