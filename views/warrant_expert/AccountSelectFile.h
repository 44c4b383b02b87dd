// The small file in which the warrant profit screen remembers the account that was chosen.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string>

inline constexpr const char* kAccountSelectFile = "WarrStockSetting1_1.xml";

// The file's bytes: Big5, the account id as the attribute Setting, and no line end after the root's end.
std::string AccountSelectBytes(const CString& accountId);

// Written beside the file and renamed over it: true only once the new file stands whole.
[[nodiscard]] bool SaveAccountSelect(const CString& path, const CString& accountId);

// Nothing when the file is missing or not well-formed; an empty id when it names none.
std::optional<CString> LoadAccountSelect(const CString& path);
