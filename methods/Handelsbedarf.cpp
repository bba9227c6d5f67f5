#include "methods/Handelsbedarf.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "containers/Matrix.h"
#include "containers/VFarray.h"
#include "methods/Handelsmarkt.h"
#include "methods/Zuordnung.h"
#include "model/Gruppe.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stunde.h"
#include "model/Stundenplan.h"

namespace korvintal {

namespace {

// The column of an element, or none when the element is no resource of the market (a time unit,
// or a set without elements that the flattening kept).
bool Spalte(const Set* element, const Handelsmarkt& markt, std::uint32_t& spalte) {
    if (!element->IstBlatt() || element->IstZeiteinheit() || element->Laufnummer() >= markt.NB() ||
        markt.Ressource(element->Laufnummer()) != element) {
        return false;
    }
    spalte = element->Laufnummer();
    return true;
}

std::uint32_t Begrenzt(std::uint64_t wert) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(wert, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

Handelsbedarf Handelsbedarf::Aus(Gruppe& gruppe, Handelsmarkt& markt, std::uint32_t geschuetzt) {
    Handelsbedarf b;
    b.vorgabe = gruppe.Id();
    b.stunden = gruppe.Gesamtanzahl() > geschuetzt ? gruppe.Gesamtanzahl() - geschuetzt : 0;
    Mengentabelle* mengen = markt.Mengen();
    std::uint64_t bedarf = 0, summe = 0;
    for (std::uint32_t i = 0; i < gruppe.Mitgliederzahl(); ++i) {
        Set* set = gruppe.Mitglied(i) != 0 ? mengen->FindeSet(gruppe.Mitglied(i)) : nullptr;
        if (set == nullptr) {
            continue;
        }
        Mitglied m{set, gruppe.AnzahlVon(i), set->Anzahl()};
        summe += m.anzahl;
        if (m.setAnzahl > 0) {
            bedarf += m.anzahl;
        }
        b.mitglieder.push_back(m);
    }
    b.bedarf = Begrenzt(bedarf);
    b.summe = Begrenzt(summe);

    // A member that names exactly as many objects as it needs is fixed: every element is needed.
    // The others need count(m) resources chosen among their elements, one position each.
    std::uint64_t zeilen = 0;
    for (const Mitglied& m : b.mitglieder) {
        if (m.setAnzahl != m.anzahl && m.setAnzahl > 0) {
            zeilen += m.anzahl;
        }
    }
    // The positions are rows of an nB x nB matrix in the market's terms: more of them than there
    // are resources can never be filled.
    if (zeilen > markt.NB()) {
        b.planbar = false;
        return b;
    }
    VFarray<Set*> elemente;
    for (const Mitglied& m : b.mitglieder) {
        const bool fest = m.setAnzahl == m.anzahl;
        if (!fest && m.setAnzahl == 0) {
            continue;
        }
        elemente.SetCount(0);
        mengen->Elemente(m.set, elemente, true);
        std::vector<std::uint32_t> spalten;
        for (const Set* element : elemente) {
            std::uint32_t spalte = 0;
            if (!Spalte(element, markt, spalte)) {
                b.planbar = false;
                return b;
            }
            spalten.push_back(spalte);
        }
        if (fest) {
            b.fest.insert(b.fest.end(), spalten.begin(), spalten.end());
            continue;
        }
        std::sort(spalten.begin(), spalten.end());
        spalten.erase(std::unique(spalten.begin(), spalten.end()), spalten.end());
        for (std::uint32_t r = 0; r < m.anzahl; ++r) {
            b.kandidaten.push_back(spalten);
        }
        b.spalten.insert(b.spalten.end(), spalten.begin(), spalten.end());
    }
    std::sort(b.spalten.begin(), b.spalten.end());
    b.spalten.erase(std::unique(b.spalten.begin(), b.spalten.end()), b.spalten.end());
    b.spaltenIndex.assign(markt.NB(), -1);
    for (std::uint32_t j = 0; j < b.spalten.size(); ++j) {
        b.spaltenIndex[b.spalten[j]] = static_cast<std::int32_t>(j);
    }

    // The matching only asks which resource may fill which position, which is the same in every
    // slot of the run; it is solved once. The matrix holds just the columns of some position, in
    // ascending order, which the matching visits in the same order as the full one.
    const std::uint32_t n = b.Zeilen();
    if (n > 1) {
        Matrix<int> passt(n, static_cast<std::uint32_t>(b.spalten.size()));
        for (std::uint32_t r = 0; r < n; ++r) {
            for (const std::uint32_t spalte : b.kandidaten[r]) {
                passt(r, static_cast<std::uint32_t>(b.spaltenIndex[spalte])) = 1;
            }
        }
        std::vector<std::uint32_t> wahl(n, kKeinPartner);
        BerechnePaarung(passt, wahl.data(), static_cast<int>(n), 0, nullptr);
        b.paarungVollstaendig = true;
        b.paarung.assign(n, kKeinPartner);
        for (std::uint32_t r = 0; r < n; ++r) {
            if (wahl[r] < b.spalten.size()) {
                b.paarung[r] = b.spalten[wahl[r]];
            } else {
                b.paarungVollstaendig = false;
            }
        }
    }
    return b;
}

std::vector<Handelsbedarf> Handelsbedarf::AlleAus(Handelsmarkt& markt) {
    // Hours that protected entries already place stay placed: they are neither planned nor buffered
    // a second time.
    std::unordered_map<std::uint32_t, std::uint32_t> geschuetzt;
    Satzliste<Stunde>& eintraege = markt.Stundenplanspeicher()->Eintraege();
    auto* eintrag = eintraege.NextNode(nullptr);
    for (std::uint32_t i = 0, n = eintraege.count(); i < n; ++i, eintrag = eintraege.NextNode(eintrag)) {
        if (eintrag->value.IstGeschuetzt() && eintrag->value.Vorgabe() != 0) {
            ++geschuetzt[eintrag->value.Vorgabe()];
        }
    }
    std::vector<Handelsbedarf> bedarfe;
    Gruppenstruktur* vorgaben = markt.Vorgaben();
    vorgaben->Beginne();
    struct Schliesse {
        Gruppenstruktur* vorgaben;
        ~Schliesse() { vorgaben->Beende(); }
    } schliesse{vorgaben};
    // Walked without the store's shared cursor, in the same order (newest first).
    Satzliste<Gruppe>& gruppen = vorgaben->Gruppen();
    auto* knoten = gruppen.NextNode(nullptr);
    for (std::uint32_t i = 0, n = gruppen.count(); i < n; ++i, knoten = gruppen.NextNode(knoten)) {
        const auto gefunden = geschuetzt.find(knoten->value.Id());
        bedarfe.push_back(Aus(knoten->value, markt, gefunden != geschuetzt.end() ? gefunden->second : 0));
    }
    return bedarfe;
}

void Handelsbedarf::TrageBieterEin(Handelsmarkt& markt, std::uint32_t index) const {
    Mengentabelle* mengen = markt.Mengen();
    for (std::uint32_t b = 0; b < markt.NB(); ++b) {
        const std::uint32_t ressource = markt.Ressource(b)->Listenposition();
        for (const Mitglied& m : mitglieder) {
            if ((mengen->Relation(m.set->Listenposition(), ressource) & kNachfahre) != 0) {
                markt.Bieter(b).push_back(index);
            }
        }
    }
}

bool Handelsbedarf::Waehle(const std::vector<std::int64_t>& wert, bool paarung, std::vector<std::uint32_t>& wahl) const {
    const std::uint32_t n = Zeilen();
    wahl.assign(n, kKeinPartner);
    if (n == 1) {
        std::int64_t groesster = -200000;
        for (const std::uint32_t spalte : kandidaten[0]) {
            if (wert[spalte] > groesster) {
                groesster = wert[spalte];
                wahl[0] = spalte;
            }
        }
        return wahl[0] != kKeinPartner;
    }
    if (paarung) {
        wahl = this->paarung;
        return paarungVollstaendig;
    }
    // The rows beyond the positions would weigh 0 everywhere, and so would the columns of no
    // position: the assignment is solved on the positions and their resources alone.
    const std::uint32_t m = static_cast<std::uint32_t>(spalten.size());
    const std::uint32_t k = std::max(n, m);
    Matrix<int> gewichte(k, k);
    for (std::uint32_t r = 0; r < n; ++r) {
        for (const std::uint32_t spalte : kandidaten[r]) {
            gewichte(r, static_cast<std::uint32_t>(spaltenIndex[spalte])) = static_cast<int>(wert[spalte]);
        }
    }
    std::vector<std::uint32_t> zuordnung(k, kKeinPartner);
    BerechneZuordnung(gewichte, zuordnung.data());
    bool voll = true;
    for (std::uint32_t r = 0; r < n; ++r) {
        if (zuordnung[r] < m && gewichte(r, zuordnung[r]) > 0) {
            wahl[r] = spalten[zuordnung[r]];
        } else {
            voll = false;
        }
    }
    return voll;
}

}  // namespace korvintal
