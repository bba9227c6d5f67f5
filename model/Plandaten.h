#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "containers/Varray.h"
#include "model/Aenderungsprotokoll.h"
#include "model/Aenderungszustand.h"
#include "model/Ansichtsbasis.h"
#include "model/Basistyptabelle.h"
#include "model/Farbeinstellungen.h"
#include "model/Gruppe.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Objekttabelle.h"
#include "model/Stunde.h"
#include "model/Stundenplan.h"

namespace korvintal {

class CArchive;

/// The display font as the plan file keeps it: the 60-byte font description (height, width,
/// escapement, orientation, weight as i32; italic, underline, strike-out, character set and four
/// precision bytes; a 32-byte face name in Windows-1252), copied byte for byte. The user interface
/// turns it into a font.
using Schriftsatz = std::array<std::uint8_t, 60>;

/// All planning data of one open plan: the master-data tables, the requirements and the timetable,
/// both change histories, wired into the change propagation; the saved view definitions, colours
/// and font; the selection and the change bookkeeping that the table views and editing commands
/// share. It reads and writes the whole plan file.
class Plandaten {
public:
    /// A new, empty plan: no types, objects, sets, requirements or entries, empty histories, no
    /// saved views (no storage either), the default colours, no font, nothing selected, counters 0.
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

    /// The requirements store ("Vorgaben"), fed by the set table.
    Gruppenstruktur& Vorgaben() { return vorgaben_; }

    /// The requirements store, read only.
    const Gruppenstruktur& Vorgaben() const { return vorgaben_; }

    /// The timetable store, fed by the set table.
    Stundenplan& Stundenplanspeicher() { return stundenplan_; }

    /// The timetable store, read only.
    const Stundenplan& Stundenplanspeicher() const { return stundenplan_; }

    /// The change history of the timetable entries: copy buffer, undo and redo.
    Aenderungsprotokoll<Stunde>& Stundenprotokoll() { return stundenprotokoll_; }

    /// The change history of the timetable entries, read only.
    const Aenderungsprotokoll<Stunde>& Stundenprotokoll() const { return stundenprotokoll_; }

    /// The change history of the requirements: copy buffer, undo and redo.
    Aenderungsprotokoll<Gruppe>& Gruppenprotokoll() { return gruppenprotokoll_; }

    /// The change history of the requirements, read only.
    const Aenderungsprotokoll<Gruppe>& Gruppenprotokoll() const { return gruppenprotokoll_; }

    /// The saved view definitions ("Standardansichten") in the planner's order. They are edited in
    /// place by the view-definition dialogs, which then mark the plan modified (Zustand()).
    Varray<Ansichtsbasis>& Ansichten() { return ansichten_; }

    /// The saved view definitions, read only.
    const Varray<Ansichtsbasis>& Ansichten() const { return ansichten_; }

    /// The five display colours.
    const Farbeinstellungen& Farben() const { return farben_; }

    /// Replaces the display colours; a change marks the plan modified, as the file holds them.
    void SetzeFarben(const Farbeinstellungen& farben);

    /// The font the planner chose for the table views; none = the views' default font.
    const std::optional<Schriftsatz>& Schrift() const { return schrift_; }

    /// Replaces the chosen font (none = back to the default); a change marks the plan modified.
    void SetzeSchrift(const std::optional<Schriftsatz>& schrift);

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

    /// Writes or reads the whole plan file: types, objects, sets, requirements, timetable, both
    /// histories, saved views, colours, font. Either way the change counter rises by one; loading
    /// also clears the modified flag (a save clears it only once the file is safely in place, which
    /// is Plandatei's business). Loading is meant for a fresh plan: when it throws, the plan is left
    /// half read and must be thrown away.
    void Serialize(CArchive& ar);

private:
    void Verdrahte();
    void SerializeAnsichten(CArchive& ar);
    void SerializeSchrift(CArchive& ar);

    std::uint32_t gewaehlteStunde_ = 0;   // selected timetable entry
    std::uint32_t gewaehlteGruppe_ = 0;   // selected requirement
    // The tables keep a pointer to the state, so it is built before them. Members are built in the
    // order of the propagation graph and destroyed the other way round, so that no node outlives
    // a node that points to it.
    Aenderungszustand zustand_;
    Basistyptabelle basistypen_;
    Objekttabelle objekte_;
    Mengentabelle mengen_;
    Gruppenstruktur vorgaben_;
    Stundenplan stundenplan_;
    Farbeinstellungen farben_;
    std::optional<Schriftsatz> schrift_;
    Varray<Ansichtsbasis> ansichten_{0};
    Aenderungsprotokoll<Stunde> stundenprotokoll_;
    Aenderungsprotokoll<Gruppe> gruppenprotokoll_;
    std::uint32_t letzteAenderung_ = 0;
    std::uint32_t aenderungsstand_ = 0;
};

}  // namespace korvintal
