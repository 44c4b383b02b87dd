// Conversions to numbers that are defined for every input and ignore the user's locale.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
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

// The number that eight digits alone write, "20260312" as 20260312; nothing for any other text. The eight are judged
// and added up at once, as a long reply has dates and time stamps of eight digits in every row.
inline std::optional<int> ReadEightDigits(std::string_view text)
{
    static_assert(std::endian::native == std::endian::little, "the first digit is the lowest byte");
    constexpr std::size_t kDigits = 8;
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t kZeros = 0x3030303030303030;   // '0' in every byte
    constexpr std::uint64_t kToNines = 0x0606060606060606; // a digit plus six keeps the high half of '0'; ':' does not
    constexpr std::uint64_t kEveryOtherByte = 0x00FF00FF00FF00FF;
    constexpr std::uint64_t kEveryOtherPair = 0x0000FFFF0000FFFF;
    constexpr std::uint64_t kLowerHalf = 0xFFFFFFFF;
    if (text.size() != kDigits)
        return std::nullopt;
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data(), kDigits);
    if ((bytes & kHighHalves) != kZeros || ((bytes + kToNines) & kHighHalves) != kZeros)
        return std::nullopt;
    std::uint64_t digits = bytes - kZeros;
    digits = (digits * 10 + (digits >> 8)) & kEveryOtherByte;   // four numbers of two digits
    digits = (digits * 100 + (digits >> 16)) & kEveryOtherPair; // two of four
    digits = (digits * 10000 + (digits >> 32)) & kLowerHalf;    // one of eight
    return static_cast<int>(digits);
}
