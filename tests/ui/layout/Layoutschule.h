#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>

#include "model/Gruppe.h"
#include "model/Gruppenstruktur.h"
#include "model/Set.h"
#include "model/Stunde.h"
#include "model/Stundenplan.h"
#include "tests/support/Testschule.h"
#include "ui/layout/Tabellenlayout.h"

namespace korvintal {

/// The shared test school with both entry stores wired to its set table, as the plan will hold them,
/// and the two labels "Mathematik" and "Raum 12" (hand-made sets without elements) for the worked
/// example of the cell texts.
struct Layoutschule {
    Testschule schule;
    Plandaten& plan = schule.Plan();
    Mengentabelle& mengen = plan.Mengen();
    Gruppenstruktur vorgaben{&mengen, &plan.Zustand()};
    Stundenplan stundenplan{&mengen, &plan.Zustand()};
    Set& mathematik = Label("Mathematik");
    Set& raum12 = Label("Raum 12");

    Layoutschule() { mengen.Verbinde(&plan.Zustand(), &plan.Objekte(), &stundenplan, &vorgaben); }

    Set& Label(const char* name) {
        Set& set = mengen.NeuesSet();
        mengen.Benenne(set, name);
        return set;
    }

    /// The id of the set of this name.
    std::uint32_t Id(const char* name) { return schule.Menge(name).Id(); }

    /// A timetable entry with these member ids (0 = separator), made by hand.
    std::uint32_t Eintrag(std::initializer_list<std::uint32_t> mitglieder) {
        const std::uint32_t id = stundenplan.Neu(0);
        for (const std::uint32_t m : mitglieder) stundenplan.NeuesMitglied(id, m, 1, 0);
        return id;
    }

    /// A timetable entry with the members of these names.
    std::uint32_t EintragAus(std::initializer_list<const char*> namen) {
        const std::uint32_t id = stundenplan.Neu(0);
        for (const char* n : namen) stundenplan.NeuesMitglied(id, Id(n), 1, 0);
        return id;
    }

    /// A requirement of so many lessons with these members.
    std::uint32_t Vorgabe(std::uint32_t stunden, std::initializer_list<std::uint32_t> mitglieder) {
        const std::uint32_t id = vorgaben.Neu(0);
        for (const std::uint32_t m : mitglieder) vorgaben.NeuesMitglied(id, m, 1, 0);
        static_cast<Gruppe*>(vorgaben.Finde(id))->SetzeGesamtanzahl(stunden);
        return id;
    }

    /// The plan's change counter, the stamp a view keeps after it built.
    std::uint32_t Stand() { return plan.Zustand().Aenderungszaehler(); }
};

/// The whole grid as text: dimensions, largest cell, conflict location, page labels and every
/// cell's entries with their lines and highlight marks, so that two builds can be compared.
inline std::string Raster(Tabellenlayout& layout) {
    std::ostringstream aus;
    aus << layout.Spalten() << "x" << layout.Zeilen() << " max " << layout.GroessteZelle() << " konflikt "
        << layout.Konfliktspalte() << "," << layout.Konfliktzeile() << "," << layout.Konfliktindex() << " seite";
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) aus << " [" << layout.Seitenbeschriftung(k) << "]";
    aus << "\n";
    for (std::uint32_t z = 0; z < layout.Zeilen(); ++z) {
        for (std::uint32_t s = 0; s < layout.Spalten(); ++s) {
            Tabellenzelle* zelle = layout.HoleZelle(s, z);
            if (zelle->Anzahl() == 0) continue;
            aus << s << "," << z << ":";
            for (std::uint32_t i = 0; i < zelle->Anzahl(); ++i) {
                Eintragsbasis* e = layout.Quelle()->Finde(zelle->EintragsId(i));
                aus << " " << zelle->EintragsId(i) << (e->Hervorhebung() ? "*" : "") << "|" << zelle->ErsteZeile(i)
                    << "|" << zelle->ZweiteZeile(i);
            }
            aus << "\n";
        }
    }
    return aus.str();
}

}  // namespace korvintal
