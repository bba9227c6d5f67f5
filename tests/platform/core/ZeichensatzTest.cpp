/*
 * Checks the conversions between code page 1252, UTF-8 and UTF-16, and the counting and cutting of
 * UTF-8 text by code points. The directions treat bad input differently: Utf8ZuCp1252() refuses
 * the whole text with nullopt, while the UTF-16 conversions put U+FFFD in place of what they
 * cannot decode and carry on.
 */
#include "platform/core/Zeichensatz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvintal {
namespace {

TEST(Zeichensatz, EveryByteSurvivesTheRoundTripThroughUtf8) {
    // The counter is an int because an 8-bit type would wrap around before reaching 256 and the
    // loop would not end.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp1252ZuUtf8(byte);
        EXPECT_EQ(AnzahlZeichen(utf8), 1u) << "byte " << b;
        const std::optional<std::string> zurueck = Utf8ZuCp1252(utf8);
        ASSERT_TRUE(zurueck.has_value()) << "byte " << b;
        EXPECT_EQ(*zurueck, byte) << "byte " << b;
    }
}

TEST(Zeichensatz, MapsTheBytesThatDifferFromLatin1) {
    struct Fall {
        unsigned char byte;
        const char* utf8;
    };
    // Bytes without an assigned character, such as 0x81 and 0x9D, map to the control character of
    // the same number. This keeps all 256 bytes distinct and the round trip above possible.
    const std::vector<Fall> faelle{
        {0x80, "\u20AC"}, {0x81, "\u0081"}, {0x8A, "\u0160"}, {0x8D, "\u008D"}, {0x8F, "\u008F"},
        {0x90, "\u0090"}, {0x96, "\u2013"}, {0x9D, "\u009D"}, {0x9F, "\u0178"}, {0xFC, "\u00FC"},
        {0xDF, "\u00DF"}, {0xA0, "\u00A0"}, {0x41, "A"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Cp1252ZuUtf8(std::string(1, static_cast<char>(f.byte))), f.utf8) << int{f.byte};
    }
}

TEST(Zeichensatz, CharactersOutsideTheCodePageAndInvalidUtf8AreRefused) {
    EXPECT_EQ(Utf8ZuCp1252("\u0080"), std::nullopt) << "U+0080 has no byte: 0x80 is the euro sign";
    EXPECT_EQ(Utf8ZuCp1252("Stra\u00DFe \u0142"), std::nullopt);
    EXPECT_EQ(Utf8ZuCp1252("\xFC"), std::nullopt);
    EXPECT_EQ(Utf8ZuCp1252("M\u00FCller \u20AC"), std::string("M\xFCller \x80"));
}

TEST(Zeichensatz, Utf16RoundTripIncludesCharactersBeyondTheBasicPlane) {
    const std::string text = "a\u00E4\u20AC\U0001F600z";
    const std::u16string utf16 = Utf8ZuUtf16(text);
    EXPECT_EQ(utf16, u"a\u00E4\u20AC\U0001F600z");
    // The emoji takes a surrogate pair, so five characters give six units.
    EXPECT_EQ(utf16.size(), 6u);
    EXPECT_EQ(Utf16ZuUtf8(utf16), text);
}

TEST(Zeichensatz, UnpairedSurrogatesBecomeReplacementCharacters) {
    // Three ways to lack a partner: a high surrogate before an ordinary letter, which must itself
    // survive, a low one with no high one before it, and a high one at the end.
    const std::u16string kaputt{u'a', char16_t{0xD800}, u'b', char16_t{0xDC00}, char16_t{0xD83D}};
    EXPECT_EQ(Utf16ZuUtf8(kaputt), "a\uFFFDb\uFFFD\uFFFD");
}

TEST(Zeichensatz, InvalidUtf8IsReplacedAndNeverReadPastTheEnd) {
    struct Fall {
        std::string eingabe;
        std::u16string utf16;
    };
    // A sequence that starts validly but breaks off gives one U+FFFD for all its bytes, as with E2
    // 82. Where the second byte is already impossible, each byte is replaced by itself, so ED A0
    // 80 gives three.
    const std::vector<Fall> faelle{
        {"\xFF", u"\uFFFD"},
        {"a\x80", u"a\uFFFD"},
        {"\xC3", u"\uFFFD"},                      // ends inside a sequence
        {"\xE2\x82", u"\uFFFD"},                  // ends inside a sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE2\x82x", u"\uFFFDx"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Utf8ZuUtf16(f.eingabe), f.utf16) << f.eingabe;
        // Comparing with the number of UTF-16 units works because no expected text here contains a
        // surrogate pair.
        EXPECT_EQ(AnzahlZeichen(f.eingabe), f.utf16.size()) << f.eingabe;
    }
}

TEST(Zeichensatz, CountsAndCutsByCodePoints) {
    // Six characters in ten bytes. The first three take 1 + 2 + 2 = 5 bytes, so a cut by bytes
    // would give a different result.
    const std::string name = "M\u00FC\u00DFig\u20AC";
    EXPECT_EQ(AnzahlZeichen(name), 6u);
    EXPECT_EQ(ErsteZeichen(name, 0), "");
    EXPECT_EQ(ErsteZeichen(name, 3), "M\u00FC\u00DF");
    EXPECT_EQ(ErsteZeichen(name, 99), name);
    EXPECT_EQ(ErsteZeichen("\xE2\x82", 1), "\xE2\x82") << "a broken tail is one character";
}

}  // namespace
}  // namespace korvintal
