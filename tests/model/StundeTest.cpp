/*
 * Checks what a Stunde holds when new, what survives copying and what survives storing. The two
 * differ: a copy takes over the trial and conflict marks, while the stored record holds just the
 * members, the requirement and the id. Damaged records must end in an exception.
 */
#include "model/Stunde.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/Ids.h"
#include "platform/core/CArchive.h"

namespace korvintal {
namespace {

TEST(StundeTest, ANewEntryHasNoMembersNoRequirementAndNoMarks) {
    Stunde s;
    EXPECT_EQ(s.Gesamtanzahl(), 0u);
    EXPECT_EQ(s.Mitgliederzahl(), 0u);
    EXPECT_EQ(s.Mitglieder().capacity(), 0u);
    EXPECT_EQ(s.Vorgabe(), 0u);
    EXPECT_EQ(s.Optionsmarke(), 0u);
    EXPECT_EQ(s.Probemarke(), 0u);
}

TEST(StundeTest, AssignmentCopiesRequirementAndTrialMarkButNotOptionOrProtection) {
    Stunde quelle;
    quelle.Mitglieder().Add(5);
    quelle.Mitglieder().Add(6);
    quelle.SetzeVorgabe(77);
    quelle.SetzeOptionsmarke(1);
    quelle.SetzeProbemarke(1);
    quelle.SetzeGeschuetzt(1);
    quelle.SetzeWertung(250);
    quelle.SetzeKonfliktmarken(kKollision | kUnbesetzbar);

    Stunde ziel;
    // The target gets a rating of its own, so the check for 40 can tell a rating left alone from
    // one copied as 250 or reset to 0.
    ziel.SetzeWertung(40);
    ziel = quelle;
    EXPECT_EQ(ziel.Id(), quelle.Id());
    EXPECT_EQ(ziel.Mitgliederzahl(), 2u);
    EXPECT_EQ(ziel.Vorgabe(), 77u);
    EXPECT_EQ(ziel.Probemarke(), 1u);
    EXPECT_EQ(ziel.Optionsmarke(), 0u);
    EXPECT_FALSE(ziel.IstGeschuetzt());
    EXPECT_EQ(ziel.Wertung(), 40);
    EXPECT_EQ(ziel.Konfliktmarken(), kKollision | kUnbesetzbar);
    // The total is a value of its own and does not follow the two copied members.
    EXPECT_EQ(ziel.Gesamtanzahl(), 0u);

    // A copy constructed from it is the same as assigning onto a fresh entry.
    const Stunde kopie(quelle);
    EXPECT_EQ(kopie.Id(), quelle.Id());
    EXPECT_EQ(kopie.Vorgabe(), 77u);
    EXPECT_EQ(kopie.Optionsmarke(), 0u);
    EXPECT_FALSE(kopie.IstGeschuetzt());
    EXPECT_EQ(kopie.Wertung(), 0);
}

TEST(StundeTest, TheRecordIsCountMembersRequirementThenIdAndDropsTheMarks) {
    // Fixes the id that the entry takes when constructed, so this line must come first. Its four
    // different bytes make the stored order visible.
    FesteIds ids(1, 0x11223344);
    Stunde s;
    s.Mitglieder().Add(7);
    // A member id of 0 keeps its place in the list and is neither skipped nor taken as an end
    // mark.
    s.Mitglieder().Add(0);
    s.Mitglieder().Add(0x00ABCDEF);
    s.SetzeVorgabe(9);
    s.SetzeGeschuetzt(1);
    s.SetzeKonfliktmarken(kKollision);
    CArchive ar;
    s.Serialize(ar);
    const std::vector<std::uint8_t> erwartet = {
        0x03, 0x00, 0x00, 0x00,  // member count
        0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xEF, 0xCD, 0xAB, 0x00,  // members
        0x09, 0x00, 0x00, 0x00,  // requirement id
        0x44, 0x33, 0x22, 0x11,  // id
    };
    EXPECT_EQ(ar.Daten(), erwartet);

    CArchive laden(ar.Daten());
    Stunde gelesen;
    gelesen.Serialize(laden);
    EXPECT_EQ(gelesen.Id(), 0x11223344u);
    EXPECT_EQ(gelesen.Vorgabe(), 9u);
    ASSERT_EQ(gelesen.Mitgliederzahl(), 3u);
    EXPECT_EQ(gelesen.Mitglied(1), 0u);
    EXPECT_EQ(gelesen.Mitglied(2), 0x00ABCDEFu);
    EXPECT_FALSE(gelesen.IstGeschuetzt());
    EXPECT_EQ(gelesen.Konfliktmarken(), 0u);
}

TEST(StundeTest, ATruncatedRecordOrAnImpossibleCountIsRefused) {
    // The first count is 0x3FFFFFFF with eight bytes left to read. The second record holds one
    // member, 7, and the requirement 9, then stops where the id should begin.
    const std::vector<std::vector<std::uint8_t>> faelle = {
        {0xFF, 0xFF, 0xFF, 0x3F, 1, 2, 3, 4, 5, 6, 7, 8},  // count far beyond the data
        {0x01, 0x00, 0x00, 0x00, 7, 0, 0, 0, 9, 0, 0, 0},  // id missing
    };
    for (const auto& daten : faelle) {
        CArchive ar(daten);
        Stunde s;
        EXPECT_THROW(s.Serialize(ar), CArchiveException);
    }
}

}  // namespace
}  // namespace korvintal
