#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "containers/Satzliste.h"
#include "containers/VFarray.h"
#include "model/Abhaengigkeit.h"
#include "model/Criterium.h"
#include "model/Set.h"

namespace korvintal {

class Aenderungszustand;
class CArchive;
class Gruppenstruktur;
class Objekttabelle;
class Stundenplan;

/// Relation bit: the second set is a descendant of the first (reachable through children); a set is
/// its own descendant.
inline constexpr std::uint16_t kNachfahre = 1;
/// Relation bit: the second set is an ancestor of the first (reachable through parents).
inline constexpr std::uint16_t kVorfahre = 2;
/// Relation bit: the second set is a direct child of the first.
inline constexpr std::uint16_t kDirektesKind = 4;
/// Relation bit: the second set is a direct parent of the first.
inline constexpr std::uint16_t kDirekterElter = 8;

/// One line of the time course: a time unit, or a small or big break before the next unit.
struct Zeitablaufzeile {
    /// What the line stands for.
    enum class Art { Zeiteinheit, KleineUnterbrechung, GrosseUnterbrechung };
    /// The kind of line.
    Art art = Art::Zeiteinheit;
    /// The set of a time-unit line.
    std::uint32_t setId = 0;
};

/// The set table: owns every set and criterion of a plan, keeps the leaf sets in line with the
/// objects and the criterion sets with their criteria, and keeps three derived structures for the
/// rest of the system: the containment relation of every pair of sets (with the cycle test), the
/// numbering (list positions of all sets, running numbers of the leaf time units and of the other
/// leaf sets) and the matrix of effective ratings. Its source in the change propagation is the
/// object table; its dependents are the timetable store and the requirements store.
class Mengentabelle : public Abhaengigkeit {
public:
    /// An empty table of the given plan with the object table as its source; registers itself with
    /// the object table. The plan wires in the two stores with Verbinde.
    Mengentabelle(Objekttabelle* objekte, Aenderungszustand* dokument);
    /// Frees every set and criterion.
    ~Mengentabelle() override;

    Mengentabelle(const Mengentabelle&) = delete;
    Mengentabelle& operator=(const Mengentabelle&) = delete;

    // ---- the lists ----

    /// All sets; the list order (head first) is the set order of the whole system. Walk it, but change
    /// its structure only through this table.
    Satzliste<Set>& Sets() { return sets_; }
    /// All sets, read only.
    const Satzliste<Set>& Sets() const { return sets_; }
    /// The number of sets S.
    std::uint32_t Anzahl() const { return sets_.count(); }
    /// The set with this id, or null (a member id that names no set is skipped by its callers).
    Set* FindeSet(std::uint32_t id) { return sets_.Find(id); }
    /// The set with this id, or null (read only).
    const Set* FindeSet(std::uint32_t id) const { return sets_.Find(id); }

    /// All criteria.
    Satzliste<Criterium>& Kriterien() { return kriterien_; }
    /// All criteria, read only.
    const Satzliste<Criterium>& Kriterien() const { return kriterien_; }

    /// The source: the plan's object table.
    Objekttabelle* Objekte() const { return objekte_; }

    /// Called by the requirements store's constructor.
    void SetzeGruppenstruktur(Gruppenstruktur* vorgaben) { vorgaben_ = vorgaben; }
    /// The plan's requirements store, or null.
    Gruppenstruktur* Vorgaben() const { return vorgaben_; }
    /// Called by the timetable store's constructor.
    void SetzeStundenplan(Stundenplan* stundenplan) { stundenplan_ = stundenplan; }
    /// The plan's timetable store, or null.
    Stundenplan* Stundenplanspeicher() const { return stundenplan_; }

    // ---- reconciliation and deletion ----

    /// Re-derives the sets from objects and criteria: drops the leaf sets of the removed object id and
    /// of objects that no longer exist, renames leaf and criterion sets, creates the missing ones and
    /// refills every criterion set with the leaf sets whose objects match. The force flag has no effect.
    void Abgleichen(std::uint32_t entfernteObjektId, bool erzwingen) override;

    /// Deletes a set with all its links and the ratings towards it, then passes its id on so that the
    /// requirements drop it. An id not in the table throws Satzliste<Set>::NotFound.
    void LoescheSet(std::uint32_t id);

    // ---- containment relation and cycles ----

    /// Rebuilds the relation when it is out of date and returns false when that found a cycle; returns
    /// true without a test when it was up to date.
    bool PruefeHuelle();

    /// The relation bits (kNachfahre ...) of the sets at list positions i and j; rebuilds first when
    /// out of date.
    std::uint16_t Relation(std::uint32_t i, std::uint32_t j) {
        if (HuelleVeraltet()) BaueHuelle();
        assert(i < huelleGroesse_ && j < huelleGroesse_ && "relation position past the set count");
        return huelle_[static_cast<std::size_t>(i) * huelleGroesse_ + j];
    }

