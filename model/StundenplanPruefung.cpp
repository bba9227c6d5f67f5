#include <algorithm>
#include <cassert>
#include <cstddef>

#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"

namespace korvintal {

namespace {

bool IstZeitblatt(const Set* set) { return set->IstBlatt() && set->IstZeiteinheit(); }

}  // namespace

void Stundenplan::Pruefe() {
    mengen_->Nummeriere();
    Pruefdaten& p = pruefung_;
    const std::uint32_t zeiteinheiten = mengen_->AnzahlZeiteinheiten();
    const std::uint32_t sets = mengen_->Anzahl();

    // A pair collides only where one side is a time unit and the other has elements: a pair without
    // a time unit never marks, so only the pairs with one need an owner. They are few enough for a
    // table by running number and list position, which the stamps clear at no cost.
    const std::size_t zellen = static_cast<std::size_t>(zeiteinheiten) * sets;
    if (p.paarStempel.size() != zellen) {
        p.paarStempel.assign(zellen, 0);
        p.paarBesitzer.assign(zellen, nullptr);
    }
    if (++p.stempel == 0) {
        std::fill(p.paarStempel.begin(), p.paarStempel.end(), 0);
        p.stempel = 1;
    }
    const auto besitzer = [&p, sets, zeiteinheiten](const Set* a, const Set* b) -> Stunde*& {
        // One cell per unordered pair: of two time units, the one earlier in the list names the row.
        const Set* zeit = a;
        const Set* anderes = b;
        if (!IstZeitblatt(a) || (IstZeitblatt(b) && b->Listenposition() < a->Listenposition())) {
            std::swap(zeit, anderes);
        }
        assert(zeit->Laufnummer() < zeiteinheiten && anderes->Listenposition() < sets && "a set of the numbered table");
        const std::size_t zelle = static_cast<std::size_t>(zeit->Laufnummer()) * sets + anderes->Listenposition();
        if (p.paarStempel[zelle] != p.stempel) {
            p.paarStempel[zelle] = p.stempel;
            p.paarBesitzer[zelle] = nullptr;
        }
        return p.paarBesitzer[zelle];
    };

    // The entries of each time unit are gathered on the way, for the slot checks below.
    p.proSlot.resize(zeiteinheiten);
    for (std::vector<Stunde*>& liste : p.proSlot) {
        liste.clear();
    }

    pair<Stunde>* knoten = nullptr;
    for (std::uint32_t n = 0; n < eintraege_.count(); ++n) {
        knoten = eintraege_.NextNode(knoten);
        Stunde& stunde = knoten->value;
        stunde.SetzeKonfliktmarken(0);
        // Separator lines, and sets deleted after the entry was made, stay null and are skipped.
        p.mitglieder.clear();
        for (const std::uint32_t mitglied : stunde.Mitglieder()) {
            p.mitglieder.push_back(mitglied != 0 ? mengen_->FindeSet(mitglied) : nullptr);
        }
        if (stunde.Probemarke() != 0) {
            for (std::vector<Stunde*>& liste : p.proSlot) {
                liste.push_back(&stunde);
            }
        } else {
            for (const Set* set : p.mitglieder) {
                if (set != nullptr && IstZeitblatt(set)) {
                    std::vector<Stunde*>& liste = p.proSlot[set->Laufnummer()];
                    if (liste.empty() || liste.back() != &stunde) {
                        liste.push_back(&stunde);  // an entry naming its slot twice is taken once
                    }
                }
            }
        }

        std::int32_t wertung = 0;
        std::int32_t bewertet = 0;
        bool hart = false;
        const auto m = static_cast<std::uint32_t>(p.mitglieder.size());
        for (std::uint32_t i = 0; i < m; ++i) {
            Set* a = p.mitglieder[i];
            if (a == nullptr) {
                continue;
            }
            for (std::uint32_t j = i + 1; j < m; ++j) {
                Set* b = p.mitglieder[j];
                if (b == nullptr) {
                    continue;
                }
                if (IstZeitblatt(a) || IstZeitblatt(b)) {
                    Stunde*& inhaber = besitzer(a, b);
                    if (inhaber != nullptr) {
                        const bool zeitA = a->IstBlatt() && a->IstZeiteinheit() && b->Anzahl() > 0;
                        const bool zeitB = b->IstBlatt() && b->IstZeiteinheit() && a->Anzahl() > 0;
                        if (zeitA != zeitB) {
                            stunde.MarkiereKonflikt(kKollision);
                            inhaber->MarkiereKonflikt(kKollision);
                        }
                    }
                    inhaber = &stunde;
                }
                const std::int32_t r = mengen_->Bewertung(a, b);
                if (r != 0) {
                    ++bewertet;
                }
                wertung += r;
                if (r == -3) {
                    hart = true;
                }
            }
        }
        wertung *= 100;
        if (bewertet > 0) {
            wertung /= bewertet;
        }
        if (hart) {
            wertung = -300;
        }
        stunde.SetzeWertung(wertung);
    }

    // Every time-unit slot in list order, as OptimiereZeitslot checks it, with the entries gathered
    // above; a slot check without object sets would return at once.
    if (mengen_->AnzahlObjektsets() == 0) {
        return;
    }
    BeginneKandidatenrunde();
    for (std::uint32_t t = 0; t < zeiteinheiten; ++t) {
        const Set* slot = mengen_->Zeiteinheit(t);
        zeitslot_.genommen.clear();
        if (slot->Id() != 0) {
            zeitslot_.genommen.assign(p.proSlot[t].begin(), p.proSlot[t].end());
        }
        BearbeiteZeitslot(slot, false, false, nullptr, nullptr, nullptr);
    }
}

}  // namespace korvintal
