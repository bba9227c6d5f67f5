#include "model/Gruppenstruktur.h"

#include <algorithm>
#include <unordered_map>

#include "model/Aenderungsprotokoll.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "platform/core/CArchive.h"

namespace korvintal {

namespace {

std::uint64_t Paar(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

}  // namespace

Gruppenstruktur::Gruppenstruktur(Mengentabelle* mengen, Aenderungszustand* dokument)
    : Eintragsspeicher(mengen, dokument) {
    if (mengen_ != nullptr) {
        mengen_->SetzeGruppenstruktur(this);
    }
}

Gruppenstruktur::~Gruppenstruktur() {
    if (mengen_ != nullptr && mengen_->Vorgaben() == this) {
        mengen_->SetzeGruppenstruktur(nullptr);
    }
}

std::uint32_t Gruppenstruktur::Neu(std::uint32_t /*wert*/) { return NeuerEintrag(gruppen_); }

void Gruppenstruktur::NeuesMitglied(std::uint32_t id, std::uint32_t mitglied, std::uint32_t anzahl,
                                    std::int16_t gleiche) {
    gruppen_[id].FuegeMitgliedHinzu(mitglied, anzahl, gleiche);
    // Marked modified like every other change of the requirements, so closing asks to save it.
    Geaendert();
}

void Gruppenstruktur::Editiere(std::uint32_t id) {
    if (editor_ == nullptr) {
        return;
    }
    Gruppe& gruppe = gruppen_[id];
    ErhoeheAenderungszaehler();
    editor_->Bearbeite(&gruppe, mengen_);
    SetzeGeaendert();
}

void Gruppenstruktur::Loesche(std::uint32_t id) {
    Geaendert();
    gruppen_.Remove(id, false);
}

void Gruppenstruktur::Neuberechnen(std::uint32_t id) {
    SetzeGeaendert();
    pair<Gruppe>* knoten = nullptr;
    for (std::uint32_t n = 0; n < gruppen_.count(); ++n) {
        knoten = gruppen_.NextNode(knoten);
        Gruppe& gruppe = knoten->value;
        // A removal moves the later members down, so the same index is looked at again.
        std::uint32_t i = 0;
        while (i < gruppe.Mitgliederzahl()) {
            const std::uint32_t mitglied = gruppe.Mitglied(i);
            if (mitglied == id || mengen_->FindeSet(mitglied) == nullptr) {
                gruppe.EntferneMitglied(i);
            } else {
                ++i;
            }
        }
    }
    ErhoeheDokumentzaehler();
    if (protokoll_ != nullptr) {
        protokoll_->Bereinige();
    }
}

void Gruppenstruktur::Pruefe() {
    mengen_->Nummeriere();
    // Pair counters only for the pairs that occur: the full sets x sets matrix of counters would be
    // mostly zeros that no requirement reads.
    std::unordered_map<std::uint64_t, std::uint16_t> zaehler;
    pair<Gruppe>* knoten = nullptr;
    for (std::uint32_t n = 0; n < gruppen_.count(); ++n) {
        knoten = gruppen_.NextNode(knoten);
        Gruppe& gruppe = knoten->value;
        gruppe.SetzeKonfliktmarken(0);
        const std::uint32_t m = gruppe.Mitgliederzahl();
        for (std::uint32_t i = 0; i < m; ++i) {
            Set* a = gruppe.Mitglied(i) != 0 ? mengen_->FindeSet(gruppe.Mitglied(i)) : nullptr;
            if (a == nullptr) {
                continue;  // separator line, or a member that names no set
            }
            for (std::uint32_t j = i + 1; j < m; ++j) {
                Set* b = gruppe.Mitglied(j) != 0 ? mengen_->FindeSet(gruppe.Mitglied(j)) : nullptr;
                if (b == nullptr) {
                    continue;
                }
                // Both cells are raised, so a set named twice in one requirement counts twice.
                ++zaehler[Paar(a->Id(), b->Id())];
                ++zaehler[Paar(b->Id(), a->Id())];
                const std::uint32_t stand = zaehler[Paar(a->Id(), b->Id())];
                const std::uint32_t anzahlA = a->Anzahl();
                const std::uint32_t anzahlB = b->Anzahl();
                if (stand >= std::max<std::uint32_t>(2, anzahlA) || stand >= std::max<std::uint32_t>(2, anzahlB)) {
                    const bool zeitA = a->IstBlatt() && a->IstZeiteinheit() && anzahlB > 0;
                    const bool zeitB = b->IstBlatt() && b->IstZeiteinheit() && anzahlA > 0;
                    if (zeitA != zeitB) {
                        gruppe.SetzeKonfliktmarken(kKollision);
                    }
                }
            }
        }
    }
}

void Gruppenstruktur::Serialize(CArchive& ar) {
    gruppen_.Serialize(ar);
    ErhoeheAenderungszaehler();
}

}  // namespace korvintal
