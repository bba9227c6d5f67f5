#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "containers/Satzliste.h"
#include "containers/VFarray.h"
#include "model/Bewertung.h"

namespace korvintal {

class CArchive;

/// Added to the time position for a small break in the time course.
inline constexpr std::uint32_t kKleineUnterbrechung = 100000;

/// Added to the time position for a big break; the day of a time unit is its position divided by it.
inline constexpr std::uint32_t kGrosseUnterbrechung = 100000000;

/// A set ("Menge"): the planning model's unit of grouping. Every object has one leaf set that stands
/// for it alone; other sets are built by the planner from sets, as subsets ("Teilmenge": their
/// elements count) or as elements ("Menge als Element": the set counts as one element), or are
/// defined by a criterion. Sets carry the planner's wishes towards other sets and a few settings.
/// Children and parents point at sets of the same set table.
class Set {
public:
    /// The name of a set the planner makes.
    static constexpr const char* kOhneNamen = "ohne Namen";

    /// A set named "ohne Namen" with a fresh id (NeueId), visible, with no links, ratings or wishes,
    /// taking its settings from its parents.
    Set();

    /// The same with the given id (0 draws a fresh one).
    explicit Set(std::uint32_t id);

    /// Copies as operator= does.
    Set(const Set& quelle);

    /// Copies every member: the links as they are (the record list uses it to put a set into its node),
    /// the ratings by emptying this set's list and inserting a copy of each record, head first.
    Set& operator=(const Set& quelle);

    /// Frees the set's own arrays and ratings; the sets it points at are not touched.
    ~Set();

    /// The key of the set in its record list: its id.
    std::uint32_t Schluessel() const { return id_; }

    /// The set's id, unique in the plan.
    std::uint32_t Id() const { return id_; }

    /// Whether this is the leaf set of one object.
    bool IstBlatt() const { return blatt_ != 0; }
    /// Sets the leaf flag (0 or 1).
    void SetzeBlatt(std::uint8_t flag) { blatt_ = flag; }

    /// The time-unit flag: 1 for the leaf set of an object whose type "Repräsentiert Zeiteinheit".
    std::uint16_t Zeiteinheit() const { return zeiteinheit_; }
    /// Whether the set is a time unit.
    bool IstZeiteinheit() const { return zeiteinheit_ != 0; }
    /// Sets the time-unit flag.
    void SetzeZeiteinheit(std::uint16_t flag) { zeiteinheit_ = flag; }

    /// The criterion flag: 1 for a set defined by a criterion.
    std::uint16_t Kriterium() const { return kriterium_; }
    /// Whether the set is defined by a criterion.
    bool IstKriteriumsset() const { return kriterium_ != 0; }
    /// Sets the criterion flag.
    void SetzeKriterium(std::uint16_t flag) { kriterium_ = flag; }

    /// Whether the set dialogs show the set as a root (above 0).
    std::uint16_t Sichtbar() const { return sichtbar_; }
    /// Sets the visible flag.
    void SetzeSichtbar(std::uint16_t flag) { sichtbar_ = flag; }

    /// A leaf or criterion set is fixed: the planner can neither delete nor rename it.
    bool IstFest() const { return IstBlatt() || IstKriteriumsset(); }

    /// The set's name.
    const std::string& Name() const { return name_; }
    /// Renames the set.
    void SetzeName(std::string name) { name_ = std::move(name); }

    /// The object of a leaf set, else 0.
    std::uint32_t ObjektId() const { return objektId_; }
    /// Sets the object id.
    void SetzeObjektId(std::uint32_t id) { objektId_ = id; }

    /// The criterion of a criterion set.
    std::uint32_t KriteriumId() const { return kriteriumId_; }
    /// Sets the criterion id.
    void SetzeKriteriumId(std::uint32_t id) { kriteriumId_ = id; }

