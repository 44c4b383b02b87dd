#include "platform/proxy/RecordXml.h"

#include "platform/base/DigitGroups.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "platform/proxy/ReplyDocument.h"

#include <charconv>
#include <cstddef>
#include <type_traits>
#include <utility>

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

class CFieldReader final : public CFieldVisitor
{
public:
    explicit CFieldReader(pugi::xml_node element) : m_element(element) {}

    bool IsSound() const { return m_sound; }
    // Whether the element holds one of the fields read so far, with or without a value.
    bool HasKnownField() const { return m_known; }
    // Whether the fields found were the element's attributes one after another, each found where the one before
    // ended, and the last of them its last: each attribute was then found by its own look-up, under the name asked,
    // so that a name written twice would have been asked twice. A reader asks each of its fields once, so such an
    // element has each of its fields once, with no further comparison of its names.
    bool FoundEachAttributeInTurn() const { return m_inTurn && m_found > 0 && !m_hint; }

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

    // The hint makes the search start behind the attribute found last, which is where the next one usually is.
    std::string_view Read(const char* name)
    {
        const pugi::xml_attribute inTurn = m_found == 0 ? m_element.first_attribute() : m_hint;
        const pugi::xml_attribute attribute = m_element.attribute(name, m_hint);
        const bool found = static_cast<bool>(attribute);
        if (found) {
            m_inTurn = m_inTurn && attribute == inTurn;
            ++m_found;
        }
        m_known = m_known || found;
        return attribute.value();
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

    pugi::xml_node m_element;
    pugi::xml_attribute m_hint;
    bool m_sound = true;
    bool m_known = false;
    bool m_inTurn = true;    // each attribute found so far followed the one found before it
    std::size_t m_found = 0; // the fields found so far
};

// A row, or a single element: each of its fields once, and one of them at least known where it has any. A row whose
// attributes the reader found one after another, as nearly every row of a reply is, has its names judged by the
// look-ups that read it; any other has them compared.
bool ReadElement(pugi::xml_node element, const FieldList& fields, CRowNames& names)
{
    CFieldReader reader(element);
    fields(reader);
    if (!reader.FoundEachAttributeInTurn() && !names.HasEachFieldOnce(element))
        return false;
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
    CRowNames names;
    return root && ReadElement(root, fields, names);
}

bool ReadRows(const CString& xml, const char* block, const FieldList& row)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    if (!root)
        return false;
    const std::optional<pugi::xml_node> rows = ReplyBlock(root, block);
    if (!rows)
        return false;
    // An empty row is left out; one of another shape makes the reply unreadable (ShapeOfRow).
    CRowNames names;
    for (const pugi::xml_node element : rows->children()) {
        const RowShape shape = ShapeOfRow(element);
        if (shape == RowShape::Unreadable || (shape == RowShape::Row && !ReadElement(element, row, names)))
            return false;
    }
    return true;
}

CString WriteResult(const CString& blocks)
{
    return "<Result>" + blocks + "</Result>";
}
