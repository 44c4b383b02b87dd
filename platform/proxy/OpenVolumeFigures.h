// The order figures that together tell what of an order is still open: what was ordered, less what was filled and
// what was cancelled. Without a value for any of them, no open volume is made.
#pragma once

#include "platform/proxy/OrderFigures.h"

inline constexpr unsigned kOpenVolumeFigures =
    OrderFigure::Volume | OrderFigure::MatchedVolume | OrderFigure::CancelledVolume;
