// Web addresses.
#pragma once

#include "platform/base/Types.h"

// "https://host": all that may be logged of an address, whose other parts can sign its holder in.
CString SchemeAndHost(const CString& address);
