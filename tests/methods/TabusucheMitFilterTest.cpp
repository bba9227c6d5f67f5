/*
 * Drives the filtered tabu search through whole runs on the shared school, checking it against the
 * data invariants and against the plain Tabusuche under equal seeds. The usual run is SetzeZahlen,
 * Vorbereiten, Schritt in a loop, Uebernehmen and Aufraeumen, after which the result is read from
 * the school's timetable. Both searches draw from one random generator, so a run repeats only if
 * the seed is set before the preparation. Timetables of two schools are compared through
 * Stundenbild.
 */
#include "methods/TabusucheMitFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "methods/Protokolldatei.h"
#include "methods/Verfahrensliste.h"
#include "platform/core/Zufall.h"
#include "tests/methods/Tabuschule.h"

namespace korvintal {
namespace {

using tabutest::PruefeInvarianten;
using tabutest::StundenJeLektion;
using tabutest::Tabuschule;
using tabutest::Verlauf;

/// The week, a lesson between a class and a room that no pairing of two types takes, and a protected
/// hour.
void WocheMitResten(Tabuschule& s) {
    s.Woche();
    // One of these two hours is already in the plan as the protected entry, so one is left to
    // place. With the 27 hours of the week the school now asks for 29.
    const std::uint32_t lesen = s.Vorgabe({{"6a", 1}, {"R102", 1}}, 2);
    s.Eintrag({"Di2", "6a", "R102"}, lesen, true);
}

/// Per slot name the hours of each requirement (by its position in the store) in it: a timetable as it
/// can be compared between two schools (ids and the order of objects differ).
std::map<std::string, std::vector<std::uint32_t>> Stundenbild(Tabuschule& s) {
    std::map<std::uint32_t, std::uint32_t> position;
    auto* gruppe = s.vorgaben.Gruppen().NextNode(nullptr);
    for (std::uint32_t i = 0; i < s.vorgaben.Anzahl(); ++i, gruppe = s.vorgaben.Gruppen().NextNode(gruppe)) {
        position[gruppe->value.Id()] = i;
    }
    std::map<std::string, std::vector<std::uint32_t>> jeSlot;
    auto* knoten = s.plan.Eintraege().NextNode(nullptr);
    for (std::uint32_t i = 0; i < s.plan.Anzahl(); ++i, knoten = s.plan.Eintraege().NextNode(knoten)) {
        for (const std::uint32_t m : knoten->value.Mitglieder()) {
            const Set* set = s.mengen.FindeSet(m);
            // An entry counts once for each time unit among its members. Its requirement must be
            // in the store: for an unknown id the map would insert position 0 and count the hour
            // for the first requirement.
            if (set != nullptr && set->IstZeiteinheit()) jeSlot[set->Name()].push_back(position[knoten->value.Vorgabe()]);
        }
    }
    // Entries may be stored in another order in the other school, so each slot's list is sorted. A
    // requirement that stands twice in a slot stays in the list twice.
    for (auto& [slot, ids] : jeSlot) std::sort(ids.begin(), ids.end());
    return jeSlot;
}

// The parameter is p3, the third number of SetzeZahlen, which sets the distance between restarts.
class TabusucheMitFilterInvariantenTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(TabusucheMitFilterInvariantenTest, RestartsKeepTheWorkingDataConsistentAndEveryHourPlaced) {
    const std::int32_t p3 = GetParam();
    Tabuschule s;
    WocheMitResten(s);
    SetzeZufallssaat(51);
    TabusucheMitFilter verfahren;
    verfahren.SetzeZahlen(1000, 25, p3);
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    ASSERT_TRUE(verfahren.FiltertNeu()) << "the week pairs two object types";

    Verlauf verlauf;
    PruefeInvarianten(verfahren, s.plan, verlauf, -1);
    // The hours after the preparation are the lower bound for every later step. A restart may
    // place more hours, so the loop checks a range up to the requirement's total, not equality.
    const std::vector<std::uint32_t> start = StundenJeLektion(verfahren.Aktuell());
    int neustarts = 0;
    for (int schritt = 0; schritt < 200 && !::testing::Test::HasFailure(); ++schritt) {
        const std::int32_t wert = verfahren.Schritt(schritt, 200);
        // A step returns the total plus 1, so a perfect placement gives 1 and stays distinct from
        // 0, the value of a step without working data.
        EXPECT_EQ(wert, verfahren.Gesamt() + 1);
        // The counter reads 0 right after a step that restarted, so counting the zeros counts the
        // restarts.
        neustarts += verfahren.Neustartzaehler() == 0 ? 1 : 0;
        PruefeInvarianten(verfahren, s.plan, verlauf, schritt);
        const std::vector<std::uint32_t> stunden = StundenJeLektion(verfahren.Aktuell());
        for (std::uint32_t l = 0; l < stunden.size(); ++l) {
            EXPECT_GE(stunden[l], start[l]) << "lesson " << l << " lost hours by step " << schritt;
            EXPECT_LE(stunden[l], s.vorgaben.Finde(verfahren.VorgabeVon(l))->Gesamtanzahl());
            for (std::uint32_t t = 0; t < verfahren.AnzahlSlots(); ++t) {
                if (verfahren.IstFest(l, t)) {
                    EXPECT_NE(verfahren.Aktuell()(l, t), 0) << "a protected hour stays in its slot";
                }
            }
        }
    }
    // With p3 = 0 that is 200 restarts, with 2 it is 200 / 3 = 66, with 9 it is 20. If a failure
    // ended the loop early, this count can fall short as well.
    EXPECT_EQ(neustarts, 200 / (p3 + 1)) << "a restart every p3 + 1 steps";

