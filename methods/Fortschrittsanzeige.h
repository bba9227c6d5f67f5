#pragma once

#include <cstdint>
#include <string>

namespace korvintal {

/// What the calculation driver needs of the progress window ("Stand der Berechnung"): shown while a
/// run is under way, told the progress of each step, and the place where a failed run is reported.
/// The user interface implements it; the driver owns the object.
class Fortschrittsanzeige {
public:
    virtual ~Fortschrittsanzeige() = default;

    /// Creates the window and shows it.
    virtual void Zeige() = 0;

    /// Destroys the window; the object stays for the next run.
    virtual void Schliesse() = 0;

    /// The progress bar's range becomes 0 .. gesamt and its position aktuell; qualitaet is shown in
    /// decimal beside "Momentane Qualität:".
    virtual void SetzeFortschritt(std::uint32_t gesamt, std::uint32_t aktuell, std::int32_t qualitaet) = 0;

    /// Tells the planner in a message box why the run ended early.
    virtual void MeldeFehler(const std::string& text) = 0;
};

}  // namespace korvintal
