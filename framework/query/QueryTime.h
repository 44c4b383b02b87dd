// The caption that says when a result was made.
#pragma once

#include "platform/base/Types.h"

// "查詢時間 [2026/03/18 10:30:00]"; with the time now when the server gave none.
CString FormatQueryTime(const CString& serverTime);
