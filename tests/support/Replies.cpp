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
