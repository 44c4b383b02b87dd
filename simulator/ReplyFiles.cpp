/*
 * Picks files by comparing names with a folder's listing. For a reply, MatchFile scores each
 * listed path against the service and its parameters, and ReadReplyFile loads the best one and
 * trims it to the text to send; a page needs an exact path below pages/. The folder is listed anew
 * for each call, so added or renamed files count at once.
 */
#include "simulator/ReplyFiles.h"

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/QtText.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"

#include <QDirIterator>

namespace {

constexpr std::string_view kPages = "pages/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Relative paths, sorted.
std::set<CString> ListFiles(const CString& folder)
{
    std::set<CString> paths;
    // Qt takes an empty path for the current directory, so an unset folder has to stop here.
    if (folder.empty())
        return paths;
    const QDir top(QDir(ToQt(folder)).absolutePath());
    for (QDirIterator files(top.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths.insert(FromQt(top.relativeFilePath(files.next())));
    return paths;
}

// How many conditions the file's name makes; nothing unless it answers this request.
std::optional<std::size_t> MatchFile(const CString& path, const CString& service, const ITSParam& params)
{
    const CString name = path.substr(path.rfind('/') + 1);
    if (path.starts_with(kPages) || !name.starts_with(service + '.'))
        return std::nullopt;
    // For service S, "S.1=B.xml" leaves "1=B" and "xml". A dot also ends a condition, so a value
    // that contains one cannot be matched.
    std::vector<CString> conditions = Split(name.substr(service.size() + 1), '.');
    if (conditions.empty() || !std::set<CString>{"xml", "html", "txt"}.contains(conditions.back()))
        return std::nullopt;
    conditions.pop_back();
    for (CString& value : conditions) {
        if (value.find('=') == CString::npos)
            return std::nullopt;
        const int index = ToInt(SplitFirstToken(value, "="));
        if (params.GetTextAt(index) != value)
            return std::nullopt;
    }
    return conditions.size();
}

} // namespace

std::optional<CString> ReadReplyFile(const CString& folder, const CString& service, const ITSParam& params)
{
    CString best;
    std::optional<std::size_t> bestMatch;
    for (const CString& path : ListFiles(folder)) {
        // An empty optional is less than any number: a file without conditions (0) beats having
        // none, and a file that does not match never wins. On a tie the first path in sorted order
        // stays.
        if (const std::optional<std::size_t> match = MatchFile(path, service, params); match > bestMatch) {
            best = path;
            bestMatch = match;
        }
    }
    std::optional<std::string> bytes = bestMatch ? ReadFileBytes(JoinPath(folder, best)) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    // The text is cut where it lies: a large reply is not copied on its way out.
    if (bytes->starts_with(kByteOrderMark))
        bytes->erase(0, kByteOrderMark.size());
    CString text = CXMLHelper::TakeDocument(std::move(*bytes));
    // The line end that an editor adds is no part of a reply.
    text.erase(text.find_last_not_of("\r\n") + 1);
    return text;
}

std::optional<std::string> ReadPageFile(const CString& folder, const CString& path)
{
    const std::set<CString> files = ListFiles(folder);
    const auto found = files.find(CString(kPages) + path);
    return found == files.end() ? std::nullopt : ReadFileBytes(JoinPath(folder, *found));
}
