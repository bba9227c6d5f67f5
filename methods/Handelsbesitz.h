#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "methods/Handelsmarkt.h"

namespace korvintal {

/// Gives item (a, b) up from a trader's owned records (RStunde or RStundeIV): b's entry leaves the
/// record of slot a, and the record goes when it holds nothing more. Returns false, changing
/// nothing, when no record holds the item.
template <class R>
bool GibHandelsgutAuf(std::vector<R>& besitz, std::uint32_t a, std::uint32_t b) {
    const auto o = std::find_if(besitz.begin(), besitz.end(), [&](const R& r) { return r.slot == a; });
    const std::int32_t k = o != besitz.end() ? o->Stelle(b) : -1;
    if (k == -1) return false;
    o->ressourcen.erase(o->ressourcen.begin() + k);
    o->bezahlt.erase(o->bezahlt.begin() + k);
    o->wert.erase(o->wert.begin() + k);
    o->geaendert = true;
    if (o->ressourcen.empty()) besitz.erase(o);
    return true;
}

/// The utility of a trader's owned records: 10000 while fewer of them hold at least the demand than
/// there are lessons, else the summed slot scores + 1. A slot's score (cached until the record
/// changes) adds 3 - rating for the slot towards each resource and for every pair of resources,
/// each resource paired with itself included.
template <class R>
std::int32_t BerechneHandelsnutzen(const Handelsmarkt& markt, std::vector<R>& besitz, std::uint32_t bedarf,
                                   std::uint32_t stunden) {
    std::int64_t summe = 0;
    std::uint32_t vollstaendig = 0;
    for (R& o : besitz) {
        if (o.geaendert) {
            std::int32_t punkte = 0;
            for (std::uint32_t k = 0; k < o.ressourcen.size(); ++k) {
                const Set* ressource = markt.Ressource(o.ressourcen[k]);
                punkte += 3 - markt.Bewertung(markt.Slot(o.slot), ressource);
                for (std::uint32_t m = k; m < o.ressourcen.size(); ++m) {
                    punkte += 3 - markt.Bewertung(ressource, markt.Ressource(o.ressourcen[m]));
                }
            }
            o.punkte = punkte;
            o.geaendert = false;
        }
        summe += o.punkte;
        if (o.ressourcen.size() >= bedarf) ++vollstaendig;
    }
    if (vollstaendig < stunden) return 10000;
    return static_cast<std::int32_t>(std::min<std::int64_t>(summe + 1, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace korvintal
