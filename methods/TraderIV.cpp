/*
 * Plans and bids for one requirement in an auction whose items are pairs of a slot and a resource.
 * RichteEin comes first, since it sizes the tables that planning indexes by slot and resource.
 * Plane then turns ratings and asking prices into wishes with bids, Bewerte answers from those
 * wishes, and Kaufe and Verliere change the owned records. These records feed the next Plane,
 * which derives asking prices, missing costs and the remaining share from them. Prices live in the
 * market, where Plane both reads and writes them, so the order in which traders plan can matter.
 */
#include "methods/TraderIV.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "methods/Handelsbesitz.h"
#include "methods/Handelsmarkt.h"
#include "methods/WunschIV.h"
#include "methods/Wunschschlange.h"
#include "platform/core/Zufall.h"

namespace korvintal {

namespace {

// As in the trading simulation, the 32-bit formulas are computed in 64 bits: money times an asking
// price of a million overflows at once. Stored values are clamped to their field.
std::uint32_t AlsFeld(std::int64_t wert) {
    // A bare cast would wrap -1 to 4294967295; clamping makes it 0.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(wert, 0, std::numeric_limits<std::uint32_t>::max()));
}

// The worth that makes a slot the trader already holds items in the first choice late in the run.
constexpr std::int64_t kHoechsterWert = 2147483637;

}  // namespace

// The fixed resources do not change during a run, so their ratings are worked out once here.
// festwert_ is a mean: ratings 0 and 2 give 200 and 100, hence 150. spaltensumme_ stays a plain
// sum, which Plane divides.
void TraderIV::RichteEin(Handelsbedarf bedarf, std::uint32_t index, const Handelsmarkt& markt) {
    bedarf_ = std::move(bedarf);
    index_ = index;
    besitz_.clear();
    wuensche_.clear();
    besitzanzahl_ = 0;
    wunschIn_.assign(markt.NA(), -1);
    const std::uint32_t nf = static_cast<std::uint32_t>(bedarf_.fest.size());
    festwert_.assign(markt.NA(), 0);
    if (nf > 0) {
        for (std::uint32_t a = 0; a < markt.NA(); ++a) {
            std::int64_t summe = 0;
            for (const std::uint32_t f : bedarf_.fest) {
                summe += 200 - 50 * markt.Bewertung(markt.Slot(a), markt.Ressource(f));
            }
            festwert_[a] = summe / nf;
        }
    }
    spaltensumme_.assign(bedarf_.spalten.size(), 0);
    for (std::uint32_t j = 0; j < bedarf_.spalten.size(); ++j) {
        for (const std::uint32_t f : bedarf_.fest) {
            spaltensumme_[j] += 20 - 5 * markt.Bewertung(markt.Ressource(bedarf_.spalten[j]), markt.Ressource(f));
        }
    }
    wert_.assign(markt.NB(), 0);
}

void TraderIV::Plane(Handelsmarkt& markt, std::int32_t aktuell, std::int32_t gesamt) {
    const std::int32_t ich = static_cast<std::int32_t>(index_);
    // What it holds is offered at what it paid, a tenth cheaper at every call.
    for (RStundeIV& o : besitz_) {
        // The price is set before the cut: an item paid with 1000 is offered at 1000 now, at 900
        // in the next call and at 810 after that.
        for (std::uint32_t k = 0; k < o.ressourcen.size(); ++k) {
            markt.Preis(o.slot, o.ressourcen[k]) = o.bezahlt[k];
            o.bezahlt[k] = static_cast<std::uint32_t>(std::uint64_t{o.bezahlt[k]} * 9 / 10);
        }
    }
    wuensche_.clear();
    std::fill(wunschIn_.begin(), wunschIn_.end(), -1);
    // Leaves only after the old wishes are gone, so such a trader still offers what it holds but
    // bids 0 for everything.
    if (!bedarf_.planbar) {
        return;
    }

    const std::uint32_t nA = markt.NA();
    const std::int64_t nf = static_cast<std::int64_t>(bedarf_.fest.size());
    const std::uint32_t zeilen = bedarf_.Zeilen();
    const std::int64_t jetzt = std::max<std::int64_t>(aktuell, 1);
    const std::int64_t gesamt64 = gesamt;
    const bool paarung = zeilen > 1 && 5 * jetzt < 4 * gesamt64;
    const std::int64_t summe = bedarf_.summe;
    // Signed, and at least 1: a trader holding more than its lessons need has no share left.
    const std::int64_t anteil = std::max<std::int64_t>(
        static_cast<std::int64_t>(bedarf_.stunden) * summe - static_cast<std::int64_t>(besitzanzahl_), 1);

    Wunschschlange schlange(bedarf_.stunden);
    for (std::uint32_t a = 0; a < nA; ++a) {
        std::int64_t wert = festwert_[a];
        std::int64_t kosten = 0;
        for (const std::uint32_t f : bedarf_.fest) {
            if (markt.Besitzer(a, f) != ich) kosten += markt.Preis(a, f);
        }
        // Counts owned slots of the same day: a neighbouring slot adds 1, while one further off
        // lifts the count above nA. Two neighbours or one distant slot thus reach the limit of 2
        // tested below.
        std::int64_t gleicherTag = 0;
        const RStundeIV* hier = nullptr;
        for (const RStundeIV& o : besitz_) {
            if (o.slot == a) hier = &o;
            if (o.slot == a || markt.Tag(o.slot) != markt.Tag(a)) continue;
            if (std::abs(static_cast<std::int64_t>(o.slot) - a) != 1) gleicherTag = nA;
            wert = 0;
            ++gleicherTag;
        }

        WunschIV w;
        w.slot = a;
        if (zeilen > 0) {
            for (std::uint32_t j = 0; j < bedarf_.spalten.size(); ++j) {
                const std::uint32_t b = bedarf_.spalten[j];
                // With rating 1, a column sum of 30 and one fixed resource this is (15 + 10) *
                // 100000 = 2500000. A price of 999 divides it to 2500, while an item already held
                // keeps the full amount and so tends to be chosen again. Both + 1 matter: one
                // permits a price of 0, the other keeps a very dear item above 0.
                std::int64_t p = ((4 - markt.Bewertung(markt.Slot(a), markt.Ressource(b))) * 5 + spaltensumme_[j] / (nf + 2)) * 10 * 10000;
                if (markt.Besitzer(a, b) != ich) p /= std::int64_t{markt.Preis(a, b)} + 1;
                wert_[b] = p + 1;
            }
            if (!bedarf_.Waehle(wert_, paarung, w.wahl)) continue;  // a position nobody can fill
            std::int64_t gewaehlt = 0;
            for (const std::uint32_t b : w.wahl) {
                w.werte.push_back(wert_[b]);
                gewaehlt += wert_[b];
                if (markt.Besitzer(a, b) != ich) kosten += markt.Preis(a, b);
            }
            wert = (wert + gewaehlt / zeilen) / 2 + 1;
        }
        // With gesamt 100 this starts at step 91, where 1000 / 91 gives 10. It also replaces the 0
        // set for a shared day, but the day and budget checks below still apply.
        if (10 * gesamt64 / jetzt < 11 && hier != nullptr) {
            wert = kHoechsterWert;
        }
        const std::int64_t habe = hier != nullptr ? static_cast<std::int64_t>(hier->ressourcen.size()) : 1;
        if (gleicherTag >= 2 && 2 * jetzt >= gesamt64) continue;
        const std::int64_t k = std::max<std::int64_t>(gesamt64 / jetzt, 5);
        // Signed: a slot holding more resources than the requirement counts leaves no budget.
        const std::int64_t budget = (summe - habe) * geld_ * k / anteil;
        if (kosten > budget) continue;
        w.wert = wert;
        w.kosten = kosten;
        // The random part stays below 20, so it only decides between slots of nearly equal worth.
        const std::uint64_t schluessel = static_cast<std::uint64_t>(Zufall() % 20) + static_cast<std::uint64_t>(wert * 100 / (habe + 1));
        schlange.Lege(std::move(w), schluessel);
    }

    for (const WunschIV& w : schlange.Eintraege()) {
        RStundeIV neu;
        neu.slot = w.slot;
        neu.kosten = AlsFeld(w.kosten);
        std::int64_t groesster = 0;
        for (const std::int64_t v : w.werte) groesster = std::max(groesster, v);
        for (const std::uint32_t f : bedarf_.fest) {
            neu.ressourcen.push_back(f);
            // These amounts are provisional: the next loop replaces them by bids for items not
            // held and uses them as asking prices for items held.
            neu.bezahlt.push_back(AlsFeld(groesster + 1));
        }
        for (std::uint32_t r = 0; r < w.wahl.size(); ++r) {
            neu.ressourcen.push_back(w.wahl[r]);
            neu.bezahlt.push_back(AlsFeld(w.werte[r]));
        }
        neu.wert.assign(neu.ressourcen.size(), 0);
        wuensche_.push_back(std::move(neu));
    }

    for (std::uint32_t j = 0; j < wuensche_.size(); ++j) {
        RStundeIV& w = wuensche_[j];
        if (wunschIn_[w.slot] == -1) wunschIn_[w.slot] = static_cast<std::int32_t>(j);
        for (std::uint32_t k = 0; k < w.ressourcen.size(); ++k) {
            const std::uint32_t b = w.ressourcen[k];
            const std::int32_t besitzer = markt.Besitzer(w.slot, b);
            if (besitzer != ich) {
                // Missing items that all cost 0 would otherwise make the division below fail.
                if (w.kosten == 0) w.kosten = AlsFeld(summe + 1);
                const std::int64_t preis = markt.Preis(w.slot, b);
                // Money is split by an item's part of the wish's cost: 10000 * 30 / (120 * 12)
                // gives 208. If another trader holds the item, the bid is at least one above its
                // price.
                std::int64_t gebot = geld_ * std::max<std::int64_t>(preis, 1) / (std::int64_t{w.kosten} * anteil);
                if (besitzer != Handelsmarkt::kKeinBesitzer && gebot <= preis + 1) gebot = preis + 1;
                w.bezahlt[k] = AlsFeld(gebot);
            } else {
                const auto o = std::find_if(besitz_.begin(), besitz_.end(), [&](const RStundeIV& r) { return r.slot == w.slot; });
                const std::int32_t m = o != besitz_.end() ? o->Stelle(b) : -1;
                // Replaces the falling price set at the start of the call, so a held item that is
                // still wished costs at least its winning bid.
                if (m != -1) markt.Preis(w.slot, b) = std::max(w.bezahlt[k], o->wert[m]);
            }
        }
    }
}

std::uint32_t TraderIV::Bewerte(std::uint32_t a, std::uint32_t b, const Handelsmarkt&) {
    // Every slot has at most one candidate per planning call, so the first wish of a slot is its only one.
    if (a >= wunschIn_.size() || wunschIn_[a] == -1) return 0;
    const RStundeIV& w = wuensche_[wunschIn_[a]];
    const std::int32_t k = w.Stelle(b);
    if (k == -1) return 0;
    return static_cast<std::uint32_t>(std::min<std::int64_t>(w.bezahlt[k], geld_));
}

// The three lists must grow together, because Plane and Stelle's callers use one position for all
// of them. The money is not reduced; it only caps bids and scales budgets.
void TraderIV::Kaufe(std::uint32_t a, std::uint32_t b, const Handelsmarkt&, std::uint32_t bezahlt, std::uint32_t gebot) {
    auto o = std::find_if(besitz_.begin(), besitz_.end(), [&](const RStundeIV& r) { return r.slot == a; });
    if (o == besitz_.end()) {
        RStundeIV neu;
        neu.slot = a;
        besitz_.push_back(std::move(neu));
        o = besitz_.end() - 1;
    }
    o->ressourcen.push_back(b);
    o->bezahlt.push_back(bezahlt);
    o->wert.push_back(gebot);
    o->geaendert = true;
    ++besitzanzahl_;
}

void TraderIV::Verliere(std::uint32_t a, std::uint32_t b, const Handelsmarkt&) {
    // The count drops only when an item was really removed, since Plane derives the remaining
    // share from it.
    if (GibHandelsgutAuf(besitz_, a, b)) --besitzanzahl_;
}

std::int32_t TraderIV::BerechneNutzen(const Handelsmarkt& markt) {
    // Only owned records count here; wishes and money have no influence.
    return BerechneHandelsnutzen(markt, besitz_, bedarf_.bedarf, bedarf_.stunden);
}

}  // namespace korvintal
