/*
 * Checks a timetable planner that sorts requirements into lessons of a class and teacher pair and
 * leftovers, then fills the time slots anew in each pass. Schule supplies the stores, Unterricht a
 * week of requirements with known conflicts, and Abbild a comparable picture of a timetable or
 * copy buffer. Tests call the planner directly in the order Vorbereiten, Schritt, Uebernehmen,
 * Aufraeumen, or let Berechnungssteuerung drive it with idle passes; quick planning and restart
 * are tested apart. A recurring rule is that a required hour ends up either placed or as one copy
 * in the buffer.
 */
#include "methods/SandkastenHeuristik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "methods/Berechnungssteuerung.h"
#include "methods/Protokolldatei.h"
#include "model/Aenderungsprotokoll.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"
#include "model/Stundenplan.h"
#include "platform/core/Zufall.h"
#include "tests/methods/Planaufbau.h"
#include "tests/support/Testschule.h"

namespace korvintal {
namespace {

/// The shared test school with its requirements, timetable and history steps, or with ohneEintraege
/// only its master data.
struct Schule {
    explicit Schule(bool ohneEintraege = false) {
        if (!ohneEintraege) schule.BaueVorgabenUndStundenplan();
    }

    /// A requirement of these (set name, count) members and hours.
    std::uint32_t Vorgabe(std::initializer_list<std::pair<const char*, std::uint32_t>> mitglieder,
                          std::uint32_t stunden) {
        return LegeVorgabeAn(schule, vorgaben, mitglieder, stunden);
    }

    /// A timetable entry of these sets, made for requirement vorgabe (0 = by hand).
    Stunde& Eintrag(std::initializer_list<const char*> namen, std::uint32_t vorgabe = 0) {
        return LegeEintragAn(schule, plan, namen, vorgabe);
    }

    std::uint32_t Objekt(const char* kuerzel) { return schule.Objekt(kuerzel).Id(); }

    // Must stay ahead of the references: members are initialised in declaration order, and each of
    // them reaches into the plan this object owns.
    Testschule schule;
    Mengentabelle& mengen = schule.Plan().Mengen();
    Aenderungszustand& zustand = schule.Plan().Zustand();
    Gruppenstruktur& vorgaben = schule.Plan().Vorgaben();
    Stundenplan& plan = schule.Plan().Stundenplanspeicher();
    Aenderungsprotokoll<Stunde>& historie = schule.Plan().Stundenprotokoll();
};

/// The week of the test school: 12 time slots; teachers take part more often than classes.
struct Unterricht {
    // Creation order is part of the test data, since later requirements are visited first. MÜL
    // collects englisch6a 2, deutsch5b 3 and deutsch5a 4 = 9 hours; mueller5b would make 13, while
    // mueller6a makes 10. sprachen has no class and does not count.
    explicit Unterricht(Schule& s) {
        // Visited last (the store runs newest first): MÜL then has 9 accepted hours, so the four of
        // 5b-MÜL would exceed the 12 slots while the single hour of 6a-MÜL still fits.
        mueller6a = s.Vorgabe({{"6a", 1}, {"MÜL", 1}}, 1);
        mueller5b = s.Vorgabe({{"5b", 1}, {"MÜL", 1}}, 4);
        deutsch5a = s.Vorgabe({{"5a", 1}, {"MÜL", 1}, {"D", 1}}, 4);
        mathe5a = s.Vorgabe({{"5a", 1}, {"SCH", 1}, {"M", 1}}, 3);
        englisch5a = s.Vorgabe({{"5a", 1}, {"BEC", 1}}, 2);
        sport5a = s.Vorgabe({{"5a", 1}, {"WEB", 1}, {"TH", 1}}, 1);
        deutsch5b = s.Vorgabe({{"5b", 1}, {"MÜL", 1}}, 3);
        mathe5b = s.Vorgabe({{"5b", 1}, {"SCH", 1}}, 3);
        englisch5b = s.Vorgabe({{"5b", 1}, {"BEC", 1}}, 2);
        mathe6a = s.Vorgabe({{"6a", 1}, {"BEC", 1}}, 3);
        englisch6a = s.Vorgabe({{"MÜL", 1}, {"6a", 1}}, 2);
        physik6a = s.Vorgabe({{"6a", 1}, {"SCH", 1}, {"PH", 1}, {"Fachräume", 1}}, 2);
        team6a = s.Vorgabe({{"6a", 1}, {"SCH", 1}, {"BEC", 1}}, 1);
        // Needs both classes of the group at once, so it belongs to no single class and becomes a
        // leftover.
        sportKlassen5 = s.Vorgabe({{"Klassen 5", 2}, {"WEB", 1}, {"TH", 1}}, 1);
        sprachen = s.Vorgabe({{"MÜL", 1}, {"Sprachen", 1}}, 1);
    }

