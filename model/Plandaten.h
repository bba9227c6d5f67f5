#pragma once

#include <cstdint>

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Mengentabelle.h"
#include "model/Objekttabelle.h"

namespace korvintal {

/// All planning data of one open plan: the master-data tables wired into the change propagation,
/// the selection and the change bookkeeping that the table views and editing commands share.
class Plandaten {
public:
    /// A new, empty plan: no types, objects, sets or criteria, nothing selected, all counters 0.
    Plandaten();
    ~Plandaten();

    // The propagation graph and the views point into the plan, so it never moves.
    Plandaten(const Plandaten&) = delete;
    Plandaten& operator=(const Plandaten&) = delete;
    Plandaten(Plandaten&&) = delete;
    Plandaten& operator=(Plandaten&&) = delete;

    /// Update nesting, change counter and modified flag of the plan.
    Aenderungszustand& Zustand() { return zustand_; }

    /// Update nesting, change counter and modified flag of the plan, read only.
    const Aenderungszustand& Zustand() const { return zustand_; }

    /// The object-type table: the root of the propagation graph.
    Basistyptabelle& Basistypen() { return basistypen_; }

    /// The object-type table, read only.
    const Basistyptabelle& Basistypen() const { return basistypen_; }

    /// The object table, fed by the object-type table.
    Objekttabelle& Objekte() { return objekte_; }

    /// The object table, read only.
    const Objekttabelle& Objekte() const { return objekte_; }

    /// The set table, fed by the object table.
    Mengentabelle& Mengen() { return mengen_; }

    /// The set table, read only.
    const Mengentabelle& Mengen() const { return mengen_; }

    /// The selected-entry id of a kind of table window: kind 1 (requirements windows) has its own,
    /// every other kind (0 = timetable windows) shares the timetable's. Views read and write it here.
    std::uint32_t* Auswahl(std::int32_t art);

    /// Records an edit of one entry: raises the change counter, then remembers the id and the new
    /// counter value, so that a view exactly one change behind can re-place just that entry.
    void MerkeAenderung(std::uint32_t id);

    /// The id of the entry that MerkeAenderung recorded last; 0 when none.
    std::uint32_t LetzteAenderung() const { return letzteAenderung_; }

    /// The change counter's value right after that recording.
    std::uint32_t Aenderungsstand() const { return aenderungsstand_; }

private:
    void Verdrahte();

    std::uint32_t gewaehlteStunde_ = 0;   // selected timetable entry
    std::uint32_t gewaehlteGruppe_ = 0;   // selected requirement
    // The tables keep a pointer to the state, so it is built before them.
    Aenderungszustand zustand_;
    Basistyptabelle basistypen_;
    Objekttabelle objekte_;
    Mengentabelle mengen_;
    std::uint32_t letzteAenderung_ = 0;
    std::uint32_t aenderungsstand_ = 0;
};

}  // namespace korvintal
