/*
 * Builds small XML replies as text and derives faulty variants from them. The variants are made by
 * searching the finished text for "<Row " and "/>", so they depend on the exact spelling that
 * ReplyOfBlocks writes.
 */
#include "tests/support/Replies.h"

#include "platform/base/Text.h"

CString ReplyOf(const std::vector<CString>& rows)
{
    return ReplyOfBlocks({{"Data", rows}});
}

// Nothing is escaped: names and attributes must already be valid XML. A block without rows still
// gets its opening and closing tags.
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

std::vector<CString> WithRowsMisshapen(const CString& reply)
{
    constexpr std::string_view kStart = "<Row ";
    constexpr std::string_view kEnd = "/>";
    CString inCopies;
    size_t copied = 0;
    // `copied` marks the end of the input already written out. "<Row A='1'/>" becomes "<Row
    // A='1'><Row A='1'/></Row>".
    for (size_t start = reply.find(kStart); start != CString::npos; start = reply.find(kStart, copied)) {
        const size_t end = reply.find(kEnd, start);
        if (end == CString::npos)
            break;
        const CString row = reply.substr(start, end + kEnd.size() - start);
        inCopies +=
            reply.substr(copied, start - copied) + row.substr(0, row.size() - kEnd.size()) + ">" + row + "</Row>";
        copied = end + kEnd.size();
    }
    inCopies += reply.substr(copied);
    // Two past the opening quote is just after the value's first character: '2330' becomes
    // '2&#0;330'. A reply without a quoted value stays as it is.
    const size_t value = reply.find('\'', reply.find(kStart));
    const CString withNul =
        value == CString::npos ? reply : reply.substr(0, value + 2) + "&#0;" + reply.substr(value + 2);
    return {ReplaceAll(reply, "<Row ", "<Row>1,000</Row><Row "),
            ReplaceAll(ReplaceAll(reply, "<Row ", "<Row><Row "), "/>", "/></Row>"), inCopies, withNul};
}

std::vector<CString> DamagedReplies(const std::function<CString(const CString& figure)>& replyOf,
                                    const CString& soundFigure)
{
    // Text after a figure, one beyond any real figure, and what is no number at all.
    std::vector<CString> replies = WithRowsMisshapen(replyOf(soundFigure));
    // For a sound figure of 1000 the first is "1000abc". The others are forms that a C-style
    // number parser can accept, 1e308 even as a finite double.
    for (const CString& damaged : {soundFigure + "abc", CString("1e308"), CString("NaN"), CString("0x4B1")})
        replies.push_back(replyOf(damaged));
    return replies;
}
