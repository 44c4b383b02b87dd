// The trade server's answer to one request.
#pragma once

#include "platform/base/Types.h"
#include "platform/proxy/RequestIds.h"

#include <memory>

inline constexpr int kResultOk = 0;

// What a server fills in.
struct TSReply
{
    CString text = {};       // UTF-8 whatever it declares: XML rows, typed records as XML, or a page
    CString serverTime = {}; // "YYYYMMDD hhmmss"
    int code = kResultOk;
    CString codeText = {};
    CString codeMsg = {};
};

class ITSResult
{
public:
    ITSResult(RequestIds ids, TSReply reply);

    RequestIds GetResultIds() const { return m_ids; }
    int GetResultCode() const { return m_reply.code; }
    const CString& GetCodeText() const { return m_reply.codeText; }
    const CString& GetCodeMsg() const { return m_reply.codeMsg; }
    const CString& GetServerTime() const { return m_reply.serverTime; }
    const CString& GetReplyText() const { return m_reply.text; }

    // The reply text and the server time in one text, for KXPCreateResult.
    CString GetCacheText() const;

private:
    RequestIds m_ids;
    TSReply m_reply;
};

// A successful result rebuilt from a cache text or from a bare reply text; null for an empty text.
std::shared_ptr<ITSResult> KXPCreateResult(RequestIds ids, const CString& cacheText);
