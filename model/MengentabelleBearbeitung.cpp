// The edits that the set, criteria, wishes and time-course dialogs make to the set table. The dialogs
// only show the table and call these; every edit marks the plan modified.

#include <cassert>
#include <set>
#include <utility>

#include "model/Ids.h"
#include "model/Mengentabelle.h"

namespace korvintal {

Set& Mengentabelle::NeuesSet() {
    nummerierungVeraltet_ = true;
    const Set neu(NeueSetId());
    const std::uint32_t id = sets_.Insert(neu);
    MeldeAenderung();
    return sets_[id];
}

bool Mengentabelle::MacheZuTeilmenge(Set& a, Set& b) {
    if (&a == &b || a.IstBlatt() || b.IstBlatt() || b.IstKriteriumsset()) return false;
    b.FuegeTeilmengeHinzu(&a);
    huelleVeraltet_ = true;
    VerwirfAnzahlen();
    MeldeAenderung();
    return true;
}

bool Mengentabelle::MacheZuElement(Set& a, Set& b) {
    if (&a == &b || b.IstBlatt() || b.IstKriteriumsset()) return false;
    b.FuegeElementHinzu(&a);
    huelleVeraltet_ = true;
    VerwirfAnzahlen();
    MeldeAenderung();
    return true;
}

bool Mengentabelle::EntferneAusElter(Set& elter, Set& kind) {
    // A set about to lose its only parent must stay reachable in the trees.
    if (kind.AnzahlEltern() < 2) {
        kind.SetzeSichtbar(1);
        MeldeAenderung();
    }
    if (elter.IstKriteriumsset()) return false;
    for (std::uint32_t i = 0; i < elter.AnzahlKinder(); ++i) {
        if (elter.Kind(i) != &kind) continue;
        elter.Entferne(i);
        huelleVeraltet_ = true;
        VerwirfAnzahlen();
        MeldeAenderung();
        return true;
    }
    return false;
}

bool Mengentabelle::LoescheWennNichtFest(std::uint32_t id) {
    nummerierungVeraltet_ = true;
    const Set* set = sets_.Find(id);
    if (set == nullptr || set->IstFest()) return false;
    LoescheSet(id);
    MeldeAenderung();
    return true;
}

void Mengentabelle::Verschiebe(Set& elter, Set& kind, bool hoeher) {
    const std::uint32_t n = elter.AnzahlKinder();
    bool bewegt = false;
    // Walking towards the end when moving up (and back when moving down) carries a run of
    // occurrences along one place each.
    if (hoeher) {
        for (std::uint32_t i = 1; i < n; ++i) {
            if (elter.Kind(i) != &kind) continue;
            elter.VertauscheKinder(i - 1, i);
            bewegt = true;
        }
    } else {
        for (std::uint32_t i = n; i-- > 1;) {
            if (elter.Kind(i - 1) != &kind) continue;
            elter.VertauscheKinder(i - 1, i);
            bewegt = true;
        }
    }
    if (!bewegt) return;
    // The order of the children decides how a set reached twice is counted.
    VerwirfAnzahlen();
    MeldeAenderung();
}

bool Mengentabelle::SchalteSichtbarkeit(Set& set) {
    if (set.AnzahlEltern() == 0) return false;
    set.SetzeSichtbar(set.Sichtbar() != 0 ? 0 : 1);
    MeldeAenderung();
    return true;
}

bool Mengentabelle::Benenne(Set& set, std::string name) {
    if (set.IstFest()) return false;
    set.SetzeName(std::move(name));
    MeldeAenderung();
    return true;
}

Criterium Mengentabelle::NeuesKriterium() const {
    std::uint32_t id = NeueId();
    while (!kriterien_.IsAbsent(id)) id = NeueId();
    Criterium neu(id);
    neu.SetzeName(Set::kOhneNamen);
    return neu;
}

void Mengentabelle::ErsetzeKriterien(const std::vector<Criterium>& kriterien) {
    // Checked before the list is emptied, so that a refused list leaves the criteria as they were.
    std::set<std::uint32_t> ids;
    for (const Criterium& kriterium : kriterien) {
        if (!ids.insert(kriterium.Id()).second) throw Satzliste<Criterium>::Duplicate{kriterium.Id() + 1};
    }
    kriterien_.RemoveAll();
    for (const Criterium& kriterium : kriterien) kriterien_.Insert(kriterium);
    MeldeAenderung();
}

std::int32_t Mengentabelle::Verhaeltnis(Set& a, Set& b) {
    if (&a == &b) return 0;
    if (const korvintal::Bewertung* direkt = a.Bewertungen().Find(b.Id())) return direkt->wert;
    a.Bewertungen().Insert(korvintal::Bewertung{b.Id(), 0});
    if (b.Bewertungen().IsAbsent(a.Id())) b.Bewertungen().Insert(korvintal::Bewertung{a.Id(), 0});
    MeldeAenderung();
    return 0;
}

void Mengentabelle::SetzeVerhaeltnis(Set& a, Set& b, std::int32_t wert) {
    assert(wert >= kBewertungMin && wert <= kBewertungMax && "rating off the scale");
    if (&a == &b) return;
    const auto setze = [wert](Set& von, const Set& zu) {
        if (korvintal::Bewertung* direkt = von.Bewertungen().Find(zu.Id())) {
            direkt->wert = wert;
        } else {
            von.Bewertungen().Insert(korvintal::Bewertung{zu.Id(), wert});
        }
    };
    setze(a, b);
    setze(b, a);
    MeldeAenderung();
}

void Mengentabelle::SetzeWuensche(Set& set, bool uebergeordnete, std::uint32_t doppelstunden,
                                  std::uint32_t springstunden, std::uint32_t ganzeZeitgruppenFrei) {
    set.SetzeUebergeordneteMengen(uebergeordnete ? 1 : 0);
    // Settings taken from the parents are not the planner's; the next build of the rating matrix
    // overwrites them anyway.
    if (!uebergeordnete) {
        set.SetzeDoppelstunden(doppelstunden);
        set.SetzeSpringstunden(springstunden);
        set.SetzeGanzeZeitgruppenFrei(ganzeZeitgruppenFrei);
    }
    MeldeAenderung();
}

void Mengentabelle::SetzeZeitablauf(const std::vector<Zeitablaufzeile>& zeilen) {
    std::uint32_t position = 0;
    for (const Zeitablaufzeile& zeile : zeilen) {
        switch (zeile.art) {
            case Zeitablaufzeile::Art::KleineUnterbrechung:
                position += kKleineUnterbrechung;
                break;
            case Zeitablaufzeile::Art::GrosseUnterbrechung:
                position += kGrosseUnterbrechung;
                break;
            case Zeitablaufzeile::Art::Zeiteinheit:
                ++position;
                if (Set* set = sets_.Find(zeile.setId)) set->SetzeZeitposition(position);
                break;
        }
    }
    MeldeAenderung();
}

std::vector<Zeitablaufzeile> Mengentabelle::Zeitablauf() {
    std::vector<const Set*> folge;
    for (const Set* set : SetsInListenfolge()) {
        if (set->Zeitposition() == 0) continue;
        auto stelle = folge.begin();
        while (stelle != folge.end() && (*stelle)->Zeitposition() < set->Zeitposition()) ++stelle;
        folge.insert(stelle, set);
    }
    std::vector<Zeitablaufzeile> zeilen;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        if (i > 0) {
            // Several breaks in a row show as one line, the big one winning.
            const std::uint32_t abstand = folge[i]->Zeitposition() - folge[i - 1]->Zeitposition();
            if (abstand > kGrosseUnterbrechung) {
                zeilen.push_back({Zeitablaufzeile::Art::GrosseUnterbrechung, 0});
            } else if (abstand > kKleineUnterbrechung) {
                zeilen.push_back({Zeitablaufzeile::Art::KleineUnterbrechung, 0});
            }
        }
        zeilen.push_back({Zeitablaufzeile::Art::Zeiteinheit, folge[i]->Id()});
    }
    return zeilen;
}

void Mengentabelle::NimmAusZeitablauf(Set& set) {
    set.SetzeZeitposition(0);
    MeldeAenderung();
}

}  // namespace korvintal
