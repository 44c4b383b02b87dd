// A quote's values by field, in the order of the fields. They are kept in one block: a quote of a few dozen fields is
// copied to its key at every change and read field by field, which a tree of nodes makes slow.
#pragma once

#include "platform/base/Types.h"
#include "platform/quotes/QuoteField.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

template <class Value>
class QuoteFieldMap
{
public:
    using value_type = std::pair<QuoteField, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    QuoteFieldMap() = default;
    // A field named twice keeps its first value.
    QuoteFieldMap(std::initializer_list<value_type> values)
    {
        for (const auto& [field, value] : values)
            try_emplace(field, value);
    }

    // Adds the field, with an empty value, when it has none yet.
    Value& operator[](QuoteField field) { return try_emplace(field, Value()).first->second; }
    // Leaves a value that the field has.
    std::pair<iterator, bool> try_emplace(QuoteField field, const Value& value)
    {
        const iterator at = LowerBound(field);
        if (at != m_values.end() && at->first == field)
            return {at, false};
        return {m_values.emplace(at, field, value), true};
    }
    // Sets each field's value, adding the fields that have none. Values in the order of their fields take one pass
    // over the block; others cost a search each.
    void Assign(std::span<const value_type> values)
    {
        // A feed's change mostly names fields that the quote has, in their order: they are set in one walk, which
        // ends at the first field that the block lacks or that comes out of order.
        // Walked by pointers, which a quote of a few dozen fields pays for at every step.
        size_t taken = 0;
        value_type* slot = m_values.data();
        value_type* const last = slot + m_values.size();
        for (const value_type* given = values.data(); taken < values.size(); ++taken, ++given, ++slot) {
            while (slot != last && slot->first < given->first)
                ++slot;
            if (slot == last || slot->first != given->first)
                break;
            slot->second = given->second;
        }
        iterator at = m_values.begin();
        for (const auto& [field, value] : values.subspan(taken)) {
            // From where the field before it was, while the fields come in order; searched for otherwise.
            if (at != m_values.begin() && std::prev(at)->first >= field)
                at = LowerBound(field);
            while (at != m_values.end() && at->first < field)
                ++at;
            if (at == m_values.end() || at->first != field)
                at = m_values.emplace(at, field, value);
            else
                at->second = value;
            ++at;
        }
    }
    iterator find(QuoteField field)
    {
        const iterator at = LowerBound(field);
        return at != m_values.end() && at->first == field ? at : m_values.end();
    }
    const_iterator find(QuoteField field) const
    {
        const auto at = std::ranges::lower_bound(m_values, field, {}, &value_type::first);
        return at != m_values.end() && at->first == field ? at : m_values.end();
    }
    bool contains(QuoteField field) const { return find(field) != end(); }
    // How many were taken away: 0 or 1.
    size_t erase(QuoteField field)
    {
        const iterator at = find(field);
        if (at == m_values.end())
            return 0;
        m_values.erase(at);
        return 1;
    }
    // Takes away the values for which `remove(field, value)` holds.
    template <class Remove>
    void EraseIf(Remove remove)
    {
        std::erase_if(m_values, [&](const value_type& entry) { return remove(entry.first, entry.second); });
    }

    iterator begin() { return m_values.begin(); }
    iterator end() { return m_values.end(); }
    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }
    size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }

    bool operator==(const QuoteFieldMap&) const = default;

private:
    iterator LowerBound(QuoteField field) { return std::ranges::lower_bound(m_values, field, {}, &value_type::first); }

    std::vector<value_type> m_values; // by field
};

using QuoteNumbers = QuoteFieldMap<double>;
// Copying a quote over one with the same text fields, as a key refreshed from its feed mostly is, writes each text
// over the one before it, which allocates nothing.
using QuoteTexts = QuoteFieldMap<CString>;
