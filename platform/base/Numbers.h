// Conversions to numbers that are defined for every input and ignore the user's locale.
#pragma once

#include <cstdint>
#include <string_view>

// The number that the text starts with, after any blanks; 0 when there is none. Out-of-range values saturate, and
// while a reply is read (ReplyReading.h) they make it unreadable.
int ToInt(std::string_view text);
std::int64_t ToInt64(std::string_view text);

// As above. "nan", "inf" and magnitudes that no amount can have (1e18 and more) read as 0, so that sums and
// products of what a server sent stay finite. While a reply is read, those and any magnitude of 1e15 or more make
// it unreadable.
double ToDouble(std::string_view text);

// Saturating; not-a-number gives 0.
std::int64_t TruncateToInt64(double value);
std::int64_t RoundToInt64(double value);
int ClampToInt(std::int64_t value);

std::int64_t SaturatingAdd(std::int64_t left, std::int64_t right);
std::int64_t SaturatingSubtract(std::int64_t left, std::int64_t right);
std::int64_t SaturatingMultiply(std::int64_t left, std::int64_t right);
