#include "model/Objekttabelle.h"

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Ids.h"
#include "platform/core/CArchive.h"
#include "platform/core/Zeichensatz.h"

#include <cassert>
#include <utility>

namespace korvintal {

Objekttabelle::Objekttabelle(Basistyptabelle* typen, Aenderungszustand* dokument)
    : Abhaengigkeit(dokument, typen, nullptr, nullptr), typtabelle_(typen) {
    assert(typen != nullptr && "an object table needs its type table");
    typen->SetzeObjekttabelle(this);
}

Objekttabelle::~Objekttabelle() = default;

void Objekttabelle::Geaendert() {
    ErhoeheVersion();
    // The set table follows only at the next update, but the plan must count as modified at once.
    MarkiereDokument();
}

void Objekttabelle::MarkiereDokument() {
    if (Dokument() != nullptr) Dokument()->SetzeGeaendert();
}

std::uint32_t Objekttabelle::FuegeHinzu(const Stammdatumstyp& objekt) { return objekte_.Insert(objekt); }

Stammdatumstyp* Objekttabelle::NeuesObjekt(std::uint32_t typId) {
    if (typtabelle_->Finde(typId) == nullptr) return nullptr;
    // An id from an earlier run may already be in a loaded list; draw until one is free.
    std::uint32_t id = NeueId();
    while (!objekte_.IsAbsent(id)) id = NeueId();
    Stammdatumstyp neu(typId, id);
    neu.SetzeName(kOhneNamen);
    objekte_.Insert(neu);
    Geaendert();
    return objekte_.Find(id);
}

void Objekttabelle::LoescheObjekt(std::uint32_t id) {
    Geaendert();
    objekte_.Remove(id);
}

void Objekttabelle::AendereName(Stammdatumstyp& objekt, std::string name) {
    objekt.SetzeName(std::move(name));
    Geaendert();
}

void Objekttabelle::AendereKuerzel(Stammdatumstyp& objekt, std::string_view kuerzel) {
    // The dialog's edit takes no more than five characters, counted as code points.
    objekt.SetzeKuerzel(ErsteZeichen(kuerzel, kKuerzelZeichen));
    Geaendert();
}

void Objekttabelle::SetzeWerttext(Stammdatumstyp& objekt, std::uint32_t i, std::string_view text) {
    const SingleBasistyp* typ = typtabelle_->Finde(objekt.TypId());
    if (typ == nullptr || i >= SingleBasistyp::kFelder || i >= objekt.Werte().count()) return;
    switch (typ->Info(i).art) {
        case kFeldText:
            objekt.Wert(i).text = std::string(text);
            break;
        case kFeldZahl:
            objekt.Wert(i).zahl = Data::ZahlAusText(text);
            break;
        default:
            return;
    }
    // Values do not move the version, but the file must still be saved: closing has to ask.
    MarkiereDokument();
}

void Objekttabelle::SetzeCheckbox(Stammdatumstyp& objekt, std::uint32_t i, bool angekreuzt) {
    const SingleBasistyp* typ = typtabelle_->Finde(objekt.TypId());
    if (typ == nullptr || i >= SingleBasistyp::kFelder || i >= objekt.Werte().count()) return;
    if (typ->Info(i).art != kFeldCheckbox) return;
    objekt.Wert(i).checkbox = angekreuzt ? 1 : 0;
    MarkiereDokument();
}

void Objekttabelle::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        objekte_.Serialize(ar);
        ar << reserviert_;
        return;
    }
    // The record list loads only into an empty list.
    if (objekte_.count() > 0) objekte_.RemoveAll();
    objekte_.Serialize(ar);
    ar >> reserviert_;
    ErhoeheVersion();
}

void Objekttabelle::Neuberechnen(std::uint32_t id) {
    // The propagation step has already noted the type table's version as seen.
    objekte_.Anfang();
    while (const Stammdatumstyp* objekt = objekte_.Next()) {
        // Next has already moved the cursor on, so removing this object does not skip the next one.
        if (objekt->TypId() == id || typtabelle_->Finde(objekt->TypId()) == nullptr) {
            objekte_.Remove(objekt->Id());
        }
    }
    ErhoeheVersion();
}

}  // namespace korvintal
