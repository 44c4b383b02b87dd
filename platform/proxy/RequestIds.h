// The pair that identifies a request and its result.
#pragma once

#include <compare>

struct RequestIds
{
    int id1 = 0;
    int id2 = 0;

    auto operator<=>(const RequestIds&) const = default;
};
