#pragma once

#include <array>
#include <cstdint>

#include "containers/Satzliste.h"
#include "model/Abhaengigkeit.h"
#include "model/Gruppe.h"
#include "model/Stunde.h"

namespace korvintal {

class Aenderungszustand;
class CArchive;
class Mengentabelle;

/// Container number of a history step: the store's own entry list.
inline constexpr std::uint32_t kEintragsliste = 0;
/// Container number of a history step: the copy buffer.
inline constexpr std::uint32_t kPuffer = 1;
/// Container number of a history step: the redo store.
inline constexpr std::uint32_t kWiederholspeicher = 2;
/// Container number of a history step: the undo store.
inline constexpr std::uint32_t kRueckgaengigspeicher = 3;

/// The number of places in the ring of steps; one stays free, so at most 29 steps can be undone.
inline constexpr std::uint32_t kProtokollschritte = 30;

/// One step of a change history: an entry went from one container to another, either moved (it
/// left the source) or copied (the source kept it), named by its id in each.
struct Protokollschritt {
    std::uint32_t quelle = 0;      ///< source container, kEintragsliste .. kRueckgaengigspeicher
    std::uint32_t ziel = 0;        ///< target container
    std::uint32_t verschoben = 0;  ///< 1 when the entry left the source, 0 when a copy went to the target
    std::uint32_t quellId = 0;     ///< the entry's id in the source
    std::uint32_t zielId = 0;      ///< the entry's id in the target

    bool operator==(const Protokollschritt&) const = default;
};

/// The part of a change history that does not depend on the kind of entry: the propagation node
/// (source: the set table; no dependents; nothing to recompute) and the ring of the last 30 steps
/// with its three indexes. Undo steps are tail .. head-1, redo steps head .. redo end-1, modulo 30.
class Aenderungsprotokollbasis : public Abhaengigkeit {
public:
    /// Whether "Rückgängig" has a step to take back (head != tail).
    bool KannRueckgaengig() const { return kopf_ != schwanz_; }

    /// Whether "Wiederherstellen" has a step to do again (head != redo end).
    bool KannWiederherstellen() const { return kopf_ != wiederholende_; }

    /// The ring index where the next step is written.
    std::uint32_t Kopf() const { return kopf_; }

    /// The ring index of the oldest step.
    std::uint32_t Schwanz() const { return schwanz_; }

    /// The ring index one past the last step that can be redone.
    std::uint32_t Wiederholende() const { return wiederholende_; }

    /// The step in ring slot i (< 30), also outside the live range.
    const Protokollschritt& Schritt(std::uint32_t i) const;

    /// The number of steps that can be undone.
    std::uint32_t AnzahlRueckgaengig() const { return (kopf_ + kProtokollschritte - schwanz_) % kProtokollschritte; }

    /// The number of steps that can be redone.
    std::uint32_t AnzahlWiederholbar() const {
        return (wiederholende_ + kProtokollschritte - kopf_) % kProtokollschritte;
    }

protected:
    Aenderungsprotokollbasis(Mengentabelle* mengen, Aenderungszustand* dokument);
    ~Aenderungsprotokollbasis() override;

    /// The history's own recompute after a change of the set table: nothing to do.
    void Neuberechnen(std::uint32_t id) override;

    /// Writes or reads the 30 steps (in the file's field order: target, source, id in source, id in
    /// target, moved), then tail, head and redo end. A redo end above 30 loads as 0; a head or tail
    /// outside the ring, or a step naming a container above 3, is a damaged file (CArchiveException,
    /// the ring unchanged).
    void SerializeRing(CArchive& ar);

    /// Sets the plan's modified flag: the history's lists and ring are part of the plan file.
    void MerkeGeaendert();

    std::array<Protokollschritt, kProtokollschritte> schritte_{};
    std::uint32_t kopf_ = 0;
    std::uint32_t schwanz_ = 0;
    std::uint32_t wiederholende_ = 0;
    Mengentabelle* mengen_;
};

/// The change history of one kind of entry (T = Stunde for the timetable, Gruppe for the
/// requirements): the copy buffer ("Zwischenablage") of entries the planner cut or copied, the undo
/// and redo stores that keep entries for steps that may be taken back or done again, and the ring
/// of steps. Moving or copying an entry inserts a copy made by the entry's assignment at the head of
/// the target list. A step is written only once its change has succeeded; a step whose entry has
/// gone meanwhile (cleaned out of the buffer, say) is dropped instead of being replayed. Every change
/// of the history sets the plan's modified flag, since the history is saved with the plan.
template <class T>
class Aenderungsprotokoll : public Aenderungsprotokollbasis {
public:
    /// An empty history over the store's entry list (container 0; may be null and be set later)
    /// whose set table cleans the copy buffer.
    Aenderungsprotokoll(Satzliste<T>* eintraege, Mengentabelle* mengen, Aenderungszustand* dokument);
    ~Aenderungsprotokoll() override;

