#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Gruppenstruktur.h"
#include "model/Ids.h"
#include "model/Mengentabelle.h"
#include "model/Objekttabelle.h"
#include "model/Plandaten.h"
#include "model/Set.h"
#include "model/Stundenplan.h"
#include "tests/support/Testschule.h"

namespace korvintal {
namespace {

// A small school of hand-made leaf sets, without objects (so nothing reconciles them away):
//   time units, in time order: X0 (taken out of the time course, position 0, so day 0),
//     Monday Mo1 .. Mo5 (positions 1 .. 5), Tuesday Di1 .. Di3 (positions 100000006 .. 8);
//   teachers L and M, elements of the group "Lehrer", which wishes few gaps ("Springstundenzahl
//     minimieren" 1) and passes that on to both; teacher N with the wish off; class K; room R;
//   the label "Mathe" (no elements).
// Ratings: L-K -3 ("auf jeden Fall"), L-R +2; every other pair 0. A pair adds its rating + 4 to the
// satisfaction: L-K adds 1, L-R 6, any other pair 4.
class Bewertungsschule {
public:
    Bewertungsschule(bool zeiteinheiten = true, bool objekte = true) {
        mengen.Verbinde(&zustand, &objekttabelle, &plan, &vorgaben);
        if (zeiteinheiten) {
            Zeit("X0", 0);
            for (std::uint32_t i = 1; i <= 5; ++i) Zeit("Mo" + std::to_string(i), i);
            for (std::uint32_t i = 6; i <= 8; ++i) Zeit("Di" + std::to_string(i - 5), kGrosseUnterbrechung + i);
        }
        if (objekte) {
            for (const char* name : {"L", "M", "N", "K", "R"}) Blatt(name, false);
            Set& lehrer = Gruppe("Lehrer");
            mengen.MacheZuElement(*sets["L"], lehrer);
            mengen.MacheZuElement(*sets["M"], lehrer);
            lehrer.SetzeUebergeordneteMengen(0);
            lehrer.SetzeSpringstunden(1);
            sets["N"]->SetzeUebergeordneteMengen(0);
            sets["N"]->SetzeSpringstunden(0);
            mengen.SetzeVerhaeltnis(*sets["L"], *sets["K"], -3);
            mengen.SetzeVerhaeltnis(*sets["L"], *sets["R"], 2);
            mengen.MarkiereBewertungenVeraltet();
        }
        Gruppe("Mathe");
    }

    // A timetable entry; "-" is a separator line, "?" the id of a set that no longer exists.
    void Eintrag(const std::vector<std::string>& namen) {
        const std::uint32_t id = plan.Neu(0);
        for (const std::string& name : namen) {
            const std::uint32_t mitglied = name == "-" ? 0 : name == "?" ? 4242 : sets.at(name)->Id();
            plan.NeuesMitglied(id, mitglied, 1, 0);
        }
    }

    void Vorgabe(std::uint32_t gesamtanzahl) {
        const std::uint32_t id = vorgaben.Neu(0);
        vorgaben.NeuesMitglied(id, sets.begin()->second->Id(), 1, 0);
        vorgaben.Finde(id)->SetzeGesamtanzahl(gesamtanzahl);
    }

    std::vector<std::uint32_t> Bewerte() {
        std::vector<std::uint32_t> werte(4, 99);
        plan.Bewerte(werte[0], werte[1], werte[2], werte[3]);
        return werte;
    }

