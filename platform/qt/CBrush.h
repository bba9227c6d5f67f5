#pragma once

#include "platform/qt/COLORREF.h"

namespace korvintal {

/// A solid fill colour for FillRect and FrameRect, or the hollow brush that fills nothing.
class CBrush {
public:
    /// The hollow brush.
    CBrush() = default;
    /// A solid brush of the colour.
    explicit CBrush(COLORREF farbe) : farbe_(farbe), hohl_(false) {}

    /// Makes the brush a solid one of the colour.
    bool CreateSolidBrush(COLORREF farbe) { farbe_ = farbe; hohl_ = false; return true; }
    /// Gives up the brush (a no-op kept for the drawing code's symmetry).
    bool DeleteObject() { return true; }

    /// The fill colour.
    COLORREF Farbe() const { return farbe_; }
    /// True for a brush that paints nothing.
    bool IstHohl() const { return hohl_; }

    /// The hollow brush.
    static CBrush Hohl() { return CBrush(); }

private:
    COLORREF farbe_ = 0;
    bool hohl_ = true;
};

}  // namespace korvintal
