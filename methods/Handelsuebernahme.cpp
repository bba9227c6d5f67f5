/*
 * Writes a trader's result into the timetable store: a placed lesson becomes an entry with a slot,
 * and unplaced lessons become copies of a temporary entry in the copy buffer. Both paths start
 * with a new entry for the requirement and add members to it one by one. SchreibeHandelsergebnis
 * calls the first per complete slot and the second once per trader with the remainder.
 */
#include "methods/Handelsuebernahme.h"

#include "containers/VFarray.h"
#include "model/Aenderungsprotokoll.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stunde.h"
#include "model/Stundenplan.h"

namespace korvintal {

void SchreibeHandelsstunde(const Handelsmarkt& markt, const Handelsbedarf& bedarf, std::uint32_t slot,
                           const std::vector<std::uint32_t>& ressourcen) {
    Stundenplan* stundenplan = markt.Stundenplanspeicher();
    const std::uint32_t id = stundenplan->Neu(bedarf.vorgabe);
    stundenplan->NeuesMitglied(id, markt.Slot(slot)->Id(), 1, 0);
    for (const std::uint32_t b : ressourcen) {
        stundenplan->NeuesMitglied(id, markt.Ressource(b)->Id(), 1, 0);
    }
    // Sets without elements are not part of the demand, so no held resource stands for them and
    // they are named here by their own id.
    for (const Handelsbedarf::Mitglied& m : bedarf.mitglieder) {
        if (m.setAnzahl == 0) {
            stundenplan->NeuesMitglied(id, m.set->Id(), 1, 0);
        }
    }
}

void PuffereHandelsstunden(const Handelsmarkt& markt, const Handelsbedarf& bedarf, std::uint32_t anzahl) {
    Stundenplan* stundenplan = markt.Stundenplanspeicher();
    Aenderungsprotokoll<Stunde>* historie = stundenplan->Protokoll();
    // Leaves before the template is created, so a trader with nothing left over does not touch the
    // timetable.
    if (anzahl == 0 || historie == nullptr) {
        return;
    }
    const std::uint32_t id = stundenplan->Neu(bedarf.vorgabe);
    // The template has no time unit: it must not stay in the timetable, not even when a copy fails.
    struct Entferne {
        Stundenplan* stundenplan;
        std::uint32_t id;
        ~Entferne() { stundenplan->Loesche(id); }
    } entferne{stundenplan, id};
    VFarray<Set*> elemente;
    for (const Handelsbedarf::Mitglied& m : bedarf.mitglieder) {
        // The list is reused, and the comparison below must count this member's elements alone.
        elemente.SetCount(0);
        markt.Mengen()->Elemente(m.set, elemente, true);
        // A member that needs 2 of 2 elements leaves no choice, so both are named; one that needs
        // 1 of 4 keeps the set itself, which leaves the choice open.
        if (m.anzahl == elemente.count()) {
            for (Set* element : elemente) {
                stundenplan->NeuesMitglied(id, element->Id(), 1, 0);
            }
        } else {
            stundenplan->NeuesMitglied(id, m.set->Id(), 1, 0);
        }
    }
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        historie->KopiereInPuffer(id, false);
    }
}

}  // namespace korvintal
