#include "model/Plandaten.h"

namespace korvintal {

Plandaten::Plandaten()
    : basistypen_(&zustand_), objekte_(&basistypen_, &zustand_), mengen_(&objekte_, &zustand_) {
    Verdrahte();
}

Plandaten::~Plandaten() = default;

// The tables know only some of their neighbours while they are built; the graph is fixed here once
// every node exists, so that no node is ever reached before it is constructed.
void Plandaten::Verdrahte() {
    Abhaengigkeit* const stundenplan = nullptr;      // the timetable store, once the plan holds one
    Abhaengigkeit* const gruppenstruktur = nullptr;  // the requirements store, once the plan holds one
    basistypen_.Verbinde(&zustand_, nullptr, &objekte_, nullptr);
    objekte_.Verbinde(&zustand_, &basistypen_, &mengen_, nullptr);
    mengen_.Verbinde(&zustand_, &objekte_, stundenplan, gruppenstruktur);
}

std::uint32_t* Plandaten::Auswahl(std::int32_t art) { return art == 1 ? &gewaehlteGruppe_ : &gewaehlteStunde_; }

void Plandaten::MerkeAenderung(std::uint32_t id) {
    zustand_.ErhoeheAenderungszaehler();
    letzteAenderung_ = id;
    aenderungsstand_ = zustand_.Aenderungszaehler();
}

}  // namespace korvintal
