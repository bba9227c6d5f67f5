// Step times of the planning methods on the large synthetic school (40 classes, 70 teachers,
// 35 rooms, 40 time units, 1,100 lesson hours), with the quality the run reaches. One step is one
// idle pass of the user interface, so its duration is what the planner waits for.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "methods/GanzAltesTrading.h"
#include "methods/Handelssimulation.h"
#include "methods/SandkastenHeuristik.h"
#include "methods/Tabusuche.h"
#include "methods/TabusucheMitFilter.h"
#include "platform/core/Zufall.h"
#include "tests/support/GrosseSchule.h"

namespace korvintal {
namespace {

double Quantil(std::vector<double> werte, double q) {
    std::sort(werte.begin(), werte.end());
    const auto i = static_cast<std::size_t>(q * static_cast<double>(werte.size() - 1) + 0.5);
    return werte[std::min(i, werte.size() - 1)];
}

using Uhr = std::chrono::steady_clock;

double Millisekunden(Uhr::time_point beginn) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
}

// The step times of a run in milliseconds and the figures of the timetable it left.
void MeldeErgebnis(benchmark::State& state, const std::vector<double>& zeiten, GrosseSchule& schule) {
    Plandaten& plan = schule.Plan();
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    plan.Stundenplanspeicher().Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    state.counters["median_ms"] = Quantil(zeiten, 0.5);
    state.counters["p95_ms"] = Quantil(zeiten, 0.95);
    state.counters["max_ms"] = *std::max_element(zeiten.begin(), zeiten.end());
    state.counters["stunden"] = schule.Stunden();
    state.counters["eintraege"] = plan.Stundenplanspeicher().Anzahl();
    state.counters["kollisionen"] = kollisionen;
    state.counters["fehlend"] = fehlend;
    state.counters["luecken"] = luecken;
    state.counters["puffer"] = plan.Stundenprotokoll().Puffer().count();
}

// Each iteration is one step of one run; the counters report the step times in milliseconds and the
// figures of the timetable after the last step.
void BM_SandkastenHeuristikSchritt(benchmark::State& state) {
    SetzeZufallssaat(1);
    GrosseSchule schule;
    Plandaten& plan = schule.Plan();
    SandkastenHeuristik verfahren;
    verfahren.Vorbereiten(&plan.Vorgaben(), &plan.Stundenplanspeicher());
    std::vector<double> zeiten;
    std::int32_t aktuell = 0;
    for (auto _ : state) {
        const auto beginn = Uhr::now();
        benchmark::DoNotOptimize(verfahren.Schritt(aktuell++, 0));
        zeiten.push_back(Millisekunden(beginn));
    }
    verfahren.Uebernehmen();
    verfahren.Aufraeumen();
    MeldeErgebnis(state, zeiten, schule);
}
BENCHMARK(BM_SandkastenHeuristikSchritt)->Iterations(20)->Unit(benchmark::kMillisecond);

// The quick planning: preparation, one pass in set-list order and the take-over in one call.
void BM_SandkastenHeuristikSchnellplanung(benchmark::State& state) {
    SetzeZufallssaat(1);
    GrosseSchule schule;
    Plandaten& plan = schule.Plan();
    for (auto _ : state) {
        SandkastenHeuristik schnell(&plan.Vorgaben(), &plan.Stundenplanspeicher());
        benchmark::DoNotOptimize(schnell.PlaneSchnell());
    }
}
BENCHMARK(BM_SandkastenHeuristikSchnellplanung)->Iterations(3)->Unit(benchmark::kMillisecond);


// A run of a tabu search with the default numbers (1000, 25, 250), one step per iteration. The
// counters give the step times in milliseconds (the filter's restart steps apart), the total of
// unservable demands at the start and of the best placement, and the figures of the timetable after
// the take-over.
template <class V>
void TabuLauf(benchmark::State& state) {
    SetzeZufallssaat(1);
    GrosseSchule schule;
    Plandaten& plan = schule.Plan();
    V verfahren;
    verfahren.SetzeZahlen(0, 0, 0);
    auto beginn = Uhr::now();
    verfahren.Vorbereiten(&plan.Vorgaben(), &plan.Stundenplanspeicher());
    state.counters["vorbereiten_ms"] = Millisekunden(beginn);
    state.counters["start"] = static_cast<double>(verfahren.Gesamt());
    std::vector<double> zeiten, neustarts;
    std::int32_t aktuell = 0;
    for (auto _ : state) {
        beginn = Uhr::now();
        benchmark::DoNotOptimize(verfahren.Schritt(aktuell, 0));
        const double ms = Millisekunden(beginn);
        const bool neustart =
            std::is_same_v<V, TabusucheMitFilter> && (aktuell + 1) % (verfahren.DritteZahl() + 1) == 0;
        (neustart ? neustarts : zeiten).push_back(ms);
        ++aktuell;
    }
    state.counters["bester"] = static_cast<double>(verfahren.BesterGesamtwert());
    beginn = Uhr::now();
    verfahren.Uebernehmen();
    state.counters["uebernehmen_ms"] = Millisekunden(beginn);
    verfahren.Aufraeumen();
    if (!neustarts.empty()) {
        state.counters["neustart_ms"] = *std::max_element(neustarts.begin(), neustarts.end());
    }
    MeldeErgebnis(state, zeiten, schule);
}

void BM_TabusucheSchritt(benchmark::State& state) { TabuLauf<Tabusuche>(state); }
BENCHMARK(BM_TabusucheSchritt)->Iterations(300)->Unit(benchmark::kMillisecond);

// 300 steps include one restart, at step 251.
void BM_TabusucheMitFilterSchritt(benchmark::State& state) { TabuLauf<TabusucheMitFilter>(state); }
BENCHMARK(BM_TabusucheMitFilterSchritt)->Iterations(300)->Unit(benchmark::kMillisecond);

// A run of a trading method over gesamt = 60 steps, one step per iteration, so that the run passes
// through all its phases: items at the reserve price, then free; the positions filled by matching,
// then in the last fifth by assignment. The counters give the step times in milliseconds, the
// preparation and the take-over, and the figures of the timetable after the take-over.
template <class V>
void HandelsLauf(benchmark::State& state) {
    constexpr std::int32_t kGesamt = 60;
    SetzeZufallssaat(1);
    GrosseSchule schule;
    Plandaten& plan = schule.Plan();
    V verfahren;
    auto beginn = Uhr::now();
    verfahren.Vorbereiten(&plan.Vorgaben(), &plan.Stundenplanspeicher());
    state.counters["vorbereiten_ms"] = Millisekunden(beginn);
    std::vector<double> zeiten;
    std::int32_t aktuell = 0, wert = 0;
    for (auto _ : state) {
        beginn = Uhr::now();
        wert = verfahren.Schritt(aktuell++, kGesamt);
        benchmark::DoNotOptimize(wert);
        zeiten.push_back(Millisekunden(beginn));
    }
    state.counters["nutzen"] = wert;
    beginn = Uhr::now();
    verfahren.Uebernehmen();
    state.counters["uebernehmen_ms"] = Millisekunden(beginn);
    verfahren.Aufraeumen();
    MeldeErgebnis(state, zeiten, schule);
}

void BM_HandelssimulationSchritt(benchmark::State& state) { HandelsLauf<Handelssimulation>(state); }
BENCHMARK(BM_HandelssimulationSchritt)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_GanzAltesTradingSchritt(benchmark::State& state) { HandelsLauf<GanzAltesTrading>(state); }
BENCHMARK(BM_GanzAltesTradingSchritt)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvintal
