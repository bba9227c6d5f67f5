#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "containers/Matrix.h"
#include "containers/VFarray.h"
#include "methods/Tabuliste.h"
#include "methods/Verfahren.h"
#include "model/Stunde.h"

namespace korvintal {

class Gruppe;
class Gruppenstruktur;
class Mengentabelle;
class Set;
class Stundenplan;

/// The planning method "Tabusuche": keeps the timetable as a placement of lessons (the requirements,
/// one row each) in time slots (one column each) and moves one hour of one lesson into another slot
/// per step. It minimises the number of demands that the objects cannot serve, summed over the slots
/// as the time-slot optimisation counts them; a tabu list of lesson pairs and two alternating phases
/// (phase 0 goes after the slots with unservable demands, phase 1 visits the slots by age) keep it
/// from cycling. The best placement seen is written into the timetable when the run finishes.
///
/// The three numbers of the start dialog are the length of phase 0, the length of phase 1 and the
/// restart interval of the tabu search with filter; all three 0 stand for 1000, 25 and 250.
///
/// Hours that protected timetable entries place stay where they are for the whole run and are not
/// written a second time; unprotected entries of a requirement are the starting placement of their
/// hours and are rewritten at the end.
class Tabusuche : public Verfahren {
public:
    /// An object without working data (the method list registers it).
    Tabusuche();
    ~Tabusuche() override;

    /// Releases all working data; harmless when nothing was prepared and when called twice.
    void Aufraeumen() override;

    /// Removes the unprotected timetable entries and writes one entry per hour of the best placement
    /// (the slot's time unit and the requirement's members without elements), then lets the time-slot
    /// optimisation choose the objects slot by slot.
    void Uebernehmen() override;

    /// One move; logs the total of unservable demands after it and returns that total + 1, so that a
    /// step never ends the run by itself.
    std::int32_t Schritt(std::int32_t aktuell, std::int32_t gesamt) override;

    /// Builds the working data and a starting placement: the hours already in the timetable, then the
    /// others at random free slots. Working data of an earlier run is dropped first.
    void Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) override;

    /// How well a time unit suits a requirement, lower is better: the mean weight of the unit's ratings
    /// towards the elements of the members that need all their objects, x 2; 0 when one of them is
    /// rated "auf jeden Fall" or there is no such element. Needs the set table of a prepared run (0
    /// without one).
    std::uint32_t BerechnePraeferenz(const Set* zeiteinheit, const Gruppe& lektion);

    // ---- inspection, for tests: valid only while working data exists ----

    /// Whether working data exists (from Vorbereiten to Aufraeumen).
    bool IstVorbereitet() const { return vorbereitet_; }
    /// L: the number of lessons (requirements in store order).
    std::uint32_t AnzahlLektionen() const { return static_cast<std::uint32_t>(lektionen_.size()); }
    /// T: the number of time slots (leaf time units by running number).
    std::uint32_t AnzahlSlots() const { return static_cast<std::uint32_t>(slots_.size()); }
    /// O: the number of objects (the other leaf sets by running number).
    std::uint32_t AnzahlObjekte() const { return anzahlObjekte_; }
    /// D: the number of days.
    std::uint32_t AnzahlTage() const { return anzahlTage_; }
    /// The requirement id of lesson l.
    std::uint32_t VorgabeVon(std::uint32_t l) const { return lektionen_[l].vorgabe; }
    /// The day of slot t.
    std::uint32_t TagVon(std::uint32_t t) const { return slots_[t].tag; }
    /// The current placement, L x T: 0 = not placed, 1 + m = placed with m unservable demands.
    const Matrix<short>& Aktuell() const { return *aktuell_; }
    /// The best placement seen, L x T.
    const Matrix<short>& Beste() const { return *beste_; }
    /// O x T: the object marks that each slot's last check left (1 = the check used the object).
    const Matrix<short>& Belegt() const { return *belegt_; }
    /// D x L: the hours of each lesson on each day in the current placement.
    const Matrix<std::uint32_t>& Tageszahlen() const { return *tageszahlen_; }
    /// Per slot the number of unservable demands at its last check.
    const std::vector<std::uint32_t>& Kosten() const { return kosten_; }
    /// The sum of the slot costs of the current placement.
    std::int64_t Gesamt() const { return gesamt_; }
    /// The total of the best placement.
    std::int64_t BesterGesamtwert() const { return besterGesamt_; }
    /// Whether a protected entry holds lesson l in slot t (the search never moves that hour).
    bool IstFest(std::uint32_t l, std::uint32_t t) const { return (*fest_)(l, t) != 0; }
    /// The phase, 0 or 1.
    std::int32_t Phase() const { return phase_; }
    /// The steps since the phase began or phase 0 last improved.
    std::int64_t Zaehler() const { return zaehler_; }
    /// The tabu list.
    const Tabuliste& Tabus() const { return *tabus_; }

protected:
    /// The current placement, for the restart of the tabu search with filter.
    Matrix<short>& Belegung() { return *aktuell_; }

