#include "platform/base/Big5.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

const char* CodecName(CodePage page)
{
    return page == CodePage::Big5 ? "windows-950" : "GB2312";
}

bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

// The first UTF-8 character of a text that is not empty.
std::string_view FirstCharacter(std::string_view text)
{
    size_t length = 1;
    while (!IsAscii(text[0]) && length < text.size() && (text[length] & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

// The bytes of one character that is not ASCII; empty when the code page lacks it.
const std::string& EncodeCharacter(std::string_view character, CodePage page)
{
    static std::map<CodePage, std::unordered_map<CString, std::string>> known;
    const auto [entry, isNew] = known[page].try_emplace(CString(character));
    if (isNew) {
        // The converter substitutes look-alikes silently, so only a round trip proves the character.
        const QString unicode = QString::fromUtf8(character.data(), character.size());
        const QByteArray bytes = QStringEncoder(CodecName(page)).encode(unicode);
        if (DecodeText(bytes.toStdString(), page) == character)
            entry->second = bytes.toStdString();
    }
    return entry->second;
}

template <class Substitute>
std::string Encode(std::string_view text, CodePage page, Substitute substitute)
{
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const std::string_view character = FirstCharacter(text);
        if (IsAscii(character[0]))
            bytes += character[0];
        else if (const std::string& encoded = EncodeCharacter(character, page); !encoded.empty())
            bytes += encoded;
        else
            bytes += substitute(character);
        text.remove_prefix(character.size());
    }
    return bytes;
}

} // namespace

CString DecodeText(std::string_view bytes, CodePage page)
{
    if (std::ranges::all_of(bytes, IsAscii))
        return CString(bytes);
    QStringDecoder decoder(CodecName(page), QStringConverter::Flag::Stateless);
    // The converter would drop half a character at the very end without a mark, so it is given one more byte.
    QString text = decoder.decode(QByteArray(bytes.data(), bytes.size()) + '\n');
    if (text.endsWith('\n'))
        text.chop(1);
    return text.toStdString();
}

std::string EncodeText(std::string_view text, CodePage page)
{
    return Encode(text, page, [](std::string_view) { return '?'; });
}

std::string EncodeXmlText(std::string_view text, CodePage page)
{
    return Encode(text, page, [](std::string_view character) {
        const auto codePoints = QString::fromUtf8(character.data(), character.size()).toUcs4();
        return "&#" + std::to_string(codePoints.value(0, QChar::ReplacementCharacter)) + ";";
    });
}

size_t Big5Length(std::string_view text)
{
    return EncodeText(text).size();
}

CString LeftBig5(std::string_view text, size_t bytes)
{
    // No character takes more bytes in Big5 than in UTF-8 ('?' for one that Big5 lacks), so a text that fits in
    // UTF-8 fits whole.
    if (text.size() <= bytes)
        return CString(text);
    size_t end = 0;
    for (size_t used = 0; end < text.size();) {
        const std::string_view character = FirstCharacter(text.substr(end));
        used += Big5Length(character);
        if (used > bytes)
            break;
        end += character.size();
    }
    return CString(text.substr(0, end));
}

CString SkipBig5(std::string_view text, size_t bytes)
{
    return CString(text.substr(LeftBig5(text, bytes).size()));
}

std::string Big5SortKey(std::string_view text)
{
    return EncodeText(text);
}
