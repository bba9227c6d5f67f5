// Placing the entries of the store into the grid of a table layout.

#include <cassert>
#include <string>
#include <vector>

#include "model/Eintragsbasis.h"
#include "model/Eintragsspeicher.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "platform/core/Zeichensatz.h"
#include "ui/layout/Tabellenlayout.h"

namespace korvintal {

namespace {

// The number of member names a cell shows per entry, and the characters of each.
constexpr std::uint32_t kNamen = 4;
constexpr std::uint32_t kZeichenJeName = 4;
constexpr std::uint32_t kEbenenJeEintrag = 2 * kAnsichtsebenen;  // the column levels, then the rows

}  // namespace

// One entry on its way into the cells: its member sets (null where an id names no set), their
// short names and the counters that tell which members the headers already say.
struct Tabellenlayout::Platzierung {
    Eintragsbasis& eintrag;
    const std::unordered_set<std::uint32_t>* vorher;
    std::vector<Set*> sets;
    std::vector<std::string> namen;
    std::vector<std::int16_t> zaehler;
    std::string anfang;
};

// Every set gets its list position as its index in the list (the numbering's values) and a cleared
// working mark, which serves the placement as the match mark.
void Tabellenlayout::BereiteMarkenVor() {
    pair<Set>* knoten = nullptr;
    Satzliste<Set>& sets = mengen_->Sets();
    for (std::uint32_t i = 0; i < sets.count(); ++i) {
        knoten = sets.NextNode(knoten);
        knoten->value.SetzeBesucht(0);
        knoten->value.SetzeListenposition(i);
    }
}

void Tabellenlayout::PlatziereAlle() {
    BereiteMarkenVor();
    quelle_->Anfang();
    for (std::uint32_t n = 0; n < quelle_->Anzahl(); ++n) {
        Eintragsbasis* eintrag = quelle_->Naechster();
        if (eintrag == nullptr) break;
        Platziere(*eintrag, nullptr);
    }
}

// A full build places the entries in store order and appends each to its cells; the one entry of an
// incremental build goes to the place in each cell where the full build would have put it: after
// the entries that come before it in the store.
void Tabellenlayout::PlatziereEinen(std::uint32_t id) {
    BereiteMarkenVor();
    std::unordered_set<std::uint32_t> vorher;
    quelle_->Anfang();
    for (std::uint32_t n = 0; n < quelle_->Anzahl(); ++n) {
        Eintragsbasis* eintrag = quelle_->Naechster();
        if (eintrag == nullptr || eintrag->Id() == id) break;
        vorher.insert(eintrag->Id());
    }
    Platziere(*quelle_->Finde(id), &vorher);
}

// The conflict location of a full build: the last placement of the last entry in store order that
// carries conflict marks and stands somewhere in the grid.
void Tabellenlayout::SucheKonflikt() {
    konfliktzeile_ = konfliktspalte_ = konfliktindex_ = -1;
    std::uint32_t letzter = 0;
    bool gefunden = false;
    quelle_->Anfang();
    for (std::uint32_t n = 0; n < quelle_->Anzahl(); ++n) {
        Eintragsbasis* eintrag = quelle_->Naechster();
        if (eintrag == nullptr) break;
        if (static_cast<std::int16_t>(eintrag->Konfliktmarken()) > 0 && letzterPlatz_.count(eintrag->Id()) != 0) {
            letzter = eintrag->Id();
            gefunden = true;
        }
    }
    if (!gefunden) return;
    const std::uint32_t platz = letzterPlatz_.at(letzter);
    const std::uint32_t spalte = platz % spalten_;
    const std::uint32_t zeile = platz / spalten_;
    Tabellenzelle* zelle = HoleZelle(spalte, zeile);
    for (std::uint32_t i = 0; i < zelle->Anzahl(); ++i) {
        if (zelle->EintragsId(i) == letzter) {
            konfliktzeile_ = static_cast<std::int32_t>(zeile);
            konfliktspalte_ = static_cast<std::int32_t>(spalte);
            konfliktindex_ = static_cast<std::int32_t>(i);
        }
    }
}

void Tabellenlayout::Platziere(Eintragsbasis& eintrag, const std::unordered_set<std::uint32_t>* vorher) {
    Platzierung p{eintrag, vorher, {}, {}, {}, {}};
    const std::uint32_t m = eintrag.Mitgliederzahl();
    p.sets.resize(m, nullptr);
    p.namen.resize(m);
    p.zaehler.assign(m, 0);
    // Members whose id names no set (separator lines, deleted sets) take part in nothing.
    for (std::uint32_t i = 0; i < m; ++i) {
        const std::uint32_t id = eintrag.Mitglied(i);
        p.sets[i] = id != 0 ? mengen_->FindeSet(id) : nullptr;
        if (p.sets[i] != nullptr) {
            p.namen[i] = ErsteZeichen(p.sets[i]->Name(), kZeichenJeName) + " ";
        }
    }
    if (eintrag.Gesamtanzahl() != 0) {
        p.anfang = std::to_string(eintrag.Gesamtanzahl()) + ":";
    }

    // The match mark lives in the sets' working mark; only the level members are ever read, so only
    // they are cleared. The list positions are those of the numbering at the start of the build.
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        for (const Art art : {kSpalten, kZeilen, kAuswahl, kHilight}) {
            if (Ids(art)[k] == 0) continue;
            for (Set* t : mitglieder_[art][k]) t->SetzeBesucht(0);
        }
    }
    for (std::uint32_t i = 0; i < m; ++i) {
        Set* s = p.sets[i];
        if (s == nullptr) continue;
        for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
            for (const Art art : {kSpalten, kZeilen, kAuswahl, kHilight}) {
                if (Ids(art)[k] == 0) continue;
                for (Set* t : mitglieder_[art][k]) {
                    if (mengen_->Relation(s->Listenposition(), t->Listenposition()) != 0) {
                        t->SetzeBesucht(i + 1);  // a later member overwrites an earlier one
                    }
                }
            }
        }
    }

    // The page: every page level with a set must have its current member matched.
    std::uint64_t rest = Produkt(anzahl_[kAuswahl]);
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        rest /= anzahl_[kAuswahl][k];
        if (rest == 0) rest = 1;  // only after a saturated product
        if (auswahl[k] == 0) continue;
        const auto j = static_cast<std::uint32_t>((seitenposition_ / rest) % anzahl_[kAuswahl][k]);
        const std::uint32_t marke = mitglieder_[kAuswahl][k][j]->Besucht();
        if (marke == 0) return;
        ++p.zaehler[marke - 1];
    }

    // The highlight is decided the same way, but it only marks the entry.
    bool hatHilight = false;
    bool alleGetroffen = true;
    rest = Produkt(anzahl_[kHilight]);
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        rest /= anzahl_[kHilight][k];
        if (rest == 0) rest = 1;
        if (hilight[k] == 0) continue;
        hatHilight = true;
        const auto j = static_cast<std::uint32_t>((hilightposition_ / rest) % anzahl_[kHilight][k]);
        if (mitglieder_[kHilight][k][j]->Besucht() == 0) alleGetroffen = false;
    }
    eintrag.SetzeHervorhebung(hatHilight && alleGetroffen ? 1 : 0);

    PlatziereInZellen(p, 0, 0, 0);
}

