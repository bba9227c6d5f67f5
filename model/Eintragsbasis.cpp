#include "model/Eintragsbasis.h"

#include "model/Ids.h"

namespace korvintal {

Eintragsbasis::Eintragsbasis() : id_(NeueEintragsId()) {}

Eintragsbasis::Eintragsbasis(std::uint32_t kapazitaet) : mitglieder_(kapazitaet), id_(NeueEintragsId()) {}

// A copy is what a store or history would get by assigning onto a new entry; taking the id over
// directly saves drawing one that would be overwritten at once.
Eintragsbasis::Eintragsbasis(const Eintragsbasis& quelle)
    : mitglieder_(quelle.mitglieder_), id_(quelle.id_), konfliktmarken_(quelle.konfliktmarken_) {}

Eintragsbasis& Eintragsbasis::operator=(const Eintragsbasis& quelle) {
    if (this == &quelle) {
        return *this;
    }
    mitglieder_ = quelle.mitglieder_;
    id_ = quelle.id_;
    konfliktmarken_ = quelle.konfliktmarken_;
    return *this;
}

Eintragsbasis::~Eintragsbasis() = default;

std::uint32_t Eintragsbasis::Gesamtanzahl() const { return 0; }

void Eintragsbasis::EntferneMitglied(std::uint32_t index) { mitglieder_.RemoveAt(index); }

void Eintragsbasis::LeereMitglieder() { mitglieder_.SetCount(0); }

}  // namespace korvintal
