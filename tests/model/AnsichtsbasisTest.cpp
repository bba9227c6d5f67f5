/*
 * Checks how a set of parallel per-level arrays plus a name is created, stored, loaded and
 * assigned. One sample object and its byte image, written out separately, serve as the reference:
 * storing must yield those bytes, and loading them must yield the object.
 */
#include "model/Ansichtsbasis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/CArchive.h"

namespace korvintal {
namespace {

// Appends v with its lowest byte first, so 0x11 becomes 11 00 00 00.
void U32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Ansichtsbasis Beispiel() {
    Ansichtsbasis a;
    a.horizontal = {0x11, 0x12, 0};
    a.vertikal = {0x21, 0, 0};
    a.hilight = {0x31, 0, 0x33};
    a.auswahl = {0, 0x42, 0};
    a.auswahlErweitern = {0, 1, 0};
    a.hilightErweitern = {1, 0, 1};
    a.name = "Räume";
    return a;
}

std::vector<std::uint8_t> BeispielBytes() {
    std::vector<std::uint8_t> b;
    // Per level: column, row, highlight, page id, page flag, highlight flag.
    for (std::uint32_t v : {0x11u, 0x21u, 0x31u, 0u, 0u, 1u, 0x12u, 0u, 0u, 0x42u, 1u, 0u, 0u, 0u, 0x33u, 0u, 0u, 1u}) {
        U32(b, v);
    }
    // The name in the file's single-byte code page: "R\xE4ume" with a one-byte length.
    for (std::uint8_t c : {0x05, 0x52, 0xE4, 0x75, 0x6D, 0x65}) b.push_back(c);
    return b;
}

TEST(AnsichtsbasisTest, ANewDefinitionNamesNoSetAndNoName) {
    const Ansichtsbasis a;
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        EXPECT_EQ(a.horizontal[k] | a.vertikal[k] | a.hilight[k] | a.auswahl[k], 0u);
        EXPECT_EQ(a.auswahlErweitern[k] | a.hilightErweitern[k], 0);
    }
    EXPECT_TRUE(a.name.empty());
}

TEST(AnsichtsbasisTest, StoresTheLevelsInFileOrderThenTheName) {
    Ansichtsbasis a = Beispiel();
    CArchive ar;
    a.Serialize(ar);
    EXPECT_EQ(ar.Daten(), BeispielBytes());
}

TEST(AnsichtsbasisTest, LoadsWhatItStoredAndReadsEveryNonzeroFlagAsOne) {
    std::vector<std::uint8_t> bytes = BeispielBytes();
    // Value 10 of the 18 is the fifth one of the second level, since each level takes six. Loading
    // must turn the 7 into 1, otherwise storing again below would not reproduce the sample bytes.
    bytes[4 * 10] = 7;  // page flag of level 1
    CArchive laden(bytes);
    Ansichtsbasis b;
    b.Serialize(laden);
    EXPECT_TRUE(b.GleicheEbenen(Beispiel()));
    EXPECT_EQ(b.name, "Räume");
    EXPECT_EQ(laden.Verbleibend(), 0u);

    CArchive wieder;
    b.Serialize(wieder);
    EXPECT_EQ(wieder.Daten(), BeispielBytes());
}

TEST(AnsichtsbasisTest, ARecordThatEndsEarlyFailsToLoad) {
    std::vector<std::uint8_t> bytes = BeispielBytes();
    // 70 bytes hold 17 whole values and half of the last flag, so the data runs out inside a
    // number and before the name.
    bytes.resize(4 * 17 + 2);
    CArchive laden(bytes);
    Ansichtsbasis b;
    EXPECT_THROW(b.Serialize(laden), CArchiveException);
}

TEST(AnsichtsbasisTest, AssignmentCopiesLevelsFlagsAndName) {
    Ansichtsbasis b;
    b = Beispiel();
    EXPECT_TRUE(b.GleicheEbenen(Beispiel()));
    EXPECT_EQ(b.name, "Räume");
    // Changes a single flag to prove that the comparison covers the flags and not just the ids.
    b.auswahlErweitern[1] = 0;
    EXPECT_FALSE(b.GleicheEbenen(Beispiel()));
}

}  // namespace
}  // namespace korvintal
