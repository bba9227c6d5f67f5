/*
 * Records edits in the store's own counter and, when there is a plan, in its modified flag and
 * counter.
 */
#include "model/Eintragsspeicher.h"

#include "model/Aenderungszustand.h"
#include "model/Mengentabelle.h"

namespace korvintal {

Eintragsspeicher::Eintragsspeicher(Mengentabelle* mengen, Aenderungszustand* dokument)
    : Abhaengigkeit(dokument, mengen), mengen_(mengen) {}

Eintragsspeicher::~Eintragsspeicher() = default;

void Eintragsspeicher::Geaendert() {
    ErhoeheAenderungszaehler();
    SetzeGeaendert();
}

void Eintragsspeicher::SetzeGeaendert() {
    if (Dokument() != nullptr) {
        Dokument()->SetzeGeaendert(true);
    }
}

// Geaendert does not call this, so recording an edit does not by itself request this raise.
void Eintragsspeicher::ErhoeheDokumentzaehler() {
    if (Dokument() != nullptr) {
        Dokument()->ErhoeheAenderungszaehler();
    }
}

}  // namespace korvintal
