#include "platform/base/Xml.h"

#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <pugixml.hpp>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

// Our files are three levels deep; the limit keeps a damaged one from exhausting the stack.
constexpr int kMaxDepth = 64;

std::optional<XmlElement> ReadElement(pugi::xml_node node, int depth)
{
    if (depth > kMaxDepth)
        return std::nullopt;
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    for (const pugi::xml_node childNode : node.children()) {
        if (childNode.type() != pugi::node_element)
            continue;
        std::optional<XmlElement> child = ReadElement(childNode, depth + 1);
        if (!child)
            return std::nullopt;
        element.children.push_back(std::move(*child));
    }
    return element;
}

void WriteElement(const XmlElement& element, pugi::xml_node parent)
{
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [attribute, value] : element.attributes)
        node.append_attribute(attribute.c_str()).set_value(value.c_str());
    if (!element.text.empty())
        node.append_child(pugi::node_pcdata).set_value(element.text.c_str());
    for (const XmlElement& child : element.children)
        WriteElement(child, node);
}

struct TextWriter : pugi::xml_writer
{
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }

    CString text;
};

// The code page that the document's declaration names, when it is not UTF-8.
std::optional<CodePage> DeclaredCodePage(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml"))
        return std::nullopt;
    const CString declaration = ToUpper(CString(bytes.substr(0, bytes.find('>'))));
    if (declaration.find("BIG5") != CString::npos)
        return CodePage::Big5;
    if (declaration.find("GB2312") != CString::npos)
        return CodePage::Gb2312;
    return std::nullopt;
}

// The characters of XML 1.0, by their code.
bool IsXmlCharacter(std::uint32_t code)
{
    constexpr std::uint32_t kTab = 0x9, kLineFeed = 0xA, kCarriageReturn = 0xD, kFirstPrintable = 0x20;
    constexpr std::uint32_t kLastBeforeSurrogates = 0xD7FF, kFirstAfterSurrogates = 0xE000;
    constexpr std::uint32_t kLastOfPlaneZero = 0xFFFD, kFirstOfPlaneOne = 0x10000, kLastCode = 0x10FFFF;
    if (code < kFirstPrintable)
        return code == kTab || code == kLineFeed || code == kCarriageReturn;
    return code <= kLastBeforeSurrogates || (code >= kFirstAfterSurrogates && code <= kLastOfPlaneZero) ||
           (code >= kFirstOfPlaneOne && code <= kLastCode);
}

bool IsAllowedByte(unsigned char byte)
{
    return byte >= ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

// Whether the reference that starts at `ampersand` ("&#48;", "&#x30;") names a character of XML; any other text
// there, an entity's name among them, is left to the parser.
bool IsReferenceAllowed(std::string_view text, std::size_t ampersand)
{
    constexpr int kDecimal = 10;
    constexpr int kHexadecimal = 16;
    std::string_view rest = text.substr(ampersand + 1);
    if (!rest.starts_with('#'))
        return true;
    rest.remove_prefix(1);
    const bool hexadecimal = rest.starts_with('x');
    if (hexadecimal)
        rest.remove_prefix(1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(rest.data(), rest.data() + rest.size(), code, hexadecimal ? kHexadecimal : kDecimal);
    // A number too long for any character names none; one not ended by a semicolon is no reference.
    if (error == std::errc::result_out_of_range)
        return false;
    return error != std::errc() || end == rest.data() + rest.size() || *end != ';' || IsXmlCharacter(code);
}

} // namespace

bool CXMLHelper::HoldsOnlyXmlCharacters(std::string_view text)
{
    const auto isAllowedAt = [text](std::size_t at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        return byte == '&' ? IsReferenceAllowed(text, at) : IsAllowedByte(byte);
    };
    std::size_t at = 0;
#if defined(__SSE2__) || defined(_M_X64)
    // Sixteen bytes at a time: only a byte below a blank or an ampersand is looked at, which a reply has at its line
    // ends and its references alone. Every reply passes here, and some are megabytes long.
    constexpr std::size_t kChunk = sizeof(__m128i);
    constexpr std::size_t kChunks = 4; // judged together: nearly all of them hold no such byte
    const __m128i lastControl = _mm_set1_epi8(static_cast<char>(' ' - 1));
    const __m128i ampersands = _mm_set1_epi8('&');
    const auto suspectsAt = [&](std::size_t from) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, lastControl), bytes);
        return _mm_or_si128(control, _mm_cmpeq_epi8(bytes, ampersands));
    };
    for (; at + kChunk * kChunks <= text.size(); at += kChunk * kChunks) {
        const __m128i first = suspectsAt(at), second = suspectsAt(at + kChunk);
        const __m128i third = suspectsAt(at + 2 * kChunk), fourth = suspectsAt(at + 3 * kChunk);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(first, second), _mm_or_si128(third, fourth))) == 0)
            continue;
        for (std::size_t chunk = 0; chunk < kChunks; ++chunk) {
            const std::size_t from = at + chunk * kChunk;
            for (auto suspects = static_cast<unsigned>(_mm_movemask_epi8(suspectsAt(from))); suspects != 0;
                 suspects &= suspects - 1) {
                if (!isAllowedAt(from + static_cast<std::size_t>(std::countr_zero(suspects))))
                    return false;
            }
        }
    }
