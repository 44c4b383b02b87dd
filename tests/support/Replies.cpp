#include "tests/support/Replies.h"

CString ReplyOf(const std::vector<CString>& rows)
{
    return ReplyOfBlocks({{"Data", rows}});
}

CString ReplyOfBlocks(const std::vector<ReplyBlock>& blocks)
{
    CString text = "<Result>";
    for (const ReplyBlock& block : blocks) {
        text += "<" + block.name + ">";
        for (const CString& row : block.rows)
            text += "<Row " + row + "/>";
        text += "</" + block.name + ">";
    }
    return text + "</Result>";
}

CString WithFirstRowTwice(const CString& reply)
{
    const size_t start = reply.find("<Row ");
    const size_t end = reply.find("/>", start);
    if (start == CString::npos || end == CString::npos)
        return reply;
    const CString row = reply.substr(start, end + 2 - start);
    return reply.substr(0, start) + row + reply.substr(start);
}
