#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "containers/Matrix.h"
#include "containers/VFarray.h"
#include "methods/Verfahren.h"
#include "model/Stunde.h"

namespace korvintal {

class Basistyptabelle;
class CArchive;
class Gruppe;
class Gruppenstruktur;
class Mengentabelle;
class Objekttabelle;
class Set;
class Stundenplan;

/// The planning method "Sandkasten-Heuristik": plans the timetable one time slot after the other. The
/// two object types that occur most often in the requirements (A and B, for example classes and
/// teachers) pair up: per slot every pending lesson between a B object and an A object is weighed, one
/// maximum-weight assignment of B objects to A objects is solved and repaired until the slot's
/// objects can be handed out, and the assigned lessons become timetable entries. One step is one full
/// pass over all slots; lessons outside the A-B pattern, and hours the last pass left unplaced, go to
/// the timetable's copy buffer at the end of the run.
///
/// Hours that protected timetable entries already place are not planned again. An aborted run puts
/// the timetable and its history back as they were before the first pass.
class SandkastenHeuristik : public Verfahren {
public:
    /// No object index: the object is of neither type, or no type was chosen.
    static constexpr std::uint32_t kKeinIndex = 0xFFFFFFFFu;

    /// The method object of the method list (the list registers it).
    SandkastenHeuristik();

    /// The unregistered filter inside the tabu search with filter; the number is ignored.
    explicit SandkastenHeuristik(int);

    /// The local object of the quick planning, bound to the two stores that PlaneSchnell plans.
    SandkastenHeuristik(Gruppenstruktur* vorgaben, Stundenplan* stundenplan);

    /// Releases whatever working data is still held.
    ~SandkastenHeuristik() override;

    /// Builds the working data of a run: chooses the types, numbers their objects and sorts every
    /// requirement into the pair lists or the leftovers. Working data of an earlier run is dropped.
    void Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) override;

    /// One full pass over all time slots, written into the timetable; logs the number of collisions
    /// and returns it + 1, so a step never ends the run by itself.
    std::int32_t Schritt(std::int32_t aktuell, std::int32_t gesamt) override;

    /// Ends the run: the entries of the last pass stay, and every hour that is still unplaced (the
    /// leftover lessons, and the pair lessons' hours the last pass dropped) goes into the timetable's
    /// copy buffer as one undoable copy step each.
    void Uebernehmen() override;

    /// Releases the working data; harmless when nothing was prepared and when called twice. When steps
    /// ran but the result was not taken over (an abort), the timetable and its history first get back
    /// what they held before the first step.
    void Aufraeumen() override;

    /// The quick planning ("Schnellplanung") of the stores given to the constructor: one pass in
    /// set-list order, the leftovers into the copy buffer, the working data released. False, with
    /// nothing changed, when no two object types occur in the requirements.
    bool PlaneSchnell();

    /// The restart pass of the tabu search with filter, on prepared working data: in a random slot
    /// order it keeps in each slot of the placement (one row per lesson, by the work index of its
    /// requirement, one column per time-unit number; 0 = not placed) only the pair lessons that the
    /// slot's pairing of A and B objects takes, preferring those already placed there, and clears
    /// every other cell of the column. Writes no timetable entry and logs nothing; returns 1.
    std::int32_t StarteNeu(std::int32_t aktuell, std::int32_t gesamt, Matrix<short>& belegung);

    // ---- what the preparation found (read by tests and the tabu search with filter) ----

    /// One lesson of a (B, A) pair: its requirement, the hours to place, those still to place in the
    /// current pass, and whether it has a second member of type A or of type B.
    struct Paarstunde {
        std::uint32_t lektion = 0;  ///< index into the run's lessons
        std::uint32_t vorgabe = 0;  ///< the requirement's id
        std::uint32_t stunden = 0;
        std::uint32_t rest = 0;
        bool doppelt = false;
    };

    /// The id of type A (the most memberships), 0 before the first successful choice.
    std::uint32_t TypA() const { return typA_; }
    /// The id of type B (the second most memberships).
    std::uint32_t TypB() const { return typB_; }
    /// The larger of the numbers of A and of B objects; 0 without working data.
    std::uint32_t N() const { return n_; }
    /// The number of time slots T of the run.
    std::uint32_t AnzahlSlots() const { return static_cast<std::uint32_t>(slots_.size()); }
    /// The A or B index of an object, or kKeinIndex.
    std::uint32_t IndexVon(std::uint32_t objektId) const;
    /// The pair lessons of (B index b, A index a) in requirement-store order.
    const std::vector<Paarstunde>& Paar(std::uint32_t b, std::uint32_t a) const;
    /// The requirement ids of the leftover lessons, in requirement-store order.
    std::vector<std::uint32_t> Reste() const;
    /// The hours a requirement gets in this run: its lessons minus those its protected entries place.
    std::uint32_t StundenVon(std::uint32_t vorgabe) const;
    /// Whether working data is built.
    bool IstVorbereitet() const { return vorbereitet_; }

private:
    // A member of a requirement as the run sees it: its set (never a separator or a stale id), the
    // count it asks for and the set's element count, both fixed for the run.
    struct Mitglied {
        Set* set = nullptr;
        std::uint32_t anzahl = 0;
        std::uint32_t setAnzahl = 0;
        std::uint32_t position = 0;  // list position, the index of the loads
    };

