// What the library asks of the system that it runs on.
#pragma once

#include "platform/base/Types.h"

// Whether the program's language is Traditional Chinese.
bool IsTraditionChinese();

// A new GUID as "1b4e28ba-2fa1-41d2-883f-0016d3cca427".
CString CreateGuid();
