#include "framework/pages/PageReplies.h"

#include "platform/base/Big5.h"
#include "platform/base/Text.h"
#include "platform/ui/StandardDialogs.h"

bool IsBareEnvelope(std::string_view reply, size_t envelopeBytes)
{
    return Big5Length(reply) <= envelopeBytes;
}

std::optional<CString> CutRowContent(std::string_view reply)
{
    constexpr std::string_view kStart = "CDATA[";
    constexpr std::string_view kEnd = "]]></Row>";
    const size_t start = reply.find(kStart);
    const size_t end = reply.find(kEnd);
    if (end == std::string_view::npos || start > end)
        return std::nullopt;
    return CString(reply.substr(0, end).substr(start + kStart.size()));
}

std::optional<CString> CutPageAddress(std::string_view reply)
{
    const CString address = Trim(CutRowContent(reply).value_or(""));
    return IsWebAddress(address) ? std::optional(address) : std::nullopt;
}

CString CutHtmlText(std::string_view reply)
{
    constexpr size_t kTrailerBytes = 23;
    return LeftBig5(reply, std::max(Big5Length(reply), kTrailerBytes) - kTrailerBytes);
}
