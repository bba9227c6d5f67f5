// A planning run from the command line: builds the large synthetic school (or reads a plan file),
// runs one planning method through the calculation driver for a number of steps, as the idle passes
// of the user interface would, and prints the step times and the quality of the timetable taken over.
//
//   bench_planungslauf [--verfahren NAME] [--schritte N] [--z1 Z] [--z2 Z] [--z3 Z]
//                      [--datei PLAN.kvt | --klassen N --lehrer N --raeume N --tage N --stunden N
//                       --wochenstunden N --saat N]
//
// The program has a main of its own, which takes precedence over the one of benchmark_main.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "methods/Berechnungssteuerung.h"
#include "methods/Fortschrittsanzeige.h"
#include "methods/Verfahrensliste.h"
#include "methods/Verfahrensregister.h"
#include "model/Plandatei.h"
#include "model/Plandaten.h"
#include "platform/core/Zufall.h"
#include "tests/support/GrosseSchule.h"

namespace korvintal {
namespace {

constexpr const char* kAufruf =
    "Aufruf: bench_planungslauf [Optionen]\n"
    "  --verfahren NAME    Planungsverfahren (Vorgabe \"Sandkasten-Heuristik\"); eines von:\n"
    "                      \"Sandkasten-Heuristik\", \"Handelssimulation\", \"Tabusuche\",\n"
    "                      \"Tabusuche mit Filter\", \"Ganz altes Trading\"\n"
    "  --schritte N        Zahl der Iterationen, 0 bis 1000000 (Vorgabe 50; 0 = bis das Verfahren endet)\n"
    "  --z1 Z --z2 Z --z3 Z  die drei Zahlen des Startdialogs (Vorgabe je 0)\n"
    "  --datei PLAN.kvt    plant diese Plandatei statt der synthetischen Schule\n"
    "  Die synthetische Schule (Vorgaben in Klammern):\n"
    "  --klassen N (40) --lehrer N (70) --raeume N (35) --tage N (5) --stunden N (8, je Tag)\n"
    "  --wochenstunden N (1100, alle Klassen zusammen) --saat N (20240601)\n"
    "Die gemeinsame Zufallsquelle startet immer mit der Saat 1.\n";

/// A wrong command line; what() says what is wrong.
class Aufruffehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The options the program knows; each takes a value.
constexpr std::string_view kOptionen[] = {"--verfahren", "--schritte", "--z1",      "--z2",
                                          "--z3",        "--datei",    "--klassen", "--lehrer",
                                          "--raeume",    "--tage",     "--stunden", "--wochenstunden",
                                          "--saat"};

/// What the command line asks for.
struct Optionen {
    std::string verfahren = "Sandkasten-Heuristik";
    std::uint32_t schritte = 50;
    std::int32_t zahlen[3] = {0, 0, 0};
    std::string datei;
    bool schuleGewaehlt = false;
    GrosseSchule::Parameter schule;
};

template <class Zahl>
Zahl LiesZahl(std::string_view option, std::string_view text, Zahl von, Zahl bis) {
    Zahl wert{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || wert < von || wert > bis) {
        throw Aufruffehler(std::string(option) + " erwartet eine Zahl von " + std::to_string(von) + " bis " +
                           std::to_string(bis) + ", nicht \"" + std::string(text) + "\"");
    }
    return wert;
}

Optionen LiesOptionen(int argc, char** argv) {
    Optionen optionen;
    constexpr std::uint32_t kGross = GrosseSchule::kHoechstzahl;
    constexpr std::int32_t kZahlMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kZahlMax = std::numeric_limits<std::int32_t>::max();
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--hilfe" || option == "--help") {
            std::fputs(kAufruf, stdout);
            std::exit(0);
        }
        if (std::find(std::begin(kOptionen), std::end(kOptionen), option) == std::end(kOptionen)) {
            throw Aufruffehler("Unbekannte Option: " + std::string(option));
        }
        if (i + 1 >= argc) throw Aufruffehler(std::string(option) + " ohne Wert");
        const std::string_view wert = argv[++i];
        const auto schule = [&](std::uint32_t& feld, std::uint32_t von, std::uint32_t bis) {
            feld = LiesZahl(option, wert, von, bis);
            optionen.schuleGewaehlt = true;
        };
        if (option == "--verfahren") {
            optionen.verfahren = wert;
        } else if (option == "--schritte") {
            optionen.schritte = LiesZahl<std::uint32_t>(option, wert, 0, 1000000);
        } else if (option == "--z1" || option == "--z2" || option == "--z3") {
            optionen.zahlen[option[3] - '1'] = LiesZahl(option, wert, kZahlMin, kZahlMax);
        } else if (option == "--datei") {
            optionen.datei = wert;
        } else if (option == "--klassen") {
            schule(optionen.schule.klassen, 1, kGross);
        } else if (option == "--lehrer") {
            schule(optionen.schule.lehrer, 1, kGross);
        } else if (option == "--raeume") {
            schule(optionen.schule.raeume, 1, kGross);
        } else if (option == "--tage") {
            schule(optionen.schule.tage, 1, kGross);
        } else if (option == "--stunden") {
            schule(optionen.schule.stundenProTag, 1, kGross);
        } else if (option == "--wochenstunden") {
            schule(optionen.schule.wochenstunden, 0, 1000000);
        } else {  // --saat
            schule(optionen.schule.saat, 0, std::numeric_limits<std::uint32_t>::max());
        }
    }
    if (!optionen.datei.empty() && optionen.schuleGewaehlt) {
        throw Aufruffehler("--datei schließt die Optionen der synthetischen Schule aus");
    }
    if (std::uint64_t{optionen.schule.tage} * optionen.schule.stundenProTag > kGross) {
        throw Aufruffehler("--tage mal --stunden darf höchstens " + std::to_string(kGross) + " sein");
    }
    return optionen;
}

