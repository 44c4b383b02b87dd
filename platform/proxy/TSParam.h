// The parameter list of a generic query.
#pragma once

#include "platform/base/Types.h"

#include <initializer_list>
#include <variant>
#include <vector>

class ITSParam
{
public:
    using Unset = std::monostate;
    using Value = std::variant<Unset, int, CString>;

    ITSParam() = default;
    // ITSParam{"x", 20260102, ITSParam::Unset{}, -1}
    ITSParam(std::initializer_list<Value> values);

    // New places are unset. Setting a place beyond the count extends the list.
    void SetCount(std::size_t count);
    void SetIntAt(std::size_t index, int value);
    void SetTextAt(std::size_t index, CString text);
    // A date travels as the integer yyyymmdd, unchecked.
    void SetDateAt(std::size_t index, int date) { SetIntAt(index, date); }

    const std::vector<Value>& GetValues() const { return m_values; }

    // Any place as text: an integer in decimal, empty when unset or beyond the count.
    CString GetTextAt(std::size_t index) const;

    bool operator==(const ITSParam&) const = default;

private:
    std::vector<Value> m_values;
};
