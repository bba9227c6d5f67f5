#include "ui/layout/Tabellenlayout.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>

#include "model/Eintragsspeicher.h"
#include "model/Mengentabelle.h"
#include "model/Plandaten.h"
#include "model/Set.h"

namespace korvintal {

namespace {

// Products of level counts can pass 64 bits only for absurd set counts; they saturate instead of
// wrapping, which keeps every comparison against the budget and the positions sound.
std::uint64_t Mal(std::uint64_t a, std::uint64_t b) {
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return a * b;
}

// Moves the sets of a column or row definition up over empty levels: (0, X, Y) -> (X, Y, 0).
void Verdichte(std::array<std::uint32_t, kAnsichtsebenen>& ids) {
    if (ids[1] == 0) {
        ids[1] = ids[2];
        ids[2] = 0;
    }
    if (ids[0] == 0) {
        ids[0] = ids[1];
        ids[1] = ids[2];
        ids[2] = 0;
    }
}

}  // namespace

Tabellenlayout::Tabellenlayout() {
    for (auto& art : anzahl_) {
        for (std::uint32_t& a : art) a = 1;
    }
    LegeZeilenAn();
}

Tabellenlayout::~Tabellenlayout() { LoescheZellen(); }

void Tabellenlayout::AssertValid() const {}

std::uint64_t Tabellenlayout::Produkt(const std::uint32_t (&anzahl)[kAnsichtsebenen]) {
    std::uint64_t p = 1;
    for (const std::uint32_t a : anzahl) p = Mal(p, a);
    return p;
}

void Tabellenlayout::Aktualisiere() { BaueTabelle(0); }

void Tabellenlayout::SetzeQuelle(Eintragsspeicher* quelle, const Plandaten* plan) {
    quelle_ = quelle;
    mengen_ = quelle != nullptr ? quelle->Mengen() : nullptr;
    plan_ = plan;
}

bool Tabellenlayout::HatGueltigenAufbau() const {
    return gueltig_ && quelle_ == gebauteQuelle_ && GleicheEbenen(gebauteDefinition_) &&
           seitenposition_ == gebauteSeitenposition_ && hilightposition_ == gebauteHilightposition_ &&
           mengen_ != nullptr && mengen_->Version() == gebauteMengenversion_ &&
           mengen_->Anzahl() == gebauteMengenzahl_;
}

// The plan's own rule (one recorded change, the caller exactly one behind) is taken only on top of
// a valid build made at the caller's stamp: a new view, a changed definition or page, another store
// or a changed set table always lead to a full build.
bool Tabellenlayout::KannInkrementellBauen(std::uint32_t stand) const {
    if (plan_ == nullptr || !HatGueltigenAufbau() || stand != gebauterStand_) {
        return false;
    }
    const std::uint32_t zaehler = plan_->Zustand().Aenderungszaehler();
    return plan_->LetzteAenderung() != 0 && plan_->Aenderungsstand() == zaehler && zaehler - stand == 1;
}

void Tabellenlayout::BaueTabelle(std::uint32_t stand) {
    konfliktzeile_ = -1;
    konfliktspalte_ = -1;
    if (quelle_ == nullptr || mengen_ == nullptr) {
        // Nothing to show: one empty cell, and no build to continue from.
        gueltig_ = false;
        LoescheZellen();
        spalten_ = zeilen_ = 1;
        zugewieseneSpalten_ = zugewieseneZeilen_ = 1;
        LegeZeilenAn();
        return;
    }
    bool inkrementell = KannInkrementellBauen(stand);
    // Until this build has ended, the grid is no base for the next one (a failure leaves it half made).
    gueltig_ = false;
    const std::uint32_t id = plan_ != nullptr ? plan_->LetzteAenderung() : 0;
    const std::uint32_t zaehlerVorher = plan_ != nullptr ? plan_->Zustand().Aenderungszaehler() : 0;

    quelle_->Aktualisiere(0);
    quelle_->Pruefe();
    // A recompute of the store that moved the counter changed more than the one entry.
    if (inkrementell && (plan_->Zustand().Aenderungszaehler() != zaehlerVorher ||
                         mengen_->Version() != gebauteMengenversion_)) {
        inkrementell = false;
    }

    // The dimensions start from the counts and positions that the last build left, also when the
    // incremental path has to give way to a full build because they changed.
    const Tabellenlayout::Ausgangslage vorher = MerkeAusgangslage();
    BerechneDimensionen(!inkrementell);
    if (inkrementell && (spalten_ != zugewieseneSpalten_ || zeilen_ != zugewieseneZeilen_)) {
        inkrementell = false;
        SetzeAusgangslage(vorher);
        BerechneDimensionen(true);
    }

    if (inkrementell) {
        EntferneAusZellen(id);
        if (!quelle_->IstFrei(id)) {
            PlatziereEinen(id);
        }
        SucheKonflikt();
    } else {
        BaueZellenNeu();
        PlatziereAlle();
    }
    MerkeAufbau();
}

Tabellenlayout::Ausgangslage Tabellenlayout::MerkeAusgangslage() const {
    Ausgangslage lage{};
    std::copy(&anzahl_[0][0], &anzahl_[0][0] + 4 * kAnsichtsebenen, &lage.anzahl[0][0]);
    lage.seitenposition = seitenposition_;
    lage.hilightposition = hilightposition_;
    return lage;
}

void Tabellenlayout::SetzeAusgangslage(const Ausgangslage& lage) {
    std::copy(&lage.anzahl[0][0], &lage.anzahl[0][0] + 4 * kAnsichtsebenen, &anzahl_[0][0]);
    seitenposition_ = lage.seitenposition;
    hilightposition_ = lage.hilightposition;
}

void Tabellenlayout::MerkeAufbau() {
    gueltig_ = true;
    gebauteDefinition_ = *this;
    gebauteQuelle_ = quelle_;
    gebauteSeitenposition_ = seitenposition_;
    gebauteHilightposition_ = hilightposition_;
    gebauterStand_ = plan_ != nullptr ? plan_->Zustand().Aenderungszaehler() : 0;
    gebauteMengenversion_ = mengen_->Version();
    gebauteMengenzahl_ = mengen_->Anzahl();
}

std::array<std::uint32_t, kAnsichtsebenen>& Tabellenlayout::Ids(Art art) {
    switch (art) {
        case kSpalten: return horizontal;
        case kZeilen: return vertikal;
        case kAuswahl: return auswahl;
        case kHilight: break;
    }
    return hilight;
}

void Tabellenlayout::BerechneDimensionen(bool voll) {
    for (;;) {
        if (voll) {
            groessteZelle_ = 1;
        }
        // Positions past the last combination (of the counts the last build left) start over.
        if (seitenposition_ >= Produkt(anzahl_[kAuswahl])) seitenposition_ = 0;
        if (hilightposition_ >= Produkt(anzahl_[kHilight])) hilightposition_ = 0;
        mengen_->Nummeriere();
        BereinigeIds();
        Verdichte(horizontal);
        Verdichte(vertikal);
        FuelleEbenen();
        const std::uint64_t spalten = Produkt(anzahl_[kSpalten]);
        const std::uint64_t zeilen = Produkt(anzahl_[kZeilen]);
        if (Mal(spalten, zeilen) > kZellbudget) {
            // Too large to hold: the entries stay visible page by page in one cell.
            horizontal = {};
            vertikal = {};
            continue;
        }
        spalten_ = static_cast<std::uint32_t>(spalten);
        zeilen_ = static_cast<std::uint32_t>(zeilen);
        break;
    }
    BeschrifteSeite();
}

void Tabellenlayout::BereinigeIds() {
    for (const Art art : {kSpalten, kZeilen, kAuswahl, kHilight}) {
        for (std::uint32_t& id : Ids(art)) {
            if (id == 0xFFFFFFFFu || mengen_->FindeSet(id) == nullptr) id = 0;
        }
    }
}

// Counts and members of every level. Column and row levels always run through the members of their
// set; page and highlight levels only with their expand flag. The count is the number of members
// collected, so that every grid index names a member.
void Tabellenlayout::FuelleEbenen() {
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        for (const Art art : {kSpalten, kZeilen, kAuswahl, kHilight}) {
            anzahl_[art][k] = 1;
            VFarray<Set*>& mitglieder = mitglieder_[art][k];
            mitglieder.SetCount(0);
            Set* set = Ids(art)[k] != 0 ? mengen_->FindeSet(Ids(art)[k]) : nullptr;
            if (set == nullptr) {
                continue;
            }
            const bool erweitern = art == kSpalten || art == kZeilen ||
                                   (art == kAuswahl ? auswahlErweitern[k] : hilightErweitern[k]) != 0;
            if (erweitern) {
                mitglieder.Reset(set->Anzahl(), true);
                mengen_->Elemente(set, mitglieder, false);
            } else {
                mitglieder.Add(set);
            }
            if (mitglieder.count() == 0) mitglieder.Add(set);
            anzahl_[art][k] = mitglieder.count();
        }
    }
}

