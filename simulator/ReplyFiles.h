// Finds reply files and pages. A name from a request is only ever compared with the files that a folder holds, and
// never becomes part of a path, so it cannot lead out of the folder.
#pragma once

#include "platform/proxy/TSParam.h"

#include <optional>

// The text of SERVICE.xml, .html or .txt anywhere under the folder but in its pages, as UTF-8. SERVICE.1=B.xml is
// preferred when parameter 1 is "B", and of several such files the one with the most conditions.
std::optional<CString> ReadReplyFile(const CString& folder, const CString& service, const ITSParam& params);

// The bytes of the file that has this relative path in the folder's pages.
std::optional<std::string> ReadPageFile(const CString& folder, const CString& path);
