#include "framework/orders/VolumeSplit.h"

std::vector<std::int64_t> SplitVolume(std::int64_t volume, std::int64_t chunk)
{
    if (volume < 1)
        return {};
    if (chunk < 1)
        return {volume};
    std::vector<std::int64_t> pieces(static_cast<size_t>((volume - 1) / chunk), chunk);
    pieces.push_back(volume - chunk * static_cast<std::int64_t>(pieces.size()));
    return pieces;
}