void Tabellenlayout::BeschrifteSeite() {
    std::uint64_t p = Produkt(anzahl_[kAuswahl]);
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        seitenbeschriftung_[k].clear();
        p /= anzahl_[kAuswahl][k];
        if (p == 0) p = 1;  // only after a saturated product
        if (auswahl[k] != 0) {
            const std::uint64_t j = (seitenposition_ / p) % anzahl_[kAuswahl][k];
            seitenbeschriftung_[k] = mitglieder_[kAuswahl][k][static_cast<std::uint32_t>(j)]->Name();
        }
    }
}

void Tabellenlayout::BaueZellenNeu() {
    LoescheZellen();
    zugewieseneSpalten_ = spalten_;
    zugewieseneZeilen_ = zeilen_;
    LegeZeilenAn();
    letzterPlatz_.clear();
    // Pre-size the cells only when more than two entries per cell are to be expected.
    const std::uint64_t zellen = static_cast<std::uint64_t>(spalten_) * zeilen_;
    const std::uint64_t r = (5 * static_cast<std::uint64_t>(quelle_->Anzahl())) / (6 * zellen);
    if (r > 2) {
        for (std::uint32_t s = 0; s < spalten_; ++s) {
            for (std::uint32_t z = 0; z < zeilen_; ++z) {
                HoleZelle(s, z)->Reserviere(static_cast<std::uint32_t>(r));
            }
        }
    }
}