    // A requirement as the run sees it. The copy keeps the run independent of the store's records;
    // only the tabu filter reads the record again (its work index), through its id.
    struct Lektion {
        std::uint32_t id = 0;
        std::uint32_t stunden = 0;
        std::vector<Mitglied> mitglieder;
        std::vector<Set*> elemente;  // elements of the members that need all their objects
    };

    // One time slot: its time-unit set, the key that orders the next pass, its index (the row of the
    // last pairings).
    struct Slot {
        Set* set = nullptr;
        std::int32_t schluessel = 0;
        std::uint32_t index = 0;
    };

    bool WaehleTypen();
    void LegeArbeitsdatenAn();
    void BaueBedarfAuf();
    void SetzeDurchlaufZurueck();
    void GibArbeitsdatenFrei();
    void HoleTabellen();
    void SortiereSlots();

    std::uint32_t BerechneDringlichkeit(const Set* slot, const Lektion& lektion, std::uint32_t verbleibend);
    void BerechneGewichte(const Set* slot, std::uint32_t p, std::uint32_t slotIndex);
    void BerechneNeustartGewichte(const Set* slot, std::uint32_t p, const Matrix<short>& belegung,
                                  Matrix<short>& zaehler);
    void Ordne();
    void PlatziereSlot(const Set* slot);
    void UebernimmSlot(Slot& slot, std::uint32_t p);

    bool HatOffene(std::uint32_t b, std::uint32_t a) const;
    std::vector<Paarstunde>& PaarVon(std::uint32_t b, std::uint32_t a) { return paare_[b * n_ + a]; }
    std::int64_t SchlupfA(std::uint32_t a, std::uint32_t p) const;
    std::int64_t SchlupfB(std::uint32_t b, std::uint32_t p) const;
    void VerbucheStunde(std::uint32_t b, std::uint32_t a, std::uint32_t k);
    Stunde Probeeintrag(std::uint32_t vorgabe) const;

    void SichereStundenplan();
    void StelleStundenplanWiederHer();
    void KopiereInPuffer(const Lektion& lektion, std::uint32_t stunden);

    // Tables of the plan being planned (not owned).
    Gruppenstruktur* vorgaben_ = nullptr;
    Stundenplan* stundenplan_ = nullptr;
    Basistyptabelle* typen_ = nullptr;
    Mengentabelle* mengen_ = nullptr;
    Objekttabelle* objekte_ = nullptr;

    std::uint32_t typA_ = 0;
    std::uint32_t typB_ = 0;
    std::uint32_t n_ = 0;
    std::int64_t grossesGewicht_ = 0;

    // Working data, from preparation to GibArbeitsdatenFrei.
    bool vorbereitet_ = false;
    std::unordered_map<std::uint32_t, std::uint32_t> objektIndex_;  // object id -> A or B index
    std::vector<Lektion> lektionen_;
    std::vector<std::uint32_t> reste_;           // lessons outside the pairs
    std::vector<std::vector<Paarstunde>> paare_;  // n x n, [b * n + a]
    std::unique_ptr<Matrix<int>> gewichte_;
    std::vector<std::uint32_t> wahl_;            // n x n, position of the chosen lesson of a pair
    std::vector<std::int32_t> letztePaarung_;    // T x n, -1 = none
    std::vector<std::uint32_t> unverplantA_;
    std::vector<std::uint32_t> unverplantB_;
    std::vector<std::uint32_t> zuordnung_;       // per B row its A column
    std::vector<std::uint32_t> last_;            // per set position the member-hours still wanted
    std::vector<std::uint32_t> lastKopie_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> zeilen_;          // per lesson its row in the tabu placement
    Stunde probevorlage_;                        // trial entries are copies of it (id 0)

    // The timetable before the first pass, for an abort.
    std::uint32_t durchlaeufe_ = 0;
    bool uebernommen_ = false;
    // A copy of an entry keeps neither its protect flag nor its option mark, so they ride beside it.
    struct Gesichert {
        Stunde stunde;
        bool geschuetzt = false;
        std::uint8_t option = 0;
    };
    std::vector<Gesichert> sicherung_;
    std::unique_ptr<CArchive> protokollsicherung_;
};

}  // namespace korvintal
