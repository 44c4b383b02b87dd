#include "platform/proxy/RecordXml.h"

#include "platform/base/DigitGroups.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "platform/proxy/ReplyDocument.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

class CFieldWriter final : public CFieldVisitor
{
public:
    explicit CFieldWriter(CString& xml) : m_xml(xml) {}

    void operator()(const char* name, CString& value) override { Write(name, CXMLHelper::Escape(value)); }
    void operator()(const char* name, std::int64_t& value) override { WriteNumber(name, value); }
    void operator()(const char* name, double& value) override { WriteNumber(name, value); }
    void operator()(const char* name, int& value) override { WriteNumber(name, value); }
    void operator()(const char* name, std::optional<double>& value) override { WriteFigure(name, value); }
    void operator()(const char* name, std::optional<std::int64_t>& value) override { WriteFigure(name, value); }
    void operator()(const char* name, std::optional<int>& value) override { WriteFigure(name, value); }

private:
    template <class Number>
    void WriteFigure(const char* name, std::optional<Number>& value)
    {
        if (value)
            WriteNumber(name, *value);
        else
            Write(name, {});
    }

    void Write(const char* name, std::string_view text)
    {
        m_xml.append(" ").append(name).append("=\"").append(text).append("\"");
    }

    // The shortest text that reads back as the same number.
    template <class Number>
    void WriteNumber(const char* name, Number value)
    {
        char text[32];
        Write(name, {text, std::to_chars(std::begin(text), std::end(text), value).ptr});
    }

    CString& m_xml;
};

// A row's fields as the document holds them, walked once, and where its reader found each field that it asked for in
// an earlier row of the same names. Nearly every row of a reply names its fields as one of the few rows before it (a
// reply of single orders and two-leg ones alternates two shapes): each field is then found at its place by one
// comparison of its name, and one that such a row lacked is lacked again. The names are those of one document, which
// must outlive the rows.
class CRowFields
{
public:
    // Takes the row's fields; false, with the reply marked unreadable, where one of them is written twice.
    bool Take(pugi::xml_node element)
    {
        m_fields.clear();
        m_asked = 0;
        m_next = 0;
        // A parsed attribute always has a name, and the null one after the last has an empty name, which ends the
        // walk: each attribute is asked for its name and its value alone.
        for (pugi::xml_attribute field = element.first_attribute();; field = field.next_attribute()) {
            const char* name = field.name();
            if (*name == '\0')
                break;
            m_fields.push_back({name, field.value()});
        }
        if ((m_shape = m_shapes.Find([this](const Shape& shape) { return HasNames(shape); }))) {
            m_judged = true;
            return true;
        }
        if (!HasEachFieldOnce(element))
            return false;
        Shape shape;
        for (const Field& field : m_fields)
            shape.names.push_back(field.name);
        m_shape = &m_shapes.Keep(std::move(shape));
        m_judged = false;
        return true;
    }

    // The value of the field of that name, which the row's reader asks for next; nothing where the row lacks it.
    std::optional<std::string_view> Find(const char* name)
    {
        std::vector<Place>& places = m_shape->places;
        const std::size_t asked = m_asked++;
        if (asked < places.size()) {
            const Place& place = places[asked];
            if (place.at == kLacked && m_judged && place.lacked == name)
                return std::nullopt;
            if (place.at != kLacked && static_cast<std::size_t>(place.at) < m_fields.size() &&
                std::strcmp(m_fields[static_cast<std::size_t>(place.at)].name, name) == 0)
                return Found(place.at);
        } else {
            places.resize(asked + 1);
        }
        // Looked for from the field after the one found last, which is where the next one usually is.
        for (std::size_t step = 0; step < m_fields.size(); ++step) {
            const std::size_t at = (m_next + step) % m_fields.size();
            if (std::strcmp(m_fields[at].name, name) == 0) {
                places[asked] = {static_cast<int>(at), {}};
                return Found(static_cast<int>(at));
            }
        }
        places[asked] = {kLacked, name};
        return std::nullopt;
    }

private:
    static constexpr int kLacked = -1;

    struct Field
    {
        const char* name;
        const char* value;
    };

    // Where the reader found a field that it asked for; or the name of one that it did not find.
    struct Place
    {
        int at = kLacked;
        CString lacked;
    };

    // The names of a row judged sound, and where the reader found each field that it asked for in such a row, by
    // the order in which it asked.
    struct Shape
    {
        std::vector<const char*> names;
        std::vector<Place> places;
    };

    bool HasNames(const Shape& shape) const
    {
        return shape.names.size() == m_fields.size() &&
               std::ranges::equal(shape.names, m_fields, [](const char* name, const Field& field) {
                   return std::strcmp(name, field.name) == 0;
               });
    }

    std::string_view Found(int place)
    {
        m_next = static_cast<std::size_t>(place) + 1;
        return m_fields[static_cast<std::size_t>(place)].value;
    }

    std::vector<Field> m_fields; // of the row being read
    CRowShapes<Shape> m_shapes;
    Shape* m_shape = nullptr; // the row's
    bool m_judged = false;    // the row has the names of a row that the reader has read before
    std::size_t m_asked = 0;
    std::size_t m_next = 0;
};

class CFieldReader final : public CFieldVisitor
{
public:
    explicit CFieldReader(CRowFields& fields) : m_fields(fields) {}

    bool IsSound() const { return m_sound; }
    // Whether the element holds one of the fields read so far, with or without a value.
    bool HasKnownField() const { return m_known; }

