/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 by taking each character through its code
 * point. DekodiereZeichen is the one reader of UTF-8 and HaengeUtf8An the one writer, so
 * conversion, counting and cutting agree on where a character begins and ends. Invalid UTF-8 makes
 * Utf8ZuCp1252 give up, while Utf8ZuUtf16 puts U+FFFD in its place and goes on.
 */
#include "platform/core/Zeichensatz.h"

#include <array>
#include <cstddef>

namespace korvintal {
namespace {

constexpr char32_t kErsatzzeichen = 0xFFFD;

// Only 0x80..0x9F differ from Latin-1. The five bytes the code page leaves open keep their
// C1 control code points, so that every byte survives a round trip through UTF-8.
constexpr std::array<char16_t, 32> kBereich80Bis9F{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t ZeichenVonByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kBereich80Bis9F[b - 0x80u];
    return b;
}

// Reverses ZeichenVonByte. U+0080 to U+009F are left to the table search, since most of them have
// no byte: U+0081 is found and gives 0x81, but U+0080 is not, because byte 0x80 belongs to U+20AC.
std::optional<unsigned char> ByteVonZeichen(char32_t z) {
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) return static_cast<unsigned char>(z);
    for (std::size_t i = 0; i < kBereich80Bis9F.size(); ++i) {
        if (kBereich80Bis9F[i] == z) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

struct Dekodiert {
    char32_t zeichen;
    std::size_t laenge;  // bytes consumed, at least 1
    bool gueltig;
};

// Decodes one character at position i. An invalid sequence yields U+FFFD for its longest
// valid-looking beginning (at least one byte), so the caller always advances and never reads
// past the end.
Dekodiert DekodiereZeichen(std::string_view s, std::size_t i) {
    // The caller must pass i < s.size(); there is no check for it here.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, true};

    std::size_t noetig = 0;
    char32_t wert = 0;
    unsigned char untere = 0x80;  // allowed range of the second byte, which excludes overlong
    unsigned char obere = 0xBF;   // forms, surrogates and values beyond U+10FFFF
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        noetig = 1;
        wert = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        noetig = 2;
        wert = b0 & 0x0Fu;
        if (b0 == 0xE0) untere = 0xA0;
        if (b0 == 0xED) obere = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        noetig = 3;
        wert = b0 & 0x07u;
        if (b0 == 0xF0) untere = 0x90;
        if (b0 == 0xF4) obere = 0x8F;
    } else {
        // Covers stray continuation bytes, C0 and C1, which could only start overlong forms, and
        // F5 to FF, which lie beyond the Unicode range.
        return {kErsatzzeichen, 1, false};
    }

    for (std::size_t k = 1; k <= noetig; ++k) {
        if (i + k >= s.size()) return {kErsatzzeichen, k, false};
        const auto b = static_cast<unsigned char>(s[i + k]);
        const unsigned char min = (k == 1) ? untere : 0x80;
        const unsigned char max = (k == 1) ? obere : 0xBF;
        // The offending byte is not counted in k, so the next call decodes it afresh: E2 82 41
        // yields one U+FFFD of length 2 and then the letter A.
        if (b < min || b > max) return {kErsatzzeichen, k, false};
        // Each continuation byte adds six bits: for E2 82 AC the value goes from 0x2 to 0x82 to
        // 0x20AC.
        wert = (wert << 6) | (b & 0x3Fu);
    }
    return {wert, noetig + 1, true};
}

// Uses the shortest form for the value, so U+00E9 becomes C3 A9. It does not reject surrogates;
// Utf16ZuUtf8 replaces unpaired ones before calling it.
void HaengeUtf8An(std::string& ziel, char32_t z) {
    if (z < 0x80) {
        ziel += static_cast<char>(z);
    } else if (z < 0x800) {
        ziel += static_cast<char>(0xC0 | (z >> 6));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        ziel += static_cast<char>(0xE0 | (z >> 12));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (z >> 18));
        ziel += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    }
}

}  // namespace

std::string Cp1252ZuUtf8(std::string_view cp1252) {
    std::string ergebnis;
    // Only a starting size: a byte from 0x80 up grows to two or three bytes in UTF-8.
    ergebnis.reserve(cp1252.size());
    for (char c : cp1252) HaengeUtf8An(ergebnis, ZeichenVonByte(static_cast<unsigned char>(c)));
    return ergebnis;
}

std::optional<std::string> Utf8ZuCp1252(std::string_view utf8) {
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Dekodiert d = DekodiereZeichen(utf8, i);
        if (!d.gueltig) return std::nullopt;
        const std::optional<unsigned char> b = ByteVonZeichen(d.zeichen);
        if (!b) return std::nullopt;
        ergebnis += static_cast<char>(*b);
        i += d.laenge;
    }
    return ergebnis;
}

std::u16string Utf8ZuUtf16(std::string_view utf8) {
    std::u16string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Dekodiert d = DekodiereZeichen(utf8, i);
        if (d.zeichen >= 0x10000) {
            // The 20 bits left after the subtraction are split in half: U+1F600 leaves 0xF600,
            // which gives D83D DE00.
            const char32_t v = d.zeichen - 0x10000;
            ergebnis += static_cast<char16_t>(0xD800 + (v >> 10));
            ergebnis += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            ergebnis += static_cast<char16_t>(d.zeichen);
        }
        i += d.laenge;
    }
    return ergebnis;
}

std::string Utf16ZuUtf8(std::u16string_view utf16) {
    std::string ergebnis;
    ergebnis.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t e = utf16[i];
        // The index test has to come before the look at the next unit, since a high surrogate may
        // be the last one in the text.
        if (e >= 0xD800 && e <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            const char32_t z = 0x10000 + ((static_cast<char32_t>(e) - 0xD800) << 10) +
                               (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
            HaengeUtf8An(ergebnis, z);
            // Skips the low half just used, which would otherwise be seen as unpaired on the next
            // pass.
            ++i;
        } else if (e >= 0xD800 && e <= 0xDFFF) {
            HaengeUtf8An(ergebnis, kErsatzzeichen);
        } else {
            HaengeUtf8An(ergebnis, e);
        }
    }
    return ergebnis;
}

std::uint32_t AnzahlZeichen(std::string_view utf8) {
    std::uint32_t anzahl = 0;
    // Ends because the decoder reports a length of at least 1 even for invalid bytes.
    for (std::size_t i = 0; i < utf8.size(); i += DekodiereZeichen(utf8, i).laenge) ++anzahl;
    return anzahl;
}

std::string ErsteZeichen(std::string_view utf8, std::uint32_t n) {
    std::size_t i = 0;
    // Moves by whole decoded sequences, so the cut never splits a valid character. When n exceeds
    // the number of characters, the whole text is returned.
    for (std::uint32_t k = 0; k < n && i < utf8.size(); ++k) i += DekodiereZeichen(utf8, i).laenge;
    return std::string(utf8.substr(0, i));
}

}  // namespace korvintal
