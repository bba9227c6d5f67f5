/*
 * Checks the marks that Pruefe leaves on timetable entries, and the work matrix behind them. Small
 * hand-made plans pin down which members collide. A large random plan is then compared with two
 * other sources: collisions counted pair by pair in the test, and unservable marks from a separate
 * OptimiereZeitslot call for each time unit. The last test alternates large and small slots to
 * show that no cell of one call is left over in the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "Kleinschule.h"
#include "model/Gruppe.h"
#include "model/Plandaten.h"
#include "model/Stundenplan.h"
#include "tests/support/GrosseSchule.h"

namespace korvintal {
namespace {

// The marks in erwartet are compared whole, so an unexpected kUnbesetzbar fails a case just as a
// missing kKollision does.
struct Kollisionsfall {
    const char* name;
    bool probe;                                         // the first entry is only tried
    std::vector<std::vector<const char*>> eintraege;   // members by name, newest last
    std::vector<std::uint16_t> erwartet;                // marks, in the same order
};

class StundenplanKollisionTest : public testing::TestWithParam<Kollisionsfall> {};

TEST_P(StundenplanKollisionTest, OnlyATimeUnitWithASetOfElementsTwiceCollides) {
    const Kollisionsfall& f = GetParam();
    Kleinschule s;
    const std::map<std::string, Set*> sets = {{"Mo1", &s.Mo1}, {"Mo2", &s.Mo2},   {"L", &s.L},
                                              {"K", &s.K},     {"Mathe", &s.Mathe}, {"Raeume", &s.Raeume}};
    // Pointers to earlier entries are kept while later ones are added, so the store must not move
    // an entry when it grows.
    std::vector<Stunde*> eintraege;
    for (const auto& namen : f.eintraege) {
        Stunde& e = s.Eintrag({});
        for (const char* name : namen) e.Mitglieder().Add(sets.at(name)->Id());
        eintraege.push_back(&e);
    }
    eintraege.front()->SetzeProbemarke(f.probe ? 1 : 0);
    s.plan.Pruefe();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        EXPECT_EQ(eintraege[i]->Konfliktmarken(), f.erwartet[i]) << "entry " << i;
    }
}

// Naming K twice at Mo1 gives the pair (Mo1, K) two times in one entry, which is a collision, and
// K can serve only one of the two demands, hence the second mark. In the case with two time units,
// the first entry shares (Mo2, L) with the second and loses L to it because newer entries are
// served first; {Mo1, K} shares no pair and stays at 0. In the trial case {Mo1, L} also stays at
// 0, although the trial entry is tried in that slot too.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StundenplanKollisionTest,
    testing::Values(
        Kollisionsfall{"TwoTimeUnitsTogetherNeverCollide", false, {{"Mo1", "Mo2"}, {"Mo2", "Mo1"}}, {0, 0}},
        Kollisionsfall{"ALabelWithoutElementsNeverCollides", false, {{"Mo1", "Mathe"}, {"Mathe", "Mo1"}}, {0, 0}},
        Kollisionsfall{"AGroupAtTheSameTimeUnitCollides", false, {{"Mo1", "Raeume"}, {"Raeume", "Mo1"}},
                       {kKollision, kKollision}},
        Kollisionsfall{"ASetNamedTwiceCollidesWithItsOwnEntry", false, {{"Mo1", "K", "K"}},
                       {kKollision | kUnbesetzbar}},
        Kollisionsfall{"AnEntryAtTwoTimeUnitsCollidesAtEither", false, {{"Mo1", "Mo2", "L"}, {"L", "Mo2"}, {"Mo1", "K"}},
                       {kKollision | kUnbesetzbar, kKollision, 0}},
        Kollisionsfall{"ATrialEntryCollidesAndIsCheckedInEverySlot", true, {{"Mo2", "L"}, {"Mo2", "L"}, {"Mo1", "L"}},
                       {kKollision | kUnbesetzbar, kKollision, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A full timetable of the large school drawn at random, with hand-made entries, separators, ids
// without set, requirements that are gone and trial entries among them.
void FuelleZufaellig(Plandaten& plan) {
    // The fixed seed and plain % give the same plan on every platform; the standard's
    // distributions may differ between libraries.
    std::mt19937 zufall(4711u);
    Mengentabelle& mengen = plan.Mengen();
    // Numbering comes first because the two lists below are indexed with % size() and must not be
    // empty.
    mengen.Nummeriere();
    const std::vector<Set*>& zeiten = mengen.Zeiteinheiten();
    const std::vector<Set*>& objekte = mengen.Objektsets();
    Stundenplan& stunden = plan.Stundenplanspeicher();
    const Satzliste<Gruppe>& gruppen = plan.Vorgaben().Gruppen();
    const pair<Gruppe>* knoten = nullptr;
    for (std::uint32_t n = 0; n < gruppen.count(); ++n) {
        // NextNode(nullptr) gives the first node; the count ends the loop, so the last node is
        // never advanced.
        knoten = gruppen.NextNode(knoten);
        for (std::uint32_t h = 0; h < knoten->value.Gesamtanzahl(); ++h) {
            const std::uint32_t id = stunden.Neu(knoten->value.Id());
            stunden.NeuesMitglied(id, zeiten[zufall() % zeiten.size()]->Id(), 1, 0);
            for (const std::uint32_t mitglied : knoten->value.Mitglieder()) {
                const Set* set = mengen.FindeSet(mitglied);
                // Two times in three a group is replaced by one of its children, otherwise the
                // entry keeps the whole group. The % needs a group with at least one child.
                if (!set->IstBlatt() && zufall() % 3 != 0) set = set->Kind(zufall() % set->AnzahlKinder());
                stunden.NeuesMitglied(id, set->Id(), 1, 0);
            }
        }
    }
    // Of the 80 entries, 16 each get a separator, an id without set or a second time unit. Trial
    // entries are 7, 38 and 69: one with a dead id, one with two time units, one plain.
    for (std::uint32_t e = 0; e < 80; ++e) {
        const std::uint32_t id = stunden.Neu(e % 9 == 0 ? 123456789u : 0);
        stunden.NeuesMitglied(id, zeiten[zufall() % zeiten.size()]->Id(), 1, 0);
        stunden.NeuesMitglied(id, objekte[zufall() % objekte.size()]->Id(), 1, 0);
        if (e % 5 == 1) stunden.NeuesMitglied(id, 0, 1, 0);
        if (e % 5 == 2) stunden.NeuesMitglied(id, 987654321u, 1, 0);
        if (e % 5 == 3) stunden.NeuesMitglied(id, zeiten[zufall() % zeiten.size()]->Id(), 1, 0);
        stunden.NeuesMitglied(id, objekte[zufall() % objekte.size()]->Id(), 1, 0);
        if (e % 31 == 7) stunden.Finde(id)->SetzeProbemarke(1);
        if (e % 13 == 0) stunden.Finde(id)->SetzeGeschuetzt(1);
    }
}

TEST(StundenplanPruefungTest, TheMarksAreTheCollisionsByPairAndTheSingleSlotChecks) {
    GrosseSchule schule;
    Plandaten& plan = schule.Plan();
    FuelleZufaellig(plan);
    Stundenplan& stunden = plan.Stundenplanspeicher();
    Mengentabelle& mengen = plan.Mengen();
    stunden.Pruefe();

    // The collisions pair by pair: an entry collides when a pair of a time unit and a set with
    // elements occurs in it and once more in any entry (itself included).
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> haeufigkeit;
    // Lists the pairs of one entry that can collide. Two time units set both flags and a label
    // without elements sets none, so the test for unequal flags drops both kinds.
    const auto zeitpaare = [&](const Stunde& e) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> paare;
        for (std::uint32_t i = 0; i < e.Mitgliederzahl(); ++i) {
            for (std::uint32_t j = i + 1; j < e.Mitgliederzahl(); ++j) {
                Set* a = e.Mitglied(i) != 0 ? mengen.FindeSet(e.Mitglied(i)) : nullptr;
                Set* b = e.Mitglied(j) != 0 ? mengen.FindeSet(e.Mitglied(j)) : nullptr;
                if (a == nullptr || b == nullptr) continue;
                const bool zeitA = a->IstBlatt() && a->IstZeiteinheit() && b->Anzahl() > 0;
                const bool zeitB = b->IstBlatt() && b->IstZeiteinheit() && a->Anzahl() > 0;
                // The smaller id goes first, so the order of members does not matter. minmax
                // returns references, which push_back copies within the same statement; do not
                // keep its result in an auto variable.
                if (zeitA != zeitB) paare.push_back(std::minmax(a->Id(), b->Id()));
            }
        }
        return paare;
    };
    stunden.Anfang();
    while (const Stunde* e = stunden.Naechster()) {
        // Repeats inside one entry count too, so an entry can reach 2 by itself. The counts must
        // be complete before any entry is judged, hence a second pass.
        for (const auto& paar : zeitpaare(*e)) ++haeufigkeit[paar];
    }
    std::vector<std::uint16_t> marken;
    std::uint32_t kollisionen = 0, unbesetzbar = 0;
    stunden.Anfang();
    while (Stunde* e = stunden.Naechster()) {
        bool kollision = false;
        for (const auto& paar : zeitpaare(*e)) kollision = kollision || haeufigkeit[paar] > 1;
        EXPECT_EQ((e->Konfliktmarken() & kKollision) != 0, kollision);
        kollisionen += kollision ? 1 : 0;
        unbesetzbar += (e->Konfliktmarken() & kUnbesetzbar) != 0 ? 1 : 0;
        marken.push_back(e->Konfliktmarken() & kUnbesetzbar);
        // The marks are cleared after being saved, since OptimiereZeitslot adds to what it finds
        // and old bits would hide a missing one.
        e->SetzeKonfliktmarken(0);
    }
    // Without these lower bounds the comparisons would also pass on a plan with nothing to find.
    EXPECT_GT(kollisionen, 100u) << "a drawn timetable has collisions to find";
    EXPECT_GT(unbesetzbar, 100u) << "and unservable demands";

    // The unservable marks: each slot checked on its own, in list order.
    for (Set* zeit : mengen.Zeiteinheiten()) stunden.OptimiereZeitslot(zeit, false, false, nullptr, nullptr, nullptr);
    std::size_t i = 0;
    stunden.Anfang();
    while (const Stunde* e = stunden.Naechster()) EXPECT_EQ(e->Konfliktmarken(), marken[i++]) << "entry " << i;
}

TEST(StundenplanPruefungTest, EachCallSeesOnlyItsOwnRowsInTheMatrix) {
    Kleinschule s;
    // Three rooms and L make four rows per entry, so the two entries at Mo1 fill eight rows.
    const Gruppe& dreiRaeume = s.Vorgabe({{s.Raeume.Id(), 3}, {s.L.Id(), 1}});
    s.Eintrag({s.Mo1.Id()}, dreiRaeume.Id());
    s.Eintrag({s.Mo1.Id()}, dreiRaeume.Id());
    s.Eintrag({s.Mo2.Id(), s.K.Id()});
    const std::uint32_t o = s.mengen.AnzahlObjektsets();
    // Eight rows of a square of eight, then one row of a square of the object count, then the
    // eight again: in the rows in use (the whole square when applying) every cell that the call did
    // not write is 0.
    const auto pruefeMatrix = [&](std::uint32_t groesse, std::uint32_t zeilen,
                                  const std::multiset<std::pair<std::uint32_t, Set*>>& zellen) {
        // ASSERT_EQ leaves only this lambda, but that is enough to keep the loops from reading
        // outside a matrix of another size.
        const Matrix<int>& m = s.plan.Arbeitsmatrix();
        ASSERT_EQ(m.rows(), groesse);
        for (std::uint32_t z = 0; z < zeilen; ++z) {
            for (std::uint32_t c = 0; c < groesse; ++c) {
                // Columns from the object count on belong to no object, so c < o must be tested
                // before Objektset(c) is called.
                const bool erwartet = c < o && zellen.count({z, s.mengen.Objektset(c)}) > 0;
                EXPECT_EQ(m(z, c) != 0, erwartet) << z << " " << c;
            }
        }
    };
    std::multiset<std::pair<std::uint32_t, Set*>> acht;
    for (std::uint32_t z = 0; z < 8; ++z) {
        // Rows follow the requirement's lines: 0 to 2 and 4 to 6 ask for a room, 3 and 7 for L.
        const bool raum = z % 4 != 3;
        for (Set* objekt : raum ? std::vector<Set*>{&s.R1, &s.R2, &s.R3} : std::vector<Set*>{&s.L}) acht.insert({z, objekt});
    }
    // Both entries want all three rooms and L, so half of the eight rows go unserved and the check
    // returns false.
    EXPECT_FALSE(s.plan.OptimiereZeitslot(&s.Mo1, false, false, nullptr, nullptr, nullptr));
    pruefeMatrix(8, 8, acht);
    EXPECT_TRUE(s.plan.OptimiereZeitslot(&s.Mo2, false, false, nullptr, nullptr, nullptr));
    pruefeMatrix(o, 1, {{0, &s.K}});
    // Applying returns true even though the same rows are unserved.
    EXPECT_TRUE(s.plan.OptimiereZeitslot(&s.Mo1, true, false, nullptr, nullptr, nullptr));
    pruefeMatrix(8, 8, acht);
    EXPECT_TRUE(s.plan.OptimiereZeitslot(&s.Mo2, true, false, nullptr, nullptr, nullptr));
    pruefeMatrix(o, o, {{0, &s.K}});
    s.plan.Pruefe();  // Mo1 is checked last: it comes later in the list
    pruefeMatrix(8, 8, acht);
}

}  // namespace
}  // namespace korvintal