    Aenderungsprotokoll(const Aenderungsprotokoll&) = delete;
    Aenderungsprotokoll& operator=(const Aenderungsprotokoll&) = delete;

    /// Connects the store's entry list as container 0.
    void SetzeEintraege(Satzliste<T>* eintraege) { eintraege_ = eintraege; }

    /// Puts a copy of store entry id under a new id (NeueId) into the copy buffer and returns it.
    /// With ersetzen, the newest buffered entry first moves to the undo store as a step of its own,
    /// so the buffer acts as a one-place clipboard. An id not in the store throws NotFound and
    /// changes nothing.
    T* KopiereInPuffer(std::uint32_t id, bool ersetzen);

    /// Moves store entry id into the undo store: the removing half of "Ausschneiden".
    void Entferne(std::uint32_t id);

    /// Takes the newest undo step back; nothing when there is none.
    void Rueckgaengig();

    /// Does the step at the head again; nothing when there is none.
    void Wiederherstellen();

    /// Drops the oldest undo step with the entry it keeps in the redo or undo store.
    void VerwirfAeltesten();

    /// Drops every redo step with the entries it keeps in the redo or undo store.
    void VerwirfWiederholbare();

    /// Drops every undo and every redo step with the entries they keep; the copy buffer stays.
    void Leere();

    /// Strips from the buffered entries every member that names no set (separator lines included)
    /// and erases the entries left without members; the undo and redo stores are not touched.
    void Bereinige();

    /// The id of the i-th buffered entry from the newest (0-based), or 0 when there is none. Moves
    /// the copy buffer's cursor.
    std::uint32_t HolePufferschluessel(int i);

    /// Records a step whose change the caller has already made (a new entry inserted into the store
    /// is the step kWiederholspeicher -> kEintragsliste, moved): discards the redo steps first, and
    /// drops the oldest step when the ring is full.
    void ZeichneAuf(const Protokollschritt& schritt);

    /// Moves entry id from container quelle to container ziel (same id) and records the step; returns
    /// the entry in ziel. A missing entry throws NotFound and changes nothing; on Duplicate nothing is
    /// recorded (the redo steps are gone, as before every new step).
    T* Verschiebe(std::uint32_t quelle, std::uint32_t ziel, std::uint32_t id);

    /// Copies entry id of container quelle into container ziel under a new id (NeueId, drawn again
    /// while ziel holds it) and records the step; returns the copy. A missing entry throws NotFound
    /// and changes nothing.
    T* KopiereUnterNeuerId(std::uint32_t quelle, std::uint32_t ziel, std::uint32_t id);

    /// Container c: kEintragsliste (null until connected), kPuffer, kWiederholspeicher,
    /// kRueckgaengigspeicher; null for any other number.
    Satzliste<T>* Container(std::uint32_t c);

    /// The copy buffer, newest entry first.
    Satzliste<T>& Puffer() { return puffer_; }
    /// The copy buffer, read only.
    const Satzliste<T>& Puffer() const { return puffer_; }
    /// The entries that redo steps need back.
    Satzliste<T>& Wiederholspeicher() { return wiederholspeicher_; }
    /// The entries that undo steps need back.
    Satzliste<T>& Rueckgaengigspeicher() { return rueckgaengigspeicher_; }

    /// Writes or reads the history's part of the plan file: the redo store, the copy buffer and the
    /// undo store (record lists), then the ring. Loading reverses each list, as every list does.
    void Serialize(CArchive& ar);

private:
    void Verzeichne(const Protokollschritt& schritt);
    void VerwirfAeltestenSchritt();
    Satzliste<T>& Liste(std::uint32_t c);

    VorbelegteSatzliste<T> puffer_;
    VorbelegteSatzliste<T> rueckgaengigspeicher_;
    VorbelegteSatzliste<T> wiederholspeicher_;
    Satzliste<T>* eintraege_;
};

extern template class Aenderungsprotokoll<Stunde>;
extern template class Aenderungsprotokoll<Gruppe>;

}  // namespace korvintal
