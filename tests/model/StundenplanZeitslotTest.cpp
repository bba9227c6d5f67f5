/*
 * Tests the assignment of objects to the entries of one time slot by OptimiereZeitslot, and its
 * counting form ZaehleUnbesetzbare. Each object an entry needs becomes a row of the work matrix
 * and each object a column; a cell holds the weight of that choice, or 0 where the object does not
 * fit. Checking marks entries whose rows stay unserved and returns false if there are any.
 * Applying writes the chosen objects into the entries and returns true even when some rows stay
 * unserved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Kleinschule.h"
#include "model/Stundenplan.h"
#include "tests/support/Testschule.h"

namespace korvintal {
namespace {

using Namen = std::vector<std::string>;

TEST(StundenplanZeitslotTest, WithoutTimeUnitsOrWithoutObjectsNothingIsDone) {
    for (const bool mitZeit : {false, true}) {
        Kleinschule s;
        // Leave only one kind of leaf set.
        for (Set* set : {&s.Mo1, &s.Mo2, &s.L, &s.M, &s.K, &s.R1, &s.R2, &s.R3}) {
            // With mitZeit false the time units lose their leaf flag and only objects remain; with
            // true it is the other way round.
            if (set->IstZeiteinheit() != mitZeit) {
                set->SetzeBlatt(0);
            }
        }
        // The counts of time units and objects come from the numbering, so it must be renewed
        // after the leaf flags change.
        s.mengen.MarkiereNummerierungVeraltet();
        // L is named twice, which a real check would mark as unserved; marks of 0 thus show that
        // the call stopped early.
        Stunde& e = s.Eintrag({s.Mo1.Id(), s.L.Id(), s.L.Id()});
        // The 99 shows that an early return does not even write the count.
        std::uint32_t anzahl = 99;
        EXPECT_FALSE(s.plan.OptimiereZeitslot(&s.Mo1, false, false, nullptr, &anzahl, nullptr));
        EXPECT_FALSE(s.plan.OptimiereZeitslot(&s.Mo1, true, false, nullptr, nullptr, nullptr));
        EXPECT_EQ(anzahl, 99u);
        EXPECT_EQ(e.Mitgliederzahl(), 3u);
        EXPECT_EQ(e.Konfliktmarken(), 0u);
    }
}

TEST(StundenplanZeitslotTest, OfTwoHandEntriesNeedingOneTeacherTheOlderIsUnserved) {
    Kleinschule s;
    Stunde& alt = s.Eintrag({s.Mo1.Id(), s.L.Id()});
    Stunde& neu = s.Eintrag({s.Mo1.Id(), s.L.Id()});
    EXPECT_FALSE(s.plan.OptimiereZeitslot(&s.Mo1, false, false, nullptr, nullptr, nullptr));
    EXPECT_EQ(alt.Konfliktmarken(), kUnbesetzbar);
    EXPECT_EQ(neu.Konfliktmarken(), 0u);
    // Asking for a count changes how marks are written: each unserved row adds one instead of
    // setting kUnbesetzbar. Marks are not cleared first, so alt keeps the value from the call
    // above and ends at kUnbesetzbar + 1.
    EXPECT_EQ(s.plan.ZaehleUnbesetzbare(&s.Mo1, nullptr, nullptr), 1u);
    EXPECT_EQ(alt.Konfliktmarken(), kUnbesetzbar + 1) << "with a count the marks are raised by one";
    // No entry lies at Mo2, and a slot without demands counts as served.
    EXPECT_TRUE(s.plan.OptimiereZeitslot(&s.Mo2, false, false, nullptr, nullptr, nullptr));
}

// One requirement entry {Mo1, Mathe} in slot Mo1 whose requirement asks for the given lines.
struct Bedarfsfall {
    const char* name;
    std::vector<std::pair<const char*, std::uint32_t>> zeilen;  // member set by name, count
    bool erwartet;
    // Number of unserved rows, which is also the mark of the single entry, cut to 16 bits:
    // 3999999999 leaves 10239.
    std::uint32_t unbesetzbar;
};

class StundenplanBedarfTest : public testing::TestWithParam<Bedarfsfall> {};

TEST_P(StundenplanBedarfTest, TheCheckServesARequirementsDemandsOrCountsTheUnserved) {
    const Bedarfsfall& f = GetParam();
    Kleinschule s;
    const std::uint32_t g = s.vorgaben.Neu(0);
    for (const auto& [name, anzahl] : f.zeilen) {
        const Set* set = nullptr;
        // Only these six sets can be named in a case; another name stops the test at the ASSERT
        // below.
        for (Set* kandidat : {&s.Raeume, &s.Zwei, &s.Montag, &s.L, &s.Mathe, &s.Mo1}) {
            if (kandidat->Name() == name) set = kandidat;
        }
        ASSERT_NE(set, nullptr) << name;
        s.vorgaben.NeuesMitglied(g, set->Id(), anzahl, 0);
    }
    // The entry itself names only the slot and a label, so the demands can come from nowhere but
    // the requirement.
    Stunde& e = s.Eintrag({s.Mo1.Id(), s.Mathe.Id()}, g);
    std::uint32_t anzahl = 0;
    EXPECT_EQ(s.plan.OptimiereZeitslot(&s.Mo1, false, false, nullptr, &anzahl, nullptr), f.erwartet);
    EXPECT_EQ(anzahl, f.unbesetzbar);
    EXPECT_EQ(e.Konfliktmarken(), static_cast<std::uint16_t>(f.unbesetzbar)) << "raised by one per unserved row";
    EXPECT_EQ(s.Namen(e), (Namen{"Mo1", "Mathe"})) << "checking writes no members";
}

// Two rows for Zwei and three for Raeume make five demands on three rooms, so two stay unserved.
// Montag holds only time units: its row exists but has no object to offer, while L is served. Of
// 4000000000 demands for L one is met, and the rest are counted without a row for each.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StundenplanBedarfTest,
    testing::Values(Bedarfsfall{"TwoOfThreeRooms", {{"Raeume", 2}}, true, 0},
                    Bedarfsfall{"ThreeOfTwoRooms", {{"Zwei", 3}}, false, 1},
                    Bedarfsfall{"AllOfTwoRoomsClaimTwoOfThreeRooms", {{"Zwei", 2}, {"Raeume", 3}}, false, 2},
                    Bedarfsfall{"ADayAsMemberHasNoObjectToOffer", {{"Montag", 1}, {"L", 1}}, false, 1},
                    Bedarfsfall{"LabelsAndTimeUnitsMakeNoRows", {{"Mathe", 1}, {"Mo1", 1}, {"L", 1}}, true, 0},
                    Bedarfsfall{"ACountBeyondEveryObjectIsUnservedWithoutSizingTheMatrix",
                                {{"L", 4000000000u}}, false, 3999999999u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StundenplanZeitslotTest, TwoRowsOfAGroupOfThreeRoomsOfferEachRoom) {
    Kleinschule s;
    const std::uint32_t g = s.vorgaben.Neu(0);
    s.vorgaben.NeuesMitglied(g, s.Raeume.Id(), 2, 0);
    s.Eintrag({s.Mo1.Id(), s.Mathe.Id()}, g);
    ASSERT_TRUE(s.plan.OptimiereZeitslot(&s.Mo1, false, false, nullptr, nullptr, nullptr));
    const Matrix<int>& m = s.plan.Arbeitsmatrix();
    const std::uint32_t o = s.mengen.AnzahlObjektsets();
    ASSERT_EQ(m.rows(), o) << "R is at least the number of objects";
    for (std::uint32_t zeile = 0; zeile < 2; ++zeile) {
        for (std::uint32_t spalte = 0; spalte < o; ++spalte) {
            const Set* objekt = s.mengen.Objektset(spalte);
            const bool raum = objekt == &s.R1 || objekt == &s.R2 || objekt == &s.R3;
            // Checking gives each fitting object the same weight of 120, whatever its ratings.
            // Both rows offer all three rooms, and it is the assignment that keeps them from
            // taking the same one.
            EXPECT_EQ(m(zeile, spalte), raum ? 120 : 0) << zeile << " " << objekt->Name();
        }
    }
}

TEST(StundenplanZeitslotTest, ApplyingGivesTheOnlyRoomToTheProtectedEntry) {
    // Runs with the older and with the newer entry protected, so that list order alone cannot
    // explain who gets R1.
    for (const bool alterGeschuetzt : {true, false}) {
        Kleinschule s;
        const std::uint32_t g = s.vorgaben.Neu(0);
        s.vorgaben.NeuesMitglied(g, s.R1.Id(), 1, 0);
        s.vorgaben.NeuesMitglied(g, s.Mathe.Id(), 0, 0);
        Stunde& alt = s.Eintrag({s.Mo1.Id(), s.Mathe.Id(), s.R1.Id()}, g);
        Stunde& neu = s.Eintrag({s.Mo1.Id(), s.Mathe.Id()}, g);
        Stunde& geschuetzt = alterGeschuetzt ? alt : neu;
        Stunde& andere = alterGeschuetzt ? neu : alt;
        geschuetzt.SetzeGeschuetzt(1);
        // One applying call raises the store's counter once, although it rewrites two entries.
        const std::uint32_t zaehler = s.plan.Aenderungszaehler();
        EXPECT_TRUE(s.plan.OptimiereZeitslot(&s.Mo1, true, false, nullptr, nullptr, nullptr));
        EXPECT_EQ(s.plan.Aenderungszaehler(), zaehler + 1);
        EXPECT_EQ(s.Namen(geschuetzt), (Namen{"Mo1", "Mathe", "R1"}));
        EXPECT_EQ(geschuetzt.Konfliktmarken(), 0u);
        EXPECT_EQ(s.Namen(andere), (Namen{"Mo1", "Mathe", "R1"})) << "the first fitting room, though unserved";
        EXPECT_EQ(andere.Konfliktmarken(), kUnbesetzbar);
    }
}

// When applying, an object starts at 120 + 60 = 180 and gains 20 for each point its mean rating
// lies below 0, so a lower rating makes a heavier cell. R1 counts as -3 and gets 180 + 60 = 240,
// R2 gets 170, the unrated R3 stays at 180, and R1 is chosen.
TEST(StundenplanZeitslotTest, ApplyingWeighsEachRoomByItsRatingsWithTheSlotAndTheFixedObjects) {
    Kleinschule s;
    s.Bewerte(s.Mo1, s.R1, -3);
    s.Bewerte(s.L, s.R1, 3);   // -3 wins whatever else is rated
    s.Bewerte(s.Mo1, s.R2, 2);
    s.Bewerte(s.L, s.R2, -1);  // sum 1 over two rated: 120 + 60 + (20 x -1) / 2 = 170
    const std::uint32_t g = s.vorgaben.Neu(0);
    s.vorgaben.NeuesMitglied(g, s.Raeume.Id(), 1, 0);
    // Being fixed, L lends its ratings to the weights of the rooms. Its own row is 180, since it
    // has no rating with Mo1.
    s.vorgaben.NeuesMitglied(g, s.L.Id(), 1, 0);  // needs all of its set: fixed
    s.vorgaben.NeuesMitglied(g, s.Mathe.Id(), 0, 0);
    // R3 and M are leftovers that the applying call must take out; the slot and the label Mathe
    // stay.
    Stunde& e = s.Eintrag({s.Mo1.Id(), s.R3.Id(), s.Mathe.Id(), s.M.Id()}, g);

    EXPECT_TRUE(s.plan.OptimiereZeitslot(&s.Mo1, true, false, nullptr, nullptr, nullptr));

    const Matrix<int>& m = s.plan.Arbeitsmatrix();
    EXPECT_EQ(m(0, s.R1.Laufnummer()), 240);
    EXPECT_EQ(m(0, s.R2.Laufnummer()), 170);
    EXPECT_EQ(m(0, s.R3.Laufnummer()), 180);
    EXPECT_EQ(m(1, s.L.Laufnummer()), 180);
    EXPECT_EQ(m(0, s.L.Laufnummer()), 0);
    EXPECT_EQ(s.Namen(e), (Namen{"Mo1", "Mathe", "R1", "L"})) << "old objects gone, chosen ones at the end";
    EXPECT_EQ(e.Konfliktmarken(), 0u);
}

TEST(StundenplanZeitslotTest, OptionModeAddsTheOptionAndMemberCountWeights) {
    Kleinschule s;
    const std::uint32_t g = s.vorgaben.Neu(0);
    s.vorgaben.NeuesMitglied(g, s.L.Id(), 1, 0);
    s.vorgaben.NeuesMitglied(g, s.Mathe.Id(), 0, 0);
    Stunde& vorgabe = s.Eintrag({s.Mo1.Id(), s.Mathe.Id()}, g);
    vorgabe.SetzeOptionsmarke(1);
    Stunde& hand = s.Eintrag({s.Mo1.Id(), s.K.Id()});
    hand.SetzeGeschuetzt(1);
    s.plan.OptimiereZeitslot(&s.Mo1, true, true, nullptr, nullptr, nullptr);
    // r1 is one more than the number of objects. The protected row carries 301 x r1 x r1 and the
    // row with the option mark 301 x r1. At most r1 - 1 objects can be handed out, so the option
    // terms of all rows together stay below one protected term.
    const std::int64_t r1 = s.mengen.AnzahlObjektsets() + 1;
    const Matrix<int>& m = s.plan.Arbeitsmatrix();
    // Rows in taken order: the hand entry (newest) first.
    EXPECT_EQ(m(0, s.K.Laufnummer()), 241 + 301 * r1 * r1 + 2 + 10);
    EXPECT_EQ(m(1, s.L.Laufnummer()), 180 + 301 * r1 + 10 * 2);
}

TEST(StundenplanZeitslotTest, ExtraEntriesAreTakenAndOnlyTrialEntriesAreMarked) {
    Kleinschule s;
    Stunde& imPlan = s.Eintrag({s.Mo1.Id(), s.L.Id()});
    // Both extra entries live on the stack and are passed by pointer, so they must outlive the
    // calls below. The trial entry names no time unit and still takes part in the slot.
    Stunde probe;
    probe.Mitglieder().Add(s.L.Id());
    probe.SetzeProbemarke(1);
    Stunde ohneMarke;
    ohneMarke.Mitglieder().Add(s.Mo1.Id());
    ohneMarke.Mitglieder().Add(s.L.Id());
    VFarray<Stunde*> zusatz;
    zusatz.Add(&probe);
    zusatz.Add(&ohneMarke);
    VFarray<std::int16_t> marken;
    // The array has one place for each object, indexed by Laufnummer, and is set to 0 here so that
    // only what the call writes shows up.
    marken.SetSize(s.mengen.AnzahlObjektsets(), s.mengen.AnzahlObjektsets(), false);
    for (std::int16_t& m : marken) m = 0;

    // Three entries want L and one gets it, so two rows are unserved. The entry in the plan is the
    // one served.
    EXPECT_EQ(s.plan.ZaehleUnbesetzbare(&s.Mo1, &zusatz, &marken), 2u);
    EXPECT_EQ(imPlan.Konfliktmarken(), 0u);
    EXPECT_EQ(probe.Konfliktmarken(), 1u);
    EXPECT_EQ(ohneMarke.Konfliktmarken(), 0u) << "an extra entry without the trial mark is never marked";
    for (std::uint32_t c = 0; c < marken.count(); ++c) {
        EXPECT_EQ(marken[c], c == s.L.Laufnummer() ? 1 : 0) << s.mengen.Objektset(c)->Name();
    }

    // Without a slot only the extra entries take part.
    EXPECT_EQ(s.plan.ZaehleUnbesetzbare(nullptr, &zusatz, nullptr), 1u);
    // With neither a slot nor extra entries there is nothing to serve: the result is true and the
    // count is overwritten with 0, unlike the early return without objects, which leaves it alone.
    std::uint32_t anzahl = 7;
    EXPECT_TRUE(s.plan.OptimiereZeitslot(nullptr, false, false, nullptr, &anzahl, nullptr));
    EXPECT_EQ(anzahl, 0u);
}

TEST(StundenplanZeitslotTest, StaleRequirementsAndMembersNeverThrow) {
    Kleinschule s;
    // A requirement id that names no requirement: the entry counts as made by hand.
    Stunde& verwaist = s.Eintrag({s.Mo1.Id(), s.L.Id()}, 123456);
    Stunde& hand = s.Eintrag({s.Mo1.Id(), s.L.Id()});
    const std::uint32_t m = s.M.Id();
    Stunde& veraltet = s.Eintrag({s.Mo2.Id(), m, s.K.Id()});
    // The set is deleted after the entry was made, so veraltet holds an id that no longer finds a
    // set.
    s.mengen.LoescheSet(m);
    std::uint32_t anzahl = 0;
    EXPECT_NO_THROW(s.plan.OptimiereZeitslot(&s.Mo1, false, false, nullptr, &anzahl, nullptr));
    EXPECT_EQ(anzahl, 1u);
    // The mark is 1 and not kUnbesetzbar because the call was given a count.
    EXPECT_EQ(verwaist.Konfliktmarken(), 1u) << "visited after the newer hand entry";
    EXPECT_EQ(hand.Konfliktmarken(), 0u);
    EXPECT_NO_THROW(s.plan.OptimiereZeitslot(&s.Mo2, true, false, nullptr, nullptr, nullptr));
    EXPECT_EQ(veraltet.Mitgliederzahl(), 3u) << "the deleted set stays, K is chosen again";
    EXPECT_EQ(veraltet.Mitglied(1), m);
    EXPECT_NO_THROW(s.plan.Pruefe());
}

TEST(StundenplanZeitslotTest, OnTheTestSchoolASportLessonGetsTheGymAndATeacherWhoTeachesOnMondays) {
    Testschule schule;
    Mengentabelle& mengen = schule.Plan().Mengen();
    // The requirements and the timetable are local ones that share only the set table and the
    // change state with the school's plan.
    Gruppenstruktur vorgaben(&mengen, &schule.Plan().Zustand());
    Stundenplan plan(&mengen, &schule.Plan().Zustand());
    const std::uint32_t g = vorgaben.Neu(0);
    for (const char* name : {"5a", "Alle Lehrer", "Fachräume", "SP"}) {
        vorgaben.NeuesMitglied(g, schule.Menge(name).Id(), 1, 0);
    }
    Set& mo1 = schule.Menge("Mo1");
    const std::uint32_t gesetzt = plan.Neu(g);
    plan.NeuesMitglied(gesetzt, mo1.Id(), 0, 0);

    ASSERT_TRUE(plan.OptimiereZeitslot(&mo1, true, false, nullptr, nullptr, nullptr));
    Stunde& e = *plan.Finde(gesetzt);
    // The slot comes first, then one object for each of the four requirement lines, in the order
    // of those lines.
    ASSERT_EQ(e.Mitgliederzahl(), 5u);
    EXPECT_EQ(e.Mitglied(0), mo1.Id());
    EXPECT_EQ(e.Mitglied(1), schule.Menge("5a").Id());
    const Set* lehrer = mengen.FindeSet(e.Mitglied(2));
    ASSERT_NE(lehrer, nullptr);
    // Several teachers remain possible, so the test accepts any of the three rather than fix the
    // choice between equals.
    EXPECT_TRUE(lehrer->Name() == "MÜL" || lehrer->Name() == "SCH" || lehrer->Name() == "BEC")
        << lehrer->Name() << ": WEB never teaches on Mondays";
    EXPECT_EQ(e.Mitglied(3), schule.Menge("TH").Id()) << "sport is wanted in the gym";
    EXPECT_EQ(e.Mitglied(4), schule.Menge("SP").Id());
    EXPECT_EQ(e.Konfliktmarken(), 0u);

    // A second lesson of the requirement in the same slot: the check goes by the requirement's
    // demands, the newer entry is served first and the older one cannot have class 5a again.
    const std::uint32_t zweite = plan.Neu(g);
    // The new entry holds nothing but the slot. Pruefe still sees its four demands, because they
    // are read from the requirement and not from the members.
    plan.NeuesMitglied(zweite, mo1.Id(), 0, 0);
    plan.Pruefe();
    EXPECT_EQ(plan.Finde(zweite)->Konfliktmarken(), 0u);
    EXPECT_EQ(e.Konfliktmarken(), kUnbesetzbar);
    std::uint32_t anzahl = 0;
    EXPECT_FALSE(plan.OptimiereZeitslot(&mo1, false, false, nullptr, &anzahl, nullptr));
    // Class and subject exist once each, while the teachers and special rooms offer a second
    // choice, so two of the eight rows fail.
    EXPECT_EQ(anzahl, 2u) << "class 5a and the subject SP";
}

}  // namespace
}  // namespace korvintal
