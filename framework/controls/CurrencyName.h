// How a screen names a currency, so that one currency reads alike in its grid and in its totals.
#pragma once

#include "platform/base/Types.h"

// A currency that a reply or a list of totals writes with its sign ("US$") has its code ("USD"); any other text stays.
CString CurrencyCode(const CString& text);
// Whether two texts stand for one currency, the one by its sign and the other by its code.
bool SameCurrency(const CString& one, const CString& other);
// The active service's name for the currency; the text itself where the service lists it under neither sign nor code.
CString CurrencyName(const CString& text);