// The six column and row levels as nested loops, column level 0 outermost. While a member of a level
// is fixed, the entry member that matched it counts as said by the headers.
void Tabellenlayout::PlatziereInZellen(Platzierung& p, std::uint32_t ebene, std::uint64_t spalte, std::uint64_t zeile) {
    if (ebene == kEbenenJeEintrag) {
        SchreibeInZelle(p, static_cast<std::uint32_t>(spalte), static_cast<std::uint32_t>(zeile));
        return;
    }
    const bool spaltenebene = ebene < kAnsichtsebenen;
    const std::uint32_t k = ebene % kAnsichtsebenen;
    const Art art = spaltenebene ? kSpalten : kZeilen;
    if (Ids(art)[k] == 0) {
        PlatziereInZellen(p, ebene + 1, spalte, zeile);  // count 1, index 0: the number stays
        return;
    }
    const std::uint32_t c = anzahl_[art][k];
    for (std::uint32_t i = 0; i < c; ++i) {
        const std::uint32_t marke = mitglieder_[art][k][i]->Besucht();
        if (marke == 0) continue;
        ++p.zaehler[marke - 1];
        PlatziereInZellen(p, ebene + 1, spaltenebene ? spalte * c + i : spalte, spaltenebene ? zeile : zeile * c + i);
        --p.zaehler[marke - 1];
    }
}

// The two text lines name first what the cell's headers and the page do not say.
void Tabellenlayout::SchreibeInZelle(Platzierung& p, std::uint32_t spalte, std::uint32_t zeile) {
    std::string erste = p.anfang;
    std::string zweite;
    std::uint32_t n = 0;
    for (const bool gesagt : {false, true}) {
        for (std::uint32_t i = 0; i < p.sets.size() && n < kNamen; ++i) {
            if (p.sets[i] == nullptr || (p.zaehler[i] > 0) != gesagt) continue;
            (n < kNamen / 2 ? erste : zweite) += p.namen[i];
            ++n;
        }
    }

    Tabellenzelle* zelle = HoleZelle(spalte, zeile);
    std::uint32_t index;
    if (p.vorher == nullptr) {
        index = zelle->FuegeEintragHinzu(std::move(erste), std::move(zweite), p.eintrag.Id());
    } else {
        index = 0;
        for (std::uint32_t i = 0; i < zelle->Anzahl(); ++i) {
            if (p.vorher->count(zelle->EintragsId(i)) != 0) ++index;
        }
        zelle->FuegeEintragEin(index, std::move(erste), std::move(zweite), p.eintrag.Id());
    }
    if (zelle->Anzahl() > groessteZelle_) groessteZelle_ = zelle->Anzahl();
    letzterPlatz_[p.eintrag.Id()] = zeile * spalten_ + spalte;
    if (static_cast<std::int16_t>(p.eintrag.Konfliktmarken()) > 0) {
        konfliktzeile_ = static_cast<std::int32_t>(zeile);
        konfliktspalte_ = static_cast<std::int32_t>(spalte);
        konfliktindex_ = static_cast<std::int32_t>(index);
    }
}

}  // namespace korvintal