    /// The hours of each lesson in the current placement.
    std::vector<std::uint32_t> StundenJeLektion() const;

    /// Places up to anzahl more hours of lesson l into free slots as the starting placement does: up
    /// to 20 random tries each, then the next free slot of a forward scan; an hour without a free slot
    /// stays unplaced. Adjusts the day counts.
    void PlatziereStunden(std::uint32_t l, std::uint32_t anzahl);

    /// Renews everything that follows from the placement: the day counts from a recount, then every
    /// slot's check (costs, cells, object marks) and the total.
    void BewerteNeu();

    /// Makes the current placement the best one when its total is below the best total.
    void MerkeFallsBester();

private:
    // A requirement as the run sees it, fixed at preparation: no pointer into the store is kept, so a
    // requirement or set that goes during the run is never touched through a stale pointer.
    struct Lektion {
        std::uint32_t vorgabe = 0;
        std::uint32_t mitglieder = 0;  // member count, separators included
        std::uint32_t stunden = 0;
        std::uint32_t grenze = 0;      // hours per day above which a day counts as full
        std::vector<std::uint32_t> objekte;  // object numbers of its leaf members
    };

    struct Slot {
        std::uint32_t id = 0;
        std::uint32_t tag = 0;
        std::int32_t vorher = -1;   // the slot one time position earlier, -1 when none
        std::int32_t nachher = -1;  // the slot one time position later
    };

    // The best move of a step: lesson, target slot, score and the removal score of its lesson.
    struct Kandidat {
        bool gefunden = false;
        std::uint32_t lektion = 0;
        std::uint32_t ziel = 0;
        std::uint32_t wert = 0;
        std::uint32_t entnahmewert = 0;
    };

    void LegeArbeitsdatenAn(std::uint32_t l, std::uint32_t t, std::uint32_t o);
    void NimmLektionenAuf(Gruppenstruktur& vorgaben);
    void NimmSlotsAuf();
    void NimmEintraegeAuf();
    std::uint32_t Praeferenz(const Set* zeiteinheit, const VFarray<Set*>& elemente);
    void SammleFesteElemente(const Gruppe& lektion, VFarray<Set*>& elemente);

    void PruefeSlot(std::uint32_t t);
    void Probe(std::uint32_t l);
    std::uint32_t Zaehle();
    std::int64_t Lueckenterme(std::uint32_t t, const VFarray<std::int16_t>& marken, bool markenZuerst) const;
    std::int64_t Tagesterme(std::uint32_t l, std::uint32_t t) const;
    bool IstIn(std::uint32_t l, std::int32_t t) const;
    std::uint32_t BelegteObjekte(std::uint32_t l, std::uint32_t t) const;
    void PruefeKandidaten(std::uint32_t s, Kandidat& kandidat);
    void Verschiebe(std::uint32_t l, std::uint32_t s, std::uint32_t t);
    void ZaehleTageNeu();

    // Stores of the run (not owned).
    Gruppenstruktur* vorgaben_ = nullptr;
    Stundenplan* stundenplan_ = nullptr;
    Mengentabelle* mengen_ = nullptr;

    // Working data, from Vorbereiten to Aufraeumen.
    bool vorbereitet_ = false;
    std::vector<Lektion> lektionen_;
    std::vector<Slot> slots_;
    std::uint32_t anzahlObjekte_ = 0;
    std::uint32_t anzahlTage_ = 0;
    std::unique_ptr<Matrix<short>> aktuell_;
    std::unique_ptr<Matrix<short>> beste_;
    std::unique_ptr<Matrix<short>> fest_;        // L x T, 1 where a protected entry holds the hour
    std::unique_ptr<Matrix<short>> belegt_;
    std::unique_ptr<Matrix<std::uint32_t>> tageszahlen_;
    std::unique_ptr<Matrix<int>> praeferenzen_;  // L x T
    std::unique_ptr<Tabuliste> tabus_;
    std::vector<std::uint32_t> alter_;
    std::vector<std::uint32_t> kosten_;
    std::vector<std::uint32_t> lueckengewichte_;  // per object its "Springstundenzahl minimieren"
    std::vector<std::uint32_t> lueckenobjekte_;   // the objects with a gap weight, in object order
    std::vector<std::uint32_t> feste_;            // per lesson the hours the timetable already held
    std::int32_t phase_ = 1;
    std::int64_t phasenbestes_ = 0;
    std::int64_t zaehler_ = 0;
    std::int64_t gesamt_ = 0;
    std::int64_t besterGesamt_ = 0;

    // Trial entries, one per lesson (id 0, trial mark, the lesson's requirement), and the lists and
    // object marks handed to the slot optimisation; kept for the whole run so that a step allocates
    // nothing.
    std::vector<Stunde> probeeintraege_;
    VFarray<Stunde*> probe_;
    std::vector<std::uint32_t> probelektionen_;
    VFarray<std::int16_t> marken_;
    VFarray<std::int16_t> markenEntnahme_;
};

}  // namespace korvintal
