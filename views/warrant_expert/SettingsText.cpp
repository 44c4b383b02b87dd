/*
 * Makes a value fit to stand between single quotes in XML, and reads a 16-bit number from text
 * that must hold nothing else but outer blanks.
 */
#include "views/warrant_expert/SettingsText.h"

#include "platform/base/Text.h"

#include <charconv>
#include <cstdint>
#include <limits>

CString EscapeSettingValue(std::string_view value)
{
    CString escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::optional<int> ParseShortSetting(std::string_view text)
{
    const CString trimmed = Trim(CString(text));
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // Stopping short of the end refuses text such as 12a, where the conversion reads 12 and halts
    // at the a; the bounds let 32767 pass and turn 32768 away.
    if (trimmed.empty() || error != std::errc() || stop != end || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return value;
}
