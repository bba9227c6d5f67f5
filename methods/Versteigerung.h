#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "methods/Handelsmarkt.h"

namespace korvintal {

/// One auction round of a trading method over every item (slot a outer, resource b inner), with a
/// second-price rule: the asking price of an owned item is its stored price, of an unowned one the
/// reserve (0 once items are free) and is stored; every bidder-list entry of b except the owner
/// bids (H::Bewerte); the first of equal highest bids wins. A highest bid above the asking price
/// buys the item for the larger of the second bid and the asking price: the old owner gives it up
/// and is paid, the winner buys it (H::Kaufe) and pays. unter keeps the highest bid that stayed
/// below the reserve. With mitHoechstgebot every item's highest bid is stored in the market.
/// Returns whether anything was sold.
///
/// A trader bids 0 without any other effect for an item outside its wishes (H::Wuensche, records
/// with slot and ressourcen), unless it has no money (then asking raises its money to 1). So only
/// the bidder-list entries of traders that wish the item, or have no money, are asked, in list
/// order as always: a round then costs what the wishes hold rather than every bidder of every item.
template <class H>
bool VersteigereRunde(Handelsmarkt& markt, std::vector<H>& haendler, std::uint32_t reserve, bool frei,
                      bool mitHoechstgebot, std::uint32_t& unter) {
    const std::uint32_t nA = markt.NA();
    // The entries to ask, as (a, b, position in the bidder list of b), in item order.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> fragen;
    std::vector<std::uint32_t> pleite;  // traders without money: asked for everything from now on
    for (std::uint32_t t = 0; t < haendler.size(); ++t) {
        if (haendler[t].Geld() == 0) {
            pleite.push_back(t);
            continue;
        }
        for (const auto& w : haendler[t].Wuensche()) {
            for (const std::uint32_t b : w.ressourcen) {
                const auto [von, bis] = markt.Stellen(b, t);
                for (auto s = von; s != bis; ++s) fragen.emplace_back(w.slot, b, s->k);
            }
        }
    }
    std::sort(fragen.begin(), fragen.end());
    fragen.erase(std::unique(fragen.begin(), fragen.end()), fragen.end());

    bool verkauft = false;
    std::size_t naechste = 0;
    std::vector<std::uint32_t> stellen;
    for (std::uint32_t a = 0; a < nA; ++a) {
        for (std::uint32_t b = 0; b < markt.NB(); ++b) {
            stellen.clear();
            for (; naechste < fragen.size() && std::get<0>(fragen[naechste]) == a && std::get<1>(fragen[naechste]) == b;
                 ++naechste) {
                stellen.push_back(std::get<2>(fragen[naechste]));
            }
            if (!pleite.empty()) {
                for (const std::uint32_t t : pleite) {
                    const auto [von, bis] = markt.Stellen(b, t);
                    for (auto s = von; s != bis; ++s) stellen.push_back(s->k);
                }
                std::sort(stellen.begin(), stellen.end());
                stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
            }

            std::uint32_t hoechstes = 0, zweites = 0, gewinnerStelle = 0;
            const std::int32_t besitzer = markt.Besitzer(a, b);
            const std::uint32_t preis = besitzer != Handelsmarkt::kKeinBesitzer ? markt.Preis(a, b) : (frei ? 0 : reserve);
            markt.Preis(a, b) = preis;
            const std::vector<std::uint32_t>& bieter = std::as_const(markt).Bieter(b);
            for (const std::uint32_t k : stellen) {
                if (static_cast<std::int32_t>(bieter[k]) == besitzer) continue;
                const std::uint32_t gebot = haendler[bieter[k]].Bewerte(a, b, markt);
                if (gebot > hoechstes) {
                    zweites = hoechstes;
                    hoechstes = gebot;
                    gewinnerStelle = k;
                } else if (gebot > zweites) {
                    zweites = gebot;
                }
            }
            if (hoechstes > 0 && hoechstes < reserve && hoechstes > unter) {
                unter = hoechstes;
            }
            if (mitHoechstgebot) {
                markt.Hoechstgebot(a, b) = hoechstes;
            }
            // Bids never exceed money and prices never exceed bids or the reserve, so all of them
            // stay below 2^31 and compare as the signed values they are meant to be.
            if (hoechstes == 0 || hoechstes <= preis) continue;
            verkauft = true;
            const std::uint32_t zahlung = std::max(zweites, preis);
            if (besitzer != Handelsmarkt::kKeinBesitzer) {
                H& alt = haendler[besitzer];
                alt.Verliere(a, b, markt);
                const std::int64_t geld = static_cast<std::int64_t>(alt.Geld()) + zahlung;
                alt.SetzeGeld(static_cast<std::int32_t>(std::min<std::int64_t>(geld, std::numeric_limits<std::int32_t>::max())));
            }
            const std::uint32_t gewinner = bieter[gewinnerStelle];
            H& neu = haendler[gewinner];
            neu.Kaufe(a, b, markt, zahlung, hoechstes);
            neu.SetzeGeld(static_cast<std::int32_t>(std::max<std::int64_t>(static_cast<std::int64_t>(neu.Geld()) - zahlung, 0)));
            markt.Besitzer(a, b) = static_cast<std::int32_t>(gewinner);
            if (neu.Geld() == 0 && std::find(pleite.begin(), pleite.end(), gewinner) == pleite.end()) {
                pleite.push_back(gewinner);
            }
        }
    }
    return verkauft;
}

}  // namespace korvintal
