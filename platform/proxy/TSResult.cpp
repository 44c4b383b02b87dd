#include "platform/proxy/TSResult.h"

#include "platform/base/Text.h"

namespace {

// Opens the first line of a cache text, so that a replayed answer shows when it was given and not the present time.
constexpr std::string_view kTimeMark = "@ServerTime=";

} // namespace

ITSResult::ITSResult(RequestIds ids, TSReply reply) : m_ids(ids), m_reply(std::move(reply)) {}

CString ITSResult::GetCacheText() const
{
    return CString(kTimeMark) + ReplaceAll(m_reply.serverTime, "\n", " ") + '\n' + m_reply.text;
}

std::shared_ptr<ITSResult> KXPCreateResult(RequestIds ids, const CString& cacheText)
{
    if (cacheText.empty())
        return nullptr;
    TSReply reply{.text = cacheText};
    if (cacheText.starts_with(kTimeMark))
        reply.serverTime = SplitFirstToken(reply.text, "\n").substr(kTimeMark.size());
    return std::make_shared<ITSResult>(ids, std::move(reply));
}
