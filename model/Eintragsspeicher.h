#pragma once

#include <cstdint>

#include "containers/Satzliste.h"
#include "model/Abhaengigkeit.h"

namespace korvintal {

class Aenderungszustand;
class Eintragsbasis;
class Mengentabelle;

/// The one interface of the requirements store and the timetable store, so that the table view, the
/// editing commands and the import treat requirements and timetable alike. A store is a node of the
/// change propagation: its source is the set table, its dependents are the two change histories.
/// Iteration runs from the newest entry to the oldest.
class Eintragsspeicher : public Abhaengigkeit {
public:
    /// A store on the given set table (its source) of the given plan; the plan wires in the two
    /// histories as dependents with Verbinde.
    Eintragsspeicher(Mengentabelle* mengen, Aenderungszustand* dokument);
    ~Eintragsspeicher() override;

    /// Makes a new empty entry at the head of the list and returns its id.
    virtual std::uint32_t Neu(std::uint32_t wert) = 0;

    /// Appends a member (with count and flag where the entry keeps them) to entry id.
    virtual void NeuesMitglied(std::uint32_t id, std::uint32_t mitglied, std::uint32_t anzahl,
                               std::int16_t gleiche) = 0;

    /// Opens the editor for entry id (modal); does nothing while no editor is installed.
    virtual void Editiere(std::uint32_t id) = 0;

    /// Removes entry id; an absent id is ignored.
    virtual void Loesche(std::uint32_t id) = 0;

    /// Puts the store's cursor on the newest entry.
    virtual void Anfang() = 0;

    /// The entry under the cursor, advancing the cursor; null at the end.
    virtual Eintragsbasis* Naechster() = 0;

    /// The number of entries.
    virtual std::uint32_t Anzahl() const = 0;

    /// The member count of entry id; NotFound of the record list when absent.
    virtual std::uint32_t Mitgliederzahl(std::uint32_t id) = 0;

    /// Whether no entry has this id.
    virtual bool IstFrei(std::uint32_t id) const = 0;

    /// Refreshes the conflict marks (and in the timetable the scores) that the table view draws.
    virtual void Pruefe() = 0;

    /// The entry with this id; NotFound of the record list when absent.
    virtual Eintragsbasis* Finde(std::uint32_t id) = 0;

    /// Records an edit: raises the change counter and sets the plan's modified flag.
    void Geaendert();

    /// The store's change counter, raised by its editing operations.
    std::uint32_t Aenderungszaehler() const { return aenderungszaehler_; }

    /// The set table that resolves member ids.
    Mengentabelle* Mengen() const { return mengen_; }

protected:
    /// Raises the store's change counter.
    void ErhoeheAenderungszaehler() { ++aenderungszaehler_; }

    /// Sets the plan's modified flag (when the store belongs to a plan).
    void SetzeGeaendert();

    /// Raises the plan's change counter, the views' signal to rebuild.
    void ErhoeheDokumentzaehler();

    /// A new default entry at the head of the list. An id that the list already holds (one loaded
    /// from a file) is not an error of the planner's: a fresh entry, with the next id, is tried.
    template <class T>
    static std::uint32_t NeuerEintrag(Satzliste<T>& liste) {
        for (int versuch = 1;; ++versuch) {
            try {
                return liste.New();
            } catch (const typename Satzliste<T>::Duplicate&) {
                if (versuch == kVersucheBeiDoppelterId) {
                    throw;
                }
            }
        }
    }

    Mengentabelle* mengen_;

private:
    static constexpr int kVersucheBeiDoppelterId = 1000;

    std::uint32_t aenderungszaehler_ = 0;
};

}  // namespace korvintal
