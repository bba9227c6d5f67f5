/*
 * Builds a fresh Testschule in each test and pins down its contents: object and set counts, time
 * positions, ratings between sets, and ids. Sets are looked up by name through Menge(), while
 * ratings are asked from the Mengentabelle by id. A change to the school's data therefore shows up
 * here as a changed number.
 */
#include "tests/support/Testschule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"

namespace korvintal {
namespace {

TEST(TestschuleTest, TheSchoolHoldsItsMasterDataAndDerivedSets) {
    Testschule schule;
    Plandaten& plan = schule.Plan();
    EXPECT_EQ(plan.Basistypen().Typen().count(), 5u);
    EXPECT_EQ(plan.Objekte().Objekte().count(), 28u);
    EXPECT_EQ(plan.Mengen().Kriterien().count(), 4u);
    EXPECT_EQ(plan.Mengen().Anzahl(), 28u + 4u + 5u) << "leaf sets, criterion sets, hand-made sets";
    EXPECT_EQ(plan.Zustand().Aktualisierungstiefe(), 0);

    EXPECT_TRUE(schule.Menge("MÜL").IstBlatt()) << "leaf sets are named after their object's Kürzel";
    EXPECT_EQ(schule.Menge("MÜL").ObjektId(), schule.Objekt("MÜL").Id());
    EXPECT_TRUE(schule.Menge("Mo1").IstZeiteinheit());
    EXPECT_EQ(schule.Menge("Alle Lehrer").AnzahlKinder(), 4u);
    EXPECT_EQ(schule.Menge("Teilzeitkräfte").Anzahl(), 2u);
    EXPECT_EQ(schule.Menge("Montag").Anzahl(), 6u);
    EXPECT_EQ(schule.Menge("Große Räume").Anzahl(), 3u);
    EXPECT_EQ(schule.Menge("Unterstufe").Anzahl(), 3u) << "5a and 5b through the subset, and 6a";
    EXPECT_EQ(schule.Menge("Jahrgänge").Anzahl(), 2u) << "the group Klassen 5 counts as one element";

    // Both counts are read after Nummeriere() has run. The 12 time units and 16 object sets add up
    // to 28, the same number as the objects counted above.
    plan.Mengen().Nummeriere();
    EXPECT_EQ(plan.Mengen().AnzahlZeiteinheiten(), 12u);
    EXPECT_EQ(plan.Mengen().AnzahlObjektsets(), 16u);
}

TEST(TestschuleTest, TheTimeCourseHasSmallBreaksWithinADayAndABigBreakBetweenDays) {
    Testschule schule;
    // A position is the running lesson number plus 100000 for each small break so far and
    // 100000000 for each change of day. Small breaks lie before lessons 3 and 5 and keep adding up
    // across days: Di3 is lesson 9 after three small breaks and one big one, giving 9 + 300000 +
    // 100000000 = 100300009.
    const struct {
        const char* name;
        std::uint32_t position;
    } faelle[] = {{"Mo1", 1},         {"Mo2", 2},         {"Mo3", 100003},    {"Mo5", 200005},
                  {"Mo6", 200006},    {"Di1", 100200007}, {"Di3", 100300009}, {"Di6", 100400012}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(schule.Menge(fall.name).Zeitposition(), fall.position) << fall.name;
    }
    EXPECT_EQ(schule.Menge("Mo6").Tag(), 0u);
    EXPECT_EQ(schule.Menge("Di1").Tag(), 1u);
}

TEST(TestschuleTest, WishesAreRatedBothWaysAndInheritedByTheMembers) {
    Testschule schule;
    Mengentabelle& mengen = schule.Plan().Mengen();
    EXPECT_EQ(mengen.BewertungNachId(schule.Menge("WEB").Id(), schule.Menge("Montag").Id()), 3);
    EXPECT_EQ(mengen.BewertungNachId(schule.Menge("Montag").Id(), schule.Menge("WEB").Id()), 3);
    EXPECT_EQ(mengen.BewertungNachId(schule.Menge("WEB").Id(), schule.Menge("Mo1").Id()), 3)
        << "a Monday lesson inherits the wish towards Monday";
    EXPECT_EQ(mengen.BewertungNachId(schule.Menge("PH").Id(), schule.Menge("PHY").Id()), -3);
}

TEST(TestschuleTest, WithFixedIdsTwoSchoolsGetTheSameIds) {
    std::uint32_t erste = 0;
    {
        Testschule schule(true);
        erste = schule.Menge("Unterstufe").Id();
        EXPECT_LT(erste, 100000u) << "fixed ids count up from 1";
    }
    Testschule schule(true);
    EXPECT_EQ(schule.Menge("Unterstufe").Id(), erste);
}

}  // namespace
}  // namespace korvintal
