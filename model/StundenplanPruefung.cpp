#include <unordered_map>

#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"

namespace korvintal {

namespace {

// One key per unordered pair: the owner is always written to both cells of a pair at once.
std::uint64_t Paar(std::uint32_t a, std::uint32_t b) {
    return a < b ? (static_cast<std::uint64_t>(a) << 32) | b : (static_cast<std::uint64_t>(b) << 32) | a;
}

}  // namespace

void Stundenplan::Pruefe() {
    mengen_->Nummeriere();
    // The owner of each pair of sets that occurs; the sets x sets matrix of the pairs would be mostly
    // empty cells that no entry reads.
    std::unordered_map<std::uint64_t, Stunde*> besitzer;
    pair<Stunde>* knoten = nullptr;
    for (std::uint32_t n = 0; n < eintraege_.count(); ++n) {
        knoten = eintraege_.NextNode(knoten);
        Stunde& stunde = knoten->value;
        stunde.SetzeKonfliktmarken(0);
        std::int32_t wertung = 0;
        std::int32_t bewertet = 0;
        bool hart = false;
        const std::uint32_t m = stunde.Mitgliederzahl();
        for (std::uint32_t i = 0; i < m; ++i) {
            Set* a = stunde.Mitglied(i) != 0 ? mengen_->FindeSet(stunde.Mitglied(i)) : nullptr;
            if (a == nullptr) {
                continue;  // separator line, or a set deleted after the entry was made
            }
            for (std::uint32_t j = i + 1; j < m; ++j) {
                Set* b = stunde.Mitglied(j) != 0 ? mengen_->FindeSet(stunde.Mitglied(j)) : nullptr;
                if (b == nullptr) {
                    continue;
                }
                Stunde*& inhaber = besitzer[Paar(a->Id(), b->Id())];
                if (inhaber != nullptr) {
                    const bool zeitA = a->IstBlatt() && a->IstZeiteinheit() && b->Anzahl() > 0;
                    const bool zeitB = b->IstBlatt() && b->IstZeiteinheit() && a->Anzahl() > 0;
                    if (zeitA != zeitB) {
                        stunde.MarkiereKonflikt(kKollision);
                        inhaber->MarkiereKonflikt(kKollision);
                    }
                }
                inhaber = &stunde;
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
    // Every time-unit slot in list order; the numbering ran above, so the running numbers follow it.
    for (std::uint32_t t = 0; t < mengen_->AnzahlZeiteinheiten(); ++t) {
        OptimiereZeitslot(mengen_->Zeiteinheit(t), false, false, nullptr, nullptr, nullptr);
    }
}

}  // namespace korvintal
