/*
 * Writes the tabs of the buy and sell strips as one XML document and reads them back. The element
 * names are shared by both directions, so changing one makes files already saved unreadable or
 * loses a strip.
 */
#include "views/warrant_common/WarrantQueryFile.h"

#include "platform/base/Big5.h"
#include "platform/base/Xml.h"

namespace {

constexpr const char* kRoot = "Warrant";
constexpr const char* kBuyStrip = "WarrantBuyTab";
constexpr const char* kSellStrip = "WarrantSellTab";

CString StripText(const char* name, const std::vector<CWarrantArgv>& tabs)
{
    // A strip without tabs is left out altogether; ReadStrip turns the missing element back into
    // an empty list.
    if (tabs.empty())
        return {};
    CString text = CString("<") + name + ">\n";
    for (const CWarrantArgv& tab : tabs)
        text += tab.SaveArgv().ToXml() + "\n";
    return text + "</" + name + ">\n";
}

std::vector<CWarrantArgv> ReadStrip(const XmlElement& root, const char* name)
{
    std::vector<CWarrantArgv> tabs;
    if (const XmlElement* strip = root.Child(name)) {
        for (const XmlElement& child : strip->children) {
            // Each child becomes a tab in document order, whatever its element name, so the order
            // of the tabs survives saving.
            CWarrantArgv& argv = tabs.emplace_back();
            (void)argv.LoadArgv(child); // a tab that cannot be read still opens, with what it holds
        }
    }
    return tabs;
}

} // namespace

CString WarrantQueryText(const WarrantTabs& tabs)
{
    return CString("<?xml version='1.0' encoding='big5' ?>\n") + "<" + kRoot + ">\n" + StripText(kBuyStrip, tabs.buy) +
           StripText(kSellStrip, tabs.sell) + "</" + kRoot + ">\n";
}

std::string WarrantQueryBytes(const WarrantTabs& tabs)
{
    return EncodeXmlText(WarrantQueryText(tabs));
}

std::optional<WarrantTabs> ParseWarrantQuery(std::string_view bytes)
{
    const std::optional<XmlElement> root = CXMLHelper::ParseXML(CXMLHelper::DecodeDocument(bytes));
    // Only unreadable XML or another root name fails the whole file; a missing strip does not.
    if (!root || root->name != kRoot)
        return std::nullopt;
    return WarrantTabs{.buy = ReadStrip(*root, kBuyStrip), .sell = ReadStrip(*root, kSellStrip)};
}
