// Paths and whole-file reading and writing.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string_view>

CString JoinPath(const CString& folder, const CString& name);
CString FolderOf(const CString& path);
bool FolderExists(const CString& folder);
CString DocumentsFolder();
// Where the user's programs keep what they write as they run, such as logs: $XDG_STATE_HOME, or ~/.local/state when
// that is not set to an absolute path.
CString UserStateFolder();

std::optional<std::string> ReadFileBytes(const CString& path);

// Writes beside the target and then renames, so that a failure leaves an earlier file whole.
[[nodiscard]] bool WriteFileBytes(const CString& path, std::string_view bytes);
