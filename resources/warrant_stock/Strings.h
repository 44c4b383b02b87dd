// Strings of the warrant-by-stock screens.
#pragma once

#include "resources/warrant_common/Strings.h"
