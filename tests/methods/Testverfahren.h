#pragma once

// Scripted stand-ins for a planning method and the progress window, recording every call.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "methods/Fortschrittsanzeige.h"
#include "methods/Verfahren.h"

namespace korvintal::test {

/// A phase of a run in which the scripted method can be told to throw.
enum class Phase { Keine, Vorbereiten, Schritt, Uebernehmen, Aufraeumen };

/// What the scripted method throws: a type no handler names, like the containers' errors.
struct Skriptfehler {};

/// A method whose steps return the scripted values in order (0 once they are used up).
class Skriptverfahren : public Verfahren {
public:
    /// The values the next steps return.
    void SetzeWerte(std::vector<std::int32_t> werte) {
        werte_ = std::move(werte);
        naechster_ = 0;
    }

    void Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) override {
        aufrufe.push_back("Vorbereiten");
        erhalteneVorgaben = vorgaben;
        erhaltenerStundenplan = stundenplan;
        WirfIn(Phase::Vorbereiten);
        hatArbeitsdaten = true;
    }

    std::int32_t Schritt(std::int32_t aktuell, std::int32_t gesamt) override {
        aufrufe.push_back("Schritt " + std::to_string(aktuell) + "/" + std::to_string(gesamt));
        // A step of a run whose working data is gone would crash a real method.
        if (!hatArbeitsdaten) {
            aufrufe.push_back("Schritt ohne Arbeitsdaten");
        }
        WirfIn(Phase::Schritt);
        const std::int32_t wert = naechster_ < werte_.size() ? werte_[naechster_++] : 0;
        if (protokolliert) {
            ProtokolliereWert(wert);
        }
        return wert;
    }

    void Uebernehmen() override {
        aufrufe.push_back("Uebernehmen");
        WirfIn(Phase::Uebernehmen);
    }

    void Aufraeumen() override {
        aufrufe.push_back("Aufraeumen");
        hatArbeitsdaten = false;
        WirfIn(Phase::Aufraeumen);
    }

    std::vector<std::string> aufrufe;
    Phase wirftIn = Phase::Keine;
    bool protokolliert = false;
    bool hatArbeitsdaten = false;
    Gruppenstruktur* erhalteneVorgaben = nullptr;
    Stundenplan* erhaltenerStundenplan = nullptr;

private:
    void WirfIn(Phase phase) const {
        if (wirftIn == phase) {
            throw Skriptfehler{};
        }
    }

    std::vector<std::int32_t> werte_;
    std::size_t naechster_ = 0;
};

/// The calls the driver made on its progress window.
struct Anzeigeprotokoll {
    std::vector<std::string> aufrufe;
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>> fortschritte;
    std::vector<std::string> fehler;
    bool offen = false;
};

/// A progress window that writes into an Anzeigeprotokoll the test keeps (the driver owns the window).
class Testanzeige : public Fortschrittsanzeige {
public:
    explicit Testanzeige(Anzeigeprotokoll& protokoll) : protokoll_(protokoll) {}
    void Zeige() override {
        protokoll_.aufrufe.push_back("Zeige");
        protokoll_.offen = true;
    }
    void Schliesse() override {
        protokoll_.aufrufe.push_back("Schliesse");
        protokoll_.offen = false;
    }
    void SetzeFortschritt(std::uint32_t gesamt, std::uint32_t aktuell, std::int32_t qualitaet) override {
        protokoll_.fortschritte.emplace_back(gesamt, aktuell, qualitaet);
    }
    void MeldeFehler(const std::string& text) override { protokoll_.fehler.push_back(text); }

private:
    Anzeigeprotokoll& protokoll_;
};

}  // namespace korvintal::test