    verfahren.Uebernehmen();
    verfahren.Aufraeumen();
    // Collisions are read but not checked, because the loop runs a fixed 200 steps and does not
    // wait for a total of 0.
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    s.plan.Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    EXPECT_EQ(fehlend, 0u) << "the lesson outside the pairs is written back as well";
    // The 29 hours include the protected one, which was in the plan from the start. Writing it
    // again would give 30 entries.
    EXPECT_EQ(s.plan.Anzahl(), s.Verlangt()) << "and the protected hour only once";
}

INSTANTIATE_TEST_SUITE_P(Neustartabstaende, TabusucheMitFilterInvariantenTest, ::testing::Values(0, 2, 9),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                             return "EveryStepPlus" + std::to_string(info.param);
                         });

// All requirements here hold classes only, so there is one object type and no pair to filter. The
// third number is 0, the shortest restart distance, so a restart made by mistake would show from
// the first step on.
TEST(TabusucheMitFilterTest, WithoutTwoObjectTypesToPairItRunsAsThePlainTabuSearch) {
    const auto klassen = [](Tabuschule& s) {
        s.Vorgabe({{"5a", 1}}, 5);
        s.Vorgabe({{"5b", 1}}, 4);
        s.Vorgabe({{"Klassen 5", 2}}, 3);
        s.Vorgabe({{"Unterstufe", 3}}, 2);
    };
    Tabuschule a, b;
    klassen(a);
    klassen(b);
    Tabusuche einfach;
    TabusucheMitFilter gefiltert;
    einfach.SetzeZahlen(1000, 25, 0);
    gefiltert.SetzeZahlen(1000, 25, 0);
    SetzeZufallssaat(61);
    einfach.Vorbereiten(&a.vorgaben, &a.plan);
    SetzeZufallssaat(61);
    gefiltert.Vorbereiten(&b.vorgaben, &b.plan);
    EXPECT_FALSE(gefiltert.FiltertNeu());
    ASSERT_GT(einfach.Gesamt(), 0) << "the classes overlap, so there is something to search";

    // The two runs draw from one generator in turn; each gets the same sequence by its own seed.
    std::uint32_t saatA = 62, saatB = 62;
    for (int schritt = 0; schritt < 60; ++schritt) {
        SetzeZufallssaat(saatA);
        const std::int32_t wertA = einfach.Schritt(schritt, 60);
        // The next seed comes from the state this search left behind. If one search drew a single
        // number more than the other, their seeds would part here and the following steps would
        // soon differ.
        saatA = static_cast<std::uint32_t>(Zufall());
        SetzeZufallssaat(saatB);
        const std::int32_t wertB = gefiltert.Schritt(schritt, 60);
        saatB = static_cast<std::uint32_t>(Zufall());
        ASSERT_EQ(wertA, wertB) << "step " << schritt;
        for (std::uint32_t l = 0; l < einfach.AnzahlLektionen(); ++l) {
            for (std::uint32_t t = 0; t < einfach.AnzahlSlots(); ++t) {
                ASSERT_EQ(einfach.Aktuell()(l, t), gefiltert.Aktuell()(l, t)) << "step " << schritt;
            }
        }
    }
    einfach.Uebernehmen();
    gefiltert.Uebernehmen();
    einfach.Aufraeumen();
    gefiltert.Aufraeumen();
    // Two empty timetables would also compare equal below, so there must be entries for the
    // comparison to mean something.
    EXPECT_GT(b.plan.Anzahl(), 0u) << "no empty timetable reported as the best";
    EXPECT_EQ(Stundenbild(a), Stundenbild(b));
}

// With p3 = 0 the very first step restarts. The plain search, prepared and stepped with the same
// seeds, supplies the total that the tabu step reached before that restart.
TEST(TabusucheMitFilterTest, ARestartStepLogsTheTotalBeforeTheRestartAndReturnsTheOneAfter) {
    Tabuschule a, b;
    WocheMitResten(a);
    WocheMitResten(b);
    Tabusuche einfach;
    TabusucheMitFilter gefiltert;
    einfach.SetzeZahlen(1000, 25, 0);
    gefiltert.SetzeZahlen(1000, 25, 0);
    const std::string pfad = ::testing::TempDir() + "tabusuche-mit-filter.log";
    // Removes a file left by an aborted run, so that the content compared below comes from this
    // run alone.
    std::remove(pfad.c_str());
    Protokolldatei protokoll;
    ASSERT_TRUE(protokoll.Oeffne(pfad));
    gefiltert.SetzeProtokoll(&protokoll);

    SetzeZufallssaat(71);
    einfach.Vorbereiten(&a.vorgaben, &a.plan);
    SetzeZufallssaat(71);
    gefiltert.Vorbereiten(&b.vorgaben, &b.plan);
    SetzeZufallssaat(72);
    const std::int32_t ohneNeustart = einfach.Schritt(0, 1);
    SetzeZufallssaat(72);
    const std::int32_t mitNeustart = gefiltert.Schritt(0, 1);
    protokoll.Schliesse();
    // protokoll is declared after gefiltert and therefore destroyed first. Without this reset the
    // search would keep a pointer to a dead object.
    gefiltert.SetzeProtokoll(nullptr);

    // Binary mode keeps the line end as the two characters written; text mode on Windows would
    // turn it into a single newline and the comparison would fail.
    std::ifstream datei(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    EXPECT_EQ(inhalt.str(), std::to_string(ohneNeustart - 1) + "\r\n") << "the tabu step's total, one line";
    EXPECT_EQ(mitNeustart, gefiltert.Gesamt() + 1) << "the total after the restart";
    EXPECT_EQ(gefiltert.Neustartzaehler(), 0);
    einfach.Aufraeumen();
    gefiltert.Aufraeumen();
    std::remove(pfad.c_str());
}

TEST(TabusucheMitFilterTest, TheTakeOverOnAFeasibleSchoolLeavesNoCollisionsAndNoMissingLessons) {
    for (const std::uint32_t saat : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << saat);
        Tabuschule s;
        s.Woche();
        SetzeZufallssaat(saat);
        TabusucheMitFilter verfahren;
        verfahren.SetzeZahlen(1000, 25, 20);
        verfahren.Vorbereiten(&s.vorgaben, &s.plan);
        // Stops at the first placement without cost. The 500 steps are a cap, so a search that
        // gets stuck fails the check after the loop and does not run forever.
        for (int schritt = 0; schritt < 500 && verfahren.BesterGesamtwert() > 0; ++schritt) {
            verfahren.Schritt(schritt, 500);
        }
        EXPECT_EQ(verfahren.BesterGesamtwert(), 0);
        verfahren.Uebernehmen();
        verfahren.Aufraeumen();
        std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
        s.plan.Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
        EXPECT_EQ(kollisionen, 0u);
        EXPECT_EQ(fehlend, 0u);
        EXPECT_EQ(s.plan.Anzahl(), s.Verlangt());
    }
}

TEST(TabusucheMitFilterTest, IsListedAfterThePlainTabuSearchAndCleansUpHarmlessly) {
    const Varray<Method>& liste = Verfahrensliste();
    // The count serves as the value for "not found", since it is no valid index.
    std::uint32_t einfach = liste.count(), gefiltert = liste.count();
    for (std::uint32_t i = 0; i < liste.count(); ++i) {
        if (liste[i].name == "Tabusuche") einfach = i;
        if (liste[i].name == "Tabusuche mit Filter") gefiltert = i;
    }
    ASSERT_LT(gefiltert, liste.count());
    // This also fails if the plain search is not listed: einfach + 1 would then be the count plus
    // 1, which no index below the count can equal.
    EXPECT_EQ(gefiltert, einfach + 1);
    ASSERT_NE(dynamic_cast<TabusucheMitFilter*>(liste[gefiltert].verfahren), nullptr);

    // Cleaning up must work before any preparation and twice in a row, and it must reset the
    // filter's own data along with that of the base search.
    TabusucheMitFilter verfahren;
    verfahren.Aufraeumen();
    EXPECT_EQ(verfahren.Schritt(0, 0), 0);
    Tabuschule s;
    WocheMitResten(s);
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    verfahren.Aufraeumen();
    verfahren.Aufraeumen();
    EXPECT_FALSE(verfahren.IstVorbereitet());
    EXPECT_FALSE(verfahren.Filter().IstVorbereitet());
}

}  // namespace
}  // namespace korvintal
