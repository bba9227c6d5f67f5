#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "methods/Handelsbedarf.h"
#include "methods/Handelsmarkt.h"

namespace korvintal {

/// Writes one complete owned slot of a trader as a timetable entry of its requirement: the slot's
/// time unit, the resources held there in list order, then every member set without elements.
void SchreibeHandelsstunde(const Handelsmarkt& markt, const Handelsbedarf& bedarf, std::uint32_t slot,
                           const std::vector<std::uint32_t>& ressourcen);

/// Puts the lessons of a requirement that the market did not place into the timetable's copy buffer,
/// one undoable copy step per lesson, each a copy of a template entry that names every element of a
/// member needing all of them and the member set of every other member.
void PuffereHandelsstunden(const Handelsmarkt& markt, const Handelsbedarf& bedarf, std::uint32_t anzahl);

/// The take-over of a trading method: every trader's owned records that hold exactly its demand
/// become timetable entries, those in a slot the trader still wishes first, up to its lessons; the
/// rest of its lessons go to the copy buffer.
template <class H>
void SchreibeHandelsergebnis(const Handelsmarkt& markt, const std::vector<H>& haendler) {
    std::vector<std::uint16_t> marken(markt.NA(), 0);
    for (const H& h : haendler) {
        const Handelsbedarf& bedarf = h.Bedarf();
        std::fill(marken.begin(), marken.end(), std::uint16_t{0});
        for (const auto& w : h.Wuensche()) {
            if (w.slot < marken.size()) marken[w.slot] = 1;
        }
        std::uint32_t gesetzt = 0;
        for (const std::uint16_t durchgang : {std::uint16_t{1}, std::uint16_t{0}}) {
            for (const auto& o : h.Besitz()) {
                if (gesetzt == bedarf.stunden) break;
                if (marken[o.slot] != durchgang || o.ressourcen.size() != bedarf.bedarf) continue;
                SchreibeHandelsstunde(markt, bedarf, o.slot, o.ressourcen);
                ++gesetzt;
            }
        }
        PuffereHandelsstunden(markt, bedarf, bedarf.stunden - gesetzt);
    }
}

}  // namespace korvintal
