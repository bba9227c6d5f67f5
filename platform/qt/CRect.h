#pragma once

#include <cstdint>

#include "platform/qt/CPoint.h"

namespace korvintal {

/// A rectangle with the framework's semantics: right and bottom are exclusive for
/// filling, framing and inverting.
struct CRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    /// The empty rectangle at the origin.
    constexpr CRect() = default;
    /// The rectangle from (l, t) to (r, b), right and bottom excluded.
    constexpr CRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
        : left(l), top(t), right(r), bottom(b) {}

    /// right - left.
    constexpr std::int32_t Width() const { return right - left; }
    /// bottom - top.
    constexpr std::int32_t Height() const { return bottom - top; }
    /// True when the rectangle covers no pixel.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    /// True when p lies inside (right and bottom excluded).
    constexpr bool PtInRect(CPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    /// Upper-left corner.
    constexpr CPoint TopLeft() const { return {left, top}; }
    /// Lower-right corner.
    constexpr CPoint BottomRight() const { return {right, bottom}; }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};

}  // namespace korvintal
