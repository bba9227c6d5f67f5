// The quality measure on the large synthetic school with a full timetable: every lesson hour of every
// requirement placed at a time unit drawn with a fixed seed, with its class, its teacher and one room
// of its room group, and every object wishing few gaps, so that collisions, gaps and ratings all have
// work to do.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "model/Gruppe.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"
#include "tests/support/GrosseSchule.h"

namespace korvintal {
namespace {

void FuelleStundenplan(Plandaten& plan) {
    std::mt19937 zufall(4711u);
    Mengentabelle& mengen = plan.Mengen();
    // The time units; every object wishes few gaps (rooms take their wish over from their groups,
    // which have none).
    std::vector<std::uint32_t> zeiten;
    pair<Set>* knoten = nullptr;
    for (std::uint32_t n = 0; n < mengen.Sets().count(); ++n) {
        knoten = mengen.Sets().NextNode(knoten);
        Set& set = knoten->value;
        if (!set.IstBlatt()) continue;
        if (set.IstZeiteinheit()) {
            zeiten.push_back(set.Id());
        } else {
            set.SetzeSpringstunden(1);
        }
    }
    Stundenplan& stunden = plan.Stundenplanspeicher();
    const Satzliste<Gruppe>& gruppen = plan.Vorgaben().Gruppen();
    const pair<Gruppe>* gknoten = nullptr;
    for (std::uint32_t n = 0; n < gruppen.count(); ++n) {
        gknoten = gruppen.NextNode(gknoten);
        const Gruppe& gruppe = gknoten->value;
        for (std::uint32_t h = 0; h < gruppe.Gesamtanzahl(); ++h) {
            const std::uint32_t id = stunden.Neu(gruppe.Id());
            stunden.NeuesMitglied(id, zeiten[zufall() % zeiten.size()], 1, 0);
            for (const std::uint32_t mitglied : gruppe.Mitglieder()) {
                const Set* set = mengen.FindeSet(mitglied);
                if (set != nullptr && !set->IstBlatt() && set->AnzahlKinder() > 0) {
                    set = set->Kind(zufall() % set->AnzahlKinder());  // one room of the group
                }
                if (set != nullptr) stunden.NeuesMitglied(id, set->Id(), 1, 0);
            }
        }
    }
}

void BM_Bewerte(benchmark::State& state) {
    GrosseSchule schule;
    Plandaten& plan = schule.Plan();
    FuelleStundenplan(plan);
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    for (auto _ : state) {
        plan.Stundenplanspeicher().Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
        benchmark::DoNotOptimize(zufriedenheit);
    }
    state.counters["eintraege"] = plan.Stundenplanspeicher().Anzahl();
    state.counters["mengen"] = plan.Mengen().Anzahl();
    state.counters["kollisionen"] = kollisionen;
    state.counters["fehlend"] = fehlend;
    state.counters["luecken"] = luecken;
    state.counters["zufriedenheit"] = zufriedenheit;
}
BENCHMARK(BM_Bewerte)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvintal
