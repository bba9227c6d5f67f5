#pragma once

#include <cstdint>
#include <vector>

#include "methods/Handelsbedarf.h"
#include "methods/RStunde.h"

namespace korvintal {

class Handelsmarkt;

/// A trader of the trading simulation: it stands for one requirement, holds money, a wish list (per
/// wished time slot the resources it wants there and their worth) and an owned list (per time slot
/// the resources it bought there). Once per step it plans, adding its best new wish or swapping one
/// wish for a better slot; in the auction it bids for the items of its wishes, buys what it wins and
/// gives up what others outbid it for. Its utility is summed into the method's step result.
class Trader {
public:
    /// The price factor never grows beyond this (per mille): a complete trader with several lessons
    /// raises it on every planning call, without any other limit.
    static constexpr std::uint32_t kFaktorGrenze = 1000000;

    /// Money 10000, factor 1000, bought, no requirement, no lists.
    Trader() = default;

    /// Sets the trader up for a run as trader number index of the market: its requirement's needs,
    /// empty lists, factor 1000, bought, nothing owned, and every slot mark 0. The money stays.
    void RichteEin(Handelsbedarf bedarf, std::uint32_t index, const Handelsmarkt& markt);

    /// Allocates the nA x nA slot marks, all 0.
    void LegeSlotmatrixAn(std::uint32_t nA);

    /// One planning call: adjusts the price factor and adds or swaps at most one wish.
    void Plane(const Handelsmarkt& markt, std::int32_t aktuell, std::int32_t gesamt);

    /// The trader's bid for item (a, b); 0 for an item it does not wish. Never above its money.
    std::uint32_t Bewerte(std::uint32_t a, std::uint32_t b, const Handelsmarkt& markt);

    /// Takes item (a, b) over, recording what was paid and bid (both scaled by the factor).
    void Kaufe(std::uint32_t a, std::uint32_t b, const Handelsmarkt& markt, std::uint32_t bezahlt,
               std::uint32_t gebot);

    /// Gives item (a, b) up; an item the trader does not hold is ignored.
    void Verliere(std::uint32_t a, std::uint32_t b, const Handelsmarkt& markt);

    /// The utility: 10000 while fewer owned slots are complete than lessons, else the summed slot
    /// scores + 1 (a higher score means better liked slots and resources).
    std::int32_t BerechneNutzen(const Handelsmarkt& markt);

    /// The number of (wish, resource) entries whose item the trader does not own, plus the
    /// resources of the lessons it has no wish for yet.
    std::int64_t Fehlend(const Handelsmarkt& markt);

    /// What the requirement asks of the market.
    const Handelsbedarf& Bedarf() const { return bedarf_; }
    /// The owned records, one per time slot with items.
    const std::vector<RStunde>& Besitz() const { return besitz_; }
    /// The wishes, at most one per time slot.
    const std::vector<RStunde>& Wuensche() const { return wuensche_; }
    /// The money; never below 0.
    std::int32_t Geld() const { return geld_; }
    /// Sets the money (the budget of the run).
    void SetzeGeld(std::int32_t geld) { geld_ = geld; }
    /// The price factor per mille, 100 to kFaktorGrenze.
    std::uint32_t Faktor() const { return faktor_; }
    /// Sets the price factor (for tests of its rules).
    void SetzeFaktor(std::uint32_t faktor) { faktor_ = faktor; }
    /// Whether the trader bought an item since its last planning call.
    bool Gekauft() const { return gekauft_; }
    /// The number of items held.
    std::uint32_t Besitzanzahl() const { return besitzanzahl_; }
    /// The trader's position in the simulation's trader array.
    std::uint32_t Index() const { return index_; }
    /// Bit 0 set: a wish for slot s was once given up for slot a.
    std::uint16_t Marke(std::uint32_t s, std::uint32_t a) const { return marken_[static_cast<std::size_t>(s) * nA_ + a]; }
    /// Whether the parallel lists of every record agree in length.
    bool IstGueltig() const;

private:
    std::int32_t BesitzIn(std::uint32_t slot) const;
    void BaueWunschindex();

    Handelsbedarf bedarf_;
    std::vector<RStunde> besitz_;
    std::vector<RStunde> wuensche_;
    std::int32_t geld_ = 10000;
    std::uint32_t index_ = 0;
    std::uint32_t besitzanzahl_ = 0;
    std::uint32_t faktor_ = 1000;
    bool gekauft_ = true;
    std::uint32_t nA_ = 0;
    std::vector<std::uint16_t> marken_;      // nA x nA
    std::vector<std::int32_t> wunschIn_;     // per slot its wish, -1 = none
    std::vector<std::int64_t> festwert_;     // per slot the fixed resources' worth
    std::vector<std::int64_t> spaltensumme_; // per resource of some position: its ratings towards the fixed ones
    std::int64_t fehlend_ = 0;
    bool fehlendVeraltet_ = true;
    // Scratch of the planning call, kept so that it allocates once.
    std::vector<std::int64_t> wert_;
    std::vector<std::uint32_t> wahl_;
};

}  // namespace korvintal
