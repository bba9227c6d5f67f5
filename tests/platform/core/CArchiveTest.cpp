/*
 * Checks the byte format that CArchive writes and reads: little-endian numbers, raw bytes, and
 * texts behind a length prefix. Data is stored into a default-constructed archive, taken out with
 * Daten() and handed to a second archive built from those bytes, because one archive works in a
 * single direction. Texts are UTF-8 in memory and are stored with one byte per character if the
 * code page can hold them, otherwise as UTF-16 units. Incomplete or inconsistent data must end in
 * a CArchiveException with the expected offset.
 */
#include "platform/core/CArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvintal {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Gespeichert(const std::string& text) {
    CArchive ar;
    ar << text;
    return ar.Daten();
}

// Takes the bytes by value so that they can be moved into the archive. The check for leftover
// bytes catches a reader that returns the right text but consumes too little.
std::string Geladen(Bytes daten) {
    CArchive ar(std::move(daten));
    std::string text;
    ar >> text;
    EXPECT_EQ(ar.Verbleibend(), 0u) << "the text must take exactly its bytes";
    return text;
}

// n must not exceed daten.size(), or the end iterator would lie outside the vector.
Bytes Anfang(const Bytes& daten, std::size_t n) { return Bytes(daten.begin(), daten.begin() + static_cast<std::ptrdiff_t>(n)); }