    std::uint32_t Gesamt(Schule& s) const {
        std::uint32_t summe = 0;
        for (const std::uint32_t id : Alle()) summe += s.vorgaben.Finde(id)->Gesamtanzahl();
        return summe;
    }

    std::vector<std::uint32_t> Alle() const {
        return {mueller6a, mueller5b, deutsch5a, mathe5a, englisch5a, sport5a, deutsch5b, mathe5b,
                englisch5b, mathe6a, englisch6a, physik6a, team6a, sportKlassen5, sprachen};
    }

    std::uint32_t mueller6a, mueller5b, deutsch5a, mathe5a, englisch5a, sport5a, deutsch5b, mathe5b, englisch5b,
        mathe6a, englisch6a, physik6a, team6a, sportKlassen5, sprachen;
};

std::vector<std::uint32_t> Ids(const std::vector<SandkastenHeuristik::Paarstunde>& paar) {
    std::vector<std::uint32_t> ids;
    for (const auto& stunde : paar) ids.push_back(stunde.vorgabe);
    return ids;
}

/// What a timetable entry is, for comparing timetables: id, requirement, protection and members
/// (sorted: the slot optimisation rewrites the order of the objects).
struct Bild {
    std::uint32_t id, vorgabe;
    bool geschuetzt;
    std::vector<std::uint32_t> mitglieder;
    // Compares all fields, so the members have to be sorted first; the compiler derives != from
    // it, which ASSERT_NE uses.
    bool operator==(const Bild&) const = default;
};

// GoogleTest finds this by name next to the type and prints failed comparisons with it instead of
// raw bytes.
void PrintTo(const Bild& bild, std::ostream* os) {
    *os << "{id " << bild.id << ", requirement " << bild.vorgabe << (bild.geschuetzt ? ", protected" : "") << ", "
        << testing::PrintToString(bild.mitglieder) << "}";
}

// Keeps the order of the store, so comparing two pictures also checks the order of the entries.
// The count ends the loop; the pointer fetched after the last entry is not read.
std::vector<Bild> Abbild(Satzliste<Stunde>& liste) {
    std::vector<Bild> bilder;
    auto* knoten = liste.NextNode(nullptr);
    for (std::uint32_t i = 0; i < liste.count(); ++i, knoten = liste.NextNode(knoten)) {
        const Stunde& e = knoten->value;
        Bild bild{e.Id(), e.Vorgabe(), e.IstGeschuetzt(), {e.Mitglieder().begin(), e.Mitglieder().end()}};
        std::sort(bild.mitglieder.begin(), bild.mitglieder.end());
        bilder.push_back(bild);
    }
    return bilder;
}

// Key 0 collects the entries made by hand.
std::map<std::uint32_t, std::uint32_t> ProVorgabe(Satzliste<Stunde>& liste) {
    std::map<std::uint32_t, std::uint32_t> anzahl;
    for (const Bild& bild : Abbild(liste)) ++anzahl[bild.vorgabe];
    return anzahl;
}

// Works on an empty timetable and checks the preparation by itself. N is the larger of four
// teachers and three classes, 4, since both sides share one index range.
TEST(SandkastenHeuristikTest, PreparationFindsTheTwoTypesAndSortsTheLessonsIntoPairsAndLeftovers) {
    Schule s(true);
    const Unterricht u(s);
    SandkastenHeuristik verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);

