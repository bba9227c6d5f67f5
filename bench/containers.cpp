// Keyed record list: lookups by id against a standard hash map, and the churn of a planning pass
// (every unprotected timetable entry removed, then the lessons placed anew).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "containers/Satzliste.h"
#include "platform/core/Zufall.h"

namespace korvintal {
namespace {

using u32 = std::uint32_t;

struct Eintrag {
    u32 id = 0;
    u32 nutzlast[7] = {};  // about the size of an entry's fixed part
    bool geschuetzt = false;
    u32 Schluessel() const { return id; }
};

// Ids as the system draws them: consecutive numbers after a time-based start.
constexpr u32 kErsteId = 0x5F3A0000u;

// Tables of different lists get different hash parameters, and a few of them are slow; the
// lookups therefore run over several lists built from different seeds.
constexpr int kListen = 16;

std::vector<u32> Schluessel(u32 n, bool treffer) {
    std::vector<u32> r;
    for (u32 i = 0; i < n; ++i) {
        // Misses lie just behind the ids in use, where a lookup for a removed or foreign id lands.
        r.push_back(treffer ? kErsteId + (i * 7919u) % n : kErsteId + n + i);
    }
    return r;
}

void BM_SatzlisteFind(benchmark::State& state) {
    const auto n = static_cast<u32>(state.range(0));
    const bool treffer = state.range(1) != 0;
    std::vector<std::unique_ptr<VorbelegteSatzliste<Eintrag>>> listen;
    for (int s = 0; s < kListen; ++s) {
        SetzeZufallssaat(static_cast<u32>(1000 + s));
        auto l = std::make_unique<VorbelegteSatzliste<Eintrag>>();
        for (u32 i = 0; i < n; ++i) {
            Eintrag e;
            e.id = kErsteId + i;
            l->Insert(e);
        }
        listen.push_back(std::move(l));
    }
    const std::vector<u32> keys = Schluessel(n, treffer);
    std::size_t i = 0;
    for (auto _ : state) {
        for (auto& l : listen) {
            benchmark::DoNotOptimize(l->Find(keys[i]));
        }
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations() * kListen);
    state.counters["buckets"] = listen.front()->buckets();
}

void BM_UnorderedMapFind(benchmark::State& state) {
    const auto n = static_cast<u32>(state.range(0));
    const bool treffer = state.range(1) != 0;
    std::vector<std::unordered_map<u32, Eintrag>> maps(kListen);
    for (auto& m : maps) {
        for (u32 i = 0; i < n; ++i) {
            Eintrag e;
            e.id = kErsteId + i;
            m.emplace(e.id, e);
        }
    }
    const std::vector<u32> keys = Schluessel(n, treffer);
    std::size_t i = 0;
    for (auto _ : state) {
        for (auto& m : maps) {
            auto it = m.find(keys[i]);
            benchmark::DoNotOptimize(it == m.end() ? nullptr : &it->second);
        }
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations() * kListen);
}

// Arguments: records, hits (1) or misses (0).
BENCHMARK(BM_SatzlisteFind)->Args({700, 1})->Args({700, 0})->Args({1500, 1})->Args({1500, 0});
BENCHMARK(BM_UnorderedMapFind)->Args({700, 1})->Args({700, 0})->Args({1500, 1})->Args({1500, 0});

// One planning pass: remove every unprotected entry without rehashing, then insert 1,500 new
// entries; one entry in ten is protected and stays.
void BM_SatzlisteEntferneUngeschuetzteUndFuelle(benchmark::State& state) {
    SetzeZufallssaat(7);
    VorbelegteSatzliste<Eintrag> liste;
    u32 naechste = kErsteId;
    for (u32 i = 0; i < 1500; ++i) {
        Eintrag e;
        e.id = naechste++;
        e.geschuetzt = i % 10 == 0;
        liste.Insert(e);
    }
    for (auto _ : state) {
        liste.Anfang();
        while (Eintrag* e = liste.Next()) {
            if (!e->geschuetzt) {
                liste.Remove(e->id, true);
            }
        }
        for (u32 i = 0; i < 1500; ++i) {
            Eintrag e;
            e.id = naechste++;
            liste.Insert(e);
        }
    }
    state.counters["records"] = liste.count();
    state.counters["buckets"] = liste.buckets();
}
BENCHMARK(BM_SatzlisteEntferneUngeschuetzteUndFuelle)->Unit(benchmark::kMicrosecond);

// Keeps the time per item of every run so that the list can be set against the map.
class VergleichsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                zeiten_[r.benchmark_name()] = r.GetAdjustedRealTime();
            }
        }
    }

    void Vergleiche() const {
        std::printf("\nSatzliste::Find / std::unordered_map::find (time per lookup)\n");
        for (const auto& [name, zeit] : zeiten_) {
            const std::string praefix = "BM_SatzlisteFind/";
            if (name.rfind(praefix, 0) != 0) {
                continue;
            }
            const std::string args = name.substr(praefix.size());
            auto it = zeiten_.find("BM_UnorderedMapFind/" + args);
            if (it != zeiten_.end() && it->second > 0) {
                std::printf("  %-10s %s: %.2f\n", args.c_str(), args.back() == '1' ? "hits  " : "misses",
                            zeit / it->second);
            }
        }
    }

private:
    std::map<std::string, double> zeiten_;
};

}  // namespace
}  // namespace korvintal

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    korvintal::VergleichsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Vergleiche();
    benchmark::Shutdown();
    return 0;
}
