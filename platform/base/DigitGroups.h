// Numbers written with their thousands grouped, as every figure on show is.
#pragma once

#include "platform/base/Types.h"

// Groups thousands. With decimals of 0 or more it first rounds (halves away from zero) or pads to that many; with -1
// it keeps those of the text. It accepts its own output and a unit suffix ("1200股"), and passes any other text
// through. Works on the digits, so that no digit is lost however long the number is.
CString GroupDigits(const CString& text, int decimals = -1);