    /// The number of child edges.
    std::uint32_t AnzahlKinder() const { return kinder_.count(); }
    /// Child i, in the planner's order.
    Set* Kind(std::uint32_t i) const { return kinder_[i]; }
    /// Whether child i is a subset ("Teilmenge") rather than an element ("Menge als Element").
    bool IstTeilmenge(std::uint32_t i) const { return arten_[i]; }
    /// Sets the kind of child edge i.
    void SetzeTeilmenge(std::uint32_t i, bool teilmenge) { arten_[i] = teilmenge; }
    /// The number of parent edges (a parent that has this set twice as child is listed twice).
    std::uint32_t AnzahlEltern() const { return eltern_.count(); }
    /// Parent i.
    Set* Elter(std::uint32_t i) const { return eltern_[i]; }

    /// Appends the child as a subset and this set to the child's parents.
    void FuegeTeilmengeHinzu(Set* kind);

    /// Appends the child as an element and this set to the child's parents.
    void FuegeElementHinzu(Set* kind);

    /// Removes child edge i: this set leaves the child's parents once (a child left without parents
    /// becomes visible), and the later children and kinds move down one place.
    void Entferne(std::uint32_t i);

    /// Swaps child edges i and j together with their kinds.
    void VertauscheKinder(std::uint32_t i, std::uint32_t j);

    /// This set's direct ratings towards other sets, keyed by the other set's id.
    Satzliste<Bewertung>& Bewertungen() { return bewertungen_; }
    /// The direct ratings, read only.
    const Satzliste<Bewertung>& Bewertungen() const { return bewertungen_; }

    /// The number of elements: a leaf has one, its object; otherwise the union of the subset children's
    /// elements and the element children themselves, each reached once, the first way met in a
    /// depth-first walk of the children in order. Cached; recounted while a bulk edit runs.
    std::uint32_t Anzahl();

    /// Invalidates the cached element count.
    void VerwirfAnzahl() { anzahl_ = -1; }

    /// Raises the bulk-edit counter: while it is above 0 every Anzahl recounts.
    static void BeginneMassenbearbeitung() { ++massenbearbeitungen_; }
    /// Lowers the bulk-edit counter.
    static void BeendeMassenbearbeitung();
    /// The bulk-edit counter.
    static std::uint32_t Massenbearbeitungen() { return massenbearbeitungen_; }

    /// Holds the bulk-edit counter raised while it lives (also when an edit throws).
    class Massenbearbeitung {
    public:
        /// Raises the counter.
        Massenbearbeitung() { BeginneMassenbearbeitung(); }
        /// Lowers it again.
        ~Massenbearbeitung() { BeendeMassenbearbeitung(); }
        Massenbearbeitung(const Massenbearbeitung&) = delete;
        Massenbearbeitung& operator=(const Massenbearbeitung&) = delete;
    };

    /// The number among the leaf sets of its kind (time units, other leaves) given by the numbering.
    std::uint32_t Laufnummer() const { return laufnummer_; }
    /// Sets the running number.
    void SetzeLaufnummer(std::uint32_t nummer) { laufnummer_ = nummer; }

    /// The index in the set table's list order given by the numbering (also rewritten, with the same
    /// values, by the table layout).
    std::uint32_t Listenposition() const { return listenposition_; }
    /// Sets the list position.
    void SetzeListenposition(std::uint32_t position) { listenposition_ = position; }

    /// The chronological position of a time unit: +1 per unit, +100000 per small break, +100000000 per
    /// big break; 0 = not placed.
    std::uint32_t Zeitposition() const { return zeitposition_; }
    /// Sets the time position.
    void SetzeZeitposition(std::uint32_t position) { zeitposition_ = position; }
    /// The day of a time unit: its time position divided by 100000000.
    std::uint32_t Tag() const { return zeitposition_ / kGrosseUnterbrechung; }

    /// Working mark of element collection, also the table layout's match mark and the dialogs' path
    /// counter.
    std::uint32_t Besucht() const { return besucht_; }
    /// Sets the working mark.
    void SetzeBesucht(std::uint32_t wert) { besucht_ = wert; }

