// Keyed record list against std::unordered_map<std::uint32_t, T*> in the same run: lookups of
// present and absent ids and insert/remove churn at 1,000 and 100,000 records, loading 500,000
// records from an in-memory archive, and the spread of the lookup time over the hash parameters
// that different seeds of the shared random source give a list of 100,000 records.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include "containers/Satzliste.h"
#include "platform/core/CArchive.h"
#include "platform/core/Zufall.h"

namespace korvintal {
namespace {

using u32 = std::uint32_t;

// Seed of the shared random source for every benchmark except the spread over seeds.
constexpr u32 kSaat = 20261219;

// A record about the size of an entry's fixed part.
struct Satz {
    u32 id = 0;
    std::array<u32, 7> daten{};

    u32 Schluessel() const { return id; }

    void Serialize(CArchive& ar) {
        if (ar.IsStoring()) {
            ar << id;
            for (u32 d : daten) ar << d;
        } else {
            ar >> id;
            for (u32& d : daten) ar >> d;
        }
    }
};

enum class Art { Eintragsids, Objektids };

const char* Name(Art art) { return art == Art::Eintragsids ? "Eintragsids" : "Objektids"; }

// Ids as the system draws them from its clock, the clock advancing as in a working session.
// Entry ids come in batches of consecutive numbers, base + 1 .. base + 10000 with
// base = (t mod 10000) x 10000, a batch minutes to an hour after the one before; object ids are
// (t mod 100000) x 1000 + (counter mod 999) + 1, a few hundred within each second of an import.
class Idquelle {
public:
    Idquelle(Art art, u32 saat) : art_(art), zufall_(saat) {}

    u32 operator()() { return art_ == Art::Eintragsids ? NaechsteEintragsid() : NaechsteObjektid(); }

    std::vector<u32> Naechste(u32 n) {
        std::vector<u32> r(n);
        for (u32& id : r) id = (*this)();
        return r;
    }

private:
    u32 NaechsteEintragsid() {
        if (zaehler_ == 10000) {
            // The clock term repeats after 10,000 seconds; a base still in use would give
            // duplicate ids, which the system reports and a benchmark must not run into.
            do {
                t_ += 60 + zufall_() % 3600;
            } while (std::find(juengste_.begin(), juengste_.end(), t_ % 10000) != juengste_.end());
            juengste_[naechsteBasis_++ % juengste_.size()] = t_ % 10000;
            basis_ = (t_ % 10000) * 10000;
            zaehler_ = 0;
        }
        return basis_ + ++zaehler_;
    }

    u32 NaechsteObjektid() {
        if (inSekunde_ == 0) {
            ++t_;
            inSekunde_ = 200 + zufall_() % 800;
        }
        --inSekunde_;
        ++zaehler_;
        return (t_ % 100000) * 1000 + zaehler_ % 999 + 1;
    }

    Art art_;
    std::mt19937 zufall_;
    u32 t_ = 1766100000;
    u32 zaehler_ = 10000;
    u32 basis_ = 0;
    u32 inSekunde_ = 0;
    std::array<u32, 64> juengste_{};  // the batches a list of up to 640,000 entries can hold
    u32 naechsteBasis_ = 0;
};

// The record list under test, as every list member of the system is created (10 buckets).
class Liste {
public:
    void Fuege(u32 id) {
        Satz s;
        s.id = id;
        liste_.Insert(s);
    }
    const Satz* Finde(u32 id) const { return liste_.Find(id); }
    void Entferne(u32 id) { liste_.Remove(id); }
    void Lade(CArchive& ar) { liste_.Serialize(ar); }
    const Satzliste<Satz>& Inhalt() const { return liste_; }

private:
    VorbelegteSatzliste<Satz> liste_;
};

// The reference: the standard hash map from id to a record that the map's owner allocates.
class Karte {
public:
    Karte() = default;
    Karte(const Karte&) = delete;
    Karte& operator=(const Karte&) = delete;
    ~Karte() {
        for (auto& eintrag : karte_) delete eintrag.second;
    }

