// The repair of one slot of the sandbox heuristic: the assignment of B objects to A objects is
// changed until the time-slot optimisation can serve every lesson it pairs, first by giving lessons
// with a doubled member way to simpler ones, then by moving unserved rows along cheapest paths.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "containers/VFarray.h"
#include "methods/SandkastenHeuristik.h"
#include "model/Stundenplan.h"

namespace korvintal {

namespace {

// No lesson for a row in that column.
constexpr std::uint32_t kKeineAlternative = 65535;
// The start distance of the shortest paths and the bound below which a target counts.
constexpr std::uint64_t kUnerreicht = 2147483647;
constexpr std::uint64_t kZielgrenze = 1073741823;

}  // namespace

void SandkastenHeuristik::PlatziereSlot(const Set* slot) {
    const std::uint32_t n = n_;
    if (n == 0) {
        return;
    }
    const Matrix<int>& w = *gewichte_;
    const auto zelle = [n](std::uint32_t b, std::uint32_t a) { return static_cast<std::size_t>(b) * n + a; };

    // Trial list: at most one entry per B row, with the row it belongs to.
    std::vector<Stunde> probe;
    std::vector<std::uint32_t> zeileVon;
    probe.reserve(n);
    for (std::uint32_t b = 0; b < n; ++b) {
        if (HatOffene(b, zuordnung_[b])) {
            probe.push_back(Probeeintrag(PaarVon(b, zuordnung_[b])[wahl_[zelle(b, zuordnung_[b])]].vorgabe));
            zeileVon.push_back(b);
        }
    }
    const auto eintragVon = [&](std::uint32_t b) -> Stunde* {
        for (std::size_t i = 0; i < zeileVon.size(); ++i) {
            if (zeileVon[i] == b) return &probe[i];
        }
        return nullptr;
    };
    // The extra list mirrors the trial list before every check, in trial-list order.
    const auto pruefe = [&] {
        VFarray<Stunde*> zusatz;
        for (Stunde& eintrag : probe) zusatz.Add(&eintrag);
        return stundenplan_->OptimiereZeitslot(slot, false, false, &zusatz, nullptr, nullptr);
    };
    // The first pending lesson of a pair without a doubled member, in list order.
    const auto einfache = [&](std::uint32_t b, std::uint32_t a, std::uint32_t ausser) -> std::uint32_t {
        const std::vector<Paarstunde>& paar = PaarVon(b, a);
        for (std::uint32_t k = 0; k < paar.size(); ++k) {
            if (k != ausser && paar[k].rest > 0 && !paar[k].doppelt) return k;
        }
        return kKeineAlternative;
    };

    if (pruefe()) {
        return;
    }

    // Doubled repair: an unserved lesson with a second A or B member gives way to a simpler lesson
    // of the same pair; the first unserved simple lesson ends this stage.
    for (std::uint32_t b = 0; b < n; ++b) {
        const Stunde* eintrag = eintragVon(b);
        if (eintrag == nullptr || eintrag->Konfliktmarken() == 0) continue;
        const std::uint32_t a = zuordnung_[b];
        const std::uint32_t k = wahl_[zelle(b, a)];
        if (!PaarVon(b, a)[k].doppelt) break;
        const std::uint32_t k2 = einfache(b, a, k);
        if (k2 == kKeineAlternative) continue;
        wahl_[zelle(b, a)] = k2;
        const auto i = static_cast<std::size_t>(eintrag - probe.data());
        probe.erase(probe.begin() + static_cast<std::ptrdiff_t>(i));
        zeileVon.erase(zeileVon.begin() + static_cast<std::ptrdiff_t>(i));
        probe.push_back(Probeeintrag(PaarVon(b, a)[k2].vorgabe));
        zeileVon.push_back(b);
    }
    if (pruefe()) {
        return;
    }

    // Re-routing costs, built once from the assignment as it stands now: keeping a pair costs its
    // weight, taking another costs big minus its weight (big alone through a simpler lesson).
    const std::int64_t gross = grossesGewicht_ + 2;
    std::vector<std::int64_t> kosten(static_cast<std::size_t>(n) * n, -1);
    std::vector<std::uint32_t> alternative(static_cast<std::size_t>(n) * n, kKeineAlternative);
    for (std::uint32_t b = 0; b < n; ++b) {
        for (std::uint32_t a = 0; a < n; ++a) {
            if (!HatOffene(b, a)) continue;
            const std::uint32_t k = wahl_[zelle(b, a)];
            if (a == zuordnung_[b]) {
                kosten[zelle(b, a)] = w(b, a);
                alternative[zelle(b, a)] = k;
            } else if (!PaarVon(b, a)[k].doppelt) {
                kosten[zelle(b, a)] = gross - w(b, a);
                alternative[zelle(b, a)] = k;
            } else if (const std::uint32_t k2 = einfache(b, a, kKeineAlternative); k2 != kKeineAlternative) {
                kosten[zelle(b, a)] = gross;
                alternative[zelle(b, a)] = k2;
            }
        }
    }

    std::vector<bool> besucht(n, false);
    std::vector<std::uint32_t> zeileVonSpalte(n, kKeinIndex);
    std::vector<std::uint64_t> abstand(n);
    std::vector<std::uint32_t> vorgaenger(n);
    struct Offen {
        std::uint32_t spalte;
        std::uint64_t abstand;
    };
    std::vector<Offen> offen;
    offen.reserve(n / 2);
    for (std::int32_t versuch = 0; versuch < static_cast<std::int32_t>(n); ++versuch) {
        for (std::uint32_t r = 0; r < n; ++r) zeileVonSpalte[zuordnung_[r]] = r;
        if (pruefe()) {
            return;
        }
        // The unserved row that loses least when it moves; the first in trial-list order on ties.
        std::uint32_t b = kKeinIndex;
        std::int64_t kleinstes = std::numeric_limits<std::int32_t>::max();
        for (std::size_t i = 0; i < probe.size(); ++i) {
            const std::uint32_t r = zeileVon[i];
            if (probe[i].Konfliktmarken() > 0 && !besucht[r] && w(r, zuordnung_[r]) < kleinstes) {
                kleinstes = w(r, zuordnung_[r]);
                b = r;
            }
        }
        if (b == kKeinIndex) {
            return;
        }
        besucht[b] = true;
        const std::uint32_t start = zuordnung_[b];

        // Shortest paths over the columns: a row moving from its column into a freed one frees its own.
        std::fill(abstand.begin(), abstand.end(), kUnerreicht);
        std::fill(vorgaenger.begin(), vorgaenger.end(), kKeinIndex);
        abstand[start] = 0;
        offen.clear();
        offen.push_back({start, 0});
        while (!offen.empty()) {
            std::size_t naechstes = 0;
            for (std::size_t i = 1; i < offen.size(); ++i) {
                if (offen[i].abstand < offen[naechstes].abstand) naechstes = i;
            }
            const std::uint32_t c = offen[naechstes].spalte;
            offen.erase(offen.begin() + static_cast<std::ptrdiff_t>(naechstes));
            for (std::uint32_t r = 0; r < n; ++r) {
                const std::uint32_t ar = zuordnung_[r];
                if (alternative[zelle(r, c)] == kKeineAlternative || kosten[zelle(r, c)] < 0 || !HatOffene(r, ar) ||
                    r == b || ar == c || kosten[zelle(r, ar)] < 0) {
                    continue;
                }
                const std::uint64_t d = static_cast<std::uint64_t>(kosten[zelle(r, ar)]) + abstand[c] +
                                        static_cast<std::uint64_t>(kosten[zelle(r, c)]);
                if (d < abstand[ar]) {
                    abstand[ar] = d;
                    auto eintrag = std::find_if(offen.begin(), offen.end(), [ar](const Offen& o) { return o.spalte == ar; });
                    if (eintrag != offen.end()) {
                        eintrag->abstand = d;
                    } else {
                        offen.push_back({ar, d});
                    }
                    vorgaenger[r] = c;
                }
            }
        }

        std::uint32_t ziel = kKeinIndex;
        std::uint64_t bestesZiel = kZielgrenze;
        for (std::uint32_t t = 0; t < n; ++t) {
            if (t == start || alternative[zelle(b, t)] == kKeineAlternative) continue;
            const std::uint64_t wert = static_cast<std::uint64_t>(kosten[zelle(b, t)]) + abstand[t];
            if (wert < bestesZiel) {
                bestesZiel = wert;
                ziel = t;
            }
        }
        if (ziel == kKeinIndex) {
            continue;
        }

        // Along the path every row takes its new column with the lesson the path was priced with, and
        // that lesson becomes the pair's choice, so the slot commits what it checked.
        const auto nimm = [&](std::uint32_t r, std::uint32_t spalte) {
            zuordnung_[r] = spalte;
            const std::uint32_t k = alternative[zelle(r, spalte)];
            wahl_[zelle(r, spalte)] = k;
            if (Stunde* eintrag = eintragVon(r)) {
                *eintrag = Probeeintrag(PaarVon(r, spalte)[k].vorgabe);
            }
        };
        std::uint32_t c = ziel;
        for (std::uint32_t schritte = 0; c != start && schritte < n; ++schritte) {
            const std::uint32_t r = zeileVonSpalte[c];
            if (r == kKeinIndex || vorgaenger[r] == kKeinIndex) break;
            const std::uint32_t neu = vorgaenger[r];
            nimm(r, neu);
            c = neu;
        }
        nimm(b, ziel);
    }
}

}  // namespace korvintal
