/*
 * Builds the text of a comma-separated file field by field, asks where to save it and writes it.
 * AppendCsvField finds its place from the end of the text alone, so a caller appends fields in
 * column order and ends each line with "\n" itself. The dialog and the write are separate steps:
 * an empty path from the first means there is nothing to write.
 */
#include "framework/export/CsvFile.h"

#include "framework/controls/ViewMessage.h"
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "resources/common/Strings.h"

namespace {

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kFolderSetting = "USERFOLDER";

} // namespace

void AppendCsvField(CString& line, const CString& field, bool text)
{
    const bool first = line.empty() || line.back() == '\n';
    if (!first)
        line += text ? ",\t" : ",";
    // Measured after the separator, so a field made only of commas also counts as empty below.
    const size_t start = line.size();
    for (const char c : field) {
        if (c != ',')
            line += c == '\n' || c == '\r' ? ' ' : c;
    }
    // Without this blank the next call would still see the start of a line and leave out its
    // comma, shifting every column left. Empty and then "A" gives " ,A".
    if (first && line.size() == start)
        line += ' ';
}

CString ShowCsvSaveDialog(CWnd* parent, FileDialogOptions options)
{
    CQvcRegMgr settings(kSettingsSection);
    const CString remembered = settings.GetText(kFolderSetting);
    // The remembered folder may have been deleted or never set.
    options.folder = FolderExists(remembered) ? remembered : DocumentsFolder();
    if (options.title.empty())
        options.title = LoadStringById(options.open ? IDS_TITLE_OPEN_FILE : IDS_TITLE_SAVE_FILE);
    if (options.filter.empty())
        options.filter = "CSV File (*.csv) |*.csv||";
    if (options.defaultExtension.empty())
        options.defaultExtension = "*.csv";

    CString path = ShowFileDialog(parent, options);
    if (path.empty())
        return path;
    // The test ignores case: "a.CSV" stays, "a.txt" becomes "a.txt.csv".
    if (!ToUpper(path).ends_with(".CSV"))
        path += ".csv";
    if (FolderOf(path) != remembered)
        settings.SetText(kFolderSetting, FolderOf(path));
    return path;
}

bool WriteCsvFile(CWnd* owner, const CString& path, const CString& text)
{
    // The text must hold bare "\n" only, since a "\r\n" in it would become "\r\r\n".
    if (WriteFileBytes(path, EncodeText(ReplaceAll(text, "\n", "\r\n"))))
        return true;
    ShowViewMessage(owner, Format(LoadStringById(IDS_MSG_CANNOT_WRITE_FILE), path, ""));
    return false;
}
