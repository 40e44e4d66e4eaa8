#pragma once

#include <cstdint>

// A 32-bit colour value: red in the low byte, green next, blue above.
using COLORREF = std::uint32_t;

// "No colour of its own": the owner draws with its usual colour.
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000U;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
           (static_cast<COLORREF>(blue) << 16);
}

constexpr std::uint8_t GetRValue(COLORREF colour) { return static_cast<std::uint8_t>(colour); }
constexpr std::uint8_t GetGValue(COLORREF colour) { return static_cast<std::uint8_t>(colour >> 8); }
constexpr std::uint8_t GetBValue(COLORREF colour) { return static_cast<std::uint8_t>(colour >> 16); }
