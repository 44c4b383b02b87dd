// Small replies for tests. A row is written as its attributes: "STOCK='2330' QTY='1000'".
#pragma once

#include "platform/base/Types.h"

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
