/*
 * A trader bids for resources in time slots on a shared market, working from a list of wishes
 * (slots it wants, with valued resources) and a list of what it owns. RichteEin must run first,
 * since it sizes the per-slot tables the other methods index. Plane adds or swaps at most one wish
 * per call, and Bewerte turns a wish into a bid, so a slot without a wish gets a bid of 0. Kaufe
 * and Verliere record what changed hands. The scaling factor faktor_, in thousandths, links them:
 * Plane adjusts it from the purchases since its last call, and costs, bids and recorded prices are
 * computed with it.
 */
#include "methods/Trader.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "methods/Handelsbesitz.h"
#include "methods/Handelsmarkt.h"
#include "methods/Wunsch.h"
#include "platform/core/Zufall.h"

namespace korvintal {

namespace {

// The formulas below are those of 32-bit arithmetic wherever that does not overflow; they are
// computed in 64 bits because money times prices, values times budgets and the growing factor do
// overflow in ordinary runs. Stored values are clamped to their field.
std::uint32_t AlsFeld(std::int64_t wert) {
    // Negative values become 0 and values above the 32-bit range its maximum, so a stored value
    // saturates and never wraps round.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(wert, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

// Starts the trader afresh for one demand. gekauft_ begins as true so that the first Plane does
// not lower the factor before there was a chance to buy.
void Trader::RichteEin(Handelsbedarf bedarf, std::uint32_t index, const Handelsmarkt& markt) {
    bedarf_ = std::move(bedarf);
    index_ = index;
    besitz_.clear();
    wuensche_.clear();
    besitzanzahl_ = 0;
    faktor_ = 1000;
    gekauft_ = true;
    fehlendVeraltet_ = true;
    LegeSlotmatrixAn(markt.NA());

    // The ratings do not change during a run: the parts of the worth that depend on the fixed
    // resources alone are worked out once.
    const std::uint32_t nf = static_cast<std::uint32_t>(bedarf_.fest.size());
    // Per slot the mean of (4 - rating) x 1000 over the fixed resources: ratings 1 and 2 give (3 +
    // 2) x 1000 / 2 = 2500. Without fixed resources it stays 0, which also avoids the division by
    // nf.
    festwert_.assign(markt.NA(), 0);
    if (nf > 0) {
        for (std::uint32_t a = 0; a < markt.NA(); ++a) {
            std::int64_t summe = 0;
            for (const std::uint32_t f : bedarf_.fest) {
                summe += (4 - markt.Bewertung(markt.Slot(a), markt.Ressource(f))) * 1000;
            }
            festwert_[a] = summe / nf;
        }
    }
    // Indexed by the position in spalten, not by resource number, unlike wert_ below, which has
    // one cell per resource.
    spaltensumme_.assign(bedarf_.spalten.size(), 0);
    for (std::uint32_t j = 0; j < bedarf_.spalten.size(); ++j) {
        for (const std::uint32_t f : bedarf_.fest) {
            spaltensumme_[j] += 4 - markt.Bewertung(markt.Ressource(bedarf_.spalten[j]), markt.Ressource(f));
        }
    }
    wert_.assign(markt.NB(), 0);
}

// Clears the replacement marks (old slot times new slot, stored row by row) and the slot-to-wish
// index, where -1 means no wish.
void Trader::LegeSlotmatrixAn(std::uint32_t nA) {
    nA_ = nA;
    marken_.assign(static_cast<std::size_t>(nA) * nA, 0);
    wunschIn_.assign(nA, -1);
}

// Must run after every change to wuensche_: erasing a wish shifts the positions of those behind
// it, and the number of missing items changes too.
void Trader::BaueWunschindex() {
    std::fill(wunschIn_.begin(), wunschIn_.end(), -1);
    for (std::uint32_t j = 0; j < wuensche_.size(); ++j) {
        wunschIn_[wuensche_[j].slot] = static_cast<std::int32_t>(j);
    }
    fehlendVeraltet_ = true;
}

std::int32_t Trader::BesitzIn(std::uint32_t slot) const {
    for (std::uint32_t i = 0; i < besitz_.size(); ++i) {
        if (besitz_[i].slot == slot) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Counts the wished items this trader does not own, plus the full demand for each hour that has no
// wish yet. With 3 hours, a demand of 4 and two wishes lacking one item in total, the result is 1
// + 1 x 4 = 5. The count is cached until fehlendVeraltet_ is set.
std::int64_t Trader::Fehlend(const Handelsmarkt& markt) {
    // Only this trader's own purchases and losses, and its planning, change the count.
    if (fehlendVeraltet_) {
        std::int64_t fehlend = 0;
        for (const RStunde& w : wuensche_) {
            for (const std::uint32_t b : w.ressourcen) {
                if (markt.Besitzer(w.slot, b) != static_cast<std::int32_t>(index_)) ++fehlend;
            }
        }
        const std::int64_t ohneWunsch = static_cast<std::int64_t>(bedarf_.stunden) - static_cast<std::int64_t>(wuensche_.size());
        fehlend_ = fehlend + ohneWunsch * bedarf_.bedarf;
        fehlendVeraltet_ = false;
    }
    return fehlend_;
}

// Adjusts the factor, then scores every slot as a place for a wish and takes over the best one.
// The slot loop reads wuensche_ and besitz_ but does not change them, so the positions it gathers
// stay valid until the erase at the end.
void Trader::Plane(const Handelsmarkt& markt, std::int32_t aktuell, std::int32_t gesamt) {
    const std::int64_t fehlend = Fehlend(markt);
    if (fehlend > 0 && !gekauft_) {
        // Items are missing and nothing was bought since the last plan: 1000 becomes 980. The
        // opposite branch raises 1000 to 1020, up to kFaktorGrenze.
        faktor_ = faktor_ * 98 / 100;
    } else if (besitzanzahl_ > bedarf_.bedarf) {
        faktor_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{faktor_} * 100 / 98, kFaktorGrenze));
    }
    // The lower limit also keeps the divisions by the factor, here and in Bewerte, away from zero.
    faktor_ = std::max<std::uint32_t>(faktor_, 100);
    gekauft_ = false;
    if (!bedarf_.planbar) {
        return;
    }

    const std::uint32_t nA = markt.NA();
    const std::int64_t faktor = faktor_;
    const std::int64_t stunden = bedarf_.stunden;
    const std::int64_t bedarf = bedarf_.bedarf;
    const std::int32_t ich = static_cast<std::int32_t>(index_);
    // The higher of price and highest bid is what an item not yet owned is reckoned to cost.
    const auto teuer = [&](std::uint32_t a, std::uint32_t b) -> std::int64_t {
        return std::max(markt.Preis(a, b), markt.Hoechstgebot(a, b));
    };

    std::vector<std::int32_t> besitzIn(nA, -1);
    // Per owned slot the sum of the highest bids on its items, meaning what giving the slot up
    // could bring in.
    std::vector<std::int64_t> wiederverkauf(nA, 0);
    for (std::uint32_t i = 0; i < besitz_.size(); ++i) {
        const std::uint32_t s = besitz_[i].slot;
        besitzIn[s] = static_cast<std::int32_t>(i);
        for (const std::uint32_t b : besitz_[i].ressourcen) wiederverkauf[s] += markt.Hoechstgebot(s, b);
    }

    const std::uint32_t nf = static_cast<std::uint32_t>(bedarf_.fest.size());
    const std::uint32_t zeilen = bedarf_.Zeilen();
    // Pairing applies only with more than one row and in the first four fifths of the run: of 1000
    // steps, step 799 still pairs and step 800 does not.
    const bool paarung = zeilen > 1 && 5 * static_cast<std::int64_t>(aktuell) < 4 * static_cast<std::int64_t>(gesamt);
    const std::int64_t wuensche = static_cast<std::int64_t>(wuensche_.size());

    std::optional<Wunsch> bester;
    std::int64_t besteWertung = -200000;
    for (std::uint32_t a = 0; a < nA; ++a) {
        // While hours lack a wish, only new slots compete. Once all have one, wished slots compete
        // too, and if one of them wins the plan stays as it is.
        if (wuensche < stunden && wunschIn_[a] != -1) continue;

        std::int64_t wert = festwert_[a];
        std::int64_t kosten = 0;
        for (const std::uint32_t f : bedarf_.fest) {
            if (markt.Besitzer(a, f) != ich) kosten += teuer(a, f);
        }

        // Day load: owned slots on the same day; the partner is the last of them not adjacent to a.
        std::int64_t gleicherTag = 0;
        std::int32_t partner = -1;
        for (const RStunde& o : besitz_) {
            if (o.slot == a || markt.Tag(o.slot) != markt.Tag(a)) continue;
            ++gleicherTag;
            if (std::abs(static_cast<std::int64_t>(o.slot) - a) > 1) partner = static_cast<std::int32_t>(o.slot);
        }
        // With 10 hours over 5 days the limit is 10 / 5 + 1 = 3, so a day with 4 other owned slots
        // is passed over. Up to 2 are accepted however few hours there are.
        if (gleicherTag > 2 && gleicherTag > stunden / markt.Tage() + 1) continue;

        Wunsch w;
        w.slot = a;
        if (zeilen > 0) {
            for (std::uint32_t j = 0; j < bedarf_.spalten.size(); ++j) {
                const std::uint32_t b = bedarf_.spalten[j];
                std::int64_t p = (spaltensumme_[j] / (nf + 1) - markt.Bewertung(markt.Slot(a), markt.Ressource(b)) + 4) * 5 * 1000;
                // An owned resource keeps its full worth, others are divided by their cost: 25000
                // at a cost of 4 becomes 5000. The + 1 covers a cost of 0.
                if (markt.Besitzer(a, b) != ich) p /= teuer(a, b) + 1;
                wert_[b] = p + 1;
            }
            if (!bedarf_.Waehle(wert_, paarung, w.wahl)) continue;  // a position nobody can fill
            std::int64_t gewaehlt = 0;
            for (const std::uint32_t b : w.wahl) {
                w.werte.push_back(wert_[b]);
                gewaehlt += wert_[b];
                if (markt.Besitzer(a, b) != ich) kosten += teuer(a, b);
            }
            wert = (wert + gewaehlt / zeilen) / 2 + 1;
        }

        // Every hour has a wish already, so this slot can only come in by displacing one: that of
        // the partner on the same day if there is one, otherwise the wish whose value less resale
        // income is smallest.
        if (wunschIn_[a] == -1 && wuensche >= stunden) {
            if (partner != -1) {
                wert += wiederverkauf[partner] * faktor / 1000;
                w.ersetzt = wunschIn_[partner];
            } else {
                std::int64_t kleinster = std::numeric_limits<std::int32_t>::max();
                for (std::uint32_t j = 0; j < wuensche_.size(); ++j) {
                    const std::uint32_t s = wuensche_[j].slot;
                    // This slot has displaced that wish's slot before; skipping the pair keeps the
                    // plan from repeating the swap.
                    if ((Marke(s, a) & 1) != 0) continue;
                    const std::int64_t v = static_cast<std::int64_t>(wuensche_[j].summe) - wiederverkauf[s] * faktor / 1000;
                    if (v < kleinster) {
                        kleinster = v;
                        w.ersetzt = static_cast<std::int32_t>(j);
                    }
                }
                if (w.ersetzt == -1) continue;
            }
        }

        const std::int64_t vorhanden = besitzIn[a] != -1 ? static_cast<std::int64_t>(besitz_[besitzIn[a]].ressourcen.size()) : 0;
        const std::int64_t noch = bedarf - vorhanden;  // signed: a slot holding more than the demand needs nothing
        // The random addition, smaller than the number of slots, varies the choice among slots of
        // nearly equal worth.
        const std::int64_t wertung = wert + Zufall() % static_cast<int>(nA);

        // With hours still open, worth less cost alone decides. Otherwise the cost must also stay
        // below the share of the money for what the slot lacks: 1000 money, 2 hours, a demand of 5
        // and 5 lacking allow less than 500. The test for a positive product must stand before the
        // division.
        bool annehmen = wuensche < stunden && wertung - kosten * faktor / 1000 > besteWertung;
        if (!annehmen) {
            annehmen = kosten < wertung * 1000 / faktor && wertung - kosten * 1000 / faktor > besteWertung &&
                       stunden * bedarf > 0 && kosten < geld_ * noch / (stunden * bedarf);
        }
        if (annehmen) {
            bester = std::move(w);
            besteWertung = wertung - kosten * faktor / 1000;
        }
    }

    if (bester && besitzIn[bester->slot] == -1) {
        if (bester->ersetzt != -1) {
            const std::uint32_t alt = wuensche_[bester->ersetzt].slot;
            marken_[static_cast<std::size_t>(alt) * nA_ + bester->slot] |= 1;
            wuensche_.erase(wuensche_.begin() + bester->ersetzt);
        }
        // With a full plan and no wish to displace nothing is added, so there are never more
        // wishes than hours.
        if (bester->ersetzt != -1 || static_cast<std::int64_t>(wuensche_.size()) < stunden) {
            RStunde neu;
            neu.slot = bester->slot;
            std::int64_t groesster = 0;
            for (const std::int64_t v : bester->werte) groesster = std::max(groesster, v);
            for (const std::uint32_t f : bedarf_.fest) {
                neu.ressourcen.push_back(f);
                // Fixed resources rank just above the best chosen one: chosen values 5001 and 3001
                // give them 5002.
                neu.wert.push_back(AlsFeld(groesster + 1));
            }
            for (std::uint32_t r = 0; r < bester->wahl.size(); ++r) {
                neu.ressourcen.push_back(bester->wahl[r]);
                neu.wert.push_back(AlsFeld(bester->werte[r]));
            }
            std::uint64_t summe = 0;
            for (const std::uint32_t v : neu.wert) summe += v;
            // Fills the third list to the same length, which IstGueltig demands.
            neu.bezahlt = neu.wert;
            neu.summe = AlsFeld(static_cast<std::int64_t>(std::min<std::uint64_t>(summe, std::numeric_limits<std::uint32_t>::max())));
            neu.restbedarf = bedarf_.bedarf;
            wuensche_.push_back(std::move(neu));
        }
        BaueWunschindex();
    }
}

// The bid is the item's share of the scaled budget, times the wish's remaining demand, divided by
// all missing items. With factor 1000, money 1000, value 5000 of 10000, remaining demand 4 and 8
// missing, this is 500 x 4 / 8 = 250, before the random cut. The bid never exceeds the money,
// which is raised from 0 to 1 first.
std::uint32_t Trader::Bewerte(std::uint32_t a, std::uint32_t b, const Handelsmarkt& markt) {
    if (geld_ == 0) geld_ = 1;
    if (wuensche_.empty() || a >= wunschIn_.size() || wunschIn_[a] == -1) return 0;
    const RStunde& w = wuensche_[wunschIn_[a]];
    const std::int32_t k = w.Stelle(b);
    if (k == -1) return 0;

    const std::int64_t budget = static_cast<std::int64_t>(faktor_) * geld_ / 1000;
    std::int64_t v = w.wert[k] * budget;
    if (w.summe != 0) v /= w.summe;
    v *= w.restbedarf;
    const std::int64_t fehlend = Fehlend(markt);
    if (fehlend > 0) v /= fehlend;
    // The cut is below 30, so a value above 31 stays positive. It is taken before the factor is
    // divided out: at factor 500 a cut of 20 lowers the bid by 40.
    if (v > 31) v -= Zufall() % 30;
    if (v < 0) v = 0;
    const std::int64_t gebot = v * 1000 / faktor_;
    return static_cast<std::uint32_t>(std::min<std::int64_t>(gebot, geld_));
}

// Records a purchase, opening a record for the slot if needed. An item already held changes
// nothing, so besitzanzahl_ counts it once. The money is not booked here.
void Trader::Kaufe(std::uint32_t a, std::uint32_t b, const Handelsmarkt&, std::uint32_t bezahlt, std::uint32_t gebot) {
    std::int32_t i = BesitzIn(a);
    if (i == -1) {
        RStunde neu;
        neu.slot = a;
        besitz_.push_back(std::move(neu));
        i = static_cast<std::int32_t>(besitz_.size() - 1);
    }
    // Taken only after the push_back above, which may move the records in memory.
    RStunde& o = besitz_[i];
    if (o.Stelle(b) != -1) return;
    o.ressourcen.push_back(b);
    // Amounts are stored scaled by the current factor: 300 paid at factor 980 is kept as 294.
    o.bezahlt.push_back(AlsFeld(static_cast<std::int64_t>(bezahlt) * faktor_ / 1000));
    o.wert.push_back(AlsFeld(static_cast<std::int64_t>(gebot) * faktor_ / 1000));
    o.geaendert = true;
    ++besitzanzahl_;
    gekauft_ = true;
    fehlendVeraltet_ = true;
}

// The wish for the slot stays, so a lost item that was wished counts as missing again.
void Trader::Verliere(std::uint32_t a, std::uint32_t b, const Handelsmarkt&) {
    // An item the owner matrix gives this trader but its records do not hold changes nothing.
    if (GibHandelsgutAuf(besitz_, a, b)) {
        --besitzanzahl_;
        fehlendVeraltet_ = true;
    }
}

// Only owned items enter the result; wishes do not.
std::int32_t Trader::BerechneNutzen(const Handelsmarkt& markt) {
    return BerechneHandelsnutzen(markt, besitz_, bedarf_.bedarf, bedarf_.stunden);
}

// Checks that the three lists of each record have equal length. Bewerte relies on it when it uses
// a resource's position to read its value. A trader without records is valid.
bool Trader::IstGueltig() const {
    const auto parallel = [](const RStunde& r) {
        return r.bezahlt.size() == r.ressourcen.size() && r.wert.size() == r.ressourcen.size();
    };
    return std::all_of(besitz_.begin(), besitz_.end(), parallel) &&
           std::all_of(wuensche_.begin(), wuensche_.end(), parallel);
}

}  // namespace korvintal
