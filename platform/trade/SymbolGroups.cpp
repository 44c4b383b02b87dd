/*
 * Reads and writes the user's symbol groups as XML, merges them with other lists, and works out
 * which symbols an addition really brings. Parsing, merging and adding all go through the same two
 * helpers, which find a group by its exact name and append a symbol only where its list lacks it.
 * Loading and saving wrap the parser and the writer around a file. Nothing is kept between calls:
 * the callers own the vectors.
 */
#include "platform/trade/SymbolGroups.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"

#include <algorithm>

namespace {

constexpr const char* kRoot = "SymbolGroups";
constexpr const char* kGroup = "Group";
constexpr const char* kName = "Name";
constexpr const char* kSymbol = "Symbol";
constexpr const char* kId = "ID";

bool Holds(const std::vector<CString>& symbols, const CString& symbol)
{
    return std::ranges::find(symbols, symbol) != symbols.end();
}

// Looks in the growing list, so repeats within `symbols` drop out too: B, A, B added to a list of
// A gives A, B.
void AppendMissing(std::vector<CString>& to, const std::vector<CString>& symbols)
{
    for (const CString& symbol : symbols) {
        if (!Holds(to, symbol))
            to.push_back(symbol);
    }
}

// The list of that name, made at the end when there is none; a user's group goes by its name alone.
SymbolList& GroupNamed(std::vector<SymbolList>& lists, const CString& name)
{
    // The reference returned points into `lists`, and a later emplace_back may move the elements,
    // so it is used at once and not held.
    const auto same = std::ranges::find(lists, name, &SymbolList::name);
    return same != lists.end() ? *same : lists.emplace_back(SymbolList{.id = name, .name = name});
}

} // namespace

std::optional<std::vector<SymbolList>> ParseSymbolGroups(std::string_view bytes)
{
    const std::optional<XmlElement> root = CXMLHelper::ParseXML(CXMLHelper::DecodeDocument(bytes));
    if (!root || root->name != kRoot)
        return std::nullopt;
    std::vector<SymbolList> groups;
    for (const XmlElement& element : root->children) {
        // Trimmed before it is compared, so names that differ only in outer blanks fall into one
        // group.
        const CString name = Trim(element.Attribute(kName).value_or(""));
        if (element.name != kGroup || name.empty())
            continue;
        std::vector<CString> symbols;
        for (const XmlElement& child : element.children) {
            if (const CString id = Trim(child.Attribute(kId).value_or("")); child.name == kSymbol && !id.empty())
                symbols.push_back(id);
        }
        // Two elements of one name, as a hand-edited file may have, make one group.
        AppendMissing(GroupNamed(groups, name).symbols, symbols);
    }
    return groups;
}

std::string SymbolGroupsBytes(const std::vector<SymbolList>& groups)
{
    XmlElement root{.name = kRoot};
    for (const SymbolList& group : groups) {
        XmlElement& element = root.children.emplace_back(XmlElement{.name = kGroup});
        // Only the name is written. Parsing sets the id from it again, so an id that differs from
        // the name does not survive a save.
        element.attributes[kName] = group.name;
        for (const CString& symbol : group.symbols)
            element.children.push_back({.name = kSymbol, .attributes = {{kId, symbol}}});
    }
    return "<?xml version='1.0' encoding='utf-8' ?>\n" + root.ToXml() + "\n";
}

std::vector<SymbolList> LoadSymbolGroups(const CString& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(path);
    std::optional<std::vector<SymbolList>> groups = bytes ? ParseSymbolGroups(*bytes) : std::nullopt;
    return groups ? std::move(*groups) : std::vector<SymbolList>();
}

bool SaveSymbolGroups(const CString& path, const std::vector<SymbolList>& groups)
{
    return WriteFileBytes(path, SymbolGroupsBytes(groups));
}

// Takes `lists` by value and works on that copy. With A holding 1, 2 and groups A of 2, 3 and B of
// 4, the result is A with 1, 2, 3, then B with 4.
std::vector<SymbolList> MergeSymbolGroups(std::vector<SymbolList> lists, const std::vector<SymbolList>& groups)
{
    for (const SymbolList& group : groups) {
        AppendMissing(GroupNamed(lists, group.name).symbols, group.symbols);
    }
    return lists;
}

std::vector<CString> SymbolsOfText(const CString& text)
{
    std::vector<CString> symbols;
    for (const CString& part : Split(text, ',')) {
        if (const CString symbol = Trim(part); !symbol.empty() && !Holds(symbols, symbol))
            symbols.push_back(symbol);
    }
    return symbols;
}

std::vector<CString> AddGroupSymbols(std::vector<SymbolList>& groups, const std::vector<SymbolList>& shown,
                                     const CString& group, const std::vector<CString>& symbols)
{
    const auto list = std::ranges::find(shown, group, &SymbolList::name);
    std::vector<CString> added;
    for (const CString& symbol : symbols) {
        // Measured against the merged list, so a symbol that the feed already lists under this
        // name is not stored again in the user's group.
        if ((list == shown.end() || !Holds(list->symbols, symbol)) && !Holds(added, symbol))
            added.push_back(symbol);
    }
    // Leaves before GroupNamed, which would otherwise make an empty group.
    if (added.empty())
        return added;
    AppendMissing(GroupNamed(groups, group).symbols, added);
    return added;
}
