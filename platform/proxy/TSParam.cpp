/*
 * Keeps values by index: setting past the end lengthens the list, and reading past it gives an
 * empty text.
 */
#include "platform/proxy/TSParam.h"

#include <algorithm>

ITSParam::ITSParam(std::initializer_list<Value> values) : m_values(values) {}

void ITSParam::SetCount(std::size_t count)
{
    m_values.resize(count);
}

void ITSParam::SetIntAt(std::size_t index, int value)
{
    // Grows but never shrinks: with 5 values, setting index 1 keeps 5, and setting index 7 makes
    // 8.
    SetCount(std::max(m_values.size(), index + 1));
    m_values[index] = value;
}

void ITSParam::SetTextAt(std::size_t index, CString text)
{
    SetCount(std::max(m_values.size(), index + 1));
    m_values[index] = std::move(text);
}

CString ITSParam::GetTextAt(std::size_t index) const
{
    if (index >= m_values.size())
        return {};
    if (const int* number = std::get_if<int>(&m_values[index]))
        return std::to_string(*number);
    const CString* text = std::get_if<CString>(&m_values[index]);
    // A value that is neither number nor text reads as empty.
    return text ? *text : CString();
}
