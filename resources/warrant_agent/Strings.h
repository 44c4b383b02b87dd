// Strings of the warrant trading agent.
#pragma once

#include "resources/warrant_common/Strings.h"
