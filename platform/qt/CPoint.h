#pragma once

#include <cstdint>

namespace korvintal {

/// A point in logical or device units, as the window framework's handlers pass it.
struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    /// The origin.
    constexpr CPoint() = default;
    /// The point (px, py).
    constexpr CPoint(std::int32_t px, std::int32_t py) : x(px), y(py) {}

    friend constexpr bool operator==(CPoint, CPoint) = default;
};

}  // namespace korvintal
