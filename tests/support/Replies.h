// Small replies for tests. A row is written as its attributes: "STOCK='2330' QTY='1000'".
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <vector>

struct ReplyBlock
{
    CString name; // "Data", "Data1" ...
    std::vector<CString> rows;
};

// <Result><Data><Row .../>...</Data></Result>
CString ReplyOf(const std::vector<CString>& rows);
// ReplyOfBlocks({{"Data1", {"A='1'"}}, {"Data2", {"B='2'", "B='3'"}}})
CString ReplyOfBlocks(const std::vector<ReplyBlock>& blocks);
// The reply with a copy of its first row before it, as a server that sends one record twice.
CString WithFirstRowTwice(const CString& reply);

// The reply, of rows written as ReplyOfBlocks writes them, in each of the shapes that no reader of rows takes: a row of
// text before each row, each row inside a row without fields, each row inside a copy of itself, and a reference to
// U+0000 in each row's first value. Each is unreadable, whatever its figures.
std::vector<CString> WithRowsMisshapen(const CString& reply);

// The damaged replies that a screen which sends by itself must send nothing from: the sound one misshapen
// (WithRowsMisshapen), then one for each damaged figure, each made by `replyOf` from its figure.
std::vector<CString> DamagedReplies(const std::function<CString(const CString& figure)>& replyOf,
                                    const CString& soundFigure);
