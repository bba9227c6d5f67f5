/*
 * Keeps the timetable's entries under their ids and passes edits on to them. The set table points
 * back to the store from construction on, so a set table that was given must outlive it. Adding a
 * member, editing and deleting one entry each end in Geaendert, while the bulk removal raises the
 * counters itself, once for the whole batch.
 */
#include "model/Stundenplan.h"

#include <vector>

#include "model/Aenderungsprotokoll.h"
#include "model/Mengentabelle.h"
#include "platform/core/CArchive.h"

namespace korvintal {

Stundenplan::Stundenplan(Mengentabelle* mengen, Aenderungszustand* dokument)
    : Eintragsspeicher(mengen, dokument), arbeitsmatrix_(4, 4) {
    if (mengen_ != nullptr) {
        mengen_->SetzeStundenplan(this);
    }
}

Stundenplan::~Stundenplan() {
    // Another store may have registered since; its registration must survive the end of this one.
    if (mengen_ != nullptr && mengen_->Stundenplanspeicher() == this) {
        mengen_->SetzeStundenplan(nullptr);
    }
}

std::uint32_t Stundenplan::Neu(std::uint32_t wert) {
    const std::uint32_t id = NeuerEintrag(eintraege_);
    eintraege_[id].SetzeVorgabe(wert);
    return id;
}

void Stundenplan::NeuesMitglied(std::uint32_t id, std::uint32_t mitglied, std::uint32_t /*anzahl*/,
                                std::int16_t /*gleiche*/) {
    eintraege_[id].Mitglieder().Add(mitglied);
    Geaendert();
}

void Stundenplan::Editiere(std::uint32_t id) {
    if (editor_ == nullptr) {
        return;
    }
    // The dialog's result is not looked at, so the entry counts as changed whatever it returns.
    editor_->Bearbeite(mengen_, &eintraege_[id]);
    Geaendert();
}

void Stundenplan::Loesche(std::uint32_t id) {
    eintraege_.Remove(id, false);
    Geaendert();
}

void Stundenplan::Neuberechnen(std::uint32_t id) { AktualisiereNachtrag(0, id); }

void Stundenplan::LoescheUngeschuetzte(bool noRehash) {
    // The ids first: removing while walking the nodes would leave the walk on a freed node.
    std::vector<std::uint32_t> ungeschuetzt;
    ungeschuetzt.reserve(eintraege_.count());
    pair<Stunde>* knoten = nullptr;
    // A null node asks for the first one, and the count ends the walk without a step past the
    // last.
    for (std::uint32_t n = 0; n < eintraege_.count(); ++n) {
        knoten = eintraege_.NextNode(knoten);
        if (!knoten->value.IstGeschuetzt()) {
            ungeschuetzt.push_back(knoten->value.Id());
        }
    }
    for (const std::uint32_t id : ungeschuetzt) {
        eintraege_.Remove(id, noRehash);
    }
    ErhoeheAenderungszaehler();
    if (protokoll_ != nullptr) {
        // The whole history goes: redo and undo steps with the copies they keep, then the buffer.
        protokoll_->Leere();
        protokoll_->Puffer().RemoveAll();
    }
    SetzeGeaendert();
    ErhoeheDokumentzaehler();
}

std::uint32_t Stundenplan::ZaehleUnbesetzbare(const Set* slot, const VFarray<Stunde*>* zusatz,
                                              VFarray<std::int16_t>* marken) {
    std::uint32_t anzahl = 0;
    // With applying off, the entries keep their members. The count stays 0 when the call returns
    // early for want of time-unit or object sets.
    OptimiereZeitslot(slot, false, false, zusatz, &anzahl, marken);
    return anzahl;
}

void Stundenplan::Serialize(CArchive& ar) { eintraege_.Serialize(ar); }

}  // namespace korvintal
