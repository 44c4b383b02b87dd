// The user's folder and the per-user configuration kept in it.
#pragma once

#include "platform/base/Types.h"

// The usual per-user configuration folder, created on demand, unless the host or a test named another.
CString UserDataFolder();
void SetUserDataFolder(const CString& folder);

// One section of the per-user configuration.
class CQvcRegMgr
{
public:
    explicit CQvcRegMgr(CString section) : m_section(std::move(section)) {}

    CString GetText(const CString& name) const;
    void SetText(const CString& name, const CString& value);
    int GetInt(const CString& name, int fallback) const;
    void SetInt(const CString& name, int value);

private:
    CString m_section;
};