    /// The set at list position i; rebuilds first when out of date.
    Set* SetNachIndex(std::uint32_t i) {
        if (HuelleVeraltet()) BaueHuelle();
        assert(i < huelleGroesse_ && "set position past the set count");
        return nachPosition_[i];
    }

    /// Whether the last rebuild of the relation found a cycle.
    bool ZyklusGefunden() const { return zyklus_; }

    /// Marks the relation out of date (and with it the ratings at the next rebuild).
    void MarkiereHuelleVeraltet() { huelleVeraltet_ = true; }

    /// The closing test of the set dialog: rebuilds the relation and returns false while a cycle exists
    /// ("Bitte Zyklus entfernen!"); the sets on a cycle become visible.
    bool IstZyklenfrei();

    // ---- numbering ----

    /// Renumbers when out of date: list positions of all sets, running numbers of the leaf sets.
    void Nummeriere();
    /// Marks the numbering out of date.
    void MarkiereNummerierungVeraltet() { nummerierungVeraltet_ = true; }
    /// The number of leaf time-unit sets T as of the last numbering.
    std::uint32_t AnzahlZeiteinheiten() const { return anzahlZeiteinheiten_; }
    /// The number of other leaf sets O (the object sets) as of the last numbering.
    std::uint32_t AnzahlObjektsets() const { return anzahlObjektsets_; }
    /// The leaf time-unit set with running number n (< AnzahlZeiteinheiten), after Nummeriere.
    Set* Zeiteinheit(std::uint32_t n) const {
        assert(n < zeiteinheiten_.size() && "time-unit number past the count");
        return zeiteinheiten_[n];
    }
    /// The other leaf set with running number n (< AnzahlObjektsets), after Nummeriere.
    Set* Objektset(std::uint32_t n) const {
        assert(n < objektsets_.size() && "object-set number past the count");
        return objektsets_[n];
    }
    /// The leaf time-unit sets by running number (list order), after Nummeriere.
    const std::vector<Set*>& Zeiteinheiten() const { return zeiteinheiten_; }
    /// The other leaf sets by running number (list order), after Nummeriere.
    const std::vector<Set*>& Objektsets() const { return objektsets_; }

    // ---- element counts and elements ----

    /// Invalidates the cached element count of every set.
    void VerwirfAnzahlen();

    /// Appends the elements of a set to the list: a leaf yields itself, and so does a set without
    /// elements unless flattened; otherwise each element once, in depth-first child order, an element
    /// child whole unless flattened (then its own elements).
    void Elemente(Set* set, VFarray<Set*>& liste, bool flach);

    /// Changes child kinds inside a's part of the graph: with teilmenge, b's elements count in each of
    /// b's parents inside a; without, each parent of b inside a (other than a) counts as one element in
    /// its parents inside a.
    void SetzeElementart(Set* a, Set* b, bool teilmenge);

    // ---- ratings ----

    /// The effective rating of a towards b (-3 to +3); 0 while a cycle exists. Renumbers and rebuilds
    /// what is out of date first.
    std::int32_t Bewertung(const Set* a, const Set* b) {
        // The readers ask for many pairs in a row; while nothing is out of date this is one cell.
        const std::uint32_t s = sets_.count();
        if (nummerierungVeraltet_ || nummerierteAnzahl_ != s || HuelleVeraltet() || bewertungenVeraltet_ ||
            bewertungenGroesse_ != s) {
            return BewertungNachNeubau(a, b);
        }
        if (zyklus_) return 0;
        assert(a->Listenposition() < s && b->Listenposition() < s && "rating of a set that is not in this table");
        return bewertungen_[static_cast<std::size_t>(a->Listenposition()) * s + b->Listenposition()];
    }

    /// As Bewertung, by ids; an id not in the table throws Satzliste<Set>::NotFound.
    std::int32_t BewertungNachId(std::uint32_t a, std::uint32_t b);

    /// Rebuilds the rating matrix and the inherited settings of the sets that take over from their
    /// parents; does nothing while a cycle exists or without sets.
    void BaueBewertungsmatrix();

    /// Marks the rating matrix out of date.
    void MarkiereBewertungenVeraltet() { bewertungenVeraltet_ = true; }

    // ---- edits of the set dialogs ----

    /// "neu": a new set "ohne Namen" under a fresh id at the head of the list, visible.
    Set& NeuesSet();

    /// "Teilmenge >>": b gets a as a subset. Refused (false) when a and b are the same set, a is a leaf,
    /// or b is a leaf or a criterion set. Cycles are not refused here but when closing (IstZyklenfrei).
    bool MacheZuTeilmenge(Set& a, Set& b);

    /// "Menge als Element >>": b gets a as an element; refused as MacheZuTeilmenge, but a leaf a is
    /// accepted.
    bool MacheZuElement(Set& a, Set& b);

    /// " << Entfernen": the set leaves the parent once (first edge). A set with fewer than two parents
    /// is made visible first; a criterion set keeps its children. Returns whether an edge went.
    bool EntferneAusElter(Set& elter, Set& kind);

