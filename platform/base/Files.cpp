#include "platform/base/Files.h"

#include "platform/base/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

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
    // Read straight into the string, so that a file of many megabytes is copied once; whatever is there beyond the
    // size given, as in a file that grows or one of the system's that tells no size, is read after it.
    std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), '\0');
    // A read that fails, at the start or beyond the size given, leaves no file: what came before or after the
    // failure is not its whole content.
    const qint64 read = bytes.empty() ? 0 : file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (read < 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(read));
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    bytes.append(rest.constData(), static_cast<std::size_t>(rest.size()));
    return bytes;
}

bool WriteFileBytes(const CString& path, std::string_view bytes)
{
    // The flush is explicit because commit does not notice when its own flush fails.
    QSaveFile file(ToQt(path));
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.flush() && file.commit();
}
