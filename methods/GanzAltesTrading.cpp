#include "methods/GanzAltesTrading.h"

#include <algorithm>
#include <limits>

#include "methods/Handelsbedarf.h"
#include "methods/Handelsuebernahme.h"
#include "methods/Versteigerung.h"
#include "model/Aenderungsprotokoll.h"
#include "model/Stundenplan.h"

namespace korvintal {

GanzAltesTrading::GanzAltesTrading() = default;

GanzAltesTrading::~GanzAltesTrading() = default;

void GanzAltesTrading::Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) {
    GibArbeitsdatenFrei();
    vorgaben_ = vorgaben;
    stundenplan_ = stundenplan;
    reserve_ = kStartreserve;
    letzteRunden_ = 0;
    LegeArbeitsdatenAn();
    ErzeugeHaendler();
    SetzeBudgets();
}

void GanzAltesTrading::LegeArbeitsdatenAn() {
    markt_.Baue(vorgaben_, stundenplan_, false);
}

void GanzAltesTrading::ErzeugeHaendler() {
    // Fresh traders in every run: the traders of an earlier run point at requirements that may be
    // gone, and a market built for nothing must not meet them at the take-over.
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

void GanzAltesTrading::SetzeBudgets() {
    for (TraderIV& t : haendler_) {
        const std::uint64_t budget = std::uint64_t{t.Bedarf().summe} * t.Bedarf().stunden * 500;
        t.SetzeGeld(static_cast<std::int32_t>(
            std::clamp<std::uint64_t>(budget, 10000, std::numeric_limits<std::int32_t>::max())));
    }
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
        const bool frei = jetzt > gesamt / 2;
        const bool verkauft = VersteigereRunde(markt_, haendler_, reserve_, frei, false, unter);
        ++letzteRunden_;
        reserve_ = unter == 0 ? static_cast<std::uint32_t>(std::uint64_t{reserve_} * 2 / 3) : unter;
        if (!verkauft) {
            break;
        }
    }
    std::int64_t ergebnis = 0;
    for (TraderIV& t : haendler_) {
        ergebnis += t.BerechneNutzen(markt_);
    }
    const std::int32_t wert = static_cast<std::int32_t>(std::min<std::int64_t>(ergebnis, std::numeric_limits<std::int32_t>::max()));
    ProtokolliereWert(wert);
    return wert;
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
    if (!markt_.IstAufgebaut()) {
        return;
    }
    // The entries keep the resources the traders bought: this method optimises no slot.
    SchreibeHandelsergebnis(markt_, haendler_);
}

void GanzAltesTrading::GibArbeitsdatenFrei() {
    haendler_.clear();
    haendler_.shrink_to_fit();
    markt_.GibFrei();
}

void GanzAltesTrading::Aufraeumen() {
    GibArbeitsdatenFrei();
}

}  // namespace korvintal
