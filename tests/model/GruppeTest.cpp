/*
 * Checks a requirement entry whose members, counts and flags lie in three parallel arrays. Adding
 * and removing must change all three together, since position i in each of them describes the same
 * member. The remaining cases cover drawing ids, what assignment copies and what it leaves alone,
 * when the arrays shrink, and the stored record.
 */
#include "model/Gruppe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/Ids.h"
#include "platform/core/CArchive.h"

namespace korvintal {
namespace {

// Gives each member a different id and count, and the flag to the middle one only, so removing the
// wrong position from any of the arrays shows up.
Gruppe DreiMitglieder() {
    Gruppe g;
    g.FuegeMitgliedHinzu(11, 1, 0);
    g.FuegeMitgliedHinzu(22, 2, 1);
    g.FuegeMitgliedHinzu(33, 3, 0);
    return g;
}

TEST(GruppeTest, ANewRequirementPlacesOneLessonAndATimetableEntryNone) {
    Gruppe g;
    EXPECT_EQ(g.Gesamtanzahl(), 1u);
    EXPECT_EQ(g.Gruppenindex(), 0u);
    EXPECT_EQ(g.Mitgliederzahl(), 0u);
    EXPECT_EQ(g.Konfliktmarken(), 0u);
    EXPECT_FALSE(g.IstGeschuetzt());
}

TEST(GruppeTest, EachNewEntryDrawsTheNextEntryId) {
    // The second number is the start for entry ids, which are counted separately from the ids that
    // start at 1.
    FesteIds ids(1, 500);
    Gruppe a;
    Gruppe b;
    EXPECT_EQ(a.Id(), 500u);
    EXPECT_EQ(b.Id(), 501u);
    EXPECT_EQ(b.Schluessel(), 501u);
}

TEST(GruppeTest, RemovingTheMiddleMemberKeepsMembersCountsAndFlagsInStep) {
    Gruppe g = DreiMitglieder();
    g.EntferneMitglied(1);
    ASSERT_EQ(g.Mitgliederzahl(), 2u);
    EXPECT_EQ(g.Mitglied(0), 11u);
    EXPECT_EQ(g.Mitglied(1), 33u);
    ASSERT_EQ(g.Anzahlen().count(), 2u);
    EXPECT_EQ(g.Anzahlen()[0], 1u);
    EXPECT_EQ(g.Anzahlen()[1], 3u);
    ASSERT_EQ(g.GleicheObjekte().count(), 2u);
    EXPECT_EQ(g.GleicheObjekte()[0], 0);
    EXPECT_EQ(g.GleicheObjekte()[1], 0);
}

TEST(GruppeTest, RemovingPastTheLastMemberThrowsAndChangesNothing) {
    Gruppe g = DreiMitglieder();
    // Index 3 is one past the last member. The sizes of all three arrays are checked afterwards,
    // because a removal that fails halfway would leave them out of step.
    EXPECT_THROW(g.EntferneMitglied(3), VFarray<std::uint32_t>::RangeError);
    EXPECT_EQ(g.Mitgliederzahl(), 3u);
    EXPECT_EQ(g.Anzahlen().count(), 3u);
    EXPECT_EQ(g.GleicheObjekte().count(), 3u);
}

TEST(GruppeTest, AssignmentCopiesMembersIdMarksAndCountsButNotTheTargetsOwnMarks) {
    Gruppe quelle = DreiMitglieder();
    quelle.SetzeGeschuetzt(1);
    quelle.SetzeWertung(250);
    quelle.SetzeKonfliktmarken(kKollision);
    quelle.SetzeGesamtanzahl(4);
    quelle.SetzeArbeitsindex(7);
    quelle.SetzeGruppenindex(8);
    quelle.SetzeHervorhebung(1);

    Gruppe ziel;
    // Gives the target values that differ from the source, so that keeping them can be told apart
    // from copying. Protection and highlighting stay at their defaults and must not become 1.
    ziel.SetzeWertung(-100);
    ziel.SetzeArbeitsindex(2);
    ziel.SetzeGruppenindex(3);
    ziel = quelle;

    EXPECT_EQ(ziel.Id(), quelle.Id());
    EXPECT_EQ(ziel.Mitgliederzahl(), 3u);
    EXPECT_EQ(ziel.Mitglied(2), 33u);
    EXPECT_EQ(ziel.Anzahlen()[1], 2u);
    EXPECT_EQ(ziel.GleicheObjekte()[1], 1);
    EXPECT_EQ(ziel.Gesamtanzahl(), 4u);
    EXPECT_EQ(ziel.Konfliktmarken(), kKollision);
    EXPECT_FALSE(ziel.IstGeschuetzt());
    EXPECT_EQ(ziel.Wertung(), -100);
    EXPECT_EQ(ziel.Arbeitsindex(), 2u);
    EXPECT_EQ(ziel.Gruppenindex(), 3u);
    EXPECT_EQ(ziel.Hervorhebung(), 0u);
}

TEST(GruppeTest, AMemberListOfFortyPlacesShrinksToTwentyWhenARemovalLeavesTwelve) {
    Gruppe g;
    // Sets the capacity of each array to 40 before filling, so the shrinking seen below comes from
    // the removal and not from how the arrays grow.
    g.Mitglieder().Reset(40, false);
    g.Anzahlen().Reset(40, false);
    g.GleicheObjekte().Reset(40, false);
    for (std::uint32_t i = 0; i < 13; ++i) {
        g.FuegeMitgliedHinzu(i + 1, 1, 0);
    }
    ASSERT_EQ(g.Mitglieder().capacity(), 40u);
    g.EntferneMitglied(0);
    EXPECT_EQ(g.Mitgliederzahl(), 12u);
    EXPECT_EQ(g.Mitglieder().capacity(), 20u);
    EXPECT_EQ(g.Anzahlen().capacity(), 20u);

    Gruppe klein;
    klein.Mitglieder().Reset(35, false);
    for (std::uint32_t i = 0; i < 12; ++i) {
        klein.Mitglieder().Add(i + 1);
    }
    while (klein.Mitgliederzahl() > 0) {
        // Calls the base version on purpose. Only the member list was filled here, while the
        // group's own version also removes from the counts and flags, which are empty. The
        // capacity of 35 has to hold all the way down to an empty list.
        klein.Eintragsbasis::EntferneMitglied(0);
        EXPECT_EQ(klein.Mitglieder().capacity(), 35u);
    }
}

TEST(GruppeTest, TheRecordIsIdCountTotalThenSetCountAndFlagPerMember) {
    FesteIds ids(1, 0x01020304);
    Gruppe g;
    g.SetzeGesamtanzahl(3);
    g.FuegeMitgliedHinzu(0x0A0B0C0D, 2, 1);
    g.FuegeMitgliedHinzu(0, 0, 0);
    CArchive ar;
    g.Serialize(ar);
    const std::vector<std::uint8_t> erwartet = {
        0x04, 0x03, 0x02, 0x01,  // id
        0x02, 0x00, 0x00, 0x00,  // member count
        0x03, 0x00, 0x00, 0x00,  // Gesamtanzahl
        0x0D, 0x0C, 0x0B, 0x0A, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00,  // member, count, flag
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // separator line
    };
    EXPECT_EQ(ar.Daten(), erwartet);

    CArchive laden(ar.Daten());
    // Draws the next fixed id, 0x01020305, when it is built, so the id check below proves that
    // loading replaces it.
    Gruppe gelesen;
    gelesen.Serialize(laden);
    EXPECT_EQ(gelesen.Id(), 0x01020304u);
    EXPECT_EQ(gelesen.Gesamtanzahl(), 3u);
    ASSERT_EQ(gelesen.Mitgliederzahl(), 2u);
    EXPECT_EQ(gelesen.Mitglied(0), 0x0A0B0C0Du);
    EXPECT_EQ(gelesen.Anzahlen()[0], 2u);
    EXPECT_EQ(gelesen.GleicheObjekte()[0], 1);
    EXPECT_EQ(laden.Verbleibend(), 0u);
}

TEST(GruppeTest, AMemberCountBeyondTheRemainingBytesIsRefused) {
    // id, a member count of 2^32 - 1, Gesamtanzahl, and one member's worth of bytes.
    std::vector<std::uint8_t> daten = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
    // Leaves 10 bytes after the 12-byte header, which is one member of 4 + 4 + 2 bytes. The count
    // has to be refused with the archive's own exception; a failed allocation would throw another
    // type and fail the test.
    daten.resize(daten.size() + 10, 0);
    CArchive ar(daten);
    Gruppe g;
    EXPECT_THROW(g.Serialize(ar), CArchiveException);
}

}  // namespace
}  // namespace korvintal
