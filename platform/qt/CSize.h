#pragma once

#include <cstdint>

namespace korvintal {

/// An extent: a width and a height, for text extents and minimum pane sizes.
struct CSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    /// No extent.
    constexpr CSize() = default;
    /// An extent of w by h.
    constexpr CSize(std::int32_t w, std::int32_t h) : cx(w), cy(h) {}

    friend constexpr bool operator==(CSize, CSize) = default;
};

}  // namespace korvintal
