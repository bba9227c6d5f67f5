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
    CPen() = default;
    CPen(int stil, std::int32_t breite, COLORREF farbe) : stil_(stil), breite_(breite), farbe_(farbe) {}

    bool CreatePen(int stil, std::int32_t breite, COLORREF farbe) {
        stil_ = stil;
        breite_ = breite;
        farbe_ = farbe;
        return true;
    }
    bool DeleteObject() { return true; }

    int Stil() const { return stil_; }
    std::int32_t Breite() const { return breite_; }
    COLORREF Farbe() const { return farbe_; }

private:
    int stil_ = PS_SOLID;
    std::int32_t breite_ = 0;
    COLORREF farbe_ = 0;
};

}  // namespace korvintal
