// Loading and saving the plan file of a large school, in MB/s and as a multiple of the time it takes
// just to read the same bytes into memory. The school is synthetic (fixed seed and fixed ids): 120
// teachers, 40 classes, 40 rooms, 16 subjects, five days of ten lessons, a hand-made set for each
// subject's teachers and each grade, 480 requirements with three lessons each placed as 1,440
// timetable entries, a full undo ring in both histories, ten saved views and a font.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/Ids.h"
#include "model/Plandatei.h"
#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"

namespace korvintal {
namespace {

std::unique_ptr<Plandaten> BaueGrosseSchule() {
    const FesteIds feste;
    auto plan = std::make_unique<Plandaten>();
    std::mt19937 zufall(20261219u);
    auto wuerfle = [&](std::size_t n) { return static_cast<std::size_t>(zufall() % n); };

    struct Art {
        const char* name;
        const char* kuerzel;
        std::uint32_t anzahl;
    };
    const Art arten[] = {{"Lehrer", "L", 120}, {"Klasse", "K", 40}, {"Raum", "R", 40}, {"Fach", "F", 16},
                         {"Zeit", "Z", 50}};
    std::map<std::string, std::vector<std::uint32_t>> objekte;  // type name -> object ids
    for (const Art& art : arten) {
        SingleBasistyp& typ = plan->Basistypen().NeuerTyp();
        typ.SetzeName(art.name);
        typ.SetzeZeiteinheit(std::string(art.name) == "Zeit" ? 1 : 0);
        typ.Info(0).name = "Bemerkung";
        typ.Info(1).name = "Stunden";
        typ.Info(1).art = kFeldZahl;
        const std::uint32_t typId = typ.Id();
        plan->Basistypen().Aktualisiere(0);
        for (std::uint32_t i = 0; i < art.anzahl; ++i) {
            Stammdatumstyp* objekt = plan->Objekte().NeuesObjekt(typId);
            plan->Objekte().AendereKuerzel(*objekt, art.kuerzel + std::to_string(i));
            plan->Objekte().AendereName(*objekt, std::string(art.name) + " Nummer " + std::to_string(i));
            plan->Objekte().SetzeWerttext(*objekt, 0, "Müller-Lüdenscheidt " + std::to_string(i));
            plan->Objekte().SetzeWerttext(*objekt, 1, std::to_string(i % 27));
            objekte[art.name].push_back(objekt->Id());
        }
    }
    Mengentabelle& mengen = plan->Mengen();
    mengen.Aktualisiere(0);
    std::map<std::uint32_t, Set*> blatt;  // object id -> leaf set
    mengen.Sets().Anfang();
    while (Set* set = mengen.Sets().Next()) {
        if (set->IstBlatt()) blatt[set->ObjektId()] = set;
    }
    auto blattVon = [&](const char* art, std::size_t i) { return blatt.at(objekte.at(art)[i]); };

    // The teachers of each subject and the classes of each grade as hand-made sets, with wishes.
    std::vector<Set*> faecher;
    for (std::size_t f = 0; f < 16; ++f) {
        Set& set = mengen.NeuesSet();
        mengen.Benenne(set, "Lehrkräfte " + std::to_string(f));
        for (std::size_t l = f; l < 120; l += 16) mengen.MacheZuElement(*blattVon("Lehrer", l), set);
        faecher.push_back(&set);
    }
    for (std::size_t j = 0; j < 8; ++j) {
        Set& set = mengen.NeuesSet();
        mengen.Benenne(set, "Jahrgang " + std::to_string(j + 5));
        for (std::size_t k = j * 5; k < j * 5 + 5; ++k) mengen.MacheZuElement(*blattVon("Klasse", k), set);
        mengen.Verhaeltnis(set, *blattVon("Zeit", 9));
        mengen.SetzeVerhaeltnis(set, *blattVon("Zeit", 9), 2);
    }
    for (std::size_t l = 0; l < 120; l += 3) {
        mengen.Verhaeltnis(*blattVon("Lehrer", l), *blattVon("Zeit", wuerfle(50)));
        mengen.SetzeVerhaeltnis(*blattVon("Lehrer", l), *blattVon("Zeit", wuerfle(50)), 3);
    }

    // Twelve requirements per class, three lessons of each placed at random.
    Gruppenstruktur& vorgaben = plan->Vorgaben();
    Stundenplan& stunden = plan->Stundenplanspeicher();
    std::vector<std::uint32_t> eintraege;
    for (std::size_t k = 0; k < 40; ++k) {
        for (std::size_t n = 0; n < 12; ++n) {
            const std::size_t fach = (k + n) % 16;
            const std::uint32_t id = vorgaben.Neu(0);
            const std::uint32_t klasse = blattVon("Klasse", k)->Id();
            const std::uint32_t lehrer = faecher[fach]->Id();
            const std::uint32_t raum = blattVon("Raum", wuerfle(40))->Id();
            vorgaben.NeuesMitglied(id, klasse, 1, 0);
            vorgaben.NeuesMitglied(id, blattVon("Fach", fach)->Id(), 1, 0);
            vorgaben.NeuesMitglied(id, lehrer, 1, 1);
            vorgaben.NeuesMitglied(id, raum, 1, 0);
            vorgaben.Finde(id)->SetzeGesamtanzahl(3);
            for (int lektion = 0; lektion < 3; ++lektion) {
                const std::uint32_t e = stunden.Neu(id);
                stunden.NeuesMitglied(e, blattVon("Zeit", wuerfle(50))->Id(), 1, 0);
                stunden.NeuesMitglied(e, klasse, 1, 0);
                stunden.NeuesMitglied(e, blattVon("Lehrer", fach + 16 * wuerfle(7))->Id(), 1, 0);
                stunden.NeuesMitglied(e, raum, 1, 0);
                eintraege.push_back(e);
            }
        }
    }
    // Fill both undo rings: copies into the buffer and deletions.
    for (int i = 0; i < 15; ++i) {
        plan->Stundenprotokoll().KopiereInPuffer(eintraege[wuerfle(eintraege.size() / 2)], false);
        plan->Stundenprotokoll().Entferne(eintraege[eintraege.size() / 2 + static_cast<std::size_t>(i)]);
    }
    plan->Vorgaben().Anfang();
    for (int i = 0; i < 29; ++i) plan->Gruppenprotokoll().KopiereInPuffer(plan->Vorgaben().Naechster()->Id(), false);

    for (int v = 0; v < 10; ++v) {
        Ansichtsbasis ansicht;
        ansicht.name = "Ansicht " + std::to_string(v);
        ansicht.horizontal = {faecher[static_cast<std::size_t>(v)]->Id(), 0, 0};
        ansicht.vertikal = {blattVon("Klasse", static_cast<std::size_t>(v))->Id(), 0, 0};
        plan->Ansichten().Add(ansicht);
    }
    plan->SetzeSchrift(Schriftsatz{});
    return plan;
}

const std::vector<std::uint8_t>& Datei() {
    static const std::vector<std::uint8_t> datei = [] {
        auto plan = BaueGrosseSchule();
        return SpeicherePlanInDaten(*plan);
    }();
    return datei;
}

const std::filesystem::path& Pfad() {
    static const std::filesystem::path pfad = [] {
        const auto p = std::filesystem::temp_directory_path() / "korvintal-bench-datei.kvt";
        std::ofstream aus(p, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(Datei().data()), static_cast<std::streamsize>(Datei().size()));
        return p;
    }();
    return pfad;
}

// The reference: the file's bytes read into memory, nothing more (best of many runs).
double Lesesekunden() {
    static const double sekunden = [] {
        double beste = 1e9;
        for (int i = 0; i < 200; ++i) {
            const auto start = std::chrono::steady_clock::now();
            std::ifstream ein(Pfad(), std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
            benchmark::DoNotOptimize(bytes.data());
            beste = std::min(beste, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return beste;
    }();
    return sekunden;
}

// Runs the step, then reports MB/s and the mean time per step as a multiple of the reference.
template <class Schritt>
void Miss(benchmark::State& state, Schritt schritt) {
    const double referenz = Lesesekunden();
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        schritt();
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Datei().size()));
    state.counters["Dateibytes"] = static_cast<double>(Datei().size());
    state.counters["xLesen"] = summe / static_cast<double>(state.iterations()) / referenz;
}

void BM_LesenInDenSpeicher(benchmark::State& state) {
    Miss(state, [] {
        std::ifstream ein(Pfad(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    });
}
BENCHMARK(BM_LesenInDenSpeicher)->Unit(benchmark::kMillisecond);

void BM_LadenAusDemSpeicher(benchmark::State& state) {
    Miss(state, [] { benchmark::DoNotOptimize(LadePlanAusDaten(Datei())); });
}
BENCHMARK(BM_LadenAusDemSpeicher)->Unit(benchmark::kMillisecond);

void BM_LadenAusDerDatei(benchmark::State& state) {
    Miss(state, [] { benchmark::DoNotOptimize(LadePlan(Pfad())); });
}
BENCHMARK(BM_LadenAusDerDatei)->Unit(benchmark::kMillisecond);

void BM_SpeichernInDenSpeicher(benchmark::State& state) {
    const auto plan = LadePlanAusDaten(Datei());
    Miss(state, [&] { benchmark::DoNotOptimize(SpeicherePlanInDaten(*plan)); });
}
BENCHMARK(BM_SpeichernInDenSpeicher)->Unit(benchmark::kMillisecond);

// With the flush to disk and the rename that make the save safe; depends mostly on the disk.
void BM_SpeichernInDieDatei(benchmark::State& state) {
    const auto plan = LadePlanAusDaten(Datei());
    const auto ziel = Pfad().parent_path() / "korvintal-bench-datei-ziel.kvt";
    Miss(state, [&] { SpeicherePlan(*plan, ziel); });
    std::filesystem::remove(ziel);
}
BENCHMARK(BM_SpeichernInDieDatei)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvintal
