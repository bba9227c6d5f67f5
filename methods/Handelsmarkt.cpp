/*
 * Turns the leaf sets of a timetable's set table into a dense grid of items, one row per time slot
 * and one column per resource, and answers who may bid in a column. Baue fills parallel arrays
 * that share the index Zelle computes, so they must be sized together. The bidder lists start
 * empty and are filled from outside. A two-way index over them is built only when Stellen or
 * StellenVon first asks and is dropped whenever a writable list is handed out.
 */
#include "methods/Handelsmarkt.h"

#include <algorithm>

#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"

namespace korvintal {

namespace {

// Holds the set table's change bracket open while the sets are walked, also when a step throws.
class Klammer {
public:
    // Needs a set table that is not null; Baue checks that before it opens the bracket.
    explicit Klammer(Mengentabelle* mengen) : mengen_(mengen) { mengen_->Beginne(); }
    ~Klammer() { mengen_->Beende(); }
    Klammer(const Klammer&) = delete;
    Klammer& operator=(const Klammer&) = delete;

private:
    Mengentabelle* mengen_;
};

}  // namespace

// The store pointers are set before the first check and stay set when this returns false, so
// callers must test IstAufgebaut, not the pointers.
bool Handelsmarkt::Baue(Gruppenstruktur* vorgaben, Stundenplan* stundenplan, bool mitHoechstgeboten) {
    GibFrei();
    vorgaben_ = vorgaben;
    stundenplan_ = stundenplan;
    mengen_ = stundenplan != nullptr ? stundenplan->Mengen() : nullptr;
    if (mengen_ == nullptr || vorgaben_ == nullptr) {
        return false;
    }
    mengen_->Nummeriere();
    {
        // The numbering lists both kinds of leaf set in list order, so a resource's index is its
        // running number, which the traders use to find the column of an element.
        Klammer klammer(mengen_);
        slots_ = mengen_->Zeiteinheiten();
        // This list is never re-sorted, unlike slots_, because a resource's index must remain its
        // running number.
        ressourcen_ = mengen_->Objektsets();
    }
    nA_ = static_cast<std::uint32_t>(slots_.size());
    nB_ = static_cast<std::uint32_t>(ressourcen_.size());
    if (nA_ == 0 || nB_ == 0) {
        GibFrei();
        return false;
    }
    // Stable, so that slots of equal position keep their list order from run to run.
    std::stable_sort(slots_.begin(), slots_.end(),
                     [](const Set* x, const Set* y) { return x->Zeitposition() < y->Zeitposition(); });
    tagVon_.resize(nA_);
    for (std::uint32_t a = 0; a < nA_; ++a) {
        tagVon_[a] = slots_[a]->Tag();
    }
    // The slots are sorted and not empty here, so the last one has the latest day: days 0, 0 and 4
    // give 5.
    tage_ = tagVon_.back() + 1;

    const std::size_t zellen = static_cast<std::size_t>(nA_) * nB_;
    besitzer_.assign(zellen, kKeinBesitzer);
    preis_.assign(zellen, 0);
    if (mitHoechstgeboten) {
        hoechstgebot_.assign(zellen, 0);
    }
    bieter_.assign(nB_, {});
    bieterIndexiert_ = false;
    return true;
}

void Handelsmarkt::GibFrei() {
    nA_ = nB_ = tage_ = 0;
    slots_.clear();
    ressourcen_.clear();
    tagVon_.clear();
    besitzer_.clear();
    preis_.clear();
    hoechstgebot_.clear();
    bieter_.clear();
    bieterIndexiert_ = false;
    stellenJeRessource_.clear();
    stellenJeHaendler_.clear();
}

// Builds both directions in one pass. With bidder list {0, 2, 2} for resource b, trader 2 gets the
// places (b, 1) and (b, 2), and trader 1 an empty list.
void Handelsmarkt::IndexiereBieter() {
    stellenJeRessource_.assign(nB_, {});
    stellenJeHaendler_.clear();
    for (std::uint32_t b = 0; b < nB_; ++b) {
        for (std::uint32_t k = 0; k < bieter_[b].size(); ++k) {
            const std::uint32_t t = bieter_[b][k];
            stellenJeRessource_[b].push_back({t, k});
            if (t >= stellenJeHaendler_.size()) stellenJeHaendler_.resize(t + 1);
            stellenJeHaendler_[t].push_back({b, k});
        }
        std::stable_sort(stellenJeRessource_[b].begin(), stellenJeRessource_[b].end(),
                         [](const Bieterstelle& x, const Bieterstelle& y) { return x.wer < y.wer; });
    }
    bieterIndexiert_ = true;
}

std::pair<const Handelsmarkt::Bieterstelle*, const Handelsmarkt::Bieterstelle*> Handelsmarkt::Stellen(std::uint32_t b,
                                                                                                     std::uint32_t t) {
    // Only a call of the writable Bieter(b) marks the index stale. A reference kept from an
    // earlier call and changed later goes unnoticed, so fetch it anew before each change.
    if (!bieterIndexiert_) IndexiereBieter();
    const std::vector<Bieterstelle>& stellen = stellenJeRessource_[b];
    const auto [von, bis] = std::equal_range(stellen.begin(), stellen.end(), Bieterstelle{t, 0},
                                             [](const Bieterstelle& x, const Bieterstelle& y) { return x.wer < y.wer; });
    // A trader without a place in the list gets two equal pointers, an empty range. The pointers
    // hold only until the next rebuild.
    return {stellen.data() + (von - stellen.begin()), stellen.data() + (bis - stellen.begin())};
}

const std::vector<Handelsmarkt::Bieterstelle>& Handelsmarkt::StellenVon(std::uint32_t t) {
    static const std::vector<Bieterstelle> keine;
    if (!bieterIndexiert_) IndexiereBieter();
    // The index reaches only to the highest trader that bids anywhere; a trader beyond it gets the
    // shared empty list.
    return t < stellenJeHaendler_.size() ? stellenJeHaendler_[t] : keine;
}

std::int32_t Handelsmarkt::Bewertung(const Set* x, const Set* y) const {
    return mengen_->Bewertung(x, y);
}

}  // namespace korvintal
