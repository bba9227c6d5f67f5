#pragma once

// The shared test school with a week of lessons, and the invariant check of the tabu searches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "containers/VFarray.h"
#include "methods/Tabusuche.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stunde.h"
#include "model/Stundenplan.h"
#include "tests/methods/Planaufbau.h"
#include "tests/support/Testschule.h"

namespace korvintal::tabutest {

/// The test school (12 time units on two days) with the plan's own stores.
struct Tabuschule {
    /// A requirement of these (set name, count) members and hours.
    std::uint32_t Vorgabe(std::initializer_list<std::pair<const char*, std::uint32_t>> mitglieder,
                          std::uint32_t stunden) {
        return LegeVorgabeAn(schule, vorgaben, mitglieder, stunden);
    }

    /// A timetable entry of these sets for requirement vorgabe (0 = by hand).
    Stunde& Eintrag(std::initializer_list<const char*> namen, std::uint32_t vorgabe, bool geschuetzt = false) {
        Stunde& stunde = LegeEintragAn(schule, plan, namen, vorgabe);
        stunde.SetzeGeschuetzt(geschuetzt ? 1 : 0);
        return stunde;
    }

    /// A week that fits the school: every class, teacher, room and subject has at most 12 hours, and
    /// a placement with every demand served exists (the classes 5a and 5b share their sport hours).
    void Woche() {
        Vorgabe({{"5a", 1}, {"D", 1}, {"MÜL", 1}, {"R101", 1}}, 4);
        Vorgabe({{"5a", 1}, {"M", 1}, {"SCH", 1}, {"R101", 1}}, 3);
        Vorgabe({{"5a", 1}, {"E", 1}, {"BEC", 1}}, 2);
        Vorgabe({{"5b", 1}, {"D", 1}, {"MÜL", 1}, {"R102", 1}}, 3);
        Vorgabe({{"5b", 1}, {"M", 1}, {"SCH", 1}, {"R102", 1}}, 3);
        Vorgabe({{"5b", 1}, {"E", 1}, {"BEC", 1}}, 2);
        Vorgabe({{"6a", 1}, {"M", 1}, {"BEC", 1}}, 3);
        Vorgabe({{"6a", 1}, {"E", 1}, {"MÜL", 1}}, 2);
        Vorgabe({{"6a", 1}, {"PH", 1}, {"SCH", 1}, {"Fachräume", 1}}, 2);
        Vorgabe({{"Klassen 5", 2}, {"SP", 1}, {"WEB", 1}, {"TH", 1}}, 2);
        Vorgabe({{"6a", 1}, {"SP", 1}, {"WEB", 1}, {"TH", 1}}, 1);
    }

    /// The hours all requirements ask for.
    std::uint32_t Verlangt() {
        std::uint32_t summe = 0;
        auto* knoten = vorgaben.Gruppen().NextNode(nullptr);
        for (std::uint32_t i = 0; i < vorgaben.Anzahl(); ++i, knoten = vorgaben.Gruppen().NextNode(knoten)) {
            summe += knoten->value.Gesamtanzahl();
        }
        return summe;
    }

    /// Per requirement id the number of timetable entries made for it.
    std::map<std::uint32_t, std::uint32_t> EintraegeJeVorgabe() {
        std::map<std::uint32_t, std::uint32_t> anzahl;
        auto* knoten = plan.Eintraege().NextNode(nullptr);
        for (std::uint32_t i = 0; i < plan.Anzahl(); ++i, knoten = plan.Eintraege().NextNode(knoten)) {
            ++anzahl[knoten->value.Vorgabe()];
        }
        return anzahl;
    }

