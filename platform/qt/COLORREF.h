#pragma once

#include <cstdint>

namespace korvintal {

/// A colour value of the drawing functions: 0x00BBGGRR.
using COLORREF = std::uint32_t;

/// The colour value of red, green and blue.
constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
/// The red component.
constexpr std::uint8_t GetRValue(COLORREF c) { return static_cast<std::uint8_t>(c); }
/// The green component.
constexpr std::uint8_t GetGValue(COLORREF c) { return static_cast<std::uint8_t>(c >> 8); }
/// The blue component.
constexpr std::uint8_t GetBValue(COLORREF c) { return static_cast<std::uint8_t>(c >> 16); }

}  // namespace korvintal
