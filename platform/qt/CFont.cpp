/*
 * Keeps a font as an optional LOGFONT description and converts between that form and QFont.
 * CreateFont and CreateFontIndirect merely store the description; a Qt font arises only in
 * ZuQFont, at the scale its caller passes. AusQFont goes the other way and writes the size as a
 * negative height, which ZuQFont reads back as a character size.
 */
#include "platform/qt/CFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
// lfPitchAndFamily packs two values: the family in the upper four bits, the pitch in the lowest
// two. 0x31 is therefore FF_MODERN with FIXED_PITCH.
constexpr std::uint8_t FF_ROMAN = 0x10;
constexpr std::uint8_t FF_SWISS = 0x20;
constexpr std::uint8_t FF_MODERN = 0x30;
constexpr std::uint8_t FF_SCRIPT = 0x40;
constexpr std::uint8_t FF_DECORATIVE = 0x50;
constexpr std::uint8_t FIXED_PITCH = 0x01;
}  // namespace

bool CFont::CreateFontIndirect(const LOGFONT* beschreibung) {
    // A null description leaves an earlier one in place.
    if (beschreibung == nullptr) return false;
    beschreibung_ = *beschreibung;
    return true;
}

bool CFont::CreateFont(std::int32_t hoehe, std::int32_t breite, std::int32_t neigung, std::int32_t ausrichtung,
                       std::int32_t gewicht, std::uint8_t kursiv, std::uint8_t unterstrichen,
                       std::uint8_t durchgestrichen, std::uint8_t zeichensatz, std::uint8_t ausgabe,
                       std::uint8_t schnitt, std::uint8_t qualitaet, std::uint8_t familie, const std::string& name) {
    LOGFONT lf;
    lf.lfHeight = hoehe;
    lf.lfWidth = breite;
    lf.lfEscapement = neigung;
    lf.lfOrientation = ausrichtung;
    lf.lfWeight = gewicht;
    lf.lfItalic = kursiv;
    lf.lfUnderline = unterstrichen;
    lf.lfStrikeOut = durchgestrichen;
    lf.lfCharSet = zeichensatz;
    lf.lfOutPrecision = ausgabe;
    lf.lfClipPrecision = schnitt;
    lf.lfQuality = qualitaet;
    lf.lfPitchAndFamily = familie;
    lf.lfFaceName = name;
    return CreateFontIndirect(&lf);
}

bool CFont::DeleteObject() {
    // Tells whether there was a description to drop, so a second call in a row returns false.
    const bool war = beschreibung_.has_value();
    beschreibung_.reset();
    return war;
}

bool CFont::GetLogFont(LOGFONT* beschreibung) const {
    if (!beschreibung_ || beschreibung == nullptr) return false;
    *beschreibung = *beschreibung_;
    return true;
}

QFont CFont::ZuQFont(const LOGFONT& lf, double pixelProEinheit) {
    // Starts from the application font, which supplies what the description leaves open, such as
    // an empty face name or a height of 0.
    QFont schrift = QGuiApplication::font();
    if (!lf.lfFaceName.empty()) schrift.setFamily(ZuQString(lf.lfFaceName));
    switch (lf.lfPitchAndFamily & 0xF0) {
        case FF_ROMAN: schrift.setStyleHint(QFont::Serif); break;
        case FF_SWISS: schrift.setStyleHint(QFont::SansSerif); break;
        case FF_MODERN: schrift.setStyleHint(QFont::Monospace); break;
        case FF_SCRIPT: schrift.setStyleHint(QFont::Cursive); break;
        case FF_DECORATIVE: schrift.setStyleHint(QFont::Decorative); break;
        default: break;
    }
    if ((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH) schrift.setFixedPitch(true);
    // Weight 0 leaves the choice open and becomes 400, the normal weight; other values are clamped
    // to the 1 to 1000 that Qt accepts.
    schrift.setWeight(static_cast<QFont::Weight>(std::clamp(lf.lfWeight == 0 ? 400 : lf.lfWeight, 1, 1000)));
    schrift.setItalic(lf.lfItalic != 0);
    schrift.setUnderline(lf.lfUnderline != 0);
    schrift.setStrikeOut(lf.lfStrikeOut != 0);
    if (lf.lfHeight != 0) {
        // The sign only selects the meaning of the height; the size comes from its absolute value.
        // A height of -12 at 1.5 pixels per unit gives 18. At least 1 is kept because Qt rejects a
        // pixel size of 0.
        const double pixel = std::abs(lf.lfHeight) * pixelProEinheit;
        int groesse = std::max(1, static_cast<int>(std::lround(pixel)));
        schrift.setPixelSize(groesse);
        if (lf.lfHeight > 0) {
            // A positive height is the whole cell (ascent plus descent): scale the
            // character size so that the cell comes out at the asked height.
            const int zelle = QFontMetrics(schrift).height();
            if (zelle > 0) {
                // With an asked height of 20 and a measured cell of 24, the size becomes 20 * 20 /
                // 24, rounded to 17.
                groesse = std::max(1, static_cast<int>(std::lround(pixel * groesse / zelle)));
                schrift.setPixelSize(groesse);
            }
        }
    }
    return schrift;
}

LOGFONT CFont::AusQFont(const QFont& schrift) {
    LOGFONT lf;
    int pixel = schrift.pixelSize();
    // pixelSize is -1 for a font set in points; the size is then converted at 96 dots per inch, so
    // 9 points become 12 pixels.
    if (pixel <= 0) pixel = static_cast<int>(std::lround(schrift.pointSizeF() * 96.0 / 72.0));
    lf.lfHeight = -pixel;
    lf.lfWeight = schrift.weight();
    lf.lfItalic = schrift.italic() ? 1 : 0;
    lf.lfUnderline = schrift.underline() ? 1 : 0;
    lf.lfStrikeOut = schrift.strikeOut() ? 1 : 0;
    // Pitch and family are not carried over and keep the defaults of LOGFONT.
    lf.lfFaceName = ZuUtf8(schrift.family());
    return lf;
}

}  // namespace korvintal
