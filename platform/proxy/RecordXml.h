// Carries typed records as <Result><Data><Row Field="value"/></Data></Result>.
//
// A record lists its fields once, for writing and reading alike:
//     void KXP_EXAMPLE::Fields(CFieldVisitor& field) { field("Symbol", symbol); field("Price", price); }
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// On reading, a missing or empty attribute leaves the field as it is. A number that is malformed, not finite or
// beyond any real figure fails the whole text: a screen must not show it as 0.
class CFieldVisitor
{
public:
    virtual void operator()(const char* name, CString& value) = 0;
    virtual void operator()(const char* name, std::int64_t& value) = 0;
    virtual void operator()(const char* name, double& value) = 0;
    virtual void operator()(const char* name, int& value) = 0;
    // A figure that the server may leave without a value: nothing for a missing or empty attribute or dashes alone,
    // and an empty attribute when written without one.
    virtual void operator()(const char* name, std::optional<double>& value) = 0;
    virtual void operator()(const char* name, std::optional<std::int64_t>& value) = 0;
    virtual void operator()(const char* name, std::optional<int>& value) = 0;
    void operator()(const char* name, bool& value);
    void operator()(const char* name, char& value);
    // A date as yyyymmdd, 0 or empty for none. On reading, one that is no day of the calendar fails the whole text.
    virtual void Date(const char* name, int& value) { (*this)(name, value); }
    virtual void Date(const char* name, CString& value) { (*this)(name, value); }
    // A time of day as hhmmss, 0 or empty for none. On reading, one that no clock shows fails the whole text.
    virtual void Time(const char* name, int& value) { (*this)(name, value); }
    // A figure kept as the server words it, to be shown as it came. On reading, one that is not a whole figure
    // (ReadFigure) fails the whole text, as a number does.
    virtual void Figure(const char* name, CString& value) { (*this)(name, value); }

    // As its number, or as its letter when it is based on char.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(const char* name, Enum& value)
    {
        auto code = static_cast<std::underlying_type_t<Enum>>(value);
        (*this)(name, code);
        value = static_cast<Enum>(code);
    }

protected:
    ~CFieldVisitor() = default;
};

// A figure that the server may leave without a value, in a record whose number others take as it is: kept as 0 then,
// with whether it was given beside it.
template <class Number>
void GivenField(CFieldVisitor& field, const char* name, Number& number, bool& given)
{
    std::optional<Number> figure = given ? std::optional<Number>(number) : std::nullopt;
    field(name, figure);
    number = figure.value_or(0);
    given = figure.has_value();
}

using FieldList = std::function<void(CFieldVisitor&)>;

// One element with the fields as its attributes, and back.
CString WriteFields(const char* element, const FieldList& fields);
bool ReadFields(const CString& xml, const char* element, const FieldList& fields);

// Calls `row` for each row of a block; a missing block has no rows, and an empty row is left out. False when the text
// is malformed, or a row is named in another letter case, has a field twice or none that `row` reads. `expect` hears
// before the first row how many of the block's elements have fields: no fewer than its rows.
using RowCountBound = std::function<void(std::size_t elements)>;
bool ReadRows(const CString& xml, const char* block, const FieldList& row, const RowCountBound& expect = {});

inline constexpr const char* kDataBlock = "Data";

template <class Record>
CString WriteBlock(const char* block, std::vector<Record> records)
{
    CString xml = CString("<") + block + ">";
    for (Record& record : records)
        xml += WriteFields("Row", [&](CFieldVisitor& field) { record.Fields(field); });
    return xml + "</" + block + ">";
}

// The reply text around one or more blocks.
CString WriteResult(const CString& blocks);

// The reply text of a typed query.
template <class Record>
CString WriteRecords(std::vector<Record> records)
{
    return WriteResult(WriteBlock(kDataBlock, std::move(records)));
}

template <class Record>
std::optional<std::vector<Record>> ReadRecords(const CString& xml, const char* block = kDataBlock)
{
    std::vector<Record> records;
    // Room for every row at once: a long reply's records are not moved as the list grows.
    if (!ReadRows(
            xml, block, [&](CFieldVisitor& field) { records.emplace_back().Fields(field); },
            [&](std::size_t elements) { records.reserve(elements); }))
        return std::nullopt;
    return records;
}
