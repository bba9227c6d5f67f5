#pragma once

// Requirements and timetable entries for the test school, named by their sets.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/Gruppenstruktur.h"
#include "model/Set.h"
#include "model/Stunde.h"
#include "model/Stundenplan.h"
#include "tests/support/Testschule.h"

namespace korvintal {

/// Adds a requirement of these (set name, count) members and lessons to the store and returns its
/// id; nullptr names a separator.
inline std::uint32_t LegeVorgabeAn(Testschule& schule, Gruppenstruktur& vorgaben,
                                   const std::vector<std::pair<const char*, std::uint32_t>>& mitglieder,
                                   std::uint32_t stunden) {
    const std::uint32_t id = vorgaben.Neu(0);
    for (const auto& [name, anzahl] : mitglieder) {
        vorgaben.NeuesMitglied(id, name != nullptr ? schule.Menge(name).Id() : 0, anzahl, 0);
    }
    vorgaben.Finde(id)->SetzeGesamtanzahl(stunden);
    return id;
}

/// Adds a timetable entry of these sets (one object each), made for requirement vorgabe (0 = by hand).
inline Stunde& LegeEintragAn(Testschule& schule, Stundenplan& plan, std::initializer_list<const char*> namen,
                             std::uint32_t vorgabe) {
    const std::uint32_t id = plan.Neu(vorgabe);
    for (const char* name : namen) {
        plan.NeuesMitglied(id, schule.Menge(name).Id(), 1, 0);
    }
    return *plan.Finde(id);
}

}  // namespace korvintal
