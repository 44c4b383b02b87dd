// Small operations on UTF-8 text. Case and blanks are those of ASCII.
#pragma once

#include "platform/base/Types.h"

#include <string_view>
#include <vector>

std::string_view TrimView(std::string_view text);
CString Trim(std::string_view text);
CString ToUpper(CString text);
// The text with full-width letters, digits, marks and spaces as the ASCII that they stand for, as a Chinese input
// method may type a code: "２３３０" is "2330".
CString ToHalfWidth(std::string_view text);
bool EqualsNoCase(std::string_view left, std::string_view right);
CString ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The fields between the separators, empty ones included; an empty text has no fields.
std::vector<CString> Split(std::string_view text, char separator);
CString Join(const std::vector<CString>& fields, std::string_view separator);

// Returns what stands before the first separator and leaves the rest in text; without a separator, takes it all.
CString SplitFirstToken(CString& text, std::string_view separator);
