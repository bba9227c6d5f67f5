// The set table's derived structures of the hierarchy: the containment relation with the cycle
// test, the numbering, element collection and the change of child kinds.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "model/Mengentabelle.h"

namespace korvintal {

namespace {

// The cells of an S x S array; a product that size_t cannot hold is refused rather than wrapped.
std::size_t Zellen(std::uint32_t s) {
    if (s != 0 && s > std::numeric_limits<std::size_t>::max() / s) {
        throw std::length_error("set table: too many sets for a relation of all pairs");
    }
    return static_cast<std::size_t>(s) * s;
}

}  // namespace

void Mengentabelle::BaueHuelle() {
    const std::uint32_t s = sets_.count();
    std::vector<std::uint16_t> huelle(Zellen(s), 0);
    std::vector<Set*> nachPosition = SetsInListenfolge();
    bewertungenVeraltet_ = true;
    for (std::uint32_t i = 0; i < s; ++i) nachPosition[i]->SetzeListenposition(i);

    for (std::uint32_t i = 0; i < s; ++i) {
        const Set* set = nachPosition[i];
        std::uint16_t* zeile = &huelle[static_cast<std::size_t>(i) * s];
        for (std::uint32_t k = 0; k < set->AnzahlKinder(); ++k) {
            zeile[set->Kind(k)->Listenposition()] |= kNachfahre | kDirektesKind;
        }
        for (std::uint32_t k = 0; k < set->AnzahlEltern(); ++k) {
            zeile[set->Elter(k)->Listenposition()] |= kVorfahre | kDirekterElter;
        }
    }
    for (std::uint32_t i = 0; i < s; ++i) huelle[static_cast<std::size_t>(i) * s + i] = 15;

    // Warshall over the two reachability bits; a row whose cell (i, k) carries neither adds nothing.
    for (std::uint32_t k = 0; k < s; ++k) {
        const std::uint16_t* zeileK = &huelle[static_cast<std::size_t>(k) * s];
        for (std::uint32_t i = 0; i < s; ++i) {
            std::uint16_t* zeileI = &huelle[static_cast<std::size_t>(i) * s];
            const std::uint16_t maske = zeileI[k] & (kNachfahre | kVorfahre);
            if (maske == 0) continue;
            for (std::uint32_t j = 0; j < s; ++j) zeileI[j] |= maske & zeileK[j];
        }
    }

    // Both sets of a pair that reach each other lie on a cycle, and both are shown as roots so that
    // the planner finds the cycle in the trees.
    zyklus_ = false;
    for (std::uint32_t i = 0; i < s; ++i) {
        const std::uint16_t* zeile = &huelle[static_cast<std::size_t>(i) * s];
        for (std::uint32_t j = i + 1; j < s; ++j) {
            if ((zeile[j] & (kNachfahre | kVorfahre)) == (kNachfahre | kVorfahre)) {
                nachPosition[i]->SetzeSichtbar(1);
                nachPosition[j]->SetzeSichtbar(1);
                zyklus_ = true;
            }
        }
    }

    huelle_ = std::move(huelle);
    nachPosition_ = std::move(nachPosition);
    huelleGroesse_ = s;
    huelleVeraltet_ = false;
}

bool Mengentabelle::PruefeHuelle() {
    if (!HuelleVeraltet()) return true;
    BaueHuelle();
    return !zyklus_;
}

bool Mengentabelle::IstZyklenfrei() {
    huelleVeraltet_ = true;
    return PruefeHuelle();
}

void Mengentabelle::Nummeriere() {
    // A table whose size moved since the last numbering is renumbered as well: the lists of leaf sets
    // would otherwise still hold sets that have gone.
    if (!nummerierungVeraltet_ && nummerierteAnzahl_ == sets_.count()) return;
    anzahlZeiteinheiten_ = 0;
    anzahlObjektsets_ = 0;
    zeiteinheiten_.clear();
    objektsets_.clear();
    std::uint32_t position = 0;
    pair<Set>* knoten = nullptr;
    for (std::uint32_t i = 0; i < sets_.count(); ++i) {
        knoten = sets_.NextNode(knoten);
        Set& set = knoten->value;
        set.SetzeListenposition(position++);
        if (!set.IstBlatt()) continue;
        if (set.IstZeiteinheit()) {
            set.SetzeLaufnummer(anzahlZeiteinheiten_++);
            zeiteinheiten_.push_back(&set);
        } else {
            set.SetzeLaufnummer(anzahlObjektsets_++);
            objektsets_.push_back(&set);
        }
    }
    nummerierteAnzahl_ = sets_.count();
    nummerierungVeraltet_ = false;
}

void Mengentabelle::Elemente(Set* set, VFarray<Set*>& liste, bool flach) {
    if (set->IstBlatt() || (!flach && set->Anzahl() == 0)) {
        liste.Add(set);
        return;
    }
    pair<Set>* knoten = nullptr;
    for (std::uint32_t i = 0; i < sets_.count(); ++i) {
        knoten = sets_.NextNode(knoten);
        knoten->value.SetzeBesucht(0);
    }
    Sammle(set, liste, flach);
}

void Mengentabelle::Sammle(Set* set, VFarray<Set*>& liste, bool flach) {
    // The visited marks stop the walk at sets already met, so it also ends on a cyclic graph.
    if (set->Besucht() != 0) return;
    set->SetzeBesucht(1);
    if (set->IstBlatt()) {
        liste.Add(set);
        return;
    }
    for (std::uint32_t i = 0; i < set->AnzahlKinder(); ++i) {
        Set* kind = set->Kind(i);
        if (kind->Besucht() != 0) continue;
        if (!flach && !set->IstTeilmenge(i)) {
            kind->SetzeBesucht(1);
            liste.Add(kind);
        } else {
            Sammle(kind, liste, flach);
        }
    }
}

void Mengentabelle::SetzeElementart(Set* a, Set* b, bool teilmenge) {
    if (teilmenge && b->IstBlatt()) return;
    Nummeriere();
    // "Inside a" is bit 1 of a's row, which includes a itself.
    const auto innen = [this, a](const Set* x) {
        return (Relation(a->Listenposition(), x->Listenposition()) & kNachfahre) != 0;
    };
    const auto setzeKanten = [](Set* elter, const Set* kind, bool art) {
        for (std::uint32_t i = 0; i < elter->AnzahlKinder(); ++i) {
            if (elter->Kind(i) == kind) elter->SetzeTeilmenge(i, art);
        }
    };
    for (std::uint32_t k = 0; k < b->AnzahlEltern(); ++k) {
        Set* p = b->Elter(k);
        if (teilmenge) {
            if (innen(p)) setzeKanten(p, b, true);
            continue;
        }
        if (p == a || !innen(p)) continue;
        for (std::uint32_t m = 0; m < p->AnzahlEltern(); ++m) {
            Set* q = p->Elter(m);
            if (innen(q)) setzeKanten(q, p, false);
        }
    }
    VerwirfAnzahlen();
    ErhoeheVersion();
    MeldeAenderung();
}

}  // namespace korvintal
