// A quote's numbers by field, in the order of the fields. They are kept in one block: a quote of a few dozen fields is
// copied to its key at every change and read field by field, which a tree of nodes makes slow.
#pragma once

#include "platform/quotes/QuoteField.h"

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

class QuoteNumbers
{
public:
    using value_type = std::pair<QuoteField, double>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    QuoteNumbers() = default;
    // A field named twice keeps its first number.
    QuoteNumbers(std::initializer_list<value_type> numbers);

    // Adds the field, with 0, when it has no number yet.
    double& operator[](QuoteField field);
    // Leaves a number that the field has.
    std::pair<iterator, bool> try_emplace(QuoteField field, double number);
    // Sets each field's number, adding the fields that have none. Numbers in the order of their fields take one pass
    // over the block; others cost a search each.
    void Assign(std::span<const value_type> numbers);
    iterator find(QuoteField field);
    const_iterator find(QuoteField field) const;
    bool contains(QuoteField field) const { return find(field) != end(); }
    // How many were taken away: 0 or 1.
    size_t erase(QuoteField field);
    // Takes away the numbers for which `remove(field, number)` holds.
    template <class Remove>
    void EraseIf(Remove remove)
    {
        std::erase_if(m_numbers, [&](const value_type& entry) { return remove(entry.first, entry.second); });
    }

    iterator begin() { return m_numbers.begin(); }
    iterator end() { return m_numbers.end(); }
    const_iterator begin() const { return m_numbers.begin(); }
    const_iterator end() const { return m_numbers.end(); }
    size_t size() const { return m_numbers.size(); }
    bool empty() const { return m_numbers.empty(); }

    bool operator==(const QuoteNumbers&) const = default;

private:
    iterator LowerBound(QuoteField field);

    std::vector<value_type> m_numbers; // by field
};
