// Paths and whole-file reading and writing.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string_view>

CString JoinPath(const CString& folder, const CString& name);
CString FolderOf(const CString& path);
bool FolderExists(const CString& folder);
CString DocumentsFolder();

// The folder of the program or shared library that holds this address.
CString ModuleFolder(const void* address);

std::optional<std::string> ReadFileBytes(const CString& path);

// Writes beside the target and then renames, so that a failure leaves an earlier file whole.
[[nodiscard]] bool WriteFileBytes(const CString& path, std::string_view bytes);
