// Strings of the platform's own windows.
#pragma once

#include "platform/base/StringTable.h"

// The application's name: it heads every message box and dialog that brings no title of its own.
QV_STRING(IDS_APP_TITLE, 57344, "交易平台");
