#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "containers/Matrix.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"

namespace korvintal {

namespace {

// Shifts a rating of -3 .. +3 into the satisfaction's 1 .. 7.
constexpr std::int32_t kVerschiebung = 4;

// The states of the gap count along one object's time units.
enum class Tageszustand { Tagesbeginn, Belegt, FreiNachBelegt };

bool IstZeitblatt(const Set& set) { return set.IstBlatt() && set.IstZeiteinheit(); }

bool IstObjektblatt(const Set& set) { return set.IstBlatt() && !set.IstZeiteinheit(); }

}  // namespace

void Stundenplan::Bewerte(std::uint32_t& kollisionen, std::uint32_t& fehlend, std::uint32_t& luecken,
                          std::uint32_t& zufriedenheit) {
    kollisionen = 0;
    fehlend = 0;
    luecken = 0;
    zufriedenheit = 0;
    Mengentabelle& mengen = *mengen_;
    // Numbered before the counts are read: an out-of-date numbering could report a plan that has
    // time units and objects as one without.
    mengen.Nummeriere();
    const std::uint32_t t = mengen.AnzahlZeiteinheiten();
    const std::uint32_t o = mengen.AnzahlObjektsets();
    if (t == 0 || o == 0) {
        return;
    }
    Matrix<short> belegt(t, o);
    Beginne();

    // Only a leaf object set placed at a leaf time unit has a cell; a group set or a second time
    // unit beside a time unit has no running number of the right kind and is passed over.
    auto belege = [&](const Set& zeit, Set& objekt) {
        if (!IstZeitblatt(zeit) || !IstObjektblatt(objekt) || objekt.Anzahl() == 0) {
            return;
        }
        if (zeit.Laufnummer() >= t || objekt.Laufnummer() >= o) {
            return;
        }
        short& zelle = belegt(zeit.Laufnummer(), objekt.Laufnummer());
        if (zelle == 1) {
            ++kollisionen;
        } else {
            zelle = 1;
        }
    };

    std::vector<Set*> mitglieder;
    pair<Stunde>* knoten = nullptr;
    for (std::uint32_t n = 0; n < eintraege_.count(); ++n) {
        knoten = eintraege_.NextNode(knoten);
        // Separator lines and ids of sets deleted since the entry was made form no pairs.
        mitglieder.clear();
        for (const std::uint32_t id : knoten->value.Mitglieder()) {
            Set* set = id != 0 ? mengen.FindeSet(id) : nullptr;
            if (set != nullptr) {
                mitglieder.push_back(set);
            }
        }
        for (std::size_t i = 0; i < mitglieder.size(); ++i) {
            for (std::size_t j = i + 1; j < mitglieder.size(); ++j) {
                Set& a = *mitglieder[i];
                Set& b = *mitglieder[j];
                belege(a, b);
                belege(b, a);
                zufriedenheit += static_cast<std::uint32_t>(mengen.Bewertung(&a, &b) + kVerschiebung);
            }
        }
    }

    // The time order is stable, so units at one position keep their list order; a unit taken out
    // of the time course (position 0) comes first and belongs to day 0. The gap wishes are read
    // after the ratings above, which bring the inherited settings up to date.
    std::vector<const Set*> zeitfolge;
    zeitfolge.reserve(t);
    std::vector<std::uint8_t> wunsch(o, 0);
    pair<Set>* setknoten = nullptr;
    for (std::uint32_t n = 0; n < mengen.Sets().count(); ++n) {
        setknoten = mengen.Sets().NextNode(setknoten);
        Set& set = setknoten->value;
        if (set.IstZeiteinheit()) {
            zeitfolge.push_back(&set);
        } else if (set.IstBlatt() && set.Anzahl() > 0 && set.Laufnummer() < o) {
            wunsch[set.Laufnummer()] = set.Springstunden() > 0 ? 1 : 0;
        }
    }
    std::stable_sort(zeitfolge.begin(), zeitfolge.end(),
                     [](const Set* x, const Set* y) { return x->Zeitposition() < y->Zeitposition(); });

    for (std::uint32_t objekt = 0; objekt < o; ++objekt) {
        if (wunsch[objekt] == 0) {
            continue;
        }
        Tageszustand zustand = Tageszustand::Tagesbeginn;
        for (std::size_t k = 0; k < zeitfolge.size(); ++k) {
            const Set& zeit = *zeitfolge[k];
            // A time-unit set that is no leaf has no row: it counts as free.
            const bool istBelegt =
                IstZeitblatt(zeit) && zeit.Laufnummer() < t && belegt(zeit.Laufnummer(), objekt) == 1;
            if (istBelegt) {
                if (zustand == Tageszustand::FreiNachBelegt) {
                    ++luecken;
                }
                zustand = Tageszustand::Belegt;
            } else if (zustand == Tageszustand::Belegt) {
                zustand = Tageszustand::FreiNachBelegt;
            }
            if (k + 1 < zeitfolge.size() && zeitfolge[k + 1]->Tag() != zeit.Tag()) {
                zustand = Tageszustand::Tagesbeginn;
            }
        }
    }

    // Missing lessons: what the requirements ask for beyond the number of entries. Summed wide, so
    // that huge imported lesson counts cannot wrap round to a small figure.
    std::uint64_t verlangt = 0;
    if (Gruppenstruktur* vorgaben = mengen.Vorgaben(); vorgaben != nullptr) {
        const Satzliste<Gruppe>& gruppen = vorgaben->Gruppen();
        const pair<Gruppe>* gknoten = nullptr;
        for (std::uint32_t n = 0; n < gruppen.count(); ++n) {
            gknoten = gruppen.NextNode(gknoten);
            verlangt += gknoten->value.Gesamtanzahl();
        }
    }
    if (verlangt > eintraege_.count()) {
        fehlend = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(verlangt - eintraege_.count(), std::numeric_limits<std::uint32_t>::max()));
    }
    Beende();
}

}  // namespace korvintal