    EXPECT_EQ(verfahren.TypA(), s.schule.Typ("Lehrer").Id()) << "teachers occur most often";
    EXPECT_EQ(verfahren.TypB(), s.schule.Typ("Klasse").Id());
    EXPECT_EQ(verfahren.N(), 4u) << "four teachers, three classes";
    EXPECT_EQ(verfahren.AnzahlSlots(), 12u);
    EXPECT_EQ(verfahren.IndexVon(s.Objekt("D")), SandkastenHeuristik::kKeinIndex);

    // Paar takes the class index first and the teacher index second; swapped arguments would read
    // another pair.
    const auto paar = [&](const char* klasse, const char* lehrer) {
        return verfahren.Paar(verfahren.IndexVon(s.Objekt(klasse)), verfahren.IndexVon(s.Objekt(lehrer)));
    };
    // In store order, newest first; the member order of a requirement does not matter.
    EXPECT_EQ(Ids(paar("6a", "MÜL")), (std::vector<std::uint32_t>{u.englisch6a, u.mueller6a}));
    EXPECT_EQ(Ids(paar("5b", "MÜL")), (std::vector<std::uint32_t>{u.deutsch5b}))
        << "5b-MÜL would take MÜL past the 12 slots";
    EXPECT_EQ(Ids(paar("5a", "SCH")), (std::vector<std::uint32_t>{u.mathe5a}));
    // The newer team6a comes before physik6a. BEC, its second teacher, makes the lesson doppelt
    // but gets no entry for it in the pair with 6a.
    ASSERT_EQ(paar("6a", "SCH").size(), 2u) << "the first teacher of the team lesson counts";
    EXPECT_EQ(paar("6a", "SCH")[0].vorgabe, u.team6a);
    EXPECT_TRUE(paar("6a", "SCH")[0].doppelt);
    EXPECT_FALSE(paar("6a", "SCH")[1].doppelt) << "a room group is no second member";
    EXPECT_EQ(paar("6a", "BEC").size(), 1u) << "the team lesson counts once";
    EXPECT_EQ(paar("5a", "MÜL")[0].stunden, 4u);

