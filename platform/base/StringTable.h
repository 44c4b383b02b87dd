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
