/*
 * Lets traders bid for market items and turns what they hold into timetable entries. Preparation
 * builds the market and traders that the steps work on, with the reserve carried from round to
 * round. The take-over reads both, so it must run before the clean-up frees them.
 */
#include "methods/GanzAltesTrading.h"

#include <algorithm>
#include <limits>

#include "methods/Handelsuebernahme.h"
#include "methods/Versteigerung.h"
#include "model/Aenderungsprotokoll.h"
#include "model/Stundenplan.h"

namespace korvintal {

GanzAltesTrading::GanzAltesTrading() = default;

GanzAltesTrading::~GanzAltesTrading() = default;

void GanzAltesTrading::Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) {
    GibHandelFrei();
    BaueHandel(vorgaben, stundenplan, false, &Handelsbedarf::summe, 500);
}

std::int32_t GanzAltesTrading::Schritt(std::int32_t aktuell, std::int32_t gesamt) {
    letzteRunden_ = 0;
    if (!markt_.IstAufgebaut()) {
        return 0;
    }
    for (std::int32_t runde = 1; runde <= 2; ++runde) {
        const std::int64_t jetzt = static_cast<std::int64_t>(aktuell) + runde;
        std::uint32_t unter = 0;
        for (TraderIV& t : haendler_) {
            t.Plane(markt_, static_cast<std::int32_t>(std::min<std::int64_t>(jetzt, std::numeric_limits<std::int32_t>::max())), gesamt);
        }
        // With gesamt 100 this turns true at jetzt 51, so in the second round of the step with
        // aktuell 49; with gesamt 0 it holds from the first round.
        const bool frei = jetzt > gesamt / 2;
        const bool verkauft = VersteigereRunde(markt_, haendler_, reserve_, frei, false, unter);
        ++letzteRunden_;
        // When unter stays 0 the reserve shrinks by a third, 300 to 200; the 64-bit product cannot
        // overflow.
        reserve_ = unter == 0 ? static_cast<std::uint32_t>(std::uint64_t{reserve_} * 2 / 3) : unter;
        if (!verkauft) {
            break;
        }
    }
    return ProtokolliereNutzen();
}

void GanzAltesTrading::Uebernehmen() {
    if (stundenplan_ == nullptr) {
        return;
    }
    stundenplan_->LoescheUngeschuetzte(false);
    if (Aenderungsprotokoll<Stunde>* historie = stundenplan_->Protokoll()) {
        historie->VerwirfWiederholbare();
        historie->Leere();
        historie->Puffer().RemoveAll();
    }
    // The unprotected entries are already deleted here, even when no market was built.
    if (!markt_.IstAufgebaut()) {
        return;
    }
    // The entries keep the resources the traders bought: this method optimises no slot.
    SchreibeHandelsergebnis(markt_, haendler_);
}

void GanzAltesTrading::Aufraeumen() {
    GibHandelFrei();
}

}  // namespace korvintal
