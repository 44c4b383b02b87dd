/*
 * Keeps each setting as text in Settings.ini in the user's folder, opened anew for each call, so a
 * folder named by SetUserDataFolder holds from the next read or write.
 */
#include "platform/base/Settings.h"

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/QtText.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

CString g_userFolder;

QSettings OpenSettings()
{
    return QSettings(ToQt(JoinPath(UserDataFolder(), "Settings.ini")), QSettings::IniFormat);
}

} // namespace

CString UserDataFolder()
{
    if (g_userFolder.empty()) {
        const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        g_userFolder = JoinPath(FromQt(root), "qvTradeView");
    }
    QDir().mkpath(ToQt(g_userFolder));
    return g_userFolder;
}

void SetUserDataFolder(const CString& folder)
{
    // An empty text restores the usual folder.
    g_userFolder = folder;
}

CString CQvcRegMgr::GetText(const CString& name) const
{
    return FromQt(OpenSettings().value(ToQt(m_section + "/" + name)).toString());
}

void CQvcRegMgr::SetText(const CString& name, const CString& value)
{
    // The temporary QSettings writes the change out when this statement ends.
    OpenSettings().setValue(ToQt(m_section + "/" + name), ToQt(value));
}

int CQvcRegMgr::GetInt(const CString& name, int fallback) const
{
    const CString text = GetText(name);
    // A missing entry and an empty one both give the fallback.
    return text.empty() ? fallback : ToInt(text);
}

void CQvcRegMgr::SetInt(const CString& name, int value)
{
    SetText(name, std::to_string(value));
}
