// The hand-written XML of the warrant screens' settings files, whose readers expect exactly these bytes.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string_view>

inline constexpr const char* kSettingsDeclaration = "<?xml version='1.0' encoding='big5' ?>\n";

// A value between single quotes: only the characters that would end it or start markup become entities.
CString EscapeSettingValue(std::string_view value);

// A number that a 16-bit field holds, written as a plain integer; nothing for any other text.
std::optional<int> ParseShortSetting(std::string_view text);
