// How a request names an order.
#pragma once

#include "platform/base/Big5.h"

// An order key or order number, as much of it as a request's field holds.
inline CString FitOrderReference(const CString& reference)
{
    constexpr size_t kFieldBytes = 31;
    return LeftBig5(reference, kFieldBytes);
}
