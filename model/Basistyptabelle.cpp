#include "model/Basistyptabelle.h"

#include "model/Ids.h"
#include "model/Objekttabelle.h"
#include "platform/core/CArchive.h"

#include <cassert>

namespace korvintal {

Basistyptabelle::Basistyptabelle(Aenderungszustand* dokument) : Abhaengigkeit(dokument, nullptr, nullptr, nullptr) {}

Basistyptabelle::~Basistyptabelle() = default;

void Basistyptabelle::SetzeObjekttabelle(Objekttabelle* objekte) {
    objekttabelle_ = objekte;
    Verbinde(Dokument(), Quelle(), objekte, Abhaengig2());
}

SingleBasistyp& Basistyptabelle::NeuerTyp() {
    // An id from an earlier run may already be in a loaded list; draw until one is free.
    std::uint32_t id = NeueId();
    while (!typen_.IsAbsent(id)) id = NeueId();
    typen_.Insert(SingleBasistyp(id));
    SingleBasistyp& typ = typen_[id];
    typ.SetzeName(kOhneNamen);
    ErhoeheVersion();
    if (objekttabelle_ != nullptr) objekttabelle_->Aktualisiere(0);
    return typ;
}

void Basistyptabelle::LoescheTyp(std::uint32_t id) {
    typen_.Remove(id);
    ErhoeheVersion();
    SetzeWeitergabeId(id);
    Weitergeben();
}

void Basistyptabelle::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        typen_.Serialize(ar);
        return;
    }
    // The record list loads only into an empty list.
    if (typen_.count() > 0) typen_.RemoveAll();
    typen_.Serialize(ar);
    ErhoeheVersion();
}

}  // namespace korvintal
