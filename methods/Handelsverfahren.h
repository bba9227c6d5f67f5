#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "methods/Handelsbedarf.h"
#include "methods/Handelsmarkt.h"
#include "methods/Verfahren.h"

namespace korvintal {

class Gruppenstruktur;
class Stundenplan;

/// The part the two trading methods share: the market of a run with one trader of type H per
/// requirement, the store pointers, the reserve price and the auction rounds of the last step.
/// Budgets, auctions and the take-over are each method's own.
template <class H>
class Handelsverfahren : public Verfahren {
public:
    /// The reserve price at construction and at preparation.
    static constexpr std::uint32_t kStartreserve = 1000000;

    /// The market of the run (for tests and the traders).
    Handelsmarkt& Markt() { return markt_; }
    /// The traders, one per requirement in store order (newest first).
    std::vector<H>& Haendler() { return haendler_; }
    /// The reserve price; it carries over from step to step.
    std::uint32_t Reserve() const { return reserve_; }
    /// Sets the reserve price (for tests of the auction).
    void SetzeReserve(std::uint32_t reserve) { reserve_ = reserve; }
    /// The auction rounds of the last step.
    std::uint32_t LetzteRunden() const { return letzteRunden_; }

protected:
    Handelsverfahren() = default;

    /// Starts a run on these stores: reserve and rounds anew, the market (with or without highest
    /// bids), then one trader per requirement whose budget is menge x lessons x faktor, kept between
    /// 10000 and the largest 32-bit money.
    void BaueHandel(Gruppenstruktur* vorgaben, Stundenplan* stundenplan, bool mitHoechstgeboten,
                    std::uint32_t Handelsbedarf::*menge, std::uint32_t faktor) {
        vorgaben_ = vorgaben;
        stundenplan_ = stundenplan;
        reserve_ = kStartreserve;
        letzteRunden_ = 0;
        markt_.Baue(vorgaben_, stundenplan_, mitHoechstgeboten);
        ErzeugeHaendler();
        for (H& t : haendler_) {
            const std::uint64_t budget = std::uint64_t{t.Bedarf().*menge} * t.Bedarf().stunden * faktor;
            t.SetzeGeld(static_cast<std::int32_t>(
                std::clamp<std::uint64_t>(budget, 10000, std::numeric_limits<std::int32_t>::max())));
        }
    }

    /// Logs and returns the summed utility of the traders, capped at the largest 32-bit value.
    std::int32_t ProtokolliereNutzen() {
        std::int64_t ergebnis = 0;
        for (H& t : haendler_) {
            ergebnis += t.BerechneNutzen(markt_);
        }
        const std::int32_t wert =
            static_cast<std::int32_t>(std::min<std::int64_t>(ergebnis, std::numeric_limits<std::int32_t>::max()));
        ProtokolliereWert(wert);
        return wert;
    }

    /// Frees the market and the traders; harmless when nothing was built and when called twice.
    void GibHandelFrei() {
        haendler_.clear();
        haendler_.shrink_to_fit();
        markt_.GibFrei();
    }

    std::vector<H> haendler_;
    Handelsmarkt markt_;
    Gruppenstruktur* vorgaben_ = nullptr;
    Stundenplan* stundenplan_ = nullptr;
    std::uint32_t reserve_ = kStartreserve;
    std::uint32_t letzteRunden_ = 0;

private:
    void ErzeugeHaendler() {
        // Fresh traders in every run: the traders of an earlier run point at requirements that may
        // be gone, and a market built for nothing must not meet them at the take-over.
        haendler_.clear();
        if (!markt_.IstAufgebaut()) {
            return;
        }
        std::vector<Handelsbedarf> bedarfe = Handelsbedarf::AlleAus(markt_);
        haendler_.resize(bedarfe.size());
        for (std::uint32_t i = 0; i < haendler_.size(); ++i) {
            bedarfe[i].TrageBieterEin(markt_, i);
            haendler_[i].SetzeGeld(10000);
            haendler_[i].RichteEin(std::move(bedarfe[i]), i, markt_);
        }
    }
};

}  // namespace korvintal
