#pragma once

#include <cstdint>

#include "platform/qt/COLORREF.h"

namespace korvintal {

/// Pen styles.
namespace stift {
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
}  // namespace stift

using namespace stift;

/// A pen for lines and rectangle outlines: style, width in logical units (0 = one pixel), colour.
class CPen {
public:
    /// The default pen: solid, one pixel, black.
    CPen() = default;
    /// A pen of the style, width and colour.
    CPen(int stil, std::int32_t breite, COLORREF farbe) : stil_(stil), breite_(breite), farbe_(farbe) {}

    /// Makes the pen anew.
    bool CreatePen(int stil, std::int32_t breite, COLORREF farbe) {
        stil_ = stil;
        breite_ = breite;
        farbe_ = farbe;
        return true;
    }
    /// Gives up the pen (a no-op kept for the drawing code's symmetry).
    bool DeleteObject() { return true; }

    /// PS_SOLID, PS_DASH, PS_DOT or PS_NULL.
    int Stil() const { return stil_; }
    /// The width in logical units; 0 or 1 is one pixel.
    std::int32_t Breite() const { return breite_; }
    /// The line colour.
    COLORREF Farbe() const { return farbe_; }

private:
    int stil_ = PS_SOLID;
    std::int32_t breite_ = 0;
    COLORREF farbe_ = 0;
};

}  // namespace korvintal
