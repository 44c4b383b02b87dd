// What the warrant grids' column tables share.
#pragma once

// A warrant's name with its six-digit code, such as "台積電模擬購01(070001)", fits whole in the host's font.
inline constexpr int kWarrantNameWidth = 180;

// A signed percent with two decimals, such as "-178.00%".
inline constexpr int kWarrantPercentWidth = 76;
