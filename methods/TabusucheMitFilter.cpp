#include "methods/TabusucheMitFilter.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "containers/Satzliste.h"
#include "model/Gruppe.h"
#include "model/Gruppenstruktur.h"

namespace korvintal {

TabusucheMitFilter::TabusucheMitFilter() : filter_(0) {}

TabusucheMitFilter::~TabusucheMitFilter() = default;

void TabusucheMitFilter::Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) {
    Tabusuche::Vorbereiten(vorgaben, stundenplan);
    filter_.Vorbereiten(vorgaben, stundenplan);
    neustartzaehler_ = 0;
    if (!IstVorbereitet()) {
        return;
    }
    auto* knoten = vorgaben->Gruppen().NextNode(nullptr);
    for (std::uint32_t l = 0, n = vorgaben->Anzahl(); l < n; ++l, knoten = vorgaben->Gruppen().NextNode(knoten)) {
        knoten->value.SetzeArbeitsindex(l);
    }
}

bool TabusucheMitFilter::FiltertNeu() const {
    // Without a type pair the filter's pair lists are empty, and a restart would clear the whole
    // placement: an empty timetable that looks like the best result.
    return filter_.IstVorbereitet() && filter_.TypA() != 0 && filter_.TypB() != 0 && filter_.N() > 0;
}

std::int32_t TabusucheMitFilter::Schritt(std::int32_t aktuell, std::int32_t gesamt) {
    const std::int32_t wert = Tabusuche::Schritt(aktuell, gesamt);
    if (!IstVorbereitet()) {
        return wert;
    }
    ++neustartzaehler_;
    if (neustartzaehler_ > DritteZahl()) {
        neustartzaehler_ = 0;
        if (FiltertNeu()) {
            StarteNeu(aktuell, gesamt);
        }
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Gesamt(), 0, INT32_MAX - 1)) + 1;
}

void TabusucheMitFilter::StarteNeu(std::int32_t aktuell, std::int32_t gesamt) {
    const std::vector<std::uint32_t> vorher = StundenJeLektion();
    Matrix<short>& belegung = Belegung();
    filter_.StarteNeu(aktuell, gesamt, belegung);
    // The filter knows nothing of protected hours: they go back into their cells.
    for (std::uint32_t l = 0; l < AnzahlLektionen(); ++l) {
        for (std::uint32_t t = 0; t < AnzahlSlots(); ++t) {
            if (IstFest(l, t)) {
                belegung(l, t) = 1;
            }
        }
    }
    // The filter keeps only pair lessons, and of those only what a slot's pairing takes; every hour it
    // took out goes back into a free slot, so that a restart re-orders the hours but never loses one.
    const std::vector<std::uint32_t> nachher = StundenJeLektion();
    for (std::uint32_t l = 0; l < AnzahlLektionen(); ++l) {
        if (nachher[l] < vorher[l]) {
            PlatziereStunden(l, vorher[l] - nachher[l]);
        }
    }
    // Day counts and object marks follow the new placement, as its costs and total do.
    BewerteNeu();
    MerkeFallsBester();
}

void TabusucheMitFilter::Uebernehmen() { Tabusuche::Uebernehmen(); }

void TabusucheMitFilter::Aufraeumen() {
    Tabusuche::Aufraeumen();
    filter_.Aufraeumen();
    neustartzaehler_ = 0;
}

}  // namespace korvintal
