// Percentages: a figure in percent and the fraction that it stands for, each way by its own name.
#pragma once

// A fraction times this is the same figure in percent: 0.025 is 2.5 percent.
inline constexpr double kPercentPerWhole = 100;
// A figure in percent times this is its fraction: 2.5 percent is 0.025.
inline constexpr double kWholePerPercent = 0.01;
