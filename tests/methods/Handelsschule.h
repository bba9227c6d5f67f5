#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "methods/Berechnungssteuerung.h"
#include "methods/Verfahrensliste.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Plandaten.h"
#include "model/Set.h"
#include "model/Stundenplan.h"
#include "tests/methods/Planaufbau.h"
#include "tests/support/Testschule.h"

namespace korvintal {

/// The shared test school with the plan's own stores, and helpers to give it the requirements a
/// trading run needs: fixed members, members that choose among their objects, groups of classes.
struct Handelsschule {
    Handelsschule() { schule.BaueVorgabenUndStundenplan(); }

    Testschule schule;
    Plandaten& plan = schule.Plan();
    Mengentabelle& mengen = plan.Mengen();
    Gruppenstruktur& vorgaben = plan.Vorgaben();
    Stundenplan& stundenplan = plan.Stundenplanspeicher();

    /// A requirement of these (set name, count) members and lessons; nullptr names a separator.
    std::uint32_t Vorgabe(std::initializer_list<std::pair<const char*, std::uint32_t>> mitglieder,
                          std::uint32_t stunden) {
        return LegeVorgabeAn(schule, vorgaben, mitglieder, stunden);
    }

    /// Removes every requirement and timetable entry the school came with.
    void LeereVorgabenUndPlan() {
        while (vorgaben.Anzahl() > 0) vorgaben.Loesche(vorgaben.Gruppen().NextNode(nullptr)->value.Id());
        while (stundenplan.Anzahl() > 0) stundenplan.Loesche(stundenplan.Eintraege().NextNode(nullptr)->value.Id());
    }

    /// A week of lessons for the school's 12 slots: fixed lessons, a room chosen among the special
    /// rooms, a teacher chosen among all, the two classes of year 5 together.
    void BaueWoche() {
        Vorgabe({{"5a", 1}, {"M", 1}, {"SCH", 1}, {"R101", 1}}, 3);
        Vorgabe({{"5b", 1}, {"D", 1}, {"MÜL", 1}, {"R102", 1}}, 3);
        Vorgabe({{"6a", 1}, {"PH", 1}, {"SCH", 1}, {"Fachräume", 1}}, 2);
        Vorgabe({{"Klassen 5", 2}, {"SP", 1}, {"WEB", 1}, {"TH", 1}}, 2);
        Vorgabe({{"6a", 1}, {"E", 1}, {"Alle Lehrer", 1}}, 3);
        Vorgabe({{"5a", 1}, {"E", 1}, {"BEC", 1}, {"Große Räume", 1}}, 2);
    }

    /// The list index of a method of the application's method list.
    static std::uint32_t Verfahrensindex(std::string_view name) {
        const Varray<Method>& liste = Verfahrensliste();
        for (std::uint32_t i = 0; i < liste.count(); ++i) {
            if (liste[i].name == name) return i;
        }
        ADD_FAILURE() << "no method " << name;
        return 0;
    }

    /// Runs the method of that name through the driver for gesamt steps and takes the result over.
    void Rechne(std::string_view name, std::uint32_t gesamt) {
        Berechnungssteuerung steuerung(&plan.Zustand(), &vorgaben, &stundenplan);
        ASSERT_EQ(steuerung.Starte(Verfahrensindex(name), gesamt, 0, 0, 0, nullptr),
                  Berechnungssteuerung::Startergebnis::Gestartet);
        for (std::uint32_t pass = 0; steuerung.Zustand() != 0 && pass < gesamt + 10; ++pass) {
            bool neuZeichnen = false;
            steuerung.Schritt(&neuZeichnen);
        }
        ASSERT_EQ(steuerung.Zustand(), 0) << "the run ended";
    }
};

}  // namespace korvintal
