// The XML of a reply, for the platform's own readers. Only for source files: it needs pugixml.
#pragma once

#include "platform/base/Types.h"

#include <pugixml.hpp>

// The root element when the text is well-formed and the root has that name; null otherwise. The text is UTF-8
// whatever it declares, and a document type is skipped, so no entity is ever fetched or expanded.
inline pugi::xml_node LoadXmlRoot(pugi::xml_document& document, const CString& xml, const char* root)
{
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        return {};
    return document.child(root);
}

inline constexpr const char* kReplyRoot = "Result";
inline constexpr const char* kReplyRow = "Row";
