// The file that keeps the warrant agent's tabs, buy strip first, each tab one settings element.
#pragma once

#include "platform/trade/WarrantArgv.h"

#include <optional>
#include <vector>

inline constexpr const char* kWarrantQueryFile = "WarrantQuery.xml";

struct WarrantTabs
{
    std::vector<CWarrantArgv> buy;
    std::vector<CWarrantArgv> sell;
};

// The text as it is written, before it becomes Big5. A strip without tabs has no element.
CString WarrantQueryText(const WarrantTabs& tabs);

// The file's bytes, as written.
std::string WarrantQueryBytes(const WarrantTabs& tabs);
// Nothing for bytes that are not such a file. Each child of a strip element is one tab, whatever strip its kind
// belongs to.
std::optional<WarrantTabs> ParseWarrantQuery(std::string_view bytes);
