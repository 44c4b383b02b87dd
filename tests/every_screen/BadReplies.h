// The ways in which a good reply is spoilt.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <vector>

struct BadReply
{
    CString name;
    std::function<CString(const CString& good)> spoil;
};

const std::vector<BadReply>& BadReplies();
