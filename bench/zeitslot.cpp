// The timetable's slot work on the large synthetic school (40 classes, 70 teachers, 35 rooms,
// 40 time units, 1,100 lesson hours) with a full timetable from one quick planning of the sandbox
// heuristic: the check of one time slot (whether every demand gets an object of its own), applying
// the slot optimisation to it, and the check of the whole timetable that every table build runs
// first. The quality measure on a full timetable is in bench_bewertung.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "methods/SandkastenHeuristik.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"
#include "platform/core/Zufall.h"
#include "tests/support/GrosseSchule.h"

namespace korvintal {
namespace {

// The school with its timetable, and a typical slot: the one with the median number of entries.
struct GeplanteSchule {
    GrosseSchule schule;
    Stundenplan& stundenplan = schule.Plan().Stundenplanspeicher();
    const Set* slot = nullptr;
    std::uint32_t slotEintraege = 0;

    GeplanteSchule() {
        SetzeZufallssaat(1);
        SandkastenHeuristik schnell(&schule.Plan().Vorgaben(), &stundenplan);
        schnell.PlaneSchnell();
        Mengentabelle& mengen = schule.Plan().Mengen();
        mengen.Nummeriere();
        std::vector<std::pair<std::uint32_t, const Set*>> proSlot;
        for (const Set* zeit : mengen.Zeiteinheiten()) {
            std::uint32_t anzahl = 0;
            stundenplan.Anfang();
            while (const Stunde* stunde = stundenplan.Naechster()) {
                const auto& mitglieder = stunde->Mitglieder();
                anzahl += std::find(mitglieder.begin(), mitglieder.end(), zeit->Id()) != mitglieder.end() ? 1 : 0;
            }
            proSlot.push_back({anzahl, zeit});
        }
        std::stable_sort(proSlot.begin(), proSlot.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        slotEintraege = proSlot[proSlot.size() / 2].first;
        slot = proSlot[proSlot.size() / 2].second;
    }

    void Zaehle(benchmark::State& state) {
        state.counters["eintraege"] = stundenplan.Anzahl();
        state.counters["slot_eintraege"] = slotEintraege;
        state.counters["objekte"] = schule.Plan().Mengen().AnzahlObjektsets();
    }
};

void BM_PruefeZeitslot(benchmark::State& state) {
    GeplanteSchule s;
    bool ergebnis = false;
    for (auto _ : state) {
        ergebnis = s.stundenplan.OptimiereZeitslot(s.slot, false, false, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(ergebnis);
    }
    s.Zaehle(state);
    state.counters["besetzbar"] = ergebnis ? 1 : 0;
}
BENCHMARK(BM_PruefeZeitslot)->Unit(benchmark::kMicrosecond);

// Applying replaces the slot's single objects by the chosen ones, so every iteration starts from
// the result of the one before; after the first that is the same slot again.
void BM_OptimiereZeitslot(benchmark::State& state) {
    GeplanteSchule s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.stundenplan.OptimiereZeitslot(s.slot, true, false, nullptr, nullptr, nullptr));
    }
    s.Zaehle(state);
}
BENCHMARK(BM_OptimiereZeitslot)->Unit(benchmark::kMicrosecond);

void BM_PruefeStundenplan(benchmark::State& state) {
    GeplanteSchule s;
    for (auto _ : state) {
        s.stundenplan.Pruefe();
    }
    s.Zaehle(state);
    std::uint32_t markiert = 0;
    s.stundenplan.Anfang();
    while (const Stunde* stunde = s.stundenplan.Naechster()) {
        markiert += stunde->Konfliktmarken() != 0 ? 1 : 0;
    }
    state.counters["markiert"] = markiert;
}
BENCHMARK(BM_PruefeStundenplan)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvintal
