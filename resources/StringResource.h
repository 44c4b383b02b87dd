// The tables of the library's strings include this; QV_STRING is the platform's.
#pragma once

#include "platform/base/StringTable.h"
