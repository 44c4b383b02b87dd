#include "views/warrant_expert/AccountSelectFile.h"

#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Xml.h"

namespace {

// Only the characters that would end the value or start markup; readers of the file expect no other entity.
CString EscapeValue(const CString& value)
{
    CString escaped;
    for (const char c : value) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::string AccountSelectBytes(const CString& accountId)
{
    return EncodeXmlText("<?xml version='1.0' encoding='big5' ?>\n<Result>\n<AccountSelect Setting='" +
                         EscapeValue(accountId) + "'/>\n</Result>");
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
    return select ? select->Attribute("Setting").value_or(CString()) : CString();
}
