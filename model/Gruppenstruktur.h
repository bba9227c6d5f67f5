#pragma once

#include <cstddef>
#include <cstdint>

#include "containers/Satzliste.h"
#include "model/Eintragsspeicher.h"
#include "model/Gruppe.h"

namespace korvintal {

template <class T>
class Aenderungsprotokoll;

class Aenderungszustand;
class CArchive;
class Mengentabelle;

/// The editor of one requirement, a modal dialog that the user interface installs in the store.
class Gruppeneditor {
public:
    virtual ~Gruppeneditor() = default;

    /// Edits the requirement modally against the set table; returns the dialog's result.
    virtual int Bearbeite(Gruppe* gruppe, Mengentabelle* mengen) = 0;
};

/// The requirements store ("Vorgaben"): every requirement of the plan, keyed by entry id. Keeps its
/// requirements free of members that are no longer sets and marks the requirements that tie a set to
/// the same single time unit a second time.
class Gruppenstruktur : public Eintragsspeicher {
public:
    /// An empty store on the set table; registers itself there as the plan's requirements store.
    Gruppenstruktur(Mengentabelle* mengen, Aenderungszustand* dokument);
    ~Gruppenstruktur() override;

    Gruppenstruktur(const Gruppenstruktur&) = delete;
    Gruppenstruktur& operator=(const Gruppenstruktur&) = delete;

    /// A new empty requirement at the head of the list; the value is ignored.
    std::uint32_t Neu(std::uint32_t wert) override;

    /// Appends member, count and flag to requirement id; raises the change counter.
    void NeuesMitglied(std::uint32_t id, std::uint32_t mitglied, std::uint32_t anzahl, std::int16_t gleiche) override;

    /// Raises the change counter, then runs the installed editor on requirement id.
    void Editiere(std::uint32_t id) override;

    /// Records the change (Geaendert), then removes requirement id.
    void Loesche(std::uint32_t id) override;

    void Anfang() override { gruppen_.Anfang(); }
    Gruppe* Naechster() override { return gruppen_.Next(); }
    std::uint32_t Anzahl() const override { return gruppen_.count(); }
    std::uint32_t Mitgliederzahl(std::uint32_t id) override { return gruppen_[id].Mitgliederzahl(); }
    bool IstFrei(std::uint32_t id) const override { return gruppen_.IsAbsent(id); }
    Gruppe* Finde(std::uint32_t id) override { return &gruppen_[id]; }

    /// Refreshes the conflict marks: a requirement gets kKollision when it is the second (or later,
    /// in list order) to tie the same set to the same single time unit.
    void Pruefe() override;

    /// Writes or reads the requirements list (file section 4); raises the change counter either way.
    void Serialize(CArchive& ar);

    /// The requirements, keyed by entry id (container 0 of the requirements history).
    Satzliste<Gruppe>& Gruppen() { return gruppen_; }
    /// The requirements, read only.
    const Satzliste<Gruppe>& Gruppen() const { return gruppen_; }

    /// Installs the editor dialog (null removes it).
    void SetzeEditor(Gruppeneditor* editor) { editor_ = editor; }

    /// Installs the requirements history whose copy buffer Neuberechnen cleans (null removes it).
    void SetzeProtokoll(Aenderungsprotokoll<Gruppe>* protokoll) { protokoll_ = protokoll; }
    /// The installed requirements history, or null.
    Aenderungsprotokoll<Gruppe>* Protokoll() const { return protokoll_; }
    /// Whether a requirements history is installed.
    bool HatProtokoll() const { return protokoll_ != nullptr; }

protected:
    /// After a change of the set table (id = a deleted set, or 0): removes from every requirement each
    /// member that is id or names no set (separator lines included) with its count and flag, raises
    /// the plan's change counter and cleans the history's copy buffer.
    void Neuberechnen(std::uint32_t id) override;

private:
    Gruppeneditor* editor_ = nullptr;
    VorbelegteSatzliste<Gruppe> gruppen_;
    Aenderungsprotokoll<Gruppe>* protokoll_ = nullptr;
};

}  // namespace korvintal