TEST(CArchive, WritesNumbersLittleEndianAndReadsThemBack) {
    CArchive ar;
    ar << std::uint8_t{0xAB} << std::uint16_t{0x1234} << std::uint32_t{0xDEADBEEF} << std::int32_t{-2};
    EXPECT_TRUE(ar.IsStoring());
    EXPECT_EQ(ar.Daten(), (Bytes{0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ar.Position(), 11u);

    CArchive laden(ar.Daten());
    EXPECT_TRUE(laden.IsLoading());
    std::uint8_t a = 0;
    std::uint16_t b = 0;
    std::uint32_t c = 0;
    std::int32_t d = 0;
    laden >> a >> b;
    EXPECT_EQ(laden.Position(), 3u);
    EXPECT_EQ(laden.Verbleibend(), 8u);
    laden >> c >> d;
    EXPECT_EQ(a, 0xAB);
    EXPECT_EQ(b, 0x1234);
    EXPECT_EQ(c, 0xDEADBEEFu);
    EXPECT_EQ(d, -2);
    EXPECT_EQ(laden.Verbleibend(), 0u);
}

TEST(CArchive, RawBytesPassUnchanged) {
    const std::uint8_t schrift[5] = {0, 1, 0xFF, 0x80, 7};
    CArchive ar;
    ar.Schreibe(schrift, sizeof schrift);
    CArchive laden(ar.Daten());
    std::uint8_t zurueck[5] = {};
    laden.Lies(zurueck, sizeof zurueck);
    EXPECT_EQ(Bytes(zurueck, zurueck + 5), Bytes(schrift, schrift + 5));
}

struct Praefixfall {
    std::size_t laenge;
    Bytes praefix;
};

class CArchiveTextlaenge : public ::testing::TestWithParam<Praefixfall> {};

TEST_P(CArchiveTextlaenge, UsesTheShortestPrefixAndReadsItBack) {
    const Praefixfall& f = GetParam();
    const std::string text(f.laenge, 'x');
    const Bytes daten = Gespeichert(text);
    ASSERT_EQ(daten.size(), f.praefix.size() + f.laenge);
    EXPECT_EQ(Anfang(daten, f.praefix.size()), f.praefix);
    EXPECT_EQ(Geladen(daten), text);
}

// The lengths sit on the limits between the prefix forms. Up to 254 a single byte is enough; from
// 255 a byte 0xFF comes first and a u16 follows; from 65534 that u16 is 0xFFFF and a u32 follows.
// 65534 itself cannot use the u16 form because 0xFFFE in that place marks two-byte text. 70000 is
// 0x00011170, hence 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(Grenzen, CArchiveTextlaenge,
                         ::testing::Values(Praefixfall{0, {0x00}}, Praefixfall{254, {0xFE}},
                                           Praefixfall{255, {0xFF, 0xFF, 0x00}},
                                           Praefixfall{65533, {0xFF, 0xFD, 0xFF}},
                                           Praefixfall{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                                           Praefixfall{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

TEST(CArchive, UmlautsTakeOneByteEach) {
    EXPECT_EQ(Gespeichert("M\u00FC"), (Bytes{0x02, 0x4D, 0xFC}));
    EXPECT_EQ(Gespeichert("\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF\u20AC"),
              (Bytes{0x08, 0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF, 0x80}));
    EXPECT_EQ(Geladen({0x03, 0x47, 0xE4, 0x9D}), "G\u00E4\u009D");
}

TEST(CArchive, TextsTheCodePageCannotHoldUseTheTwoByteForm) {
    // FF FE FF is the marker, 02 counts UTF-16 units rather than bytes, and the units follow low
    // byte first, so U+0142 becomes 42 01.
    EXPECT_EQ(Gespeichert("a\u0142"), (Bytes{0xFF, 0xFE, 0xFF, 0x02, 0x61, 0x00, 0x42, 0x01}));
    for (const std::string& text : {std::string("\u0141\u00F3d\u017A"), std::string("\U0001F600 M\u00FC"),
                                    std::string(300, 'y') + "\u03A9"}) {
        EXPECT_EQ(Geladen(Gespeichert(text)), text);
    }
    // A single character outside the code page switches the whole text to two-byte units. 301 is
    // 0x012D, too large for one length byte, so FF and the u16 2D 01 follow the marker.
    const Bytes lang = Gespeichert(std::string(300, 'y') + "\u03A9");
    EXPECT_EQ(Anfang(lang, 6), (Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0x2D, 0x01})) << "301 units after the marker";
    EXPECT_EQ(Geladen(Gespeichert("\xC3")), "\uFFFD") << "invalid UTF-8 is stored as a replacement character";
}

TEST(CArchive, ReadsEveryPrefixFormTheFileMayHold) {
    struct Fall {
        Bytes daten;
        std::string text;
    };
    // The reader must also accept length forms that are longer than necessary, which the writer
    // does not choose for such short texts. The fifth case passes through all the steps: marker,
    // FF, FF FF, the u32 length 1 and the unit 42 00.
    const std::vector<Fall> faelle{
        {{0xFF, 0x02, 0x00, 0x61, 0xFC}, "a\u00FC"},                          // short length, long form
        {{0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x62}, "b"},             // short length, u32 form
        {{0xFF, 0xFE, 0xFF, 0x02, 0xFC, 0x00, 0x3D, 0xD8}, "\u00FC\uFFFD"},  // two-byte, lone surrogate
        {{0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 0x41, 0x00}, "A"},             // two-byte, u16 length
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x42, 0x00}, "B"},
        {{0xFF, 0xFE, 0xFF, 0x00}, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Geladen(f.daten), f.text);
}

// A small record: a u32, a text with umlauts, a u16, an i32 and a text in the two-byte form.
Bytes KleinerSatz() {
    CArchive ar;
    ar << std::uint32_t{77} << std::string("M\u00FCller") << std::uint16_t{1} << std::int32_t{-5}
       << std::string("\u0142");
    return ar.Daten();
}

// The stored bytes carry no type tags, so the fields must be read in the order and widths in which
// KleinerSatz() writes them.
void LiesKleinenSatz(CArchive& ar) {
    std::uint32_t id = 0;
    std::string name, zeichen;
    std::uint16_t flag = 0;
    std::int32_t wert = 0;
    ar >> id >> name >> flag >> wert >> zeichen;
    EXPECT_EQ(id, 77u);
    EXPECT_EQ(name, "M\u00FCller");
    EXPECT_EQ(zeichen, "\u0142");
}

TEST(CArchive, DataEndingAtAnyByteFailsWithTheOffsetWhereItRanOut) {
    const Bytes satz = KleinerSatz();
    {
        CArchive ganz(satz);
        LiesKleinenSatz(ganz);
        EXPECT_EQ(ganz.Verbleibend(), 0u);
    }
    // The record takes 4 + 7 + 2 + 4 + 6 = 23 bytes, so it is cut after 0 to 22 of them. The
    // expected offset is the end of the data, not the start of the unfinished field: with n = 2
    // the first u32 breaks off and the offset is 2.
    for (std::size_t n = 0; n < satz.size(); ++n) {
        CArchive ar(Anfang(satz, n));
        try {
            LiesKleinenSatz(ar);
            ADD_FAILURE() << "no exception when cut after " << n << " bytes";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.offset, n) << e.what();
        }
    }
}

TEST(CArchive, LengthBeyondTheDataFailsBeforeAllocating) {
    struct Fall {
        Bytes daten;
        std::size_t offset;
    };
    // In the first four cases the offset equals the size of the data. In the last it is 3, where
    // the second marker begins, because the error is the nested marker and not a lack of bytes.
    const std::vector<Fall> faelle{
        {{0x05, 0x61, 0x62}, 3},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x61}, 8},          // 4 GiB text
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 10},  // 8 GiB of two-byte text
        {{0xFF, 0xFE, 0xFF, 0x02, 0x61, 0x00, 0x62}, 7},                 // odd byte count
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}, 3},                 // a second marker
    };
    for (const Fall& f : faelle) {
        CArchive ar(f.daten);
        try {
            ar.LiesText();
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.offset, f.offset) << e.what();
        }
    }
}

TEST(CArchive, ReadingWhileStoringOrWritingWhileLoadingIsRefused) {
    CArchive speichern;
    std::uint32_t w = 0;
    EXPECT_THROW(speichern >> w, std::logic_error);
    EXPECT_EQ(speichern.Verbleibend(), 0u);
    CArchive laden(Bytes{1, 2, 3, 4});
    EXPECT_THROW(laden << w, std::logic_error);
}

}  // namespace
}  // namespace korvintal
