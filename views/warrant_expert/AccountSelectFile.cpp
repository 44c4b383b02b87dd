/*
 * Keeps one account id as the Setting attribute of an AccountSelect element under a Result root.
 * Saving writes the whole document anew, and loading accepts no other root name.
 */
#include "views/warrant_expert/AccountSelectFile.h"

#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Xml.h"
#include "views/warrant_expert/SettingsText.h"

std::string AccountSelectBytes(const CString& accountId)
{
    // The id stands between single quotes, so a raw apostrophe in it would end the attribute
    // early.
    return EncodeXmlText(kSettingsDeclaration + CString("<Result>\n<AccountSelect Setting='") +
                         EscapeSettingValue(accountId) + "'/>\n</Result>");
}

bool SaveAccountSelect(const CString& path, const CString& accountId)
{
    return WriteFileBytes(path, AccountSelectBytes(accountId));
}

std::optional<CString> LoadAccountSelect(const CString& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    const std::optional<XmlElement> root = CXMLHelper::ParseXML(CXMLHelper::DecodeDocument(*bytes));
    if (!root || root->name != "Result")
        return std::nullopt;
    const XmlElement* select = root->Child("AccountSelect");
    // A missing element and a missing attribute both end as an empty id.
    return select ? select->Attribute("Setting").value_or(CString()) : CString();
}