    /// "löschen": deletes the set unless it is fixed (a leaf or criterion set); returns whether it went.
    bool LoescheWennNichtFest(std::uint32_t id);

    /// "höher" / "niedriger": moves every occurrence of the child among the parent's children one
    /// place up (or down), with its kind; an occurrence at the first (last) place stays.
    void Verschiebe(Set& elter, Set& kind, bool hoeher);

    /// "Sichtbar / Unsichtbar": toggles the visible flag of a set that has a parent; returns whether it
    /// changed.
    bool SchalteSichtbarkeit(Set& set);

    /// Renames a set unless it is fixed; returns whether it changed.
    bool Benenne(Set& set, std::string name);

    /// A working copy for the criteria dialog: "ohne Namen", everything else empty, an id that no
    /// criterion of the table has.
    Criterium NeuesKriterium() const;

    /// The criteria dialog's "OK": the table's criteria become copies of the given ones, inserted in
    /// the given order (ids kept). Refuses, unchanged, a list that holds an id twice. The caller then
    /// reconciles (AktualisiereAbgleich(0, true)).
    void ErsetzeKriterien(const std::vector<Criterium>& kriterien);

    /// The wishes dialog showing a pair: a's direct rating towards b; a pair never rated gets a rating
    /// 0 record in both sets. The same set twice yields 0 and changes nothing.
    std::int32_t Verhaeltnis(Set& a, Set& b);

    /// The wishes dialog choosing a level: stores the rating (-3 to +3) in both sets' records.
    void SetzeVerhaeltnis(Set& a, Set& b, std::int32_t wert);

    /// The wishes dialog storing the shown settings: "Übergeordenete Mengen (oder)" always, the three
    /// others only when it is cleared.
    void SetzeWuensche(Set& set, bool uebergeordnete, std::uint32_t doppelstunden, std::uint32_t springstunden,
                       std::uint32_t ganzeZeitgruppenFrei);

    /// The time-course dialog's "OK": numbers the lines from the top (+1 per unit, +100000 per small,
    /// +100000000 per big break) and stores each unit's position; a set listed twice keeps the later
    /// one, sets not listed keep theirs, ids that name no set are skipped.
    void SetzeZeitablauf(const std::vector<Zeitablaufzeile>& zeilen);

    /// The time-course dialog's lines on opening: every set with a time position, in chronological
    /// order (of equal positions the later in list order first), and one break line wherever the gap to
    /// the previous unit exceeds a small break (a big one when it exceeds a big break).
    std::vector<Zeitablaufzeile> Zeitablauf();

    /// The time-course dialog's "Löschen >>" on a unit: its time position becomes 0 at once.
    void NimmAusZeitablauf(Set& set);

    // ---- file ----

    /// Writes or reads section 3 of the plan file: u32 number of sets, the set list, the criterion
    /// list. Loading replaces both lists and resolves the children and parents; a file whose links
    /// name no set, disagree between children and parents, or whose kinds do not match its children,
    /// is refused (the table is then empty).
    void Serialize(CArchive& ar);

protected:
    /// The recompute step of the propagation: reconciles (the removed object id, no force).
    void Neuberechnen(std::uint32_t id) override;

private:
    bool HuelleVeraltet() const { return huelleVeraltet_ || huelleGroesse_ != sets_.count(); }
    void BaueHuelle();
    std::int32_t BewertungNachNeubau(const Set* a, const Set* b);
    std::vector<Set*> SetsInListenfolge();
    void Sammle(Set* set, VFarray<Set*>& liste, bool flach);
    void LoeseVerweiseAuf(const CArchive& ar);
    std::uint32_t NeueSetId() const;
    void MeldeAenderung();

    VorbelegteSatzliste<Criterium> kriterien_;
    VorbelegteSatzliste<Set> sets_;
    Objekttabelle* objekte_;
    bool huelleVeraltet_ = true;
    bool bewertungenVeraltet_ = true;
    bool nummerierungVeraltet_ = true;
    bool zyklus_ = false;
    // Relation bits, row = set at position i, column = set at position j.
    std::vector<std::uint16_t> huelle_;
    std::uint32_t huelleGroesse_ = 0;
    // Effective ratings, row = rating set, column = rated set, both by position.
    std::vector<std::int32_t> bewertungen_;
    std::uint32_t bewertungenGroesse_ = 0;
    std::vector<Set*> nachPosition_;
    std::uint32_t anzahlZeiteinheiten_ = 0;
    std::uint32_t anzahlObjektsets_ = 0;
    std::uint32_t nummerierteAnzahl_ = 0;
    std::vector<Set*> zeiteinheiten_;
    std::vector<Set*> objektsets_;
    Gruppenstruktur* vorgaben_ = nullptr;
    Stundenplan* stundenplan_ = nullptr;
};

}  // namespace korvintal
