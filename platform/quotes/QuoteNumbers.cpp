/*
 * Keeps the numbers in one vector sorted by field, each field at most once, so look-ups are binary
 * searches. Insertions go in at the place that LowerBound or Assign's walk finds, which keeps that
 * order. Adding or erasing an entry shifts the later ones, so iterators and references taken
 * before it must not be used after it.
 */
#include "platform/quotes/QuoteNumbers.h"

#include <algorithm>
#include <iterator>

QuoteNumbers::QuoteNumbers(std::initializer_list<value_type> numbers)
{
    for (const auto& [field, number] : numbers)
        try_emplace(field, number);
}

QuoteNumbers::iterator QuoteNumbers::LowerBound(QuoteField field)
{
    return std::ranges::lower_bound(m_numbers, field, {}, &value_type::first);
}

double& QuoteNumbers::operator[](QuoteField field)
{
    return try_emplace(field, 0).first->second;
}

std::pair<QuoteNumbers::iterator, bool> QuoteNumbers::try_emplace(QuoteField field, double number)
{
    const iterator at = LowerBound(field);
    if (at != m_numbers.end() && at->first == field)
        return {at, false};
    return {m_numbers.emplace(at, field, number), true};
}

void QuoteNumbers::Assign(std::span<const value_type> numbers)
{
    // With fields 2 and 5 held and 3, 5, 1 given, the walk passes 2, inserts 3, overwrites 5, then
    // searches again for 1. A field given twice ends with its last number, unlike in the
    // constructor.
    iterator at = m_numbers.begin();
    for (const auto& [field, number] : numbers) {
        // From where the field before it was, while the fields come in order; searched for otherwise.
        if (at != m_numbers.begin() && std::prev(at)->first >= field)
            at = LowerBound(field);
        while (at != m_numbers.end() && at->first < field)
            ++at;
        if (at == m_numbers.end() || at->first != field)
            at = m_numbers.emplace(at, field, number);
        else
            at->second = number;
        ++at;
    }
}

QuoteNumbers::iterator QuoteNumbers::find(QuoteField field)
{
    const iterator at = LowerBound(field);
    return at != m_numbers.end() && at->first == field ? at : m_numbers.end();
}

QuoteNumbers::const_iterator QuoteNumbers::find(QuoteField field) const
{
    const auto at = std::ranges::lower_bound(m_numbers, field, {}, &value_type::first);
    return at != m_numbers.end() && at->first == field ? at : m_numbers.end();
}

size_t QuoteNumbers::erase(QuoteField field)
{
    const iterator at = find(field);
    if (at == m_numbers.end())
        return 0;
    m_numbers.erase(at);
    return 1;
}