    void Fuege(u32 id) {
        auto s = std::make_unique<Satz>();
        s->id = id;
        if (karte_.emplace(id, s.get()).second) s.release();
    }
    const Satz* Finde(u32 id) const {
        auto it = karte_.find(id);
        return it == karte_.end() ? nullptr : it->second;
    }
    void Entferne(u32 id) {
        auto it = karte_.find(id);
        if (it != karte_.end()) {
            delete it->second;
            karte_.erase(it);
        }
    }
    // Reads the same layout as the list and sizes itself once for the count, as the list does.
    void Lade(CArchive& ar) {
        u32 c = 0;
        ar >> c;
        karte_.reserve(c);
        for (u32 i = 0; i < c; ++i) {
            auto s = std::make_unique<Satz>();
            s->Serialize(ar);
            if (karte_.emplace(s->id, s.get()).second) s.release();
        }
    }

private:
    std::unordered_map<u32, Satz*> karte_;
};

// Key comparisons of a lookup of key: 1 for the direct entry, then one per tree node visited.
u32 Vergleiche(const Satzliste<Satz>& liste, u32 key) {
    const Streutabelle<pair<Satz>*>& t = *liste.Index().Tabelle();
    const AVLSwitch<pair<Satz>*>& bucket = t.Bucket(t.Hash(key));
    if (bucket.Direktschluessel() == key) return 1;
    u32 n = 1;
    for (const AVLKnoten<pair<Satz>*>* k = bucket.Wurzel(); k != nullptr;
         k = key + 1 < k->key ? k->left : k->right) {
        ++n;
        if (k->key == key + 1) break;
    }
    return n;
}

// Shape of the list's table: mean comparisons per lookup of keys, the share of keys answered by
// the direct entry, the deepest lookup, and the hash parameters.
void Kennzahlen(benchmark::State& state, const Liste& liste, const std::vector<u32>& keys) {
    const Satzliste<Satz>& l = liste.Inhalt();
    double summe = 0;
    u32 tiefste = 0;
    u32 direkt = 0;
    for (u32 key : keys) {
        const u32 v = Vergleiche(l, key);
        summe += v;
        tiefste = std::max(tiefste, v);
        direkt += v == 1 ? 1 : 0;
    }
    const Streutabelle<pair<Satz>*>& t = *l.Index().Tabelle();
    state.counters["vergleiche"] = summe / static_cast<double>(keys.size());
    state.counters["direkt"] = static_cast<double>(direkt) / static_cast<double>(keys.size());
    state.counters["tiefste"] = tiefste;
    state.counters["m"] = t.m();
    state.counters["ggT"] = std::gcd(t.a(), t.p());
}
void Kennzahlen(benchmark::State&, const Karte&, const std::vector<u32>&) {}

// Lookups in random order of the n ids in the table (vorhanden) or of the n ids the source
// draws next, none of which is in it (fehlend).
template <class Tabelle>
void Find(benchmark::State& state, Art art, u32 n, bool vorhanden, u32 saat) {
    SetzeZufallssaat(saat);
    Idquelle quelle(art, 1);
    const std::vector<u32> drin = quelle.Naechste(n);
    std::vector<u32> keys = vorhanden ? drin : quelle.Naechste(n);
    Tabelle tabelle;
    for (u32 id : drin) tabelle.Fuege(id);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabelle.Finde(keys[i]));
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
    Kennzahlen(state, tabelle, keys);
}

// Steady churn: each step removes the oldest record and inserts one under the next id.
template <class Tabelle>
void Churn(benchmark::State& state, Art art, u32 n) {
    SetzeZufallssaat(kSaat);
    Idquelle quelle(art, 1);
    std::deque<u32> lebend;
    Tabelle tabelle;
    for (u32 i = 0; i < n; ++i) {
        lebend.push_back(quelle());
        tabelle.Fuege(lebend.back());
    }
    for (auto _ : state) {
        tabelle.Entferne(lebend.front());
        lebend.pop_front();
        lebend.push_back(quelle());
        tabelle.Fuege(lebend.back());
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr u32 kLadesaetze = 500000;

// The archive of a list of 500,000 timetable entries, written once.
const std::vector<std::uint8_t>& Archiv() {
    static const std::vector<std::uint8_t> daten = [] {
        SetzeZufallssaat(kSaat);
        VorbelegteSatzliste<Satz> liste;
        Idquelle quelle(Art::Eintragsids, 1);
        for (u32 id : quelle.Naechste(kLadesaetze)) {
            Satz s;
            s.id = id;
            s.daten[0] = id % 97;
            liste.Insert(s);
        }
        CArchive ar;
        liste.Serialize(ar);
        return ar.Daten();
    }();
    return daten;
}

// Loading the whole archive into an empty table; copying the bytes and destroying the table
// are not timed.
template <class Tabelle>
void Laden(benchmark::State& state) {
    const std::vector<std::uint8_t>& daten = Archiv();
    for (auto _ : state) {
        state.PauseTiming();
        SetzeZufallssaat(kSaat);
        CArchive ar(daten);
        auto tabelle = std::make_unique<Tabelle>();
        state.ResumeTiming();
        tabelle->Lade(ar);
        state.PauseTiming();
        tabelle.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLadesaetze);
}

// Where a lookup's time goes, at 100,000 entry ids: the hash alone (two divisions), the hash
// and the read of the bucket's direct entry (one cache miss), against the whole Find.
void Zerlegung(benchmark::State& state, bool bucketLesen) {
    SetzeZufallssaat(kSaat);
    Idquelle quelle(Art::Eintragsids, 1);
    std::vector<u32> keys = quelle.Naechste(100000);
    Liste liste;
    for (u32 id : keys) liste.Fuege(id);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    const Streutabelle<pair<Satz>*>& t = *liste.Inhalt().Index().Tabelle();
    std::size_t i = 0;
    for (auto _ : state) {
        const u32 h = t.Hash(keys[i]);
        if (bucketLesen) {
            benchmark::DoNotOptimize(t.Bucket(h).Direktschluessel());
        } else {
            benchmark::DoNotOptimize(h);
        }
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr int kSaaten = 100;
const std::string kStreuung = "Streuung/";

void Registriere() {
    for (Art art : {Art::Eintragsids, Art::Objektids}) {
        for (u32 n : {1000u, 100000u}) {
            for (bool vorhanden : {true, false}) {
                const std::string name = std::string("/Find/") + Name(art) + "/" + std::to_string(n) +
                                         (vorhanden ? "/vorhanden" : "/fehlend");
                benchmark::RegisterBenchmark(("Satzliste" + name).c_str(), Find<Liste>, art, n, vorhanden, kSaat);
                benchmark::RegisterBenchmark(("unordered_map" + name).c_str(), Find<Karte>, art, n, vorhanden, kSaat);
            }
            const std::string name = std::string("/Churn/") + Name(art) + "/" + std::to_string(n);
            benchmark::RegisterBenchmark(("Satzliste" + name).c_str(), Churn<Liste>, art, n);
            benchmark::RegisterBenchmark(("unordered_map" + name).c_str(), Churn<Karte>, art, n);
        }
    }
    const std::string laden = "/Laden/Eintragsids/" + std::to_string(kLadesaetze);
    benchmark::RegisterBenchmark(("Satzliste" + laden).c_str(), Laden<Liste>)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("unordered_map" + laden).c_str(), Laden<Karte>)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Zerlegung/Hash/Eintragsids/100000", Zerlegung, false);
    benchmark::RegisterBenchmark("Zerlegung/HashUndBucket/Eintragsids/100000", Zerlegung, true);

    // Seeds far apart: the generator is affine in its seed, so neighbouring seeds would give
    // multipliers in arithmetic progression instead of a fair sample. The map is measured beside
    // every list, so that a change of the machine's load does not enter the ratio.
    std::mt19937 saaten(4711);
    for (Art art : {Art::Eintragsids, Art::Objektids}) {
        for (int s = 0; s < kSaaten; ++s) {
            const u32 saat = static_cast<u32>(saaten());
            const std::string fall = std::string("/") + Name(art) + "/100000/" + std::to_string(s);
            benchmark::RegisterBenchmark((kStreuung + "Satzliste" + fall).c_str(), Find<Liste>, art, 100000u, true,
                                         saat)
                ->MinTime(0.05);
            benchmark::RegisterBenchmark((kStreuung + "unordered_map" + fall).c_str(), Find<Karte>, art, 100000u,
                                         true, saat)
                ->MinTime(0.05);
        }
    }
}

// Keeps the smallest CPU time per operation of every benchmark (of any repetitions), then sets the
// list against the map and summarises the spread over seeds.
class VergleichsReporter : public benchmark::ConsoleReporter {
public:
    VergleichsReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0 || r.error_occurred) continue;
            // CPU time: on a shared machine the wall clock also counts the time the process waits.
            const double sekunden = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            Ergebnis& e = ergebnisse_[r.benchmark_name()];
            if (e.sekunden == 0 || sekunden < e.sekunden) e.sekunden = sekunden;
            for (const auto& [name, zaehler] : r.counters) e.zaehler[name] = zaehler.value;
        }
    }

    void Vergleiche() const {
        std::printf("\nSatzliste / std::unordered_map, time per operation (seed %u)\n", kSaat);
        const std::string praefix = "Satzliste/";
        for (const auto& [name, e] : ergebnisse_) {
            if (name.rfind(praefix, 0) != 0) continue;
            const std::string fall = name.substr(praefix.size());
            const double karte = Sekunden("unordered_map/" + fall);
            if (karte > 0) std::printf("  %-36s %6.2f\n", fall.c_str(), e.sekunden / karte);
        }
        const double hash = Sekunden("Zerlegung/Hash/Eintragsids/100000");
        const double bucket = Sekunden("Zerlegung/HashUndBucket/Eintragsids/100000");
        const double find = Sekunden("Satzliste/Find/Eintragsids/100000/vorhanden");
        if (hash > 0 && bucket > 0 && find > 0) {
            std::printf("\nFind at 100000 Eintragsids: hash %.1f ns, hash and direct entry %.1f ns, whole lookup %.1f ns\n",
                        hash * 1e9, bucket * 1e9, find * 1e9);
        }
        for (Art art : {Art::Eintragsids, Art::Objektids}) Streuung(art);
    }

private:
    struct Ergebnis {
        double sekunden = 0;
        std::map<std::string, double> zaehler;
    };

    double Sekunden(const std::string& name) const {
        auto it = ergebnisse_.find(name);
        return it == ergebnisse_.end() ? 0 : it->second.sekunden;
    }

    void Streuung(Art art) const {
        const std::string liste = kStreuung + "Satzliste/" + Name(art) + "/";
        std::vector<double> verhaeltnis, vergleiche;
        int teilerfremd = 0, ueberZwei = 0;
        for (const auto& [name, e] : ergebnisse_) {
            if (name.rfind(liste, 0) != 0) continue;
            const double karte =
                Sekunden(kStreuung + "unordered_map/" + Name(art) + "/" + name.substr(liste.size()));
            if (karte <= 0) continue;
            verhaeltnis.push_back(e.sekunden / karte);
            vergleiche.push_back(e.zaehler.count("vergleiche") ? e.zaehler.at("vergleiche") : 0);
            teilerfremd += e.zaehler.count("ggT") && e.zaehler.at("ggT") == 1 ? 1 : 0;
            ueberZwei += verhaeltnis.back() > 2 ? 1 : 0;
        }
        if (verhaeltnis.empty()) return;
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        };
        std::printf("\nFind of present keys at 100000 %s over %zu seeds (ratio to the map beside it)\n", Name(art),
                    verhaeltnis.size());
        std::printf("  ratio: median %.2f, worst %.2f, above 2 in %d seeds\n", median(verhaeltnis),
                    *std::max_element(verhaeltnis.begin(), verhaeltnis.end()), ueberZwei);
        std::printf("  comparisons per lookup: median %.2f, worst %.2f; a coprime with p in %d seeds\n",
                    median(vergleiche), *std::max_element(vergleiche.begin(), vergleiche.end()), teilerfremd);
    }

    std::map<std::string, Ergebnis> ergebnisse_;
};

}  // namespace
}  // namespace korvintal

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    korvintal::Registriere();
    korvintal::VergleichsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Vergleiche();
    benchmark::Shutdown();
    return 0;
}
