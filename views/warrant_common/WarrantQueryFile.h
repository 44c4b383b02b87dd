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

// Written beside the file and renamed over it: true only once the new file stands whole.
[[nodiscard]] bool SaveWarrantQuery(const CString& path, const WarrantTabs& tabs);

// The file's bytes, as written.
std::string WarrantQueryBytes(const WarrantTabs& tabs);
// Nothing for bytes that are not such a file.
std::optional<WarrantTabs> ParseWarrantQuery(std::string_view bytes);

// Nothing when the file is missing or not well-formed. Each child of a strip element is one tab, whatever strip
// its kind belongs to.
std::optional<WarrantTabs> LoadWarrantQuery(const CString& path);