    EXPECT_EQ(verfahren.Reste(), (std::vector<std::uint32_t>{u.sprachen, u.sportKlassen5, u.mueller5b}))
        << "no class, a group of classes, and the lesson past the slots";
    verfahren.Aufraeumen();
    EXPECT_FALSE(verfahren.IstVorbereitet());
}

// Both requirements name only teachers, so no second type exists and no pair can be formed. Their
// 2 + 1 = 3 hours go to the buffer, and the step returns 1, which is 0 collisions plus one.
TEST(SandkastenHeuristikTest, WithOneTypeOnlyEveryLessonIsALeftoverAndAPassStillRuns) {
    Schule s(true);
    const std::uint32_t a = s.Vorgabe({{"MÜL", 1}, {"SCH", 1}}, 2);
    const std::uint32_t b = s.Vorgabe({{"BEC", 1}}, 1);
    SandkastenHeuristik verfahren;
    verfahren.Aufraeumen();  // nothing prepared yet: harmless
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    EXPECT_EQ(verfahren.N(), 0u);
    EXPECT_EQ(verfahren.TypA(), 0u) << "no stale choice survives";
    EXPECT_EQ(verfahren.Reste(), (std::vector<std::uint32_t>{b, a}));
    EXPECT_EQ(verfahren.Schritt(0, 1), 1);
    verfahren.Uebernehmen();
    EXPECT_EQ(s.historie.Puffer().count(), 3u) << "one copy per hour";
    verfahren.Aufraeumen();
    verfahren.Aufraeumen();

    // The quick planning needs pairs as well; it has to refuse before it clears the old copies.
    SandkastenHeuristik schnell(&s.vorgaben, &s.plan);
    const std::uint32_t vorher = s.historie.Puffer().count();
    EXPECT_FALSE(schnell.PlaneSchnell());
    EXPECT_EQ(s.historie.Puffer().count(), vorher) << "a failed quick planning changes nothing";
}

/// Runs the method through the driver until the run ends; returns the driver's idle passes.
int Laufe(Berechnungssteuerung& steuerung) {
    int paesse = 0;
    // The limit of 100 passes ends the loop even if the driver keeps asking for more.
    for (bool mehr = true; mehr && paesse < 100; ++paesse) {
        bool neuZeichnen = false;
        mehr = steuerung.Schritt(&neuZeichnen);
    }
    return paesse;
}

class SandkastenHeuristikLaufTest : public testing::TestWithParam<std::uint32_t> {};

// Sums placed and buffered hours per requirement. For mathe5a the protected Di2 entry already is 1
// of 3 hours, so the run may place or buffer just 2 more.
TEST_P(SandkastenHeuristikLaufTest, ARunPlacesWithoutCollisionsAndBuffersEveryHourItCouldNotPlace) {
    SetzeZufallssaat(GetParam());
    Schule s;
    const Unterricht u(s);
    // Besides the school's protected lesson: a protected hand entry and a protected hour of 5a's
    // mathematics.
    s.Eintrag({"Mo2", "BEC", "R101"}).SetzeGeschuetzt(1);
    s.Eintrag({"Di2", "5a", "SCH", "M"}, u.mathe5a).SetzeGeschuetzt(1);
    s.Eintrag({"Mo1", "5a", "MÜL"}, u.deutsch5a);  // an old unprotected entry, replaced by the run
    // Taken after the last entry is added and before the run; the unprotected ones are dropped
    // because the run may replace them.
    std::vector<Bild> geschuetzt = Abbild(s.plan.Eintraege());
    std::erase_if(geschuetzt, [](const Bild& b) { return !b.geschuetzt; });

    SandkastenHeuristik verfahren;
    Varray<Method> liste;
    verfahren.Registriere("Sandkasten-Heuristik", liste);
    Berechnungssteuerung steuerung(&s.zustand, &s.vorgaben, &s.plan, liste);
    ASSERT_EQ(steuerung.Starte(0, 3, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    Laufe(steuerung);
    ASSERT_EQ(steuerung.Zustand(), 0);

    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    s.plan.Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    EXPECT_EQ(kollisionen, 0u);

    // Protected entries are where they were, once each; their hours are not planned again.
    const std::vector<Bild> danach = Abbild(s.plan.Eintraege());
    ASSERT_EQ(geschuetzt.size(), 3u);
    for (const Bild& bild : geschuetzt) {
        EXPECT_EQ(std::count(danach.begin(), danach.end(), bild), 1);
    }
    // Every hour of every requirement is placed or buffered, exactly once. The first pass emptied the
    // buffer with the rest of the history.
    const std::vector<Bild> neuePuffer = Abbild(s.historie.Puffer());
    // operator[] creates missing keys with 0, so a requirement with no entry or no copy still adds
    // up below.
    std::map<std::uint32_t, std::uint32_t> geplant, gepuffert;
    // Hand entries count as placed hours in the evaluation: with 40 hours wanted, 34 of them
    // placed and 2 hand entries, it reports 40 - 36 = 4 missing while 6 copies wait, and 4 + 2 =
    // 6.
    std::uint32_t vonHand = 0;
    for (const Bild& bild : danach) bild.vorgabe != 0 ? ++geplant[bild.vorgabe] : ++vonHand;
    for (const Bild& bild : neuePuffer) ++gepuffert[bild.vorgabe];
    auto* knoten = s.vorgaben.Gruppen().NextNode(nullptr);
    for (std::uint32_t i = 0; i < s.vorgaben.Anzahl(); ++i, knoten = s.vorgaben.Gruppen().NextNode(knoten)) {
        const Gruppe& gruppe = knoten->value;
        EXPECT_EQ(geplant[gruppe.Id()] + gepuffert[gruppe.Id()], gruppe.Gesamtanzahl()) << "requirement " << gruppe.Id();
    }
    EXPECT_EQ(fehlend + vonHand, neuePuffer.size())
        << "what is missing waits in the copy buffer; hand entries count as placed hours";
    EXPECT_EQ(gepuffert[u.mueller5b], 4u);
    EXPECT_EQ(gepuffert[u.sportKlassen5], 1u);
    EXPECT_EQ(geplant[u.deutsch5a], 4u);

    // Every copy is one undoable step; undoing them all empties the buffer.
    const auto kopien = static_cast<std::uint32_t>(neuePuffer.size());
    // The history keeps at most 29 undoable steps; with more copies the undo loop below could not
    // empty the buffer.
    ASSERT_LE(kopien, 29u);
    EXPECT_EQ(s.historie.AnzahlRueckgaengig(), kopien);
    for (std::uint32_t i = 0; i < kopien; ++i) s.historie.Rueckgaengig();
    EXPECT_EQ(s.historie.Puffer().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Saaten, SandkastenHeuristikLaufTest, testing::Values(1u, 7u, 42u, 2024u));

// The copy lists its members in the requirement's order. Klassen 5 is asked for with both its
// classes, so 5a and 5b stand in its place; Fachräume is asked for with 1, so the group itself
// stays.
TEST(SandkastenHeuristikTest, LeftoverCopiesNameTheElementsOfAGroupTheLessonNeedsWhole) {
    Schule s(true);
    const std::uint32_t sport = s.Vorgabe({{"Klassen 5", 2}, {"WEB", 1}, {"Fachräume", 1}}, 1);
    SandkastenHeuristik verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    verfahren.Schritt(0, 1);
    verfahren.Uebernehmen();
    verfahren.Aufraeumen();
    ASSERT_EQ(s.historie.Puffer().count(), 1u);
    // The buffer is addressed by key, not by position, so the key of the first copy is fetched
    // first.
    const Stunde& kopie = s.historie.Puffer()[s.historie.HolePufferschluessel(0)];
    EXPECT_EQ(kopie.Vorgabe(), sport);
    std::vector<std::uint32_t> mitglieder(kopie.Mitglieder().begin(), kopie.Mitglieder().end());
    EXPECT_EQ(mitglieder, (std::vector<std::uint32_t>{s.schule.Menge("5a").Id(), s.schule.Menge("5b").Id(),
                                                      s.schule.Menge("WEB").Id(), s.schule.Menge("Fachräume").Id()}));
    EXPECT_EQ(s.plan.Anzahl(), 0u) << "the template entry is gone";
}

// Gives the timetable, the copy buffer and the history something to lose and pictures each before
// the start. The abort has to bring all of them back, entries in the same order, not only the
// timetable.
TEST(SandkastenHeuristikTest, AnAbortPutsTheTimetableAndItsHistoryBack) {
    Schule s;
    Unterricht u(s);
    Stunde& geschuetzt = s.Eintrag({"Mo2", "BEC", "R101"});
    geschuetzt.SetzeGeschuetzt(1);
    s.Eintrag({"Mo1", "5a", "MÜL"}, u.deutsch5a);
    const std::uint32_t alt = s.Eintrag({"Di3", "6a", "SCH"}).Id();
    s.historie.KopiereInPuffer(alt, false);
    const std::vector<Bild> vorher = Abbild(s.plan.Eintraege());
    const std::vector<Bild> puffer = Abbild(s.historie.Puffer());
    const std::uint32_t schritte = s.historie.AnzahlRueckgaengig();
    const std::uint32_t wiederholbar = s.historie.AnzahlWiederholbar();
    const std::vector<Bild> rueckgaengig = Abbild(s.historie.Rueckgaengigspeicher());

    SandkastenHeuristik verfahren;
    Varray<Method> liste;
    verfahren.Registriere("Sandkasten-Heuristik", liste);
    Berechnungssteuerung steuerung(&s.zustand, &s.vorgaben, &s.plan, liste);
    ASSERT_EQ(steuerung.Starte(0, 0, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    for (int i = 0; i < 3; ++i) {
        bool neuZeichnen = false;
        steuerung.Schritt(&neuZeichnen);  // prepare, then two passes
    }
    // Without a change here the checks after the abort would pass even if nothing was restored.
    ASSERT_NE(Abbild(s.plan.Eintraege()), vorher) << "the passes wrote the timetable";
    steuerung.BrecheAb();

    EXPECT_EQ(Abbild(s.plan.Eintraege()), vorher);
    EXPECT_EQ(Abbild(s.historie.Puffer()), puffer);
    EXPECT_EQ(s.historie.AnzahlRueckgaengig(), schritte);
    EXPECT_EQ(s.historie.AnzahlWiederholbar(), wiederholbar);
    EXPECT_EQ(Abbild(s.historie.Rueckgaengigspeicher()), rueckgaengig);
    EXPECT_FALSE(verfahren.IstVorbereitet());
    verfahren.Aufraeumen();  // a second clean-up restores nothing twice
    EXPECT_EQ(Abbild(s.plan.Eintraege()), vorher);
}

// A pass without collisions returns 1, not 0. No seed is set, so the equal entry count has to hold
// for whatever random numbers the passes draw.
TEST(SandkastenHeuristikTest, StepsReturnTheCollisionsPlusOneAndStartAfreshEachPass) {
    Schule s(true);
    Unterricht u(s);
    SandkastenHeuristik verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    const std::int32_t erster = verfahren.Schritt(0, 2);
    const std::uint32_t nachErstem = s.plan.Anzahl();
    const std::int32_t zweiter = verfahren.Schritt(1, 2);
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    // Rates the second pass only, because its entries have replaced those of the first.
    s.plan.Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    EXPECT_EQ(zweiter, static_cast<std::int32_t>(kollisionen) + 1);
    EXPECT_GE(erster, 1);
    EXPECT_EQ(s.plan.Anzahl(), nachErstem) << "the second pass replaces the first, it does not add to it";
    verfahren.Uebernehmen();
    verfahren.Aufraeumen();
    (void)u;
}

// A single call does preparation, pass, take-over and clean-up. Required hours = all entries -
// hand entries + copies; copies from before the call would break the sum, so the buffer has to be
// emptied first.
TEST(SandkastenHeuristikTest, TheQuickPlanningPlansOnePassAndBuffersTheLeftovers) {
    Schule s;
    const Unterricht u(s);
    SandkastenHeuristik schnell(&s.vorgaben, &s.plan);
    ASSERT_TRUE(schnell.PlaneSchnell());
    EXPECT_FALSE(schnell.IstVorbereitet()) << "the working data is released";
    std::uint32_t soll = 0, vonHand = 0;
    auto* knoten = s.vorgaben.Gruppen().NextNode(nullptr);
    for (std::uint32_t i = 0; i < s.vorgaben.Anzahl(); ++i, knoten = s.vorgaben.Gruppen().NextNode(knoten)) {
        soll += knoten->value.Gesamtanzahl();
    }
    for (const Bild& bild : Abbild(s.plan.Eintraege())) vonHand += bild.vorgabe == 0 ? 1 : 0;
    EXPECT_EQ(s.plan.Anzahl() - vonHand + s.historie.Puffer().count(), soll) << "the old buffer went first";
    EXPECT_EQ(ProVorgabe(s.historie.Puffer()).at(u.sprachen), 1u);
}

// The matrix has a row per requirement and a column per slot; a 1 means an hour placed there. The
// restart has to strike hours from it until only pair lessons without conflicts remain, and leave
// the timetable alone.
TEST(SandkastenHeuristikTest, TheRestartKeepsOnlyPairLessonsWithOneLessonPerObjectAndSlot) {
    Schule s(true);
    const Unterricht u(s);
    const std::vector<std::uint32_t> alle = u.Alle();
    SandkastenHeuristik filter(0);
    filter.Vorbereiten(&s.vorgaben, &s.plan);
    // The tabu search numbers the requirements in store order and has placed every hour somewhere.
    std::map<std::uint32_t, std::uint32_t> zeile;
    std::uint32_t i = 0;
    auto* knoten = s.vorgaben.Gruppen().NextNode(nullptr);
    for (std::uint32_t k = 0; k < s.vorgaben.Anzahl(); ++k, knoten = s.vorgaben.Gruppen().NextNode(knoten)) {
        // The planner finds a requirement's row by this working index, so it has to match the row
        // numbers of belegung and be set before StarteNeu.
        knoten->value.SetzeArbeitsindex(i);
        zeile[knoten->value.Id()] = i++;
    }
    Matrix<short> belegung(s.vorgaben.Anzahl(), 12);
    // Gives each of the 15 requirements one slot. Steps of 5 reach all 12 slots before repeating,
    // so rows 12, 13 and 14 fall on slots 0, 5 and 10 again; in slot 10 that puts team6a and
    // mueller6a together, which share 6a.
    for (std::uint32_t r = 0; r < belegung.rows(); ++r) belegung(r, (r * 5) % 12) = 1;
    const std::uint32_t eintraege = s.plan.Anzahl();

    SetzeZufallssaat(3);
    EXPECT_EQ(filter.StarteNeu(0, 0, belegung), 1);
    EXPECT_EQ(s.plan.Anzahl(), eintraege) << "the restart writes no timetable entry";
    for (const std::uint32_t leftover : filter.Reste()) {
        for (std::uint32_t t = 0; t < 12; ++t) EXPECT_EQ(belegung(zeile[leftover], t), 0);
    }
    // Per slot each teacher and each class takes part in at most one kept lesson.
    for (std::uint32_t t = 0; t < 12; ++t) {
        std::map<std::uint32_t, int> lehrer, klassen;
        // N covers the larger type, so with 4 teachers and 3 classes one class index has only
        // empty pairs.
        for (std::uint32_t b = 0; b < filter.N(); ++b) {
            for (std::uint32_t a = 0; a < filter.N(); ++a) {
                // A team lesson stands in one pair's list, so its second teacher is not counted
                // here.
                for (const auto& stunde : filter.Paar(b, a)) {
                    if (belegung(zeile[stunde.vorgabe], t) != 0) {
                        ++lehrer[a];
                        ++klassen[b];
                    }
                }
            }
        }
        for (const auto& [a, anzahl] : lehrer) EXPECT_LE(anzahl, 1) << "slot " << t;
        for (const auto& [b, anzahl] : klassen) EXPECT_LE(anzahl, 1) << "slot " << t;
    }
    filter.Aufraeumen();
    (void)alle;
}

TEST(SandkastenHeuristikTest, AWeekThatNeedsEverySlotOfThreeObjectsIsPlacedInOnePass) {
    // 5a, 5b and BEC need all 12 slots and the two physics lessons share PHY: every slot must pair
    // one physics lesson with a lesson of BEC. Objects without slack steer the pairing.
    Schule s(true);
    // Two fillings suit a slot: 5a with PHY beside 5b with BEC, or 5b with PHY beside 5a with BEC.
    // Twelve slots with 2 lessons take all 6 + 6 + 6 + 6 = 24 hours, so one wrong slot leaves an
    // hour over.
    s.Vorgabe({{"5a", 1}, {"MÜL", 1}, {"PHY", 1}}, 6);
    s.Vorgabe({{"5b", 1}, {"SCH", 1}, {"PHY", 1}}, 6);
    s.Vorgabe({{"5a", 1}, {"BEC", 1}}, 6);
    s.Vorgabe({{"5b", 1}, {"BEC", 1}}, 6);
    SandkastenHeuristik verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    EXPECT_EQ(verfahren.Schritt(0, 1), 1) << "no collision";
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    s.plan.Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    // Together with the absence of collisions this shows that all 24 hours are placed.
    EXPECT_EQ(fehlend, 0u);
    verfahren.Uebernehmen();
    verfahren.Aufraeumen();
    EXPECT_EQ(s.historie.Puffer().count(), 0u);
}

// Two single hours of the same pair compete for the first slot, and a third requirement of 12
// hours fills every slot of its own objects. That makes 1 + 1 + 12 = 14 entries.
TEST(SandkastenHeuristikTest, TheFirstSlotTakesTheLaterOfTwoEquallyUrgentLessonsAndMarksObjectsWithoutSlack) {
    Schule s(true);
    const std::uint32_t aelter = s.Vorgabe({{"5a", 1}, {"MÜL", 1}}, 1);
    const std::uint32_t neuer = s.Vorgabe({{"5a", 1}, {"MÜL", 1}}, 1);
    const std::uint32_t voll = s.Vorgabe({{"5b", 1}, {"SCH", 1}}, 12);  // 5b and SCH need every slot
    SandkastenHeuristik verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.plan);
    verfahren.Schritt(0, 1);

    // The first pass runs in set-list order; its first slot is the first time unit of the set list.
    std::uint32_t ersterSlot = 0;
    auto* knoten = s.mengen.Sets().NextNode(nullptr);
    // 0 stands for not found yet, so the loop ends at the first time unit in the list.
    for (std::uint32_t i = 0; i < s.mengen.Anzahl() && ersterSlot == 0; ++i, knoten = s.mengen.Sets().NextNode(knoten)) {
        if (knoten->value.IstZeiteinheit()) ersterSlot = knoten->value.Id();
    }
    // Holds the last slot seen for a requirement, which is exact for the two with one hour; voll
    // overwrites its value and is not looked up.
    std::map<std::uint32_t, std::uint32_t> slotVon;
    for (const Bild& bild : Abbild(s.plan.Eintraege())) {
        const Stunde& e = s.plan.Eintraege()[bild.id];
        EXPECT_EQ(e.Optionsmarke(), bild.vorgabe == voll ? 1 : 0) << "only objects without slack mark their entries";
        for (const std::uint32_t m : bild.mitglieder) {
            if (s.mengen.FindeSet(m)->IstZeiteinheit()) slotVon[bild.vorgabe] = m;
        }
    }
    EXPECT_EQ(slotVon[aelter], ersterSlot) << "the later lesson of the pair's list (the older one) goes first";
    EXPECT_NE(slotVon[neuer], ersterSlot);
    EXPECT_EQ(s.plan.Anzahl(), 14u);
    verfahren.Uebernehmen();
    verfahren.Aufraeumen();
}

// The driver owns the log after the move, so the test cannot close it itself. The lines hold the
// plain collision count, 0, while the step returns one more.
TEST(SandkastenHeuristikTest, EveryStepLogsItsCollisionCount) {
    Schule s;
    const Unterricht u(s);
    const std::filesystem::path pfad = std::filesystem::temp_directory_path() / "sandkasten-protokoll.txt";
    std::filesystem::remove(pfad);
    auto protokoll = std::make_unique<Protokolldatei>();
    ASSERT_TRUE(protokoll->Oeffne(pfad.string()));
    SandkastenHeuristik verfahren;
    Varray<Method> liste;
    verfahren.Registriere("Sandkasten-Heuristik", liste);
    Berechnungssteuerung steuerung(&s.zustand, &s.vorgaben, &s.plan, liste);
    ASSERT_EQ(steuerung.Starte(0, 2, 0, 0, 0, std::move(protokoll)), Berechnungssteuerung::Startergebnis::Gestartet);
    Laufe(steuerung);
    bool neuZeichnen = false;
    steuerung.Schritt(&neuZeichnen);  // the driver closes the log on the next idle pass
    std::ifstream datei(pfad, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    // One line for each of the 2 passes that Starte asked for.
    EXPECT_EQ(inhalt, "0\r\n0\r\n");
    std::filesystem::remove(pfad);
}

}  // namespace
}  // namespace korvintal
