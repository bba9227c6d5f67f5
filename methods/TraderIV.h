#pragma once

#include <cstdint>
#include <vector>

#include "methods/Handelsbedarf.h"
#include "methods/RStundeIV.h"

namespace korvintal {

class Handelsmarkt;

/// A trader of the old trading: stands for one requirement with money, owned records and wishes.
/// Every planning call it sets the asking prices of what it holds (falling by a tenth a call),
/// rebuilds all its wishes from the slots it can afford, keeping as many candidates as it has
/// lessons, and works out its bids; in the auction it bids them, buys what it wins and gives up
/// what others outbid it for.
class TraderIV {
public:
    /// Money 10000, no requirement, no lists.
    TraderIV() = default;

    /// Sets the trader up for a run as trader number index of the market: its requirement's needs,
    /// empty lists, nothing owned. The money stays.
    void RichteEin(Handelsbedarf bedarf, std::uint32_t index, const Handelsmarkt& markt);

    /// One planning call with aktuell' (the step number the auction hands on, at least 1): owner
    /// prices, then the wishes and their bids anew.
    void Plane(Handelsmarkt& markt, std::int32_t aktuell, std::int32_t gesamt);

    /// The bid of the first wish for item (a, b), at most the money; 0 when none wishes it.
    std::uint32_t Bewerte(std::uint32_t a, std::uint32_t b, const Handelsmarkt& markt);

    /// Takes item (a, b) over, recording the price paid and the winning bid.
    void Kaufe(std::uint32_t a, std::uint32_t b, const Handelsmarkt& markt, std::uint32_t bezahlt,
               std::uint32_t gebot);

    /// Gives item (a, b) up; an item the trader does not hold is ignored.
    void Verliere(std::uint32_t a, std::uint32_t b, const Handelsmarkt& markt);

    /// The utility: 10000 while some lesson has no complete slot, else the slot scores + 1.
    std::int32_t BerechneNutzen(const Handelsmarkt& markt);

    /// What the requirement asks of the market.
    const Handelsbedarf& Bedarf() const { return bedarf_; }
    /// The owned records.
    const std::vector<RStundeIV>& Besitz() const { return besitz_; }
    /// The wishes of the last planning call.
    const std::vector<RStundeIV>& Wuensche() const { return wuensche_; }
    /// The money; never below 0.
    std::int32_t Geld() const { return geld_; }
    /// Sets the money (the budget of the run).
    void SetzeGeld(std::int32_t geld) { geld_ = geld; }
    /// The number of items held.
    std::uint32_t Besitzanzahl() const { return besitzanzahl_; }

private:
    Handelsbedarf bedarf_;
    std::vector<RStundeIV> besitz_;
    std::vector<RStundeIV> wuensche_;
    std::int32_t geld_ = 10000;
    std::uint32_t index_ = 0;
    std::uint32_t besitzanzahl_ = 0;
    std::vector<std::int32_t> wunschIn_;      // per slot its first wish, -1 = none
    std::vector<std::int64_t> festwert_;      // per slot the fixed resources' worth
    std::vector<std::int64_t> spaltensumme_;  // per resource of some position: its ratings towards the fixed ones
    std::vector<std::int64_t> wert_;          // scratch of the planning call
};

}  // namespace korvintal
