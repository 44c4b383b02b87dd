// Conversions to numbers that are defined for every input and ignore the user's locale.
#pragma once

#include <cstdint>
#include <string_view>

// The figure that the text holds whole (ReadFigure in Figure.h), without its fraction: "1,234" is 1234, "12.5" is 12
// and "1.5e+03" is 1500. A text that holds no figure, or none at all, gives 0; while a reply is read
// (ReplyReading.h), one that is not a figure makes the reply unreadable. A number beyond an int saturates, and makes
// the reply unreadable too.
int ToInt(std::string_view text);
std::int64_t ToInt64(std::string_view text);

// As above, with its fraction.
double ToDouble(std::string_view text);

// Saturating; not-a-number gives 0.
std::int64_t TruncateToInt64(double value);
std::int64_t RoundToInt64(double value);
int ClampToInt(std::int64_t value);

std::int64_t SaturatingAdd(std::int64_t left, std::int64_t right);
std::int64_t SaturatingSubtract(std::int64_t left, std::int64_t right);
std::int64_t SaturatingMultiply(std::int64_t left, std::int64_t right);
