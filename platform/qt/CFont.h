#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QFont;

namespace korvintal {

/// The description of a font as the drawing code and the font dialog exchange it.
/// lfHeight < 0 is the character height, > 0 the cell height, both in logical units; 0 the default.
struct LOGFONT {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 400;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    /// The face name in UTF-8.
    std::string lfFaceName;

    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

/// A font made from a LOGFONT, to be selected into a CDC.
class CFont {
public:
    /// A font not yet made.
    CFont() = default;

    /// Makes the font from the description.
    bool CreateFontIndirect(const LOGFONT* beschreibung);
    /// Makes the font from the single fields of a LOGFONT.
    bool CreateFont(std::int32_t hoehe, std::int32_t breite, std::int32_t neigung, std::int32_t ausrichtung,
                    std::int32_t gewicht, std::uint8_t kursiv, std::uint8_t unterstrichen, std::uint8_t durchgestrichen,
                    std::uint8_t zeichensatz, std::uint8_t ausgabe, std::uint8_t schnitt, std::uint8_t qualitaet,
                    std::uint8_t familie, const std::string& name);
    /// Gives the font up.
    bool DeleteObject();
    /// Copies the description; false when the font was not made.
    bool GetLogFont(LOGFONT* beschreibung) const;
    /// Whether the font was made and not given up.
    bool IstErzeugt() const { return beschreibung_.has_value(); }

    /// The Qt font for a device where one logical unit is pixelProEinheit device pixels.
    static QFont ZuQFont(const LOGFONT& beschreibung, double pixelProEinheit);
    /// The description of a Qt font (as chosen in the font dialog), height in pixels.
    static LOGFONT AusQFont(const QFont& schrift);

private:
    std::optional<LOGFONT> beschreibung_;
};

}  // namespace korvintal
