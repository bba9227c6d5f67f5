/*
 * Checks the plain tabu search on the shared school: its working data after every step, its
 * parameters and preferences, and the timetable it writes back. Requirements and entries are put
 * into the school first, because Vorbereiten builds the start placement from them. Schritt then
 * changes only the working data, Uebernehmen writes the result into the plan, and Aufraeumen drops
 * the working data. Further tests delete objects in the middle of a run, use degenerate plans, and
 * run the search through Berechnungssteuerung. Seeds are fixed so that a failing step can be
 * reproduced.
 */
#include "methods/Tabusuche.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "methods/Berechnungssteuerung.h"
#include "methods/Verfahrensliste.h"
#include "model/Objekttabelle.h"
#include "model/Stammdatumstyp.h"
#include "platform/core/Zufall.h"
#include "tests/methods/Tabuschule.h"

namespace korvintal {
namespace {

using tabutest::PruefeInvarianten;
using tabutest::StundenJeLektion;
using tabutest::Tabuschule;
using tabutest::Verlauf;

struct Lauf {
    const char* name;
    // The third number is 0 in every run, so 0 and 0 here mean that all three are zero and the
    // search takes its defaults. Any other pair is used as given.
    std::int32_t p1, p2;
    std::uint32_t saat;
    bool ueberladen;   // one requirement more than the teacher MÜL can give: the total stays above 0
    bool geschuetzt;   // a protected hour of 5a's German on Monday 1
};

class TabusucheInvariantenTest : public ::testing::TestWithParam<Lauf> {};

TEST_P(TabusucheInvariantenTest, TheWorkingDataStaysConsistentAfterEveryStep) {
    const Lauf& lauf = GetParam();
    Tabuschule s;
    s.Woche();
    if (lauf.ueberladen) {
        // The week takes 9 hours of MÜL (4 + 3 + 2), so 4 more make 13 for 12 slots. 5a is
        // overloaded too, with 11 + 4 = 15 hours.
        s.Vorgabe({{"5a", 1}, {"MÜL", 1}}, 4);
    }
    if (lauf.geschuetzt) {
        // Alone, this hour still fits: 5a goes from 11 to 12 hours and MÜL from 9 to 10. The
        // requirement has just this one hour, so the search has nothing left to place for it.
        const std::uint32_t deutsch = s.Vorgabe({{"5a", 1}, {"D", 1}, {"MÜL", 1}}, 1);
        s.Eintrag({"Mo1", "5a", "D", "MÜL"}, deutsch, true);
    }
    SetzeZufallssaat(lauf.saat);
    Tabusuche verfahren;
    verfahren.SetzeZahlen(lauf.p1, lauf.p2, 0);
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    ASSERT_TRUE(verfahren.IstVorbereitet());
    ASSERT_EQ(verfahren.AnzahlSlots(), 12u);
    ASSERT_EQ(verfahren.AnzahlTage(), 2u);

    Verlauf verlauf;
    // Checks the start placement and records its total, against which the best total is compared
    // from then on.
    PruefeInvarianten(verfahren, s.plan, verlauf, -1);
    const std::vector<std::uint32_t> stunden = StundenJeLektion(verfahren.Aktuell());
    const Matrix<short>& aktuell = verfahren.Aktuell();
    // Ends at the first step that breaks a rule, since the same damage would be reported again
    // after every later step.
    for (int schritt = 0; schritt < 300 && !::testing::Test::HasFailure(); ++schritt) {
        const std::int32_t wert = verfahren.Schritt(schritt, 300);
        EXPECT_EQ(wert, verfahren.Gesamt() + 1);
        PruefeInvarianten(verfahren, s.plan, verlauf, schritt);
        EXPECT_EQ(StundenJeLektion(aktuell), stunden) << "a move only moves hours, after step " << schritt;
        // This tests the number passed in, not the one in use. The default runs pass 0 but search
        // with 25; they stay in phase 0 because its default length of 1000 outlasts the 300 steps.
        if (lauf.p2 == 0) {
            EXPECT_EQ(verfahren.Phase(), 0) << "without phase 1 the search stays in phase 0";
        }
        for (std::uint32_t l = 0; l < verfahren.AnzahlLektionen(); ++l) {
            for (std::uint32_t t = 0; t < verfahren.AnzahlSlots(); ++t) {
                if (verfahren.IstFest(l, t)) {
                    EXPECT_NE(aktuell(l, t), 0) << "a protected hour stays in its slot";
                }
            }
        }
    }
    if (lauf.ueberladen) {
        EXPECT_GT(verfahren.BesterGesamtwert(), 0) << "13 hours of one teacher cannot fit 12 slots";
    }
}

// LongPhaseOne is the run that begins in phase 1: p1 + 2 = 3 is not above 40. In the others the
// first step switches to phase 0, for ShortPhases because 5 is above 2.
INSTANTIATE_TEST_SUITE_P(
    Laeufe, TabusucheInvariantenTest,
    ::testing::Values(Lauf{"Defaults", 0, 0, 11, false, false}, Lauf{"ShortPhases", 3, 2, 12, false, true},
                      Lauf{"OnlyPhaseZero", 5, 0, 13, true, false}, Lauf{"LongPhaseOne", 1, 40, 14, true, true},
                      Lauf{"OverloadedDefaults", 0, 0, 15, true, true}),
    [](const ::testing::TestParamInfo<Lauf>& info) { return std::string(info.param.name); });

TEST(TabusucheTest, AllThreeNumbersZeroStandForTheDefaultsAndAnyOtherNumberIsKept) {
    Tabuschule s;
    s.Woche();
    Tabusuche verfahren;
    verfahren.SetzeZahlen(0, 0, 0);
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    EXPECT_EQ(verfahren.ErsteZahl(), 1000);
    EXPECT_EQ(verfahren.ZweiteZahl(), 25);
    EXPECT_EQ(verfahren.DritteZahl(), 250);
    EXPECT_EQ(verfahren.Phase(), 1);
    EXPECT_EQ(verfahren.Zaehler(), 1001) << "phase 1 with the counter past phase 0's length";
    // The counter stands at p1 + 1 = 1001 and the step raises it to 1002, which is past the 25 of
    // phase 1.
    verfahren.Schritt(0, 0);
    EXPECT_EQ(verfahren.Phase(), 0) << "the first step switches to phase 0 when p1 + 2 > p2";

    // A single number other than 0 turns the defaults off, so the two zeros now count as real
    // values. The second Vorbereiten follows without an Aufraeumen between them, so preparing
    // again must replace the old data.
    verfahren.SetzeZahlen(0, 0, 5);
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    EXPECT_EQ(verfahren.ErsteZahl(), 0);
    EXPECT_EQ(verfahren.ZweiteZahl(), 0);
    EXPECT_EQ(verfahren.DritteZahl(), 5);
    verfahren.Aufraeumen();
}

TEST(TabusucheTest, ThePreferenceWeighsTheRatingsOfTheMembersThatNeedAllTheirObjects) {
    Tabuschule s;
    s.mengen.Verhaeltnis(s.schule.Menge("Di1"), s.schule.Menge("BEC"));
    // The only rating set here. That WEB is rated for Mo1 comes with the test school.
    s.mengen.SetzeVerhaeltnis(s.schule.Menge("Di1"), s.schule.Menge("BEC"), -3);
    struct Fall {
        std::uint32_t vorgabe;
        const char* slot;
        std::uint32_t erwartet;
    };
    const std::uint32_t weber = s.Vorgabe({{"WEB", 1}}, 1);
    const std::uint32_t weber5a = s.Vorgabe({{"WEB", 1}, {"5a", 1}}, 1);
    const std::uint32_t einRaum = s.Vorgabe({{"Fachräume", 1}}, 1);
    const std::uint32_t beideRaeume = s.Vorgabe({{"Fachräume", 2}}, 1);
    const std::uint32_t beckerWeber = s.Vorgabe({{"BEC", 1}, {"WEB", 1}}, 1);
    // The expected value is twice the mean of the members' ratings, in whole numbers: for 4102 and
    // 2051 it is 12307 / 2 = 6153. A mean could not explain the 0 of BEC and WEB on Di1, since the
    // 2051 of WEB would keep it above 0; that case is decided before the averaging.
    const std::vector<Fall> faelle = {
        {weber, "Mo1", 8204},         // "niemals": 2 x 4102
        {weber, "Di1", 4102},         // no rating: 2 x 2051
        {weber5a, "Mo1", 6153},       // (2 x (4102 + 2051) + 1) / 2
        {einRaum, "Mo1", 0},          // one of two rooms: no member needs all its objects
        {beideRaeume, "Di2", 4102},   // both rooms, neither rated
        {beckerWeber, "Di1", 0},      // "auf jeden Fall" for BEC outweighs everything
        {beckerWeber, "Mo1", 6153},   // WEB "niemals", BEC unrated
    };
    Tabusuche verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    for (const Fall& fall : faelle) {
        EXPECT_EQ(verfahren.BerechnePraeferenz(&s.schule.Menge(fall.slot), *s.vorgaben.Finde(fall.vorgabe)),
                  fall.erwartet)
            << "slot " << fall.slot;
    }
    verfahren.Aufraeumen();
}

TEST(TabusucheTest, TheTakeOverOnAFeasibleSchoolLeavesNoCollisionsAndNoMissingLessons) {
    for (const std::uint32_t saat : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << saat);
        Tabuschule s;
        s.Woche();
        s.Eintrag({"Di6", "6a", "BEC"}, 0, false);  // a hand-made entry goes with the unprotected ones
        SetzeZufallssaat(saat);
        Tabusuche verfahren;
        verfahren.Vorbereiten(&s.vorgaben, &s.plan);
        // Ends as soon as the best total is 0. The best placement is stored apart from the current
        // one, so later steps could not improve on it.
        for (int schritt = 0; schritt < 500 && verfahren.BesterGesamtwert() > 0; ++schritt) {
            verfahren.Schritt(schritt, 500);
        }
        EXPECT_EQ(verfahren.BesterGesamtwert(), 0);
        verfahren.Uebernehmen();
        verfahren.Aufraeumen();
        EXPECT_FALSE(verfahren.IstVorbereitet());

        std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
        s.plan.Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
        EXPECT_EQ(kollisionen, 0u);
        EXPECT_EQ(fehlend, 0u);
        // The week asks for 27 hours. If the hand-made entry had survived, there would be 28
        // entries.
        EXPECT_EQ(s.plan.Anzahl(), s.Verlangt()) << "one entry per hour, nothing else";
        s.plan.Pruefe();
        auto* knoten = s.plan.Eintraege().NextNode(nullptr);
        for (std::uint32_t i = 0; i < s.plan.Anzahl(); ++i, knoten = s.plan.Eintraege().NextNode(knoten)) {
            EXPECT_EQ(knoten->value.Konfliktmarken(), 0) << "entry " << i;
        }
    }
}

TEST(TabusucheTest, ProtectedEntriesKeepTheirSlotAndAreNotWrittenAgain) {
    Tabuschule s;
    s.Woche();
    const std::uint32_t deutsch = s.Vorgabe({{"6a", 1}, {"D", 1}, {"MÜL", 1}}, 3);
    const std::uint32_t sport = s.Vorgabe({{"5b", 1}, {"SP", 1}}, 1);
    // Only the ids are kept, not the references, because the take-over deletes unprotected
    // entries.
    const std::uint32_t geschuetzt = s.Eintrag({"Mo1", "6a", "D", "MÜL"}, deutsch, true).Id();
    const std::uint32_t ungeschuetzt = s.Eintrag({"Di3", "5b", "SP"}, sport).Id();
    SetzeZufallssaat(21);
    Tabusuche verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    // Rows of the working matrices are indexed by Gruppenindex and columns by the Laufnummer of
    // the time unit. The ids of requirements and sets are other numbers and must not be used as
    // indices here.
    const std::uint32_t l = s.vorgaben.Finde(deutsch)->Gruppenindex();
    const std::uint32_t mo1 = s.schule.Menge("Mo1").Laufnummer();
    EXPECT_TRUE(verfahren.IstFest(l, mo1));
    EXPECT_EQ(StundenJeLektion(verfahren.Aktuell())[l], 3u) << "the protected hour and two more";
    const std::uint32_t k = s.vorgaben.Finde(sport)->Gruppenindex();
    EXPECT_NE(verfahren.Aktuell()(k, s.schule.Menge("Di3").Laufnummer()), 0) << "an unprotected entry is a start";
    EXPECT_FALSE(verfahren.IstFest(k, s.schule.Menge("Di3").Laufnummer()));

    for (int schritt = 0; schritt < 200; ++schritt) verfahren.Schritt(schritt, 200);
    verfahren.Uebernehmen();
    verfahren.Aufraeumen();

    // The sport hour comes back as a new entry under another id, so the old id must be unused
    // after the take-over.
    EXPECT_TRUE(s.plan.IstFrei(ungeschuetzt)) << "unprotected entries are rewritten";
    ASSERT_FALSE(s.plan.IstFrei(geschuetzt));
    EXPECT_EQ(s.EintraegeJeVorgabe()[deutsch], 3u) << "the protected hour is not written a second time";
    // 27 hours of the week, 3 of German and 1 of sport make 31 entries.
    EXPECT_EQ(s.plan.Anzahl(), s.Verlangt());
    std::uint32_t inMo1 = 0;
    auto* knoten = s.plan.Eintraege().NextNode(nullptr);
    for (std::uint32_t i = 0; i < s.plan.Anzahl(); ++i, knoten = s.plan.Eintraege().NextNode(knoten)) {
        const Stunde& e = knoten->value;
        for (const std::uint32_t m : e.Mitglieder()) {
            if (e.Vorgabe() == deutsch && m == s.schule.Menge("Mo1").Id()) ++inMo1;
        }
    }
    // The count of three above does not show where the hours lie. This one fails if the protected
    // hour has moved or a second German hour was written into the same slot.
    EXPECT_EQ(inMo1, 1u);
}

TEST(TabusucheTest, SetsAndRequirementsThatGoDuringTheRunAreSkippedWithoutAFailure) {
    Tabuschule s;
    s.Woche();
    const std::uint32_t weg = s.Vorgabe({{"6a", 1}, {"D", 1}, {"WEB", 1}}, 2);
    SetzeZufallssaat(31);
    Tabusuche verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    for (int schritt = 0; schritt < 20; ++schritt) verfahren.Schritt(schritt, 0);
    // The search was prepared with this requirement, the time unit Di6 and the room R102, so its
    // matrices still have places for them. From here on it has to cope with lookups that find
    // nothing.
    s.vorgaben.Loesche(weg);
    s.schule.Plan().Objekte().LoescheObjekt(s.schule.Objekt("Di6").Id());
    s.schule.Plan().Objekte().LoescheObjekt(s.schule.Objekt("R102").Id());
    EXPECT_NO_THROW(for (int schritt = 20; schritt < 60; ++schritt) verfahren.Schritt(schritt, 0));
    EXPECT_NO_THROW(verfahren.Uebernehmen());
    verfahren.Aufraeumen();
    EXPECT_EQ(s.EintraegeJeVorgabe().count(weg), 0u);
    // The number is not compared with Verlangt, because the best placement may hold hours in the
    // deleted Di6.
    EXPECT_GT(s.plan.Anzahl(), 0u);
}

TEST(TabusucheTest, DegeneratePlansRunWithoutHarm) {
    {
        SCOPED_TRACE("no requirements: the take-over only clears the unprotected entries");
        Tabuschule s;
        s.Eintrag({"Mo1", "5a"}, 0);
        const std::uint32_t bleibt = s.Eintrag({"Mo2", "5a"}, 0, true).Id();
        Tabusuche verfahren;
        verfahren.Vorbereiten(&s.vorgaben, &s.plan);
        const std::uint32_t uhr = verfahren.Tabus().Uhr();
        // Without lessons the total is 0, so each step returns 0 + 1 = 1 and the run goes on; a 0
        // would end it.
        for (int schritt = 0; schritt < 5; ++schritt) EXPECT_EQ(verfahren.Schritt(schritt, 5), 1);
        EXPECT_EQ(verfahren.Tabus().Uhr(), uhr) << "a step that chose no slot leaves the clock";
        verfahren.Uebernehmen();
        verfahren.Aufraeumen();
        EXPECT_EQ(s.plan.Anzahl(), 1u);
        EXPECT_FALSE(s.plan.IstFrei(bleibt));
    }
    {
        SCOPED_TRACE("more hours than slots: the lesson fills every slot and the rest stays unplaced");
        Tabuschule s;
        // The number fits into 32 bits unsigned but not signed, where it would turn negative. The
        // search must limit it to the 12 slots before it places hours or reserves anything by it.
        s.Vorgabe({{"5a", 1}, {"SCH", 1}}, 4000000000u);
        Tabusuche verfahren;
        verfahren.Vorbereiten(&s.vorgaben, &s.plan);
        EXPECT_EQ(StundenJeLektion(verfahren.Aktuell())[0], 12u);
        for (int schritt = 0; schritt < 5; ++schritt) verfahren.Schritt(schritt, 5);
        verfahren.Uebernehmen();
        EXPECT_EQ(s.plan.Anzahl(), 12u);
        verfahren.Aufraeumen();
    }
    {
        SCOPED_TRACE("never prepared, or cleaned up twice");
        Tabusuche verfahren;
        // No plan was ever handed over, so the calls below must do nothing and must not reach for
        // one.
        EXPECT_EQ(verfahren.Schritt(0, 0), 0) << "without working data the run ends";
        verfahren.Uebernehmen();
        verfahren.Aufraeumen();
        verfahren.Aufraeumen();
        EXPECT_FALSE(verfahren.IstVorbereitet());
    }
}

TEST(TabusucheTest, RunsFromTheMethodListThroughTheDriver) {
    const Varray<Method>& liste = Verfahrensliste();
    // Starts at the count, which means "not found"; the assertion below then stops the test before
    // the list is read out of range.
    std::uint32_t index = liste.count();
    for (std::uint32_t i = 0; i < liste.count(); ++i) {
        if (liste[i].name == "Tabusuche") index = i;
    }
    ASSERT_LT(index, liste.count()) << "the method list holds the tabu search";
    ASSERT_NE(dynamic_cast<Tabusuche*>(liste[index].verfahren), nullptr);

    Tabuschule s;
    s.Woche();
    SetzeZufallssaat(41);
    Berechnungssteuerung steuerung(&s.schule.Plan().Zustand(), &s.vorgaben, &s.plan);
    ASSERT_EQ(steuerung.Starte(index, 200, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    bool neuZeichnen = false;
    // Counts only the passes that returned true: 1 for the preparation and 200 steps. The limit of
    // 1000 in the loop makes a driver that never finishes fail the test and not hang it.
    int durchlaeufe = 0;
    while (steuerung.Schritt(&neuZeichnen) && durchlaeufe < 1000) ++durchlaeufe;
    EXPECT_EQ(durchlaeufe, 201) << "preparation and 200 steps; the take-over pass returns false";
    EXPECT_TRUE(neuZeichnen);
    EXPECT_EQ(steuerung.Zustand(), 0);
    // The driver worked on the object in the list, which stays reachable after this test, while
    // the stores it was given belong to the local school. It must therefore have been cleaned up
    // when the run ended.
    EXPECT_FALSE(dynamic_cast<Tabusuche*>(liste[index].verfahren)->IstVorbereitet());
    EXPECT_EQ(s.plan.Anzahl(), s.Verlangt());
}

}  // namespace
}  // namespace korvintal