    /// "Doppelstunden erwünscht": 0 or 1.
    std::uint32_t Doppelstunden() const { return doppelstunden_; }
    /// Sets "Doppelstunden erwünscht".
    void SetzeDoppelstunden(std::uint32_t wert) { doppelstunden_ = wert; }

    /// "Springstundenzahl minimieren": above 0 asks that the gaps of this set's objects be minimised.
    std::uint32_t Springstunden() const { return springstunden_; }
    /// Sets "Springstundenzahl minimieren".
    void SetzeSpringstunden(std::uint32_t wert) { springstunden_ = wert; }

    /// "Ganze Zeitgruppen frei": 0 or 1.
    std::uint32_t GanzeZeitgruppenFrei() const { return ganzeZeitgruppenFrei_; }
    /// Sets "Ganze Zeitgruppen frei".
    void SetzeGanzeZeitgruppenFrei(std::uint32_t wert) { ganzeZeitgruppenFrei_ = wert; }

    /// "Übergeordenete Mengen (oder)": nonzero when the set takes its other settings from its parents.
    std::uint32_t UebergeordneteMengen() const { return uebergeordneteMengen_; }
    /// Sets "Übergeordenete Mengen (oder)".
    void SetzeUebergeordneteMengen(std::uint32_t wert) { uebergeordneteMengen_ = wert; }

    /// The first further wish value (no dialog edits it; stored and inherited like the flags).
    std::uint32_t WeitererWunsch1() const { return weitererWunsch1_; }
    /// Sets the first further wish value.
    void SetzeWeitererWunsch1(std::uint32_t wert) { weitererWunsch1_ = wert; }

    /// The second further wish value.
    std::uint32_t WeitererWunsch2() const { return weitererWunsch2_; }
    /// Sets the second further wish value.
    void SetzeWeitererWunsch2(std::uint32_t wert) { weitererWunsch2_ = wert; }

    /// Writes or reads the record: the six wish values, u16 leaf flag, name, u32 object id, u16
    /// criterion flag, u32 criterion id, u32 id, u16 visible flag, u32 time position, u16 time-unit
    /// flag, the children's ids, the kinds (u16 each), the parents' ids, the rating list. A loaded set
    /// holds its children's and parents' ids until the set table resolves them.
    void Serialize(CArchive& ar);

private:
    friend class Mengentabelle;

    void FuegeKindHinzu(Set* kind, bool teilmenge);
    void Zaehle(std::uint32_t generation, std::uint32_t& zaehler);
    void KopiereBewertungen(const Set& quelle);

    static inline std::uint32_t massenbearbeitungen_ = 0;
    static inline std::uint32_t generation_ = 0;

    std::uint8_t blatt_ = 0;
    std::uint16_t zeiteinheit_ = 0;
    std::uint16_t kriterium_ = 0;
    std::uint16_t sichtbar_ = 1;
    std::string name_ = kOhneNamen;
    std::uint32_t objektId_ = 0;
    std::uint32_t id_;
    std::uint32_t kriteriumId_ = 0;
    VFarray<Set*> kinder_;
    VFarray<bool> arten_;
    VFarray<Set*> eltern_;
    VorbelegteSatzliste<Bewertung> bewertungen_;
    std::uint32_t zaehlstempel_ = 0;
    std::int32_t anzahl_ = -1;
    std::uint32_t laufnummer_ = 0;
    std::uint32_t doppelstunden_ = 0;
    std::uint32_t springstunden_ = 0;
    std::uint32_t ganzeZeitgruppenFrei_ = 0;
    std::uint32_t uebergeordneteMengen_ = 1;
    std::uint32_t weitererWunsch1_ = 0;
    std::uint32_t weitererWunsch2_ = 0;
    std::uint32_t besucht_ = 0;
    std::uint32_t listenposition_ = 0;
    std::uint32_t zeitposition_ = 0;
    // Between reading a record and the set table's resolution, the ids of the children and parents;
    // never kept in the pointer arrays.
    std::vector<std::uint32_t> geleseneKinder_;
    std::vector<std::uint32_t> geleseneEltern_;
};

}  // namespace korvintal