    Testschule schule;
    Gruppenstruktur& vorgaben = schule.Plan().Vorgaben();
    Stundenplan& plan = schule.Plan().Stundenplanspeicher();
    Mengentabelle& mengen = schule.Plan().Mengen();
};

/// What the invariant check remembers between steps.
struct Verlauf {
    std::int64_t kleinsterGesamtwert = INT64_MAX;
};

/// Checks after a step (or after the preparation, with schritt -1) what must hold of the working data
/// whatever the search did: the total is the sum of the slot costs; each slot's cost, cells and object
/// marks are what a fresh check of its column gives; the day counts are a recount of the placement;
/// the best total is no worse than any total seen, and the best placement has that total.
inline void PruefeInvarianten(const Tabusuche& v, Stundenplan& plan, Verlauf& verlauf, int schritt) {
    SCOPED_TRACE(::testing::Message() << "after step " << schritt);
    const std::uint32_t l = v.AnzahlLektionen(), t = v.AnzahlSlots(), o = v.AnzahlObjekte();
    Stunde vorlage;
    vorlage.SetzeId(0);
    vorlage.SetzeProbemarke(1);
    std::vector<Stunde> probe(l, vorlage);
    for (std::uint32_t i = 0; i < l; ++i) probe[i].SetzeVorgabe(v.VorgabeVon(i));

    // One fresh slot check of column s of a placement; the cost, and the marks through the arguments.
    const auto pruefe = [&](const Matrix<short>& belegung, std::uint32_t s, VFarray<std::int16_t>& marken,
                            std::vector<std::uint32_t>& lektionen) {
        VFarray<Stunde*> eintraege;
        lektionen.clear();
        for (std::uint32_t i = 0; i < l; ++i) {
            if (belegung(i, s) != 0) {
                probe[i].SetzeKonfliktmarken(0);
                eintraege.Add(&probe[i]);
                lektionen.push_back(i);
            }
        }
        marken.SetSize(o, o, false);
        for (auto& m : marken) m = 0;
        return plan.ZaehleUnbesetzbare(nullptr, &eintraege, &marken);
    };

    std::int64_t summe = 0, summeBeste = 0;
    std::vector<std::uint32_t> lektionen;
    VFarray<std::int16_t> marken;
    for (std::uint32_t s = 0; s < t; ++s) {
        summe += v.Kosten()[s];
        const std::uint32_t kosten = pruefe(v.Aktuell(), s, marken, lektionen);
        EXPECT_EQ(v.Kosten()[s], kosten) << "slot " << s;
        for (const std::uint32_t i : lektionen) {
            EXPECT_EQ(v.Aktuell()(i, s), 1 + probe[i].Konfliktmarken()) << "lesson " << i << ", slot " << s;
        }
        for (std::uint32_t j = 0; j < o; ++j) {
            EXPECT_EQ(v.Belegt()(j, s), marken[j]) << "object " << j << ", slot " << s;
        }
        summeBeste += pruefe(v.Beste(), s, marken, lektionen);
    }
    EXPECT_EQ(v.Gesamt(), summe);

    for (std::uint32_t d = 0; d < v.AnzahlTage(); ++d) {
        for (std::uint32_t i = 0; i < l; ++i) {
            std::uint32_t stunden = 0;
            for (std::uint32_t s = 0; s < t; ++s) stunden += v.Aktuell()(i, s) != 0 && v.TagVon(s) == d ? 1 : 0;
            EXPECT_EQ(v.Tageszahlen()(d, i), stunden) << "day " << d << ", lesson " << i;
        }
    }

    verlauf.kleinsterGesamtwert = std::min(verlauf.kleinsterGesamtwert, v.Gesamt());
    // Not equal in general: the filtered search also sees the total between its move and its restart.
    EXPECT_LE(v.BesterGesamtwert(), verlauf.kleinsterGesamtwert);
    EXPECT_EQ(summeBeste, v.BesterGesamtwert());
}

/// The hours of each lesson in a placement.
inline std::vector<std::uint32_t> StundenJeLektion(const Matrix<short>& belegung) {
    std::vector<std::uint32_t> stunden(belegung.rows(), 0);
    for (std::uint32_t l = 0; l < belegung.rows(); ++l) {
        for (std::uint32_t t = 0; t < belegung.cols(); ++t) stunden[l] += belegung(l, t) != 0 ? 1 : 0;
    }
    return stunden;
}

}  // namespace korvintal::tabutest
