// The legacy code pages at the edges of the system: files, replies, byte limits and byte-order sorting.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string_view>

enum class CodePage
{
    Big5,
    Gb2312
};

// Bytes that are no character become U+FFFD.
CString DecodeText(std::string_view bytes, CodePage page = CodePage::Big5);

// A character that the code page lacks becomes '?', or in XML a character reference.
std::string EncodeText(std::string_view text, CodePage page = CodePage::Big5);
std::string EncodeXmlText(std::string_view text, CodePage page = CodePage::Big5);

size_t Big5Length(std::string_view text);

// The longest start of the text that takes at most that many Big5 bytes, and what follows it.
CString LeftBig5(std::string_view text, size_t bytes);
CString SkipBig5(std::string_view text, size_t bytes);

// Compare these to sort texts by their Big5 bytes, which is roughly by stroke count.
std::string Big5SortKey(std::string_view text);
