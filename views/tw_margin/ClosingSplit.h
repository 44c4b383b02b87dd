// Splitting a large closing order into orders of at most a chunk of shares each.
#pragma once

#include <cstdint>
#include <vector>

// Whole chunks while more than one chunk remains, then the rest. A chunk of 0 or less means no splitting.
std::vector<std::int64_t> SplitVolume(std::int64_t volume, std::int64_t chunk);
