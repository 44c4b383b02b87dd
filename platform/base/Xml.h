// Reading small XML files into a plain tree. External entities are never read.
#pragma once

#include "platform/base/Types.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

struct XmlElement
{
    CString name;
    std::map<CString, CString, std::less<>> attributes;
    std::vector<XmlElement> children;
    CString text;

    std::optional<CString> Attribute(std::string_view attribute) const;
    // The first child of that name, or null.
    const XmlElement* Child(std::string_view child) const;
    // The element with all that it holds, as XML text.
    CString ToXml() const;
};

namespace CXMLHelper {

// The root element; nothing for a text or file that is missing or not well-formed.
std::optional<XmlElement> ParseXML(std::string_view utf8);
std::optional<XmlElement> ParseXMLFile(const CString& path);

// The bytes of a document as UTF-8, read in the encoding that its declaration names (which stays as it is).
CString DecodeDocument(std::string_view bytes);
// The same of bytes that are no longer needed: those of a document in UTF-8 are kept as they are, not copied.
CString TakeDocument(std::string bytes);

// A settings file in Big5: the declaration on a line of its own, then one element a line indented by tabs, attributes
// in single quotes, and no line break after the root's end. A character that Big5 lacks becomes a character reference.
std::string WriteBig5Document(const XmlElement& root);

// For an attribute value or element text.
CString Escape(std::string_view text);

// Whether the text holds only characters that XML 1.0 allows, written out or by reference: no control character but
// tab, line feed and carriage return, and none of U+0000 above all, which a reader of the values as C strings would
// take for their end ("98&#0;5" read as 98). A text that holds one is not well formed. A reference is found by its
// marks alone, also inside a comment or a CDATA section, where it is none: such a text is taken as not well formed.
bool HoldsOnlyXmlCharacters(std::string_view text);

} // namespace CXMLHelper
