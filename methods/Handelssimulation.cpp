/*
 * Runs a timetable plan as repeated auctions and turns the final holdings into entries.
 * Vorbereiten builds market and traders, Schritt lets the traders plan and then sells in rounds,
 * and Uebernehmen writes the result. The traders, the market and the reserve price live on between
 * steps, so a step continues from the holdings and prices the last one left. Uebernehmen has to
 * come before Aufraeumen, which drops the holdings it reads.
 */
#include "methods/Handelssimulation.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "methods/Handelsuebernahme.h"
#include "methods/Versteigerung.h"
#include "model/Aenderungszustand.h"
#include "model/Mengentabelle.h"
#include "model/Stundenplan.h"

namespace korvintal {

Handelssimulation::Handelssimulation() = default;

Handelssimulation::~Handelssimulation() = default;

// Checks from the owner matrix to the records only: an item in a trader's record whose cell names
// another owner passes this loop.
void Handelssimulation::AssertValid() const {
    for (const Trader& t : haendler_) {
        assert(t.IstGueltig() && "a trader's record lists disagree in length");
        (void)t;
    }
    for (std::uint32_t a = 0; a < markt_.NA(); ++a) {
        for (std::uint32_t b = 0; b < markt_.NB(); ++b) {
            [[maybe_unused]] const std::int32_t o = markt_.Besitzer(a, b);
            assert((o == Handelsmarkt::kKeinBesitzer ||
                    (static_cast<std::uint32_t>(o) < haendler_.size() &&
                     std::any_of(haendler_[o].Besitz().begin(), haendler_[o].Besitz().end(),
                                 [&](const RStunde& r) { return r.slot == a && r.Stelle(b) != -1; }))) &&
                   "the owner of an item does not hold it");
        }
    }
}

void Handelssimulation::Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) {
    GibArbeitsdatenFrei();
    // The budget is demand x lessons x 2000 with a floor of 10000: demand 3 and 5 lessons give
    // 30000, demand 1 and 2 lessons give 10000 instead of 4000.
    BaueHandel(vorgaben, stundenplan, true, &Handelsbedarf::bedarf, 2000);
}

std::int32_t Handelssimulation::Schritt(std::int32_t aktuell, std::int32_t gesamt) {
    return Versteigere(aktuell, gesamt);
}

std::int32_t Handelssimulation::Versteigere(std::int32_t aktuell, std::int32_t gesamt) {
    letzteRunden_ = 0;
    if (!markt_.IstAufgebaut()) {
        return 0;
    }
    // The highest bid under the reserve is kept over all rounds of the step.
    std::uint32_t unter = 0;
    for (Trader& t : haendler_) {
        t.Plane(markt_, aktuell, gesamt);
    }
    // True in the second half of a run: with gesamt 10, step 5 gives false and step 6 true. The
    // product is 64 bits wide so that doubling cannot overflow.
    const bool frei = 2 * static_cast<std::int64_t>(aktuell) > gesamt;
    bool verkauft = true;
    while (verkauft && letzteRunden_ < kMaxRunden) {
        verkauft = VersteigereRunde(markt_, haendler_, reserve_, frei, true, unter);
        ++letzteRunden_;
        // A bid that missed the reserve pulls it to four fifths of that bid, otherwise it loses a
        // quarter. From 1000000, unter 600000 gives 480000 and unter 0 gives 750000. The reserve
        // also falls after the last round, and the next step starts from that value.
        if (unter != 0 && unter <= reserve_) {
            reserve_ = static_cast<std::uint32_t>(std::uint64_t{unter} * 4 / 5);
        } else {
            reserve_ = static_cast<std::uint32_t>(std::uint64_t{reserve_} * 3 / 4);
        }
    }
    return ProtokolliereNutzen();
}

void Handelssimulation::UebertrageErgebnis() {
    if (stundenplan_ == nullptr) {
        return;
    }
    // Runs even when no market was built, so a run without slots or resources still clears the
    // unprotected entries. After Aufraeumen the store pointer is still set, and a call then would
    // delete entries and write none.
    stundenplan_->LoescheUngeschuetzte(false);
    if (!markt_.IstAufgebaut()) {
        return;
    }
    SchreibeHandelsergebnis(markt_, haendler_);
    // The slot optimisation hands the objects of every slot out anew, so the traders' resources only
    // decide the slot of each entry.
    for (std::uint32_t a = 0; a < markt_.NA(); ++a) {
        if (Aenderungszustand* dokument = stundenplan_->Dokument()) {
            dokument->ErhoeheAenderungszaehler();
        }
        stundenplan_->OptimiereZeitslot(markt_.Slot(a), true, false, nullptr, nullptr, nullptr);
    }
}

void Handelssimulation::GibArbeitsdatenFrei() {
    // The check needs matrix and records together, so it comes before either is freed.
    if (markt_.IstAufgebaut()) {
        AssertValid();
    }
    GibHandelFrei();
}

void Handelssimulation::Aufraeumen() {
    GibArbeitsdatenFrei();
}

void Handelssimulation::Uebernehmen() {
    UebertrageErgebnis();
}

}  // namespace korvintal
