// How a cell names a currency, so that one currency reads alike on every screen.
#pragma once

#include "platform/base/Types.h"

// The active service's name for the currency with that code; the code itself where the service lists none.
CString CurrencyName(const CString& code);
