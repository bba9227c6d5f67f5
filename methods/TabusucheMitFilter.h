#pragma once

#include <cstdint>

#include "methods/SandkastenHeuristik.h"
#include "methods/Tabusuche.h"

namespace korvintal {

/// The planning method "Tabusuche mit Filter": the tabu search, with a restart every p3 + 1 steps (p3
/// is the third number of the start dialog): the restart pass of the sandbox heuristic rebuilds the
/// placement slot by slot in a random order, keeping in each slot the lessons between the two most
/// frequent object types (A and B) that the slot's pairing takes and preferring those the search had
/// put there; the tabu search goes on from the filtered placement.
///
/// A restart re-orders hours, it never drops them: each lesson's hours that the filter took out are
/// put back into free slots as the starting placement puts them, and protected hours stay where they
/// are. Without two object types to pair there is no restart, and the method runs as the plain tabu
/// search.
class TabusucheMitFilter : public Tabusuche {
public:
    /// An object without working data, with an unregistered filter (the method list registers it).
    TabusucheMitFilter();
    ~TabusucheMitFilter() override;

    /// Releases the tabu search's working data and the filter's.
    void Aufraeumen() override;

    /// Writes the best placement into the timetable as the tabu search does.
    void Uebernehmen() override;

    /// One move of the tabu search (which logs the total after it); when a restart is due, then the
    /// restart. Returns the total after both + 1.
    std::int32_t Schritt(std::int32_t aktuell, std::int32_t gesamt) override;

    /// Prepares the tabu search, then the filter on the same stores, and writes each lesson's index
    /// into its requirement's work index, the row by which the filter finds it in the placement.
    void Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) override;

    // ---- inspection, for tests ----

    /// The embedded sandbox heuristic.
    const SandkastenHeuristik& Filter() const { return filter_; }
    /// Steps since the last restart.
    std::int32_t Neustartzaehler() const { return neustartzaehler_; }
    /// Whether restarts run in this run: the filter found two object types to pair.
    bool FiltertNeu() const;

private:
    void StarteNeu(std::int32_t aktuell, std::int32_t gesamt);

    SandkastenHeuristik filter_;
    std::int32_t neustartzaehler_ = 0;
};

}  // namespace korvintal
