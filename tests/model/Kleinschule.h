#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Objekttabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"

namespace korvintal {

/// A tiny school of hand-made sets for the store tests, without objects (so nothing reconciles):
/// time units Mo1 and Mo2, teachers L and M, class K, rooms R1, R2, R3, the group "Raeume" of the
/// three rooms, the group "Zwei" of R1 and R2, the day "Montag" of the two time units and the label
/// "Mathe" without elements. Both stores stand on its set table, wired as in a plan.
struct Kleinschule {
    Aenderungszustand zustand;
    Basistyptabelle typen{&zustand};
    Objekttabelle objekte{&typen, &zustand};
    Mengentabelle mengen{&objekte, &zustand};
    Gruppenstruktur vorgaben{&mengen, &zustand};
    Stundenplan plan{&mengen, &zustand};

    Set& Mathe = Gruppenset("Mathe", {});
    Set& Mo1 = Blatt("Mo1", true);
    Set& Mo2 = Blatt("Mo2", true);
    Set& L = Blatt("L", false);
    Set& M = Blatt("M", false);
    Set& K = Blatt("K", false);
    Set& R1 = Blatt("R1", false);
    Set& R2 = Blatt("R2", false);
    Set& R3 = Blatt("R3", false);
    Set& Raeume = Gruppenset("Raeume", {&R1, &R2, &R3});
    Set& Zwei = Gruppenset("Zwei", {&R1, &R2});
    Set& Montag = Gruppenset("Montag", {&Mo1, &Mo2});

    Kleinschule() {
        mengen.Verbinde(&zustand, &objekte, &plan, &vorgaben);
        mengen.Nummeriere();
    }

    Set& Blatt(const char* name, bool zeiteinheit) {
        Set& set = mengen.NeuesSet();
        set.SetzeName(name);
        set.SetzeBlatt(1);
        set.SetzeZeiteinheit(zeiteinheit ? 1 : 0);
        return set;
    }

    Set& Gruppenset(const char* name, std::initializer_list<Set*> elemente) {
        Set& set = mengen.NeuesSet();
        set.SetzeName(name);
        for (Set* e : elemente) {
            mengen.MacheZuElement(*e, set);
        }
        return set;
    }

    /// A direct rating of the pair, both ways.
    void Bewerte(Set& a, Set& b, std::int32_t wert) {
        mengen.SetzeVerhaeltnis(a, b, wert);
        mengen.MarkiereBewertungenVeraltet();
    }

    /// A timetable entry with these members (0 = separator) for requirement vorgabe.
    Stunde& Eintrag(std::initializer_list<std::uint32_t> mitglieder, std::uint32_t vorgabe = 0) {
        const std::uint32_t id = plan.Neu(vorgabe);
        for (const std::uint32_t m : mitglieder) {
            plan.NeuesMitglied(id, m, 1, 0);
        }
        return *plan.Finde(id);
    }

    /// A requirement with these (member, count) lines.
    Gruppe& Vorgabe(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> mitglieder) {
        const std::uint32_t id = vorgaben.Neu(0);
        for (const auto& [m, c] : mitglieder) {
            vorgaben.NeuesMitglied(id, m, c, 0);
        }
        return *vorgaben.Finde(id);
    }

    /// The names of an entry's members, in order ("-" for a separator, "?" for an id without set).
    std::vector<std::string> Namen(const Eintragsbasis& eintrag) {
        std::vector<std::string> namen;
        for (const std::uint32_t m : eintrag.Mitglieder()) {
            const Set* set = m != 0 ? mengen.FindeSet(m) : nullptr;
            namen.push_back(m == 0 ? "-" : set == nullptr ? "?" : set->Name());
        }
        return namen;
    }
};

}  // namespace korvintal
