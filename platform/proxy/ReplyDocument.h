// The XML of a reply, for the platform's own readers. Only for source files: it needs pugixml.
#pragma once

#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/base/Types.h"
#include "platform/base/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The root element when the text is well-formed and the root has that name; null otherwise, which makes a reply
// being read unreadable. The text is UTF-8 whatever it declares, and a document type is skipped, so no entity is
// ever fetched or expanded. A character that XML lacks makes it no XML, before any value is cut at a NUL.
inline pugi::xml_node LoadXmlRoot(pugi::xml_document& document, const CString& xml, const char* root)
{
    if (!CXMLHelper::HoldsOnlyXmlCharacters(xml)) {
        NoteUnreadableReply("not well-formed XML:", "a character that XML lacks");
        return {};
    }
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        NoteUnreadableReply("not well-formed XML:", parsed.description());
        return {};
    }
    const pugi::xml_node found = document.child(root);
    if (!found)
        NoteUnreadableReply("another root than", root);
    return found;
}

inline constexpr const char* kReplyRoot = "Result";
inline constexpr const char* kReplyRow = "Row";

// The block of rows that a reply holds under that name, or a null node for a missing block, which has no rows.
// Nothing, with the reply marked unreadable, where the block is named in another letter case: that is no reply of
// the service, not one without rows.
inline std::optional<pugi::xml_node> ReplyBlock(pugi::xml_node parent, const char* name)
{
    if (const pugi::xml_node block = parent.child(name))
        return block;
    for (const pugi::xml_node element : parent.children()) {
        if (EqualsNoCase(element.name(), name)) {
            NoteUnreadableReply("a block in another letter case:", element.name());
            return std::nullopt;
        }
    }
    return pugi::xml_node();
}

// What an element of a block of rows is to its readers.
enum class RowShape
{
    Row,
    Empty,     // a row without a field or anything in it, which says nothing and is left out
    NoRow,     // another element, which no reader of rows takes
    Unreadable // a row named in another letter case, or holding what a row of fields has not: the reply is unreadable
};

// Whether an attribute of the element has the name of another; which no well-formed XML has, and which would leave
// the row's value to whichever of the two its reader found. The names are judged in one pass, each against those
// before it through a small table of their hashes, with no sorting and nothing made on the heap for a row of the
// usual size.
inline bool HasAttributeTwice(pugi::xml_node element)
{
    constexpr std::size_t kSlots = 256; // a power of two, twice the fields of the widest row of any reply
    constexpr std::size_t kMostNames = kSlots / 2;
    std::array<const char*, kSlots> seen{};
    std::size_t count = 0;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (++count > kMostNames) {
            // Beyond the table's room: judged the long way.
            std::vector<std::string_view> names;
            for (const pugi::xml_attribute each : element.attributes())
                names.emplace_back(each.name());
            std::ranges::sort(names);
            return std::ranges::adjacent_find(names) != names.end();
        }
        const char* name = attribute.name();
        for (std::size_t slot = std::hash<std::string_view>()(name) & (kSlots - 1);; slot = (slot + 1) & (kSlots - 1)) {
            if (!seen[slot]) {
                seen[slot] = name;
                break;
            }
            if (std::strcmp(seen[slot], name) == 0)
                return true;
        }
    }
    return false;
}

// The shape of an element of a block. A row holds its fields as attributes and nothing else: text where fields stand,
// or a row inside a row, is no row of fields, and would be read as an empty row or lose the row within. The one
// element that a reader takes inside a row, `inner` (a row's details), is its own, once. The names of a row's fields
// are judged by `HasAttributeTwice` apart, which a reader of long replies asks only of a row whose fields do not come
// as the row before it had them.
inline RowShape ShapeOfRow(pugi::xml_node element, const char* inner = nullptr)
{
    const char* name = element.name();
    if (std::strcmp(name, kReplyRow) != 0) {
        if (!EqualsNoCase(name, kReplyRow))
            return RowShape::NoRow;
        NoteUnreadableReply("a row in another letter case:", name);
        return RowShape::Unreadable;
    }
    const pugi::xml_node first = element.first_child();
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            NoteUnreadableReply("text in a row:", child.value());
            return RowShape::Unreadable;
        }
        if (!inner || std::strcmp(child.name(), inner) != 0 || child != first) {
            NoteUnreadableReply("an element in a row:", child.name());
            return RowShape::Unreadable;
        }
    }
    return element.first_attribute() || first ? RowShape::Row : RowShape::Empty;
}

// Marks the reply unreadable where a row has a field written twice; true where it has none.
inline bool HasEachFieldOnce(pugi::xml_node element)
{
    if (!HasAttributeTwice(element))
        return true;
    NoteUnreadableReply("a field written twice in a row of", element.name());
    return false;
}

// The few shapes of row that a reader of long replies has judged sound. Rows nearly always repeat the fields of one
// of the few rows before them in the same order (a reply of single orders and two-leg ones alternates two), so a row
// of a kept shape is read by what its reader kept of that shape. The shape that followed the row before's last time
// is tried first, then the others; once enough are kept, a new one takes the place of the one kept longest.
template <class Shape>
class CRowShapes
{
public:
    // The kept shape for which `has(shape)` holds, which becomes the row's; null where none does.
    template <class Has>
    Shape* Find(Has has)
    {
        const std::size_t expected = m_following[m_last];
        for (std::size_t tried = 0; tried < m_shapes.size(); ++tried) {
            const std::size_t at = (expected + tried) % m_shapes.size();
            if (has(std::as_const(m_shapes[at]))) {
                Follow(at);
                return &m_shapes[at];
            }
        }
        return nullptr;
    }

    // Keeps the shape of a row judged sound, which becomes the row's.
    Shape& Keep(Shape shape)
    {
        std::size_t kept = m_shapes.size();
        if (kept < kKept) {
            m_shapes.push_back(std::move(shape));
        } else {
            kept = m_replaced;
            m_shapes[kept] = std::move(shape);
            m_replaced = (m_replaced + 1) % kKept;
        }
        m_following[kept] = kept;
        Follow(kept);
        return m_shapes[kept];
    }

private:
    static constexpr std::size_t kKept = 4; // a few kinds of row, as single orders and two-leg ones

    // Notes that a row of that shape came after the row before.
    void Follow(std::size_t shape)
    {
        m_following[m_last] = shape;
        m_last = shape;
    }

    std::vector<Shape> m_shapes;
    std::array<std::size_t, kKept> m_following{}; // of each shape, the one that came after it last
    std::size_t m_last = 0;                       // the shape of the row before
    std::size_t m_replaced = 0;                   // the next to give way, once all are kept
};

// Marks the reply unreadable where a row holds fields and not one of those that its reader knows, as a row whose
// names are all in another letter case: it is no row of that reply. True where it holds one, or none at all.
inline bool HoldsAKnownField(pugi::xml_node element, bool knownFound)
{
    if (knownFound || !element.first_attribute())
        return true;
    NoteUnreadableReply("a row with none of its fields:", element.first_attribute().name());
    return false;
}
