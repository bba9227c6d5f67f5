// Build costs of the table layout on a large synthetic school: a full build of the timetable with
// the classes as columns and the time units as rows, against the incremental re-placement of the one
// entry that an insert recorded. Both kinds of build first run the timetable's own check (conflict
// marks and scores); argument 0 leaves that check out after the first build, so that the figures show
// the layout's own work, argument 1 is the build as the view runs it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/Ids.h"
#include "model/Plandaten.h"
#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"
#include "model/Stundenplan.h"
#include "ui/layout/Tabellenlayout.h"

namespace korvintal {
namespace {

constexpr std::uint32_t kKlassen = 40;
constexpr std::uint32_t kLehrer = 70;
constexpr std::uint32_t kRaeume = 35;
constexpr std::uint32_t kZeiten = 40;
constexpr std::uint32_t kEintraege = 1100;

// The school: four object types, one leaf set per object, the groups "Klassen" and "Zeiten" with the
// leaves as elements, a timetable of 1,100 lessons (time unit, class, teacher, room) drawn with a fixed
// seed, and a layout of 40 x 40 cells built once.
// The timetable whose check has been run once and is then left out.
struct GeprueftesStundenplan : Stundenplan {
    using Stundenplan::Stundenplan;
    void Pruefe() override {
        if (!geprueft) Stundenplan::Pruefe();
        geprueft = true;
    }
    bool geprueft = false;
};

struct Grossschule {
    FesteIds feste;
    Plandaten plan;
    std::unique_ptr<Stundenplan> speicher;
    Stundenplan& stundenplan;
    std::vector<Set*> klassen, lehrer, raeume, zeiten;
    std::mt19937 zufall{20261219u};
    Tabellenlayout layout;
    std::uint32_t stand = 0;

    explicit Grossschule(bool mitPruefung)
        : speicher(mitPruefung ? std::make_unique<Stundenplan>(&plan.Mengen(), &plan.Zustand())
                               : std::make_unique<GeprueftesStundenplan>(&plan.Mengen(), &plan.Zustand())),
          stundenplan(*speicher) {
        Mengentabelle& mengen = plan.Mengen();
        mengen.Verbinde(&plan.Zustand(), &plan.Objekte(), &stundenplan, nullptr);
        const char* const namen[] = {"Klasse", "Lehrer", "Raum", "Zeit"};
        const std::uint32_t anzahl[] = {kKlassen, kLehrer, kRaeume, kZeiten};
        std::uint32_t typen[4];
        for (int t = 0; t < 4; ++t) {
            SingleBasistyp& typ = plan.Basistypen().NeuerTyp();
            typ.SetzeName(namen[t]);
            typ.SetzeZeiteinheit(t == 3 ? 1 : 0);
            typen[t] = typ.Id();
        }
        plan.Basistypen().Aktualisiere(0);
        std::vector<std::uint32_t> objektTyp;
        for (int t = 0; t < 4; ++t) {
            for (std::uint32_t i = 0; i < anzahl[t]; ++i) {
                Stammdatumstyp* objekt = plan.Objekte().NeuesObjekt(typen[t]);
                std::string kuerzel(1, namen[t][0]);
                kuerzel += std::to_string(i);
                plan.Objekte().AendereKuerzel(*objekt, kuerzel);
            }
        }
        mengen.Aktualisiere(0);
        mengen.AktualisiereAbgleich(0, true);  // names the new leaf sets after their objects' Kürzel
        std::vector<Set*>* nachTyp[] = {&klassen, &lehrer, &raeume, &zeiten};
        pair<Set>* knoten = nullptr;
        for (std::uint32_t n = 0; n < mengen.Sets().count(); ++n) {
            knoten = mengen.Sets().NextNode(knoten);
            Set& set = knoten->value;
            for (int t = 0; t < 4; ++t) {
                if (set.IstBlatt() && set.Name()[0] == namen[t][0]) nachTyp[t]->push_back(&set);
            }
        }
        Set& alleKlassen = mengen.NeuesSet();
        mengen.Benenne(alleKlassen, "Klassen");
        for (Set* k : klassen) mengen.MacheZuElement(*k, alleKlassen);
        Set& alleZeiten = mengen.NeuesSet();
        mengen.Benenne(alleZeiten, "Zeiten");
        for (Set* z : zeiten) mengen.MacheZuElement(*z, alleZeiten);

        for (std::uint32_t e = 0; e < kEintraege; ++e) NeueStunde();
        layout.horizontal = {alleKlassen.Id(), 0, 0};
        layout.vertikal = {alleZeiten.Id(), 0, 0};
        layout.SetzeQuelle(&stundenplan, &plan);
        Baue();
    }

    std::uint32_t NeueStunde() {
        const std::uint32_t id = stundenplan.Neu(0);
        for (const std::vector<Set*>* art : {&zeiten, &klassen, &lehrer, &raeume}) {
            stundenplan.NeuesMitglied(id, (*art)[zufall() % art->size()]->Id(), 1, 0);
        }
        return id;
    }

    void Baue() {
        layout.BaueTabelle(stand);
        stand = plan.Zustand().Aenderungszaehler();
    }
};

void BM_VollerAufbau(benchmark::State& state) {
    Grossschule schule(state.range(0) != 0);
    for (auto _ : state) {
        // The stamp equals the change counter: nothing recorded to re-place, so a full build.
        schule.Baue();
    }
    state.counters["Zellen"] = schule.layout.Spalten() * schule.layout.Zeilen();
    state.counters["Eintraege"] = schule.stundenplan.Anzahl();
}
BENCHMARK(BM_VollerAufbau)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One inserted lesson, recorded as the editing commands record it, then the build that re-places it;
// removing it again (untimed) keeps the timetable at its size.
void BM_InkrementelleNeuplatzierung(benchmark::State& state) {
    Grossschule schule(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        const std::uint32_t id = schule.NeueStunde();
        schule.plan.MerkeAenderung(id);
        state.ResumeTiming();
        schule.Baue();
        state.PauseTiming();
        schule.stundenplan.Loesche(id);
        schule.plan.MerkeAenderung(id);
        schule.Baue();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InkrementelleNeuplatzierung)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The store's own check, which both kinds of build run first, for comparison.
void BM_PruefungDesStundenplans(benchmark::State& state) {
    Grossschule schule(true);
    for (auto _ : state) schule.stundenplan.Pruefe();
}
BENCHMARK(BM_PruefungDesStundenplans)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvintal
