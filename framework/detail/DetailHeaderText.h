// An order summed up in a side and four short lines.
#pragma once

#include "platform/trade/Order.h"

struct DetailHeaderText
{
    Side side = Side::None;
    CString dateAndAccount = {};
    CString reference = {};
    CString product = {};
    CString terms = {};
};

// The match detail's header says a little less about conditions and price kinds.
enum class DetailHeaderStyle
{
    Order,
    Match
};

DetailHeaderText BuildHeaderText(COrder order, DetailHeaderStyle style, CreditType creditType);