// Only cells that exist are visited: a cell made just to be visited would be empty with fits mark 1,
// exactly what HoleZelle makes later. The largest cell is counted again, as a full build would.
void Tabellenlayout::EntferneAusZellen(std::uint32_t id) {
    groessteZelle_ = 1;
    for (auto& zeile : zeilentabelle_) {
        if (!zeile) continue;
        for (auto& zelle : *zeile) {
            if (!zelle) continue;
            std::uint32_t i = 0;
            while (i < zelle->Anzahl()) {
                if (zelle->EintragsId(i) == id) {
                    zelle->EntferneEintrag(i);  // the next entry moved into place i
                } else {
                    ++i;
                }
            }
            if (zelle->Anzahl() > groessteZelle_) groessteZelle_ = zelle->Anzahl();
        }
    }
    letzterPlatz_.erase(id);
}

Tabellenzelle* Tabellenlayout::HoleZelle(std::uint32_t spalte, std::uint32_t zeile) {
    assert(spalte < spalten_ && zeile < zeilen_ && "cell outside the grid");
    if (spalte >= spalten_ || zeile >= zeilen_ || zeile >= zeilentabelle_.size() ||
        spalte >= zugewieseneSpalten_) {
        throw std::out_of_range("cell outside the grid");
    }
    auto& reihe = zeilentabelle_[zeile];
    if (!reihe) {
        reihe = std::make_unique<std::vector<std::unique_ptr<Tabellenzelle>>>(zugewieseneSpalten_);
    }
    auto& zelle = (*reihe)[spalte];
    if (!zelle) {
        zelle = std::make_unique<Tabellenzelle>();
    }
    return zelle.get();
}

void Tabellenlayout::LoescheZellen() { zeilentabelle_.clear(); }

void Tabellenlayout::LegeZeilenAn() {
    zeilentabelle_.clear();
    zeilentabelle_.resize(zugewieseneZeilen_);
}

}  // namespace korvintal
