// From what the user typed into a symbol box to a stock's symbol id.
#pragma once

#include "platform/base/Types.h"

// The box may show a name after the code, and the code may be typed in full-width digits.
CString FirstWord(const CString& text);

// The id that a typed stock code most likely means; a code that no market knows is taken for a listed stock.
// A text with a dot is an id already.
CString GuessStockSymbol(const CString& code);
