// The XML of a reply, for the platform's own readers. Only for source files: it needs pugixml.
#pragma once

#include "platform/base/ReplyReading.h"
#include "platform/base/Types.h"

#include <pugixml.hpp>

// The root element when the text is well-formed and the root has that name; null otherwise, which makes a reply
// being read unreadable. The text is UTF-8 whatever it declares, and a document type is skipped, so no entity is
// ever fetched or expanded.
inline pugi::xml_node LoadXmlRoot(pugi::xml_document& document, const CString& xml, const char* root)
{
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
