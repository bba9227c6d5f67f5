/*
 * Checks a planner that hands out lessons by auction: a requirement becomes a trader with money
 * that bids for pairs of time slot and resource. The small tests drive the phases themselves in
 * the order prepare, step, take over, clean up, and look at market, traders and log in between.
 * The parameterised tests at the end run whole calculations by method name and balance placed
 * lessons against buffered ones. Tests that need a fixed outcome script or seed the random numbers
 * first.
 */
#include "methods/Handelssimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <map>
#include <tuple>
#include <vector>

#include "methods/Protokolldatei.h"
#include "model/Aenderungsprotokoll.h"
#include "model/Gruppe.h"
#include "model/Stunde.h"
#include "platform/core/Zufall.h"
#include "tests/methods/Handelsschule.h"

namespace korvintal {
namespace {

// Walks the linked store by hand: NextNode(nullptr) gives the first node, and the count ends the
// loop before a node past the last is requested. NextNode takes a non-const pointer, hence the
// const_cast; nothing is changed through it.
std::uint32_t Anzahl(const Satzliste<Stunde>& liste, std::uint32_t vorgabe) {
    std::uint32_t n = 0;
    const pair<Stunde>* knoten = nullptr;
    for (std::uint32_t i = 0; i < liste.count(); ++i) {
        knoten = liste.NextNode(const_cast<pair<Stunde>*>(knoten));
        if (knoten->value.Vorgabe() == vorgabe) ++n;
    }
    return n;
}

// Covers how demand and money follow from a requirement. doppelt asks for 2 resources in 3
// lessons, so 2 x 3 x 2000 = 12000; ohne has only an empty set, demand 0, and still starts with
// 10000.
TEST(HandelssimulationTest, PreparationSortsTheSlotsAndListsEveryTraderOncePerMemberContainingAResource) {
    Handelsschule s;
    s.LeereVorgabenUndPlan();
    Set& leer = s.mengen.NeuesSet();
    // WEB belongs to both groups and therefore lists trader 1 twice below; SCH belongs to one of
    // them and lists it once.
    const std::uint32_t doppelt = s.Vorgabe({{"Alle Lehrer", 1}, {"Teilzeitkräfte", 1}}, 3);
    const std::uint32_t ohne = s.vorgaben.Neu(0);
    s.vorgaben.NeuesMitglied(ohne, leer.Id(), 1, 0);
    Handelssimulation h;
    h.Vorbereiten(&s.vorgaben, &s.stundenplan);
    Handelsmarkt& m = h.Markt();

    ASSERT_EQ(m.NA(), 12u);
    ASSERT_EQ(m.NB(), 16u);
    for (std::uint32_t a = 1; a < m.NA(); ++a) EXPECT_LT(m.Slot(a - 1)->Zeitposition(), m.Slot(a)->Zeitposition());
    EXPECT_EQ(m.Slot(0), &s.schule.Menge("Mo1"));
    EXPECT_EQ(m.Tage(), 2u);
    // Resource index and running number coincide, which lets bieter below pass Laufnummer straight
    // to the market.
    for (std::uint32_t b = 0; b < m.NB(); ++b) EXPECT_EQ(m.Ressource(b)->Laufnummer(), b);

    // Newest first: the requirement without objects is trader 0.
    ASSERT_EQ(h.Haendler().size(), 2u);
    EXPECT_EQ(h.Haendler()[0].Bedarf().vorgabe, ohne);
    EXPECT_EQ(h.Haendler()[0].Bedarf().bedarf, 0u);
    EXPECT_EQ(h.Haendler()[0].Geld(), 10000);
    EXPECT_EQ(h.Haendler()[1].Bedarf().vorgabe, doppelt);
    EXPECT_EQ(h.Haendler()[1].Geld(), 2 * 3 * 2000) << "demand x lessons x 2000";
    const auto bieter = [&](const char* name) { return m.Bieter(s.schule.Menge(name).Laufnummer()); };
    EXPECT_EQ(bieter("WEB"), (std::vector<std::uint32_t>{1, 1}));
    EXPECT_EQ(bieter("SCH"), (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(bieter("5a").empty());
    h.Aufraeumen();
    h.Aufraeumen();
    EXPECT_TRUE(h.Haendler().empty());
}

// With no time unit there is no market to trade on, so step, take-over and clean-up have to cope
// with empty working data. The reserve keeps its start value because no round lowered it.
TEST(HandelssimulationTest, WithoutTimeUnitsNothingIsBuiltAndEveryStepEndsTheRun) {
    Plandaten leer;
    Handelssimulation h;
    h.Aufraeumen();  // before any preparation: harmless
    h.Vorbereiten(&leer.Vorgaben(), &leer.Stundenplanspeicher());
    EXPECT_EQ(h.Schritt(0, 10), 0);
    EXPECT_EQ(h.Reserve(), Handelssimulation::kStartreserve);
    h.Uebernehmen();
    h.Aufraeumen();
}

// One round without a sale is enough to end the step. 750000 is three quarters of 1000000, so a
// changed start reserve or factor shows up here.
TEST(HandelssimulationTest, ARoundWithoutSaleEndsTheStepAndTheReserveFallsToThreeQuarters) {
    Handelsschule s;
    s.LeereVorgabenUndPlan();
    Handelssimulation h;
    h.Vorbereiten(&s.vorgaben, &s.stundenplan);
    EXPECT_EQ(h.Schritt(0, 10), 0) << "no trader, no utility";
    EXPECT_EQ(h.LetzteRunden(), 1u);
    EXPECT_EQ(h.Reserve(), 750000u);
}

// One trader is alone in the market. Its demand of 2 resources in 1 lesson would give 2 x 1 x 2000
// = 4000, yet it holds 10000, the same as a trader without demand.
TEST(HandelssimulationTest, ATraderBuysTheItemsOfItsWishAndPaysForThem) {
    Handelsschule s;
    s.LeereVorgabenUndPlan();
    s.Vorgabe({{"5a", 1}, {"SCH", 1}}, 1);
    Handelssimulation h;
    h.Vorbereiten(&s.vorgaben, &s.stundenplan);
    ZufallsSkript nullen(std::vector<int>(1000, 0));
    // Items are free from the middle of the run on: the trader's bids of 5000 each buy its wish.
    EXPECT_EQ(h.Schritt(6, 10), 6 + 9 + 1);
    const Trader& t = h.Haendler()[0];
    ASSERT_EQ(t.Besitz().size(), 1u);
    EXPECT_EQ(t.Besitz()[0].slot, t.Wuensche()[0].slot);
    EXPECT_EQ(t.Besitz()[0].ressourcen.size(), 2u);
    EXPECT_EQ(t.Besitz()[0].wert, (std::vector<std::uint32_t>{5000, 10000})) << "the second item is the last one missing";
    EXPECT_EQ(t.Geld(), 10000) << "nobody else bid, and free items cost nothing";
    EXPECT_EQ(h.Markt().Hoechstgebot(t.Besitz()[0].slot, t.Besitz()[0].ressourcen[0]), 0u)
        << "the second round found the owner alone";
}

// Builds the end state of an auction by hand: of 3 lessons, slots 2 and 5 get both resources and
// slot 7 only SCH. The take-over then has to write 2 entries and buffer 3 - 2 = 1 copy.
TEST(HandelssimulationTest, TheTakeOverWritesCompleteSlotsAndBuffersEachMissingLessonAsOneUndoableStep) {
    Handelsschule s;
    s.LeereVorgabenUndPlan();
    // Requirement 0 marks an entry made by hand; its protection has to carry it through the
    // replacement of the timetable.
    const std::uint32_t hand = s.stundenplan.Neu(0);
    s.stundenplan.NeuesMitglied(hand, s.schule.Menge("Di1").Id(), 1, 0);
    s.stundenplan.NeuesMitglied(hand, s.schule.Menge("6a").Id(), 1, 0);
    s.stundenplan.Finde(hand)->SetzeGeschuetzt(1);
    const std::uint32_t id = s.Vorgabe({{"5a", 1}, {"SCH", 1}}, 3);
    Handelssimulation h;
    h.Vorbereiten(&s.vorgaben, &s.stundenplan);
    Trader& t = h.Haendler()[0];
    ASSERT_EQ(t.Bedarf().vorgabe, id);
    Handelsmarkt& m = h.Markt();
    const std::uint32_t fuenfA = s.schule.Menge("5a").Laufnummer(), sch = s.schule.Menge("SCH").Laufnummer();
    for (const std::uint32_t a : {2u, 5u}) {
        for (const std::uint32_t b : {fuenfA, sch}) {
            t.Kaufe(a, b, m, 0, 0);
            // Ownership is kept on both sides: Kaufe is called on the trader, and the market's
            // owner table is set here to 0, the trader's index in Haendler().
            m.Besitzer(a, b) = 0;
        }
    }
    t.Kaufe(7, sch, m, 0, 0);  // incomplete: not written
    m.Besitzer(7, sch) = 0;

    h.Uebernehmen();
    EXPECT_EQ(Anzahl(s.stundenplan.Eintraege(), id), 2u);
    const Satzliste<Stunde>& eintraege = s.stundenplan.Eintraege();
    const pair<Stunde>* knoten = nullptr;
    std::uint32_t geschuetzt = 0;
    for (std::uint32_t i = 0; i < eintraege.count(); ++i) {
        knoten = eintraege.NextNode(const_cast<pair<Stunde>*>(knoten));
        if (knoten->value.IstGeschuetzt()) {
            ++geschuetzt;
            continue;
        }
        EXPECT_EQ(knoten->value.Vorgabe(), id) << "only the trader's slots are left besides protected entries";
        // The slot is the first member of a written entry, so member 0 is enough to tell which
        // slot was filled.
        const std::uint32_t slot = knoten->value.Mitglied(0);
        EXPECT_TRUE(slot == m.Slot(2)->Id() || slot == m.Slot(5)->Id());
    }
    EXPECT_EQ(geschuetzt, 1u) << "the protected lesson survives";
    EXPECT_EQ(s.plan.Stundenprotokoll().Puffer().count(), 1u);
    EXPECT_EQ(Anzahl(s.plan.Stundenprotokoll().Puffer(), id), 1u);
    EXPECT_EQ(s.plan.Stundenprotokoll().AnzahlRueckgaengig(), 1u);
    s.plan.Stundenprotokoll().Rueckgaengig();
    EXPECT_EQ(Anzahl(s.plan.Stundenprotokoll().Puffer(), id), 0u) << "the copy can be taken back";
    h.Aufraeumen();
}

// The protected entry carries the requirement's id and only a slot as member, which already counts
// as one placed lesson: 3 - 1 = 2 are left. The trader is at index 0 because the newest
// requirement comes first.
TEST(HandelssimulationTest, LessonsThatProtectedEntriesPlaceAreNotPlannedAgain) {
    Handelsschule s;
    const std::uint32_t id = s.Vorgabe({{"5a", 1}, {"SCH", 1}}, 3);
    const std::uint32_t eintrag = s.stundenplan.Neu(id);
    s.stundenplan.NeuesMitglied(eintrag, s.schule.Menge("Di3").Id(), 1, 0);
    s.stundenplan.Finde(eintrag)->SetzeGeschuetzt(1);
    Handelssimulation h;
    h.Vorbereiten(&s.vorgaben, &s.stundenplan);
    EXPECT_EQ(h.Haendler()[0].Bedarf().stunden, 2u);
    h.Aufraeumen();
}

// The log pointer stays in h across both preparations, so protokoll must outlive the steps. The
// third step runs on empty planning data and adds no line.
TEST(HandelssimulationTest, EveryStepLogsItsResultAndAStepWithoutItemsLogsNothing) {
    const auto pfad = std::filesystem::path(::testing::TempDir()) / "HandelssimulationProtokoll.txt";
    // The log is appended to, so a file left by an earlier run would spoil the comparison.
    std::filesystem::remove(pfad);
    Protokolldatei protokoll;
    ASSERT_TRUE(protokoll.Oeffne(pfad.string()));
    Handelsschule s;
    s.LeereVorgabenUndPlan();
    s.Vorgabe({{"5a", 1}, {"SCH", 1}}, 2);
    Handelssimulation h;
    h.SetzeProtokoll(&protokoll);
    h.Vorbereiten(&s.vorgaben, &s.stundenplan);
    const std::int32_t erster = h.Schritt(0, 10);
    const std::int32_t zweiter = h.Schritt(1, 10);
    Plandaten leer;
    h.Vorbereiten(&leer.Vorgaben(), &leer.Stundenplanspeicher());
    h.Schritt(2, 10);
    h.Aufraeumen();
    protokoll.Schliesse();
    std::ifstream datei(pfad, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    EXPECT_EQ(inhalt, std::to_string(erster) + "\r\n" + std::to_string(zweiter) + "\r\n");
}

/// Per requirement: entries the run wrote, copies it buffered, lessons it had to place.
struct Bilanz {
    std::map<std::uint32_t, std::tuple<std::uint32_t, std::uint32_t>> proVorgabe;
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
};

// Seeds before the run to make it repeatable. Each requirement gets a map key even if it has
// neither entry nor copy, so a lost lesson shows as a wrong sum.
Bilanz Rechne(Handelsschule& s, const char* verfahren, std::uint32_t saat, std::uint32_t schritte) {
    SetzeZufallssaat(saat);
    s.Rechne(verfahren, schritte);
    // The take-over empties the copy buffer with the old timetable: what it holds now is the run's.
    Bilanz bilanz;
    const pair<Gruppe>* g = nullptr;
    for (std::uint32_t i = 0; i < s.vorgaben.Anzahl(); ++i) {
        g = s.vorgaben.Gruppen().NextNode(const_cast<pair<Gruppe>*>(g));
        const std::uint32_t id = g->value.Id();
        bilanz.proVorgabe[id] = {Anzahl(s.stundenplan.Eintraege(), id), Anzahl(s.plan.Stundenprotokoll().Puffer(), id)};
    }
    s.stundenplan.Bewerte(bilanz.kollisionen, bilanz.fehlend, bilanz.luecken, bilanz.zufriedenheit);
    return bilanz;
}

struct Lauf {
    const char* verfahren;
    std::uint32_t saat;
};

class HandelLaufTest : public testing::TestWithParam<Lauf> {};

// Every hour is either placed or copied: a requirement of 4 with 3 entries needs 1 copy. The hand
// entry counts as a placed hour in the evaluation, so with 5 copies it reports 4 missing.
TEST_P(HandelLaufTest, ARunPlacesOrBuffersEveryLessonAndItsCopiesCanBeUndone) {
    Handelsschule s;
    s.BaueWoche();
    const Bilanz bilanz = Rechne(s, GetParam().verfahren, GetParam().saat, 40);

    std::uint32_t gesetzt = 0, gepuffert = 0;
    for (const auto& [id, zahlen] : bilanz.proVorgabe) {
        const auto [eintraege, kopien] = zahlen;
        EXPECT_EQ(eintraege + kopien, s.vorgaben.Finde(id)->Gesamtanzahl()) << "requirement " << id;
        gesetzt += eintraege;
        gepuffert += kopien;
    }
    EXPECT_GT(gesetzt, 10u) << "the market places most lessons of this school";
    // The hand-made protected lesson is the one entry no requirement asked for.
    EXPECT_EQ(bilanz.fehlend, gepuffert > 0 ? gepuffert - 1 : 0);
    // The history holds at most 29 undoable steps: 12 copies give 12, 35 copies only 29.
    EXPECT_EQ(s.plan.Stundenprotokoll().AnzahlRueckgaengig(), std::min<std::uint32_t>(gepuffert, 29));
    RecordProperty("kollisionen", static_cast<int>(bilanz.kollisionen));
    RecordProperty("gepuffert", static_cast<int>(gepuffert));
}

// The second run starts from the timetable the first one left, so equal results also show that its
// unprotected entries do not influence the new plan.
TEST_P(HandelLaufTest, ASecondRunWithTheSameSeedComesToTheSameResult) {
    Handelsschule s;
    s.BaueWoche();
    const Bilanz erste = Rechne(s, GetParam().verfahren, GetParam().saat, 12);
    const Bilanz zweite = Rechne(s, GetParam().verfahren, GetParam().saat, 12);
    EXPECT_EQ(erste.proVorgabe, zweite.proVorgabe);
    EXPECT_EQ(erste.kollisionen, zweite.kollisionen);
    EXPECT_EQ(erste.zufriedenheit, zweite.zufriedenheit);
}

INSTANTIATE_TEST_SUITE_P(Saaten, HandelLaufTest,
                         testing::Values(Lauf{"Handelssimulation", 1}, Lauf{"Handelssimulation", 7},
                                         Lauf{"Handelssimulation", 2024}, Lauf{"Ganz altes Trading", 1},
                                         Lauf{"Ganz altes Trading", 7}, Lauf{"Ganz altes Trading", 2024}));

}  // namespace
}  // namespace korvintal
