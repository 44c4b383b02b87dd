// The plain types that every layer shares.
#pragma once

#include <cstdint>
#include <string>

using UINT = unsigned int;
using DWORD = std::uint32_t;
using LRESULT = std::intptr_t;

// Text is UTF-8 everywhere; Big5 exists only at the edges (see Big5.h).
using CString = std::string;

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red | green << 8 | blue << 16;
}
