#include "platform/base/Files.h"

#include "platform/base/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

CString JoinPath(const CString& folder, const CString& name)
{
    return FromQt(QDir(ToQt(folder)).filePath(ToQt(name)));
}

CString FolderOf(const CString& path)
{
    return FromQt(QFileInfo(ToQt(path)).absolutePath());
}

bool FolderExists(const CString& folder)
{
    return QFileInfo(ToQt(folder)).isDir();
}

CString DocumentsFolder()
{
    return FromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

CString UserStateFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return FromQt(QDir::cleanPath(state));
    return FromQt(QDir(QDir::homePath()).filePath(".local/state"));
}

std::optional<std::string> ReadFileBytes(const CString& path)
{
    QFile file(ToQt(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool WriteFileBytes(const CString& path, std::string_view bytes)
{
    // The flush is explicit because commit does not notice when its own flush fails.
    QSaveFile file(ToQt(path));
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.flush() && file.commit();
}
