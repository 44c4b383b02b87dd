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

// For an attribute value or element text.
CString Escape(std::string_view text);

} // namespace CXMLHelper
