#include "ui/layout/Tabellenzelle.h"

#include <cassert>
#include <utility>

namespace korvintal {

namespace {

// Most cells hold an entry or two; larger ones grow by doubling.
constexpr std::uint32_t kAnfangsplaetze = 2;

}  // namespace

Tabellenzelle::Tabellenzelle() { eintraege_.reserve(kAnfangsplaetze); }

std::uint32_t Tabellenzelle::FuegeEintragHinzu(std::string erste, std::string zweite, std::uint32_t id) {
    eintraege_.push_back(Eintrag{std::move(erste), std::move(zweite), id});
    return static_cast<std::uint32_t>(eintraege_.size() - 1);
}

void Tabellenzelle::FuegeEintragEin(std::uint32_t index, std::string erste, std::string zweite, std::uint32_t id) {
    assert(index <= eintraege_.size() && "insert position past the end of the cell");
    eintraege_.insert(eintraege_.begin() + index, Eintrag{std::move(erste), std::move(zweite), id});
}

void Tabellenzelle::EntferneEintrag(std::uint32_t index) {
    if (index >= eintraege_.size()) {
        return;
    }
    eintraege_.erase(eintraege_.begin() + index);
    // Give memory back once a large cell has mostly emptied, as the growable arrays do.
    if (eintraege_.size() >= 11 && eintraege_.size() * 3 < eintraege_.capacity()) {
        eintraege_.shrink_to_fit();
    }
}

void Tabellenzelle::Reserviere(std::uint32_t n) {
    eintraege_.clear();
    const std::size_t groesse = n < 10 ? 10 : n;
    // Keep the storage unless it is more than three times too large.
    if (eintraege_.capacity() >= 3 * groesse) {
        std::vector<Eintrag>().swap(eintraege_);
    }
    eintraege_.reserve(groesse);
}

const std::string& Tabellenzelle::ErsteZeile(std::uint32_t i) const {
    assert(i < eintraege_.size() && "entry index past the end of the cell");
    return eintraege_[i].erste;
}

const std::string& Tabellenzelle::ZweiteZeile(std::uint32_t i) const {
    assert(i < eintraege_.size() && "entry index past the end of the cell");
    return eintraege_[i].zweite;
}

std::uint32_t Tabellenzelle::EintragsId(std::uint32_t i) const {
    assert(i < eintraege_.size() && "entry index past the end of the cell");
    return eintraege_[i].id;
}

}  // namespace korvintal
