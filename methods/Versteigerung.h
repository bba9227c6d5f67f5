#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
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
template <class H>
bool VersteigereRunde(Handelsmarkt& markt, std::vector<H>& haendler, std::uint32_t reserve, bool frei,
                      bool mitHoechstgebot, std::uint32_t& unter) {
    bool verkauft = false;
    for (std::uint32_t a = 0; a < markt.NA(); ++a) {
        for (std::uint32_t b = 0; b < markt.NB(); ++b) {
            std::uint32_t hoechstes = 0, zweites = 0, gewinnerStelle = 0;
            const std::int32_t besitzer = markt.Besitzer(a, b);
            const std::uint32_t preis = besitzer != Handelsmarkt::kKeinBesitzer ? markt.Preis(a, b) : (frei ? 0 : reserve);
            markt.Preis(a, b) = preis;
            const std::vector<std::uint32_t>& bieter = markt.Bieter(b);
            for (std::uint32_t k = 0; k < bieter.size(); ++k) {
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
        }
    }
    return verkauft;
}

}  // namespace korvintal
