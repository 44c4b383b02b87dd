// Strings of the warrant-by-stock screens.
#pragma once

#include "resources/warrant_common/Strings.h"

QV_STRING(IDS_COL_THRESHOLD_REFERENCE, 51590, "參考值"); // typed by hand; the sell threshold measures against it