// The progress window of the console: nothing to show, but it keeps the last value of a step and
// passes a failure of the run on.
class Konsolenanzeige : public Fortschrittsanzeige {
public:
    void Zeige() override {}
    void Schliesse() override {}
    void SetzeFortschritt(std::uint32_t, std::uint32_t, std::int32_t qualitaet) override { qualitaet_ = qualitaet; }
    void MeldeFehler(const std::string& text) override {
        std::fprintf(stderr, "Fehler: %s\n", text.c_str());
        fehler_ = true;
    }

    std::int32_t Qualitaet() const { return qualitaet_; }
    bool Fehler() const { return fehler_; }

private:
    std::int32_t qualitaet_ = 0;
    bool fehler_ = false;
};

double Quantil(std::vector<double> werte, double q) {
    std::sort(werte.begin(), werte.end());
    const auto i = static_cast<std::size_t>(q * static_cast<double>(werte.size() - 1) + 0.5);
    return werte[std::min(i, werte.size() - 1)];
}

int Lauf(const Optionen& optionen) {
    const auto name = std::find(kVerfahrensnamen.begin(), kVerfahrensnamen.end(), optionen.verfahren);
    if (name == kVerfahrensnamen.end()) {
        throw Aufruffehler("Unbekanntes Verfahren: \"" + optionen.verfahren + "\"");
    }
    const auto index = static_cast<std::uint32_t>(name - kVerfahrensnamen.begin());

    // The school is drawn with a seed of its own; the methods and hash tables share this source.
    SetzeZufallssaat(1);
    std::unique_ptr<GrosseSchule> schule;
    std::unique_ptr<Plandaten> geladen;
    Plandaten* plan = nullptr;
    if (!optionen.datei.empty()) {
        geladen = LadePlan(optionen.datei);
        plan = geladen.get();
        std::printf("Datei: %s\n", optionen.datei.c_str());
    } else {
        const GrosseSchule::Parameter& p = optionen.schule;
        schule = std::make_unique<GrosseSchule>(p);
        plan = &schule->Plan();
        std::printf("Schule: %u Klassen, %u Lehrer, %u Räume, %u Tage zu %u Stunden, %u Wochenstunden, Saat %u\n",
                    p.klassen, p.lehrer, p.raeume, p.tage, p.stundenProTag, schule->Stunden(), p.saat);
    }

    // The start command refuses a plan without time units or without objects; so does this run.
    Mengentabelle& mengen = plan->Mengen();
    mengen.Nummeriere();
    if (mengen.AnzahlZeiteinheiten() == 0 || mengen.AnzahlObjektsets() == 0) {
        std::fputs("Fehler: Der Plan hat keine Zeiteinheiten oder keine Objekte.\n", stderr);
        return 1;
    }

    Berechnungssteuerung steuerung(&plan->Zustand(), &plan->Vorgaben(), &plan->Stundenplanspeicher());
    auto anzeige = std::make_unique<Konsolenanzeige>();
    const Konsolenanzeige& konsole = *anzeige;
    steuerung.SetzeAnzeige(std::move(anzeige));
    const Berechnungssteuerung::Startergebnis start =
        steuerung.Starte(index, optionen.schritte, optionen.zahlen[0], optionen.zahlen[1], optionen.zahlen[2], nullptr);
    if (start != Berechnungssteuerung::Startergebnis::Gestartet) {
        std::fprintf(stderr, "Fehler: Das Verfahren \"%s\" ist nicht angemeldet.\n", optionen.verfahren.c_str());
        return 1;
    }
    std::printf("Verfahren: %s, Zahlen %d %d %d, höchstens %u Schritte\n", optionen.verfahren.c_str(),
                optionen.zahlen[0], optionen.zahlen[1], optionen.zahlen[2], optionen.schritte);

    // One idle pass per call: preparation, the method's steps, then the take-over once the count is
    // reached or the method ends. Only the passes of state 2 run a method step.
    using Uhr = std::chrono::steady_clock;
    std::vector<double> schritte;
    double vorbereiten = 0, uebernehmen = 0;
    while (steuerung.LaeuftBerechnung()) {
        const std::int32_t zustand = steuerung.Zustand();
        bool neuZeichnen = false;
        const auto beginn = Uhr::now();
        steuerung.Schritt(&neuZeichnen);
        const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
        if (zustand == 1) vorbereiten = ms;
        if (zustand == 2) schritte.push_back(ms);
        if (zustand == 3) uebernehmen = ms;
    }
    if (konsole.Fehler()) return 1;

    std::printf("Vorbereiten: %.3f ms, Übernehmen: %.3f ms\n", vorbereiten, uebernehmen);
    if (schritte.empty()) {
        std::puts("Schritte: 0");
    } else {
        std::printf("Schritte: %zu, Zeit je Schritt: Median %.3f ms, 95. Perzentil %.3f ms, Maximum %.3f ms\n",
                    schritte.size(), Quantil(schritte, 0.5), Quantil(schritte, 0.95),
                    *std::max_element(schritte.begin(), schritte.end()));
    }
    std::printf("Wert des letzten Schritts: %d\n", konsole.Qualitaet());

    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    plan->Stundenplanspeicher().Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    std::printf("Einträge im Stundenplan: %u\n", plan->Stundenplanspeicher().Anzahl());
    std::printf("Kollisionen: %u\n", kollisionen);
    std::printf("Fehlende Stunden: %u\n", fehlend);
    std::printf("Lücken: %u\n", luecken);
    std::printf("Zufriedenheit: %u\n", zufriedenheit);
    std::printf("Einträge im Kopierpuffer: %u\n", plan->Stundenprotokoll().Puffer().count());
    return 0;
}

}  // namespace
}  // namespace korvintal

int main(int argc, char** argv) {
    using namespace korvintal;
    try {
        return Lauf(LiesOptionen(argc, argv));
    } catch (const Aufruffehler& fehler) {
        std::fprintf(stderr, "Fehler: %s\n%s", fehler.what(), kAufruf);
    } catch (const Plandateifehler& fehler) {
        std::fprintf(stderr, "Fehler: %s\n", fehler.what());
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "Fehler: %s\n", fehler.what());
    }
    return 1;
}
