// Percentages and per mille: a figure in percent or per mille and the fraction that it stands for, each way by its own
// name.
#pragma once

// A fraction times this is the same figure in percent: 0.025 is 2.5 percent.
inline constexpr double kPercentPerWhole = 100;
// A figure in percent times this is its fraction: 2.5 percent is 0.025.
inline constexpr double kWholePerPercent = 0.01;
// The same for per mille: 0.0015 is 1.5 per mille, and 1.5 per mille is 0.0015.
inline constexpr double kPerMillePerWhole = 1000;
inline constexpr double kWholePerPerMille = 0.001;
