#include "platform/base/Xml.h"

#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <pugixml.hpp>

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

} // namespace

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
    if (!document.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8))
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
    const std::optional<CodePage> page = DeclaredCodePage(bytes);
    return page ? DecodeText(bytes, *page) : bytes;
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
