#include "model/Plandaten.h"

#include <string>

#include "platform/core/CArchive.h"

namespace korvintal {

namespace {

// The smallest record a saved view can be: six u32 on each of three levels and an empty name.
constexpr std::size_t kKleinsteAnsicht = 3 * 6 * 4 + 1;

// The view storage a file may ask for. The system's own files never come near it (the array grows
// by doubling from 10 and halves again when emptied), so a larger value can only be damage, and
// believing it would allocate that many definitions before the first one is read.
constexpr std::uint32_t kHoechsteAnsichtskapazitaet = 1u << 16;

}  // namespace

Plandaten::Plandaten()
    : basistypen_(&zustand_),
      objekte_(&basistypen_, &zustand_),
      mengen_(&objekte_, &zustand_),
      vorgaben_(&mengen_, &zustand_),
      stundenplan_(&mengen_, &zustand_),
      stundenprotokoll_(&stundenplan_.Eintraege(), &mengen_, &zustand_),
      gruppenprotokoll_(&vorgaben_.Gruppen(), &mengen_, &zustand_) {
    Verdrahte();
}

Plandaten::~Plandaten() = default;

// The tables know only some of their neighbours while they are built; the graph is fixed here once
// every node exists, so that no node is ever reached before it is constructed. Both stores hand
// their updates to both histories, the timetable's history first.
void Plandaten::Verdrahte() {
    basistypen_.Verbinde(&zustand_, nullptr, &objekte_, nullptr);
    objekte_.Verbinde(&zustand_, &basistypen_, &mengen_, nullptr);
    mengen_.Verbinde(&zustand_, &objekte_, &stundenplan_, &vorgaben_);
    stundenplan_.Verbinde(&zustand_, &mengen_, &stundenprotokoll_, &gruppenprotokoll_);
    vorgaben_.Verbinde(&zustand_, &mengen_, &stundenprotokoll_, &gruppenprotokoll_);
    stundenprotokoll_.Verbinde(&zustand_, &mengen_, nullptr, nullptr);
    gruppenprotokoll_.Verbinde(&zustand_, &mengen_, nullptr, nullptr);
    // Clearing the timetable empties its history; the requirements' recompute cleans theirs.
    stundenplan_.SetzeProtokoll(&stundenprotokoll_);
    vorgaben_.SetzeProtokoll(&gruppenprotokoll_);
}

std::uint32_t* Plandaten::Auswahl(std::int32_t art) { return art == 1 ? &gewaehlteGruppe_ : &gewaehlteStunde_; }

void Plandaten::MerkeAenderung(std::uint32_t id) {
    zustand_.ErhoeheAenderungszaehler();
    letzteAenderung_ = id;
    aenderungsstand_ = zustand_.Aenderungszaehler();
}

// The colours dialog and the font command change what the file holds; without the flag, closing
// the plan would drop such a change without asking.
void Plandaten::SetzeFarben(const Farbeinstellungen& farben) {
    if (farben == farben_) return;
    farben_ = farben;
    zustand_.SetzeGeaendert();
}

void Plandaten::SetzeSchrift(const std::optional<Schriftsatz>& schrift) {
    if (schrift == schrift_) return;
    schrift_ = schrift;
    zustand_.SetzeGeaendert();
}

void Plandaten::Serialize(CArchive& ar) {
    basistypen_.Serialize(ar);
    objekte_.Serialize(ar);
    mengen_.Serialize(ar);
    vorgaben_.Serialize(ar);
    stundenplan_.Serialize(ar);
    stundenprotokoll_.Serialize(ar);
    gruppenprotokoll_.Serialize(ar);
    SerializeAnsichten(ar);
    farben_.Serialize(ar);
    SerializeSchrift(ar);
    // Bytes after the font are ignored, as they always were: nothing of the plan can be there.
    zustand_.ErhoeheAenderungszaehler();
    if (ar.IsLoading()) {
        zustand_.SetzeGeaendert(false);
    }
}

void Plandaten::SerializeAnsichten(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << ansichten_.capacity() << ansichten_.count();
        for (Ansichtsbasis& ansicht : ansichten_) ansicht.Serialize(ar);
        return;
    }
    std::uint32_t kapazitaet = 0;
    std::uint32_t anzahl = 0;
    ar >> kapazitaet >> anzahl;
    if (anzahl > kapazitaet) {
        throw Varray<Ansichtsbasis>::CreateError();  // the array itself refuses such a size
    }
    if (anzahl > ar.Verbleibend() / kKleinsteAnsicht || kapazitaet > kHoechsteAnsichtskapazitaet) {
        throw CArchiveException("Plandaten: Ansichtsliste größer als die Datei", ar.Position());
    }
    ansichten_.SetSize(kapazitaet, anzahl, false);
    for (Ansichtsbasis& ansicht : ansichten_) ansicht.Serialize(ar);
}

void Plandaten::SerializeSchrift(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<std::uint32_t>(schrift_ ? 1 : 0);
        if (schrift_) ar.Schreibe(schrift_->data(), schrift_->size());
        return;
    }
    std::uint32_t vorhanden = 0;
    ar >> vorhanden;
    if (vorhanden > 1) {
        // The file knows only "no font" and "font follows"; anything else is not ours to guess.
        throw CArchiveException("Plandaten: unbekannte Schriftkennung " + std::to_string(vorhanden),
                                ar.Position() - 4);
    }
    if (vorhanden == 0) {
        schrift_.reset();
        return;
    }
    Schriftsatz schrift{};
    ar.Lies(schrift.data(), schrift.size());
    schrift_ = schrift;
}

}  // namespace korvintal
