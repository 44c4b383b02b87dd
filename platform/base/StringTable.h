// The captions and messages that are loaded by numeric id.
#pragma once

#include "platform/base/Types.h"

// The text of a string id; empty for an id that is not defined.
CString LoadStringById(UINT id);

// Enters one text in the table for as long as the object lives.
class CStringRegistration
{
public:
    CStringRegistration(UINT id, const char* text);
    ~CStringRegistration();

private:
    UINT m_id;
};

// QV_STRING gives a string id its name, number and text in one line. Each library has one source file that sets
// QV_DEFINE_STRINGS and includes all of its tables; there a number that is defined twice is a second kString<number>,
// and a name a second constant, so either fails the build. That file may define QV_STRING_TEXT itself to take in
// another library's table for its numbers alone.
#define QV_STRING(name, id, text)                                                                                      \
    inline constexpr UINT name = id;                                                                                   \
    QV_STRING_TEXT(id, text)
#ifndef QV_STRING_TEXT
#ifdef QV_DEFINE_STRINGS
#define QV_STRING_TEXT(id, text) static const CStringRegistration kString##id(id, text)
#else
#define QV_STRING_TEXT(id, text) static_assert(true)
#endif
#endif
