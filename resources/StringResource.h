// QV_STRING gives a string id its name, number and text in one line.
#pragma once

#include "platform/base/StringTable.h"

// One generated source file includes every family's strings with QV_DEFINE_STRINGS set,
// so a name or a number that is defined twice fails the build.
#ifdef QV_DEFINE_STRINGS
#define QV_STRING(name, id, text)                                                                                      \
    inline constexpr UINT name = id;                                                                                   \
    static const CStringRegistration kString##id(id, text)
#else
#define QV_STRING(name, id, text) inline constexpr UINT name = id
#endif
