/*
 * Trims, folds, replaces, splits and joins text byte by byte, with no shared state and no locale.
 * This works on UTF-8 because each byte of a multi-byte character is 0x80 or above, so an ASCII
 * blank or letter is never found inside one. TrimView returns a view into the caller's buffer,
 * which must outlive it, and SplitFirstToken shortens the text that it is given.
 */
#include "platform/base/Text.h"

#include <algorithm>
#include <utility>

namespace {

// Asked of every field of a long reply, so it is a plain comparison and no search.
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char AsciiUpper(char c)
{
    // Bytes from 0x80 up fall outside the range whether char is signed or not, so Chinese
    // characters pass unchanged.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string_view TrimView(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

CString Trim(std::string_view text)
{
    return CString(TrimView(text));
}

CString ToUpper(CString text)
{
    std::ranges::transform(text, text.begin(), AsciiUpper);
    return text;
}

CString ToHalfWidth(std::string_view text)
{
    // U+FF01 to U+FF5E are the full-width twins of "!" to "~", written EF BC 81 to EF BD 9E; U+3000 is E3 80 80.
    constexpr unsigned char kLead = 0xEF;
    constexpr unsigned char kFirstRow = 0xBC;
    constexpr unsigned char kSecondRow = 0xBD;
    constexpr unsigned char kFirstOfFirstRow = 0x81;  // "!"
    constexpr unsigned char kFirstOfSecondRow = 0x80; // "`"
    constexpr unsigned char kLastOfSecondRow = 0x9E;  // "~"
    constexpr unsigned char kLastOfRow = 0xBF;
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    constexpr std::size_t kLength = 3;
    constexpr unsigned char kSpaceLead = 0xE3;
    // Most texts, every code of a reply's rows among them, hold neither lead byte: they are already half width.
    if (std::ranges::none_of(text, [](char c) {
            const auto lead = static_cast<unsigned char>(c);
            return lead == kLead || lead == kSpaceLead;
        }))
        return CString(text);
    CString narrow;
    narrow.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const auto byte = [&rest](std::size_t place) { return static_cast<unsigned char>(rest[place]); };
        if (rest.starts_with(kIdeographicSpace)) {
            narrow += ' ';
        } else if (rest.size() >= kLength && byte(0) == kLead && byte(1) == kFirstRow && byte(2) >= kFirstOfFirstRow &&
                   byte(2) <= kLastOfRow) {
            // For EF BC 91, the full-width "1", 0x91 - 0x81 is 16, and '!' + 16 is '1'.
            narrow += static_cast<char>('!' + (byte(2) - kFirstOfFirstRow));
        } else if (rest.size() >= kLength && byte(0) == kLead && byte(1) == kSecondRow &&
                   byte(2) >= kFirstOfSecondRow && byte(2) <= kLastOfSecondRow) {
            // The letters from "a" on lie in this second row: EF BD 81 gives 0x81 - 0x80 = 1, and
            // '`' + 1 is 'a'.
            narrow += static_cast<char>('`' + (byte(2) - kFirstOfSecondRow));
        } else {
            // Copying one byte at a time keeps other characters whole: EF and E3 only ever begin a
            // character, so the bytes that follow are not mistaken for a twin.
            narrow += rest.front();
            ++at;
            continue;
        }
        at += kLength;
    }
    return narrow;
}

bool EqualsNoCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, {}, AsciiUpper, AsciiUpper);
}

CString ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    CString result;
    // An empty `from` would be found at 0 for ever, so it leaves the text unchanged. The search
    // resumes behind each match and never looks at what was inserted: "aaa" with "aa" replaced by
    // "b" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result += text;
}

std::vector<CString> Split(std::string_view text, char separator)
{
    std::vector<CString> fields;
    // The bound is <= so that a trailing separator still yields its empty field: for "a," start
    // goes 0, 2, 3 and the fields are "a" and "".
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

CString Join(const std::vector<CString>& fields, std::string_view separator)
{
    CString result;
    for (const CString& field : fields) {
        // Compared by address and not by value, so a later field equal to the first still gets its
        // separator.
        if (&field != &fields.front())
            result += separator;
        result += field;
    }
    return result;
}

CString SplitFirstToken(CString& text, std::string_view separator)
{
    const size_t at = text.find(separator);
    // With a comma as separator, "a" and "a," both return "a" and leave the text empty, so the
    // caller cannot tell them apart.
    if (at == CString::npos)
        return std::exchange(text, {});
    CString token = text.substr(0, at);
    text.erase(0, at + separator.size());
    return token;
}
