// The symbol groups that the user fills from the screens, kept in a file of the user's folder beside the watch lists
// of the quote feed.
#pragma once

#include "platform/quotes/QuoteFeed.h"

#include <optional>
#include <string_view>
#include <vector>

inline constexpr const char* kSymbolGroupsFile = "SymbolGroups.xml";

// The groups in the order they were made. Nothing for bytes that are not such a file.
std::optional<std::vector<SymbolList>> ParseSymbolGroups(std::string_view bytes);
std::string SymbolGroupsBytes(const std::vector<SymbolList>& groups);
// No groups for a file that is missing or cannot be read.
std::vector<SymbolList> LoadSymbolGroups(const CString& path);
// Written beside the file and renamed over it: true only once the new file stands whole.
[[nodiscard]] bool SaveSymbolGroups(const CString& path, const std::vector<SymbolList>& groups);

// The feed's lists with the user's groups: a group named as a list extends it, the others follow in their order.
// A symbol is listed once in a list.
std::vector<SymbolList> MergeSymbolGroups(std::vector<SymbolList> lists, const std::vector<SymbolList>& groups);

// The symbols of a comma-separated text, trimmed, without empty parts or repeats.
std::vector<CString> SymbolsOfText(const CString& text);

// Adds to `groups` the symbols that the list of that name in `shown` (the merged lists) lacks, making the group at the
// end when there is none of that name. Returns the symbols added.
std::vector<CString> AddGroupSymbols(std::vector<SymbolList>& groups, const std::vector<SymbolList>& shown,
                                     const CString& group, const std::vector<CString>& symbols);
