// The set table's matrix of effective ratings: direct ratings where the planner gave one, otherwise
// the mean of what the parents of either set say, and the wish settings inherited from the parents.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/Mengentabelle.h"

namespace korvintal {

namespace {

// A loaded file may hold values off the scale; the readers of the matrix rely on -3 to +3.
std::int32_t AufSkala(std::int64_t wert) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, kBewertungMin, kBewertungMax));
}

}  // namespace

std::int32_t Mengentabelle::BewertungNachNeubau(const Set* a, const Set* b) {
    Nummeriere();
    if (HuelleVeraltet()) BaueHuelle();
    if (bewertungenVeraltet_ || bewertungenGroesse_ != sets_.count()) BaueBewertungsmatrix();
    // Without a matrix of the table's size (a cycle, or no sets) every pair is neutral.
    if (zyklus_ || bewertungenGroesse_ != sets_.count()) return 0;
    assert(a->Listenposition() < bewertungenGroesse_ && b->Listenposition() < bewertungenGroesse_ &&
           "rating of a set that is not in this table");
    return bewertungen_[static_cast<std::size_t>(a->Listenposition()) * bewertungenGroesse_ + b->Listenposition()];
}

std::int32_t Mengentabelle::BewertungNachId(std::uint32_t a, std::uint32_t b) {
    const Set& setA = sets_[a];
    const Set& setB = sets_[b];
    return Bewertung(&setA, &setB);
}

void Mengentabelle::BaueBewertungsmatrix() {
    if (HuelleVeraltet()) BaueHuelle();
    const std::uint32_t s = sets_.count();
    if (zyklus_ || s == 0) return;
    Nummeriere();

    const std::size_t breite = s;
    std::vector<std::int32_t> m(breite * breite, 0);
    const auto zelle = [&m, breite](std::uint32_t i, std::uint32_t j) -> std::int32_t& { return m[i * breite + j]; };
    const auto relation = [this, breite](std::uint32_t i, std::uint32_t j) { return huelle_[i * breite + j]; };

    // The direct parents of each position, once each, as the relation's bit 8 gives them: the means
    // below count a parent once however many edges lead to it.
    std::vector<std::vector<std::uint32_t>> eltern(s);
    std::vector<std::int64_t> vorfahren(s, 0);
    std::vector<std::uint32_t> schlange;
    schlange.reserve(s);
    for (std::uint32_t i = 0; i < s; ++i) {
        for (std::uint32_t j = 0; j < s; ++j) {
            if (j == i) continue;
            if ((relation(i, j) & kVorfahre) != 0) ++vorfahren[i];
            if ((relation(i, j) & kDirekterElter) != 0) eltern[i].push_back(j);
        }
        if (vorfahren[i] == 0) schlange.push_back(i);
        Satzliste<korvintal::Bewertung>& direkte = nachPosition_[i]->Bewertungen();
        pair<korvintal::Bewertung>* knoten = nullptr;
        for (std::uint32_t k = 0; k < direkte.count(); ++k) {
            knoten = direkte.NextNode(knoten);
            // A rating towards a set that has gone (a loaded file) has no cell.
            const Set* bewertet = sets_.Find(knoten->value.id);
            if (bewertet != nullptr) zelle(i, bewertet->Listenposition()) = AufSkala(knoten->value.wert);
        }
    }

    // Every set is taken after all its ancestors, and its pairs in queue order, so every cell read
    // on the right-hand side is already final.
    for (std::size_t h = 0; h < schlange.size(); ++h) {
        const std::uint32_t c = schlange[h];
        for (std::size_t e = 0; e < h; ++e) {
            const std::uint32_t x = schlange[e];
            if (x == c || zelle(c, x) != 0) continue;
            std::int64_t cx = zelle(c, x);
            std::int64_t xc = zelle(x, c);
            std::int64_t n = 0;
            for (const std::uint32_t p : eltern[c]) {
                cx += zelle(p, x);
                xc += zelle(x, p);
                if (zelle(p, x) != 0) ++n;
            }
            for (const std::uint32_t q : eltern[x]) {
                cx += zelle(c, q);
                xc += zelle(q, c);
                if (zelle(c, q) != 0) ++n;
            }
            if (n > 0) {
                cx /= n;
                xc /= n;
            }
            zelle(c, x) = AufSkala(cx);
            zelle(x, c) = AufSkala(xc);
        }

        for (std::uint32_t j = 0; j < s; ++j) {
            if ((relation(c, j) & kNachfahre) == 0) continue;
            if (--vorfahren[j] == 0) schlange.push_back(j);
        }
        vorfahren[c] = std::numeric_limits<std::int64_t>::max();

        Set* set = nachPosition_[c];
        const std::uint32_t anzahlEltern = set->AnzahlEltern();
        if (set->UebergeordneteMengen() != 0 && anzahlEltern > 0) {
            // Sums over the parent edges in 64 bits: the gap wish is a free number.
            std::uint64_t doppel = 0, spring = 0, ganz = 0, weiter1 = 0, weiter2 = 0;
            for (std::uint32_t k = 0; k < anzahlEltern; ++k) {
                const Set* elter = set->Elter(k);
                doppel += elter->Doppelstunden();
                spring += elter->Springstunden();
                ganz += elter->GanzeZeitgruppenFrei();
                weiter1 += elter->WeitererWunsch1();
                weiter2 += elter->WeitererWunsch2();
            }
            const std::uint64_t haelfte = anzahlEltern / 2;
            set->SetzeDoppelstunden(doppel > haelfte ? 1 : 0);
            set->SetzeGanzeZeitgruppenFrei(ganz > haelfte ? 1 : 0);
            set->SetzeWeitererWunsch1(weiter1 > haelfte ? 1 : 0);
            set->SetzeWeitererWunsch2(weiter2 > haelfte ? 1 : 0);
            set->SetzeSpringstunden(static_cast<std::uint32_t>((spring + haelfte) / anzahlEltern));
        }
    }

    bewertungen_ = std::move(m);
    bewertungenGroesse_ = s;
    if (schlange.size() == s) bewertungenVeraltet_ = false;
}

}  // namespace korvintal
