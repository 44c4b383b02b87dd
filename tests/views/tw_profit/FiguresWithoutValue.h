// A reply row whose figures have no value, in each of the ways a server writes that: left empty, written as dashes,
// or left out.
#pragma once

#include "platform/base/Types.h"

#include <initializer_list>
#include <optional>
#include <vector>

struct FiguresWithoutValue
{
    const char* name;
    std::optional<const char*> written; // nothing for fields left out
};

inline const std::vector<FiguresWithoutValue>& FigureDamages()
{
    static const std::vector<FiguresWithoutValue> damages = {
        {"empty", ""}, {"dashes", "--"}, {"left out", std::nullopt}};
    return damages;
}

// The row's other fields, then each figure as the damage writes it.
inline CString RowWithout(const FiguresWithoutValue& damage, const CString& others,
                          std::initializer_list<const char*> figures)
{
    CString row = others;
    if (damage.written) {
        for (const char* figure : figures)
            row += " " + CString(figure) + "='" + *damage.written + "'";
    }
    return row;
}