    FesteIds ids{1, 100001};
    Aenderungszustand zustand;
    Basistyptabelle typen{&zustand};
    Objekttabelle objekttabelle{&typen, &zustand};
    Mengentabelle mengen{&objekttabelle, &zustand};
    Gruppenstruktur vorgaben{&mengen, &zustand};
    Stundenplan plan{&mengen, &zustand};
    std::map<std::string, Set*> sets;

private:
    Set& Blatt(const std::string& name, bool zeiteinheit) {
        Set& set = mengen.NeuesSet();
        set.SetzeName(name);
        set.SetzeBlatt(1);
        set.SetzeZeiteinheit(zeiteinheit ? 1 : 0);
        sets[name] = &set;
        return set;
    }
    void Zeit(const std::string& name, std::uint32_t position) { Blatt(name, true).SetzeZeitposition(position); }
    Set& Gruppe(const std::string& name) {
        Set& set = mengen.NeuesSet();
        set.SetzeName(name);
        sets[name] = &set;
        return set;
    }
};

struct Fall {
    const char* name;
    std::vector<std::vector<std::string>> eintraege;
    std::vector<std::uint32_t> vorgaben;  // Gesamtanzahl of each requirement
    std::vector<std::uint32_t> erwartet;  // collisions, missing lessons, gaps, satisfaction
};

TEST(StundenplanBewertung, MeasuresCollisionsMissingLessonsGapsAndSatisfaction) {
    const Fall faelle[] = {
        // Pairs (L,K) 1 + (L,Mo1) 4 + (K,Mo1) 4: the three ratings -3, 0, 0 plus 12.
        {"one entry L K Mo1", {{"L", "K", "Mo1"}}, {}, {0, 0, 0, 9}},
        // The second placement of L at Mo1 collides; each entry has one pair worth 4.
        {"L twice at Mo1", {{"L", "Mo1"}, {"Mo1", "L"}}, {}, {1, 0, 0, 8}},
        {"L three times at Mo1", {{"L", "Mo1"}, {"L", "Mo1"}, {"L", "Mo1"}}, {}, {2, 0, 0, 12}},
        // L and R both at Mo1 in two entries: two collisions; pairs 6 + 4 + 4 per entry.
        {"L and R twice at Mo1", {{"L", "R", "Mo1"}, {"L", "R", "Mo1"}}, {}, {2, 0, 0, 28}},
        // Mo2 and Mo3 free between Mo1 and Mo4: one gap however long.
        {"L at Mo1 and Mo4", {{"L", "Mo1"}, {"L", "Mo4"}}, {}, {0, 0, 1, 8}},
        {"L at Mo1 Mo3 Mo5", {{"L", "Mo1"}, {"L", "Mo3"}, {"L", "Mo5"}}, {}, {0, 0, 2, 12}},
        // The day changes between Mo5 and Di1, and free time at a day's end counts nothing.
        {"L at Mo5 and Di1", {{"L", "Mo5"}, {"L", "Di1"}}, {}, {0, 0, 0, 8}},
        {"L at Mo1 and Di3", {{"L", "Mo1"}, {"L", "Di3"}}, {}, {0, 0, 0, 8}},
        // M inherits the group's wish; N has it off.
        {"M at Mo1 and Mo4", {{"M", "Mo1"}, {"M", "Mo4"}}, {}, {0, 0, 1, 8}},
        {"N at Mo1 and Mo4, wish off", {{"N", "Mo1"}, {"N", "Mo4"}}, {}, {0, 0, 0, 8}},
        // X0 (position 0) comes first and lies on Monday: X0 busy, Mo1 free, Mo2 busy is a gap.
        {"L at X0 and Mo2", {{"L", "X0"}, {"L", "Mo2"}}, {}, {0, 0, 1, 8}},
        // Requirements of 3 and 2 lessons against 4 entries, then against 7.
        {"missing 1", {{"L", "Mo1"}, {"M", "Mo2"}, {"K", "Mo3"}, {"R", "Mo4"}}, {3, 2}, {0, 1, 0, 16}},
        {"missing 0",
         {{"L", "Mo1"}, {"L", "Mo2"}, {"L", "Mo3"}, {"L", "Mo4"}, {"L", "Mo5"}, {"L", "Di1"}, {"L", "Di2"}},
         {3, 2},
         {0, 0, 0, 28}},
        // Separators and deleted sets form no pairs: as the first case.
        {"separator and a gone set", {{"L", "-", "K", "?", "Mo1"}}, {}, {0, 0, 0, 9}},
        // A group set or a second time unit beside a time unit has no busy cell: no collisions;
        // pairs (Lehrer,Mo1) 4, then 3 pairs 12, then (Mo2,Mo1) 4, then (Mathe,Mo1) 4 twice.
        {"group sets and time units have no cell",
         {{"Lehrer", "Mo1"}, {"Lehrer", "Mo1", "Mo2"}, {"Mo2", "Mo1"}, {"Mathe", "Mo1"}, {"Mathe", "Mo1"}},
         {},
         {0, 0, 0, 28}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Bewertungsschule schule;
        for (const auto& eintrag : fall.eintraege) schule.Eintrag(eintrag);
        for (const std::uint32_t anzahl : fall.vorgaben) schule.Vorgabe(anzahl);
        EXPECT_EQ(schule.Bewerte(), fall.erwartet);
    }
}

TEST(StundenplanBewertung, APlanWithoutTimeUnitsOrWithoutObjectsMeasuresAllZero) {
    for (const bool zeiteinheiten : {false, true}) {
        SCOPED_TRACE(zeiteinheiten ? "no objects" : "no time units");
        Bewertungsschule schule(zeiteinheiten, !zeiteinheiten);
        schule.Eintrag({"Mathe"});
        schule.Eintrag({zeiteinheiten ? "Mo1" : "L", "Mathe"});
        schule.Vorgabe(5);
        EXPECT_EQ(schule.Bewerte(), (std::vector<std::uint32_t>{0, 0, 0, 0}));
    }
}

TEST(StundenplanBewertung, AnOutOfDateNumberingIsRenewedBeforeTheCountsAreRead) {
    Bewertungsschule schule(false, true);
    schule.mengen.Nummeriere();  // numbered while the table has no time unit
    Set& mo = schule.mengen.NeuesSet();
    mo.SetzeBlatt(1);
    mo.SetzeZeiteinheit(1);
    mo.SetzeZeitposition(1);
    schule.sets["Mo1"] = &mo;
    schule.Eintrag({"L", "Mo1"});
    schule.Eintrag({"L", "Mo1"});
    EXPECT_EQ(schule.Bewerte(), (std::vector<std::uint32_t>{1, 0, 0, 8}));
}

// The shared test school: every teacher inherits "Springstundenzahl minimieren" from "Alle Lehrer"
// (1; WEB and BEC also from "Teilzeitkräfte", 0: (1 + 0 + 1) / 2 = 1), and so do the classes from
// "Unterstufe" (2) through "Klassen 5" ((2 + 0 + 1) / 2 = 1) or directly (6a, likewise 1); rooms and
// subjects wish nothing. Wishes: WEB-Montag +3, PH-PHY -3, SP-TH -3, Unterstufe-Di6 +1 (6a inherits
// it), Sprachen-Fachräume +2.
TEST(StundenplanBewertung, MeasuresAPlanOfTheTestSchool) {
    Testschule schule(true);
    Plandaten& plan = schule.Plan();
    Stundenplan& stunden = plan.Stundenplanspeicher();
    auto eintrag = [&](std::initializer_list<const char*> namen) {
        const std::uint32_t id = stunden.Neu(0);
        for (const char* name : namen) stunden.NeuesMitglied(id, schule.Menge(name).Id(), 1, 0);
    };
    eintrag({"Mo1", "MÜL", "5a", "R101", "D"});  // 10 pairs of 4: 40
    eintrag({"Mo3", "MÜL", "5a", "R101", "E"});  // 40
    eintrag({"Mo1", "SCH", "5a", "PHY", "PH"});  // 5a again at Mo1; PH-PHY adds 1: 37
    eintrag({"Mo2", "WEB", "6a", "TH", "SP"});   // WEB-Mo2 adds 7, SP-TH 1: 40
    eintrag({"Di6", "BEC", "6a", "R102", "M"});  // 6a-Di6 adds 5: 41
    for (const std::uint32_t anzahl : {4u, 3u}) {
        const std::uint32_t id = plan.Vorgaben().Neu(0);
        plan.Vorgaben().NeuesMitglied(id, schule.Menge("5a").Id(), 1, 0);
        plan.Vorgaben().Finde(id)->SetzeGesamtanzahl(anzahl);
    }
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    stunden.Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    EXPECT_EQ(kollisionen, 1u);      // 5a at Mo1
    EXPECT_EQ(fehlend, 2u);          // 4 + 3 lessons asked for, 5 placed
    EXPECT_EQ(luecken, 2u);          // MÜL and 5a free at Mo2 between Mo1 and Mo3; R101 wishes nothing
    EXPECT_EQ(zufriedenheit, 198u);  // 40 + 40 + 37 + 40 + 41
}

TEST(StundenplanBewertung, MeasuringChangesNoEntryAndNoRequirement) {
    Bewertungsschule schule;
    schule.Eintrag({"L", "K", "Mo1"});
    schule.Vorgabe(2);
    const std::uint32_t aenderungen = schule.plan.Aenderungszaehler() + schule.vorgaben.Aenderungszaehler();
    const bool geaendert = schule.zustand.IstGeaendert();
    schule.Bewerte();
    EXPECT_EQ(schule.plan.Anzahl(), 1u);
    EXPECT_EQ(schule.plan.Eintraege().NextNode(nullptr)->value.Mitgliederzahl(), 3u);
    EXPECT_EQ(schule.plan.Aenderungszaehler() + schule.vorgaben.Aenderungszaehler(), aenderungen);
    EXPECT_EQ(schule.zustand.IstGeaendert(), geaendert);
}

}  // namespace
}  // namespace korvintal
