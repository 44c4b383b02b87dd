// Cutting a large order's volume into orders of at most a given size.
#pragma once

#include <cstdint>
#include <vector>

// Pieces of exactly the chunk while more than one chunk remains, then one with the rest (from 1 to the chunk).
// Nothing for a volume below 1. A chunk below 1 means no splitting: the whole volume in one piece.
std::vector<std::int64_t> SplitVolume(std::int64_t volume, std::int64_t chunk);