#else
    // Eight bytes at a time: a word is looked at byte by byte only where one of its bytes is below a blank or is an
    // ampersand, which a reply has at its line ends and its references alone.
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    constexpr std::uint64_t kBlanks = kOnes * ' ';
    constexpr std::uint64_t kAmpersands = kOnes * '&';
    const auto hasZeroByte = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; };
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof(word));
        // A byte below a blank leaves its high bit set after the subtraction, where it had none before.
        const bool belowBlank = ((word - kBlanks) & ~word & kHighBits) != 0;
        if (!belowBlank && hasZeroByte(word ^ kAmpersands) == 0)
            continue;
        for (std::size_t byte = at; byte < at + sizeof(std::uint64_t); ++byte) {
            if (!isAllowedAt(byte))
                return false;
        }
    }
#endif
    for (; at < text.size(); ++at) {
        if (!isAllowedAt(at))
            return false;
    }
    return true;
}

std::optional<CString> XmlElement::Attribute(std::string_view attribute) const
{
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

const XmlElement* XmlElement::Child(std::string_view child) const
{
    const auto found = std::ranges::find(children, child, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

CString XmlElement::ToXml() const
{
    CString xml = "<" + name;
    for (const auto& [attribute, value] : attributes)
        xml += " " + attribute + "='" + CXMLHelper::Escape(value) + "'";
    xml += ">" + CXMLHelper::Escape(text);
    for (const XmlElement& child : children)
        xml += child.ToXml();
    return xml + "</" + name + ">";
}

std::optional<XmlElement> CXMLHelper::ParseXML(std::string_view utf8)
{
    pugi::xml_document document;
    if (!HoldsOnlyXmlCharacters(utf8) ||
        !document.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8))
        return std::nullopt;
    return ReadElement(document.document_element(), 0);
}

std::optional<XmlElement> CXMLHelper::ParseXMLFile(const CString& path)
{
    std::optional<std::string> bytes = ReadFileBytes(path);
    return bytes ? ParseXML(TakeDocument(std::move(*bytes))) : std::nullopt;
}

CString CXMLHelper::DecodeDocument(std::string_view bytes)
{
    const std::optional<CodePage> page = DeclaredCodePage(bytes);
    return page ? DecodeText(bytes, *page) : CString(bytes);
}

CString CXMLHelper::TakeDocument(std::string bytes)
{
    // Returned as it came, not copied: a reply may be megabytes long.
    if (const std::optional<CodePage> page = DeclaredCodePage(bytes))
        return DecodeText(bytes, *page);
    return bytes;
}

std::string CXMLHelper::WriteBig5Document(const XmlElement& root)
{
    pugi::xml_document document;
    WriteElement(root, document);
    TextWriter writer;
    document.save(writer, "\t", pugi::format_indent | pugi::format_attribute_single_quote | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    if (writer.text.ends_with('\n'))
        writer.text.pop_back();
    return EncodeXmlText("<?xml version='1.0' encoding='big5' ?>\n" + writer.text);
}

CString CXMLHelper::Escape(std::string_view text)
{
    static const std::map<char, const char*> kEscapes = {{'&', "&amp;"},   {'<', "&lt;"},   {'>', "&gt;"},
                                                         {'\'', "&apos;"}, {'"', "&quot;"}, {'\t', "&#9;"},
                                                         {'\n', "&#10;"},  {'\r', "&#13;"}};
    CString escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (const auto found = code <= '>' ? kEscapes.find(c) : kEscapes.end(); found != kEscapes.end())
            escaped += found->second;
        else if (code >= ' ') // XML has no way to write the other control characters
            escaped += c;
    }
    return escaped;
}
