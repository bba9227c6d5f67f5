#pragma once

#include <cstdint>

namespace korvintal {

/// A colour as the document file holds it: the Windows colour value 0x00BBGGRR.
class Farbe {
public:
    /// Black.
    constexpr Farbe() = default;

    /// A colour from its stored value.
    constexpr explicit Farbe(std::uint32_t wert) : wert_(wert) {}

    /// A colour from its red, green and blue components.
    constexpr Farbe(std::uint8_t rot, std::uint8_t gruen, std::uint8_t blau)
        : wert_(static_cast<std::uint32_t>(rot) | (static_cast<std::uint32_t>(gruen) << 8) |
                (static_cast<std::uint32_t>(blau) << 16)) {}

    /// The red component.
    constexpr std::uint8_t r() const { return static_cast<std::uint8_t>(wert_); }
    /// The green component.
    constexpr std::uint8_t g() const { return static_cast<std::uint8_t>(wert_ >> 8); }
    /// The blue component.
    constexpr std::uint8_t b() const { return static_cast<std::uint8_t>(wert_ >> 16); }

    /// The stored value 0x00BBGGRR.
    constexpr std::uint32_t wert() const { return wert_; }

    /// Colours are equal when their stored values are.
    friend constexpr bool operator==(Farbe, Farbe) = default;

private:
    std::uint32_t wert_ = 0;
};

}  // namespace korvintal
