// What a view leaves with the host so that, created anew, it can show its last answer at once.
#pragma once

#include "platform/base/Time.h"
#include "platform/proxy/RequestIds.h"

#include <array>
#include <vector>

struct CQvtCacheItem
{
    CString key;
    RequestIds ids;
    CString text;               // the result's cache text
    std::vector<CString> texts; // of a query that takes several requests
    CString account;
    CTime from;
    CTime to;
    CString symbol;               // the one that the answer was narrowed to, if any
    std::array<int, 2> choices{}; // the view's own filter choices

    // Empties all but the key.
    void ResetElement() { *this = CQvtCacheItem{.key = key}; }
};