    void operator()(const char* name, CString& value) override
    {
        if (const std::string_view text = Read(name); !text.empty())
            value = text;
    }
    void operator()(const char* name, std::int64_t& value) override { ReadNumber(name, value); }
    void operator()(const char* name, double& value) override { ReadNumber(name, value); }
    void operator()(const char* name, int& value) override { ReadNumber(name, value); }
    void operator()(const char* name, std::optional<double>& value) override { ReadOptional(name, value); }
    void operator()(const char* name, std::optional<std::int64_t>& value) override { ReadOptional(name, value); }
    void operator()(const char* name, std::optional<int>& value) override { ReadOptional(name, value); }
    // A date is its day, however the reply marks off its parts: 2026/03/12 is 20260312.
    void Date(const char* name, int& value) override
    {
        const std::string_view text = Read(name);
        const ReplyFieldReading reading = ReadReplyFieldInFull(ReplyFieldKind::Date, text);
        if (!reading.sound)
            m_sound = false;
        else if (TrimView(text).find_first_not_of('-') != std::string_view::npos)
            value = reading.day;
    }
    void Date(const char* name, CString& value) override { ReadChecked(ReplyFieldKind::Date, name, value); }
    // A time is its hhmmss, however the reply marks off its parts: 09:30:05 and 93005 are 93005.
    void Time(const char* name, int& value) override
    {
        const std::string_view text = Read(name);
        const ReplyFieldReading reading = ReadReplyFieldInFull(ReplyFieldKind::Time, text);
        if (!reading.sound)
            m_sound = false;
        else if (reading.moment)
            value = reading.moment->time;
        else if (!text.empty())
            value = 0;
    }
    // Kept as the server words it; one written with an exponent is written out, with its thousands grouped as every
    // figure on show is.
    void Figure(const char* name, CString& value) override
    {
        const std::string_view text = Read(name);
        const ReplyFieldReading reading = ReadReplyField(ReplyFieldKind::Figure, text);
        if (!reading.sound)
            m_sound = false;
        else if (std::optional<std::string> plain = reading.plain ? std::nullopt : WithoutExponent(text))
            value = GroupDigits(*plain);
        else if (!text.empty())
            value = text;
    }

private:
    // A text of that kind, kept as it is written; the field is looked up once.
    void ReadChecked(ReplyFieldKind kind, const char* name, CString& value)
    {
        const std::string_view text = Read(name);
        if (!CheckReplyField(kind, text))
            m_sound = false;
        else if (!text.empty())
            value = text;
    }

    std::string_view Read(const char* name)
    {
        const std::optional<std::string_view> value = m_fields.Find(name);
        m_known = m_known || value.has_value();
        return value.value_or(std::string_view());
    }

    // Read as a number is, but a field without a value is read as none.
    template <class Number>
    void ReadOptional(const char* name, std::optional<Number>& value)
    {
        Number number{};
        value = ReadNumber(name, number) ? std::optional<Number>(number) : std::nullopt;
    }

    // Whether the field holds a value, which it then gives.
    template <class Number>
    bool ReadNumber(const char* name, Number& value)
    {
        const std::string_view text = Read(name);
        const FigureText figure = ReadFigure(text);
        if (figure.kind == FigureText::Kind::NoValue)
            return false;
        if constexpr (std::is_floating_point_v<Number>) {
            if (figure.HasValue()) {
                value = figure.value;
                return true;
            }
        } else if (figure.HasValue() && static_cast<double>(figure.whole) == figure.value &&
                   std::in_range<Number>(figure.whole)) {
            // A count is whole: "1.5" lots is damage, where "1,500" and "1.5e+03" are the same 1500.
            value = static_cast<Number>(figure.whole);
            return true;
        }
        NoteUnreadableReply(CString("not a figure in ") + name + ":", text);
        m_sound = false;
        return false;
    }

    CRowFields& m_fields;
    bool m_sound = true;
    bool m_known = false;
};

// A row, or a single element: each of its fields once, and one of them at least known where it has any.
bool ReadElement(pugi::xml_node element, const FieldList& fields, CRowFields& row)
{
    if (!row.Take(element))
        return false;
    CFieldReader reader(row);
    fields(reader);
    return reader.IsSound() && HoldsAKnownField(element, reader.HasKnownField());
}

} // namespace

void CFieldVisitor::operator()(const char* name, bool& value)
{
    int number = value;
    (*this)(name, number);
    value = number != 0;
}

void CFieldVisitor::operator()(const char* name, char& value)
{
    CString text(value == '\0' ? 0 : 1, value);
    (*this)(name, text);
    value = text.c_str()[0];
}

CString WriteFields(const char* element, const FieldList& fields)
{
    CString xml = CString("<") + element;
    CFieldWriter writer(xml);
    fields(writer);
    return xml + "/>";
}

bool ReadFields(const CString& xml, const char* element, const FieldList& fields)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, element);
    CRowFields row;
    return root && ReadElement(root, fields, row);
}

bool ReadRows(const CString& xml, const char* block, const FieldList& row, const RowCountBound& expect)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    if (!root)
        return false;
    const std::optional<pugi::xml_node> rows = ReplyBlock(root, block);
    if (!rows)
        return false;
    // Counted without judging the elements, which the reading does. Only an element with fields can be a row: a
    // damaged reply of countless empty elements asks no room for rows that it does not hold.
    if (expect)
        expect(static_cast<std::size_t>(std::count_if(rows->begin(), rows->end(), [](const pugi::xml_node element) {
            return static_cast<bool>(element.first_attribute());
        })));
    // An empty row is left out; one of another shape makes the reply unreadable (ShapeOfRow).
    CRowFields fields;
    for (const pugi::xml_node element : rows->children()) {
        const RowShape shape = ShapeOfRow(element);
        if (shape == RowShape::Unreadable || (shape == RowShape::Row && !ReadElement(element, row, fields)))
            return false;
    }
    return true;
}

CString WriteResult(const CString& blocks)
{
    return "<Result>" + blocks + "</Result>";
}
