// Rebuild costs of the set table's derived data (numbering, containment relation, rating matrix) for
// synthetic schools of 200, 500 and 1,000 sets.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Ids.h"
#include "model/Plandaten.h"
#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"

namespace korvintal {
namespace {

// A school whose set table holds `anzahl` sets: half of them leaf sets of objects, 30 time units, the
// rest hand-made groups in two layers (groups of four leaves as elements, then groups of three of
// those as subsets, so that sets with several parents are common), and about two direct ratings per set.
std::unique_ptr<Plandaten> BaueSchule(std::uint32_t anzahl) {
    const FesteIds feste;
    auto plan = std::make_unique<Plandaten>();
    // The seed depends on the size, so each size gets its own school and the same one on every
    // run.
    std::mt19937 zufall(20240601u + anzahl);

    SingleBasistyp& person = plan->Basistypen().NeuerTyp();
    person.SetzeName("Lehrer");
    SingleBasistyp& zeit = plan->Basistypen().NeuerTyp();
    zeit.SetzeName("Zeit");
    zeit.SetzeZeiteinheit(1);
    plan->Basistypen().Aktualisiere(0);

    const std::uint32_t zeiten = 30;
    const std::uint32_t blaetter = anzahl / 2;
    Objekttabelle& objekte = plan->Objekte();
    // The running number keeps the short names distinct: for 200 sets, i from 0 to 29 gives time
    // units Z0 to Z29, and i from 30 to 129 gives persons O30 to O129.
    for (std::uint32_t i = 0; i < blaetter + zeiten; ++i) {
        Stammdatumstyp* objekt = objekte.NeuesObjekt(i < zeiten ? zeit.Id() : person.Id());
        std::string kuerzel(1, i < zeiten ? 'Z' : 'O');
        kuerzel += std::to_string(i);
        objekte.AendereKuerzel(*objekt, kuerzel);
    }
    Mengentabelle& mengen = plan->Mengen();
    mengen.Aktualisiere(0);

    // Time units are left out here, so they end up in no group and get no rating. The pointers are
    // used after further calls of NeuesSet, which relies on sets keeping their address.
    std::vector<Set*> blattsets;
    mengen.Sets().Anfang();
    while (Set* set = mengen.Sets().Next()) {
        if (set->IstBlatt() && !set->IstZeiteinheit()) blattsets.push_back(set);
    }

    std::vector<Set*> alle = blattsets;
    std::vector<Set*> schicht;
    std::vector<Set*> darunter;
    // Sets already in the table count towards the target; the comparison keeps the unsigned
    // subtraction from wrapping when there are already more than asked for.
    const std::uint32_t gruppen = anzahl > mengen.Anzahl() ? anzahl - mengen.Anzahl() : 0;
    for (std::uint32_t g = 0; g < gruppen; ++g) {
        Set& gruppe = mengen.NeuesSet();
        std::string name(1, 'G');
        name += std::to_string(g);
        mengen.Benenne(gruppe, name);
        // With a single group, gruppen / 2 is 0 and the lower layer is never filled; the test for
        // empty then sends it to the leaves instead of taking a remainder by zero.
        if (g < gruppen / 2 || darunter.empty()) {
            for (int k = 0; k < 4; ++k) {
                mengen.MacheZuElement(*blattsets[zufall() % blattsets.size()], gruppe);
            }
            schicht.push_back(&gruppe);
        } else {
            for (int k = 0; k < 3; ++k) {
                mengen.MacheZuTeilmenge(*darunter[zufall() % darunter.size()], gruppe);
            }
        }
        // Frozen once the first half is done: of 60 groups, g = 29 copies the 30 made so far, and
        // groups 30 to 59 draw only from these. Subset links thus run from the upper layer to the
        // lower, which rules out cycles.
        if (g + 1 == gruppen / 2) darunter = schicht;
        alle.push_back(&gruppe);
    }
    for (std::uint32_t r = 0; r < 2 * anzahl; ++r) {
        Set& a = *alle[zufall() % alle.size()];
        Set& b = *alle[zufall() % alle.size()];
        if (&a == &b) continue;
        mengen.Verhaeltnis(a, b);
        // The cast comes before the subtraction, so remainders 0 to 6 become ratings -3 to 3
        // without unsigned wrap.
        mengen.SetzeVerhaeltnis(a, b, static_cast<std::int32_t>(zufall() % 7) - 3);
    }
    if (!mengen.PruefeHuelle()) throw std::logic_error("the synthetic school has a cycle");
    return plan;
}

// Builds each size on first use and keeps it until the program ends, so construction stays out of
// the timed loops and all benchmarks of one size work on the same table.
Mengentabelle& Schule(std::uint32_t anzahl) {
    static std::map<std::uint32_t, std::unique_ptr<Plandaten>> schulen;
    std::unique_ptr<Plandaten>& plan = schulen[anzahl];
    if (!plan) plan = BaueSchule(anzahl);
    return plan->Mengen();
}

void Nummerierung(benchmark::State& state) {
    Mengentabelle& mengen = Schule(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        // Marked stale in every pass, so that each iteration has a numbering to rebuild.
        mengen.MarkiereNummerierungVeraltet();
        mengen.Nummeriere();
        benchmark::DoNotOptimize(mengen.AnzahlObjektsets());
    }
    state.counters["Sets"] = mengen.Anzahl();
}

void Relation(benchmark::State& state) {
    Mengentabelle& mengen = Schule(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        mengen.MarkiereHuelleVeraltet();
        benchmark::DoNotOptimize(mengen.PruefeHuelle());
    }
    state.counters["Sets"] = mengen.Anzahl();
}

void Bewertungsmatrix(benchmark::State& state) {
    Mengentabelle& mengen = Schule(static_cast<std::uint32_t>(state.range(0)));
    // Brings the containment relation up to date before timing starts; the loop then marks only
    // the ratings stale.
    mengen.PruefeHuelle();
    for (auto _ : state) {
        mengen.MarkiereBewertungenVeraltet();
        mengen.BaueBewertungsmatrix();
        benchmark::DoNotOptimize(mengen.Bewertung(mengen.SetNachIndex(0), mengen.SetNachIndex(1)));
    }
    state.counters["Sets"] = mengen.Anzahl();
}

BENCHMARK(Nummerierung)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Relation)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Bewertungsmatrix)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvintal

BENCHMARK_MAIN();
