#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvintal {

class Gruppenstruktur;
class Mengentabelle;
class Set;
class Stundenplan;

/// The market of the two trading methods: one item for every pair (time slot a, resource b), where
/// the time slots are the leaf time-unit sets sorted by time position and the resources all other
/// leaf sets in set-list order. Per item it keeps the trader that owns it, its asking price and
/// (for the trading simulation) the highest bid of its last auction; per resource the traders that
/// may bid for its items. The traders read it directly.
class Handelsmarkt {
public:
    /// No owner.
    static constexpr std::int32_t kKeinBesitzer = -1;

    /// Builds the slot and resource arrays and the item matrices (owner -1, prices and highest bids
    /// 0, empty bidder lists) for the stores of a run; the set table is the timetable's. Returns
    /// false, with nothing built, when the plan has no time slot or no resource.
    bool Baue(Gruppenstruktur* vorgaben, Stundenplan* stundenplan, bool mitHoechstgeboten);

    /// Frees everything built; the store pointers stay.
    void GibFrei();

    /// Whether items exist (nA and nB both above 0).
    bool IstAufgebaut() const { return nA_ > 0 && nB_ > 0; }

    /// Number of time slots nA.
    std::uint32_t NA() const { return nA_; }
    /// Number of resources nB.
    std::uint32_t NB() const { return nB_; }
    /// The day of the latest time slot + 1.
    std::uint32_t Tage() const { return tage_; }

    /// Time slot a (sorted by time position).
    Set* Slot(std::uint32_t a) const { return slots_[a]; }
    /// Resource b; its index is its running number among the leaf sets that are no time units.
    Set* Ressource(std::uint32_t b) const { return ressourcen_[b]; }
    /// The day of time slot a (its time position / 100000000).
    std::uint32_t Tag(std::uint32_t a) const { return tagVon_[a]; }

    /// The trader owning item (a, b), or kKeinBesitzer.
    std::int32_t& Besitzer(std::uint32_t a, std::uint32_t b) { return besitzer_[Zelle(a, b)]; }
    /// The owner, read only.
    std::int32_t Besitzer(std::uint32_t a, std::uint32_t b) const { return besitzer_[Zelle(a, b)]; }
    /// The asking price of item (a, b).
    std::uint32_t& Preis(std::uint32_t a, std::uint32_t b) { return preis_[Zelle(a, b)]; }
    /// The asking price, read only.
    std::uint32_t Preis(std::uint32_t a, std::uint32_t b) const { return preis_[Zelle(a, b)]; }
    /// The highest bid of the last auction of item (a, b); 0 when the market keeps none.
    std::uint32_t& Hoechstgebot(std::uint32_t a, std::uint32_t b) {
        assert(!hoechstgebot_.empty() && "this market keeps no highest bids");
        return hoechstgebot_[Zelle(a, b)];
    }
    /// The highest bid, read only (0 when the market keeps none).
    std::uint32_t Hoechstgebot(std::uint32_t a, std::uint32_t b) const {
        return hoechstgebot_.empty() ? 0 : hoechstgebot_[Zelle(a, b)];
    }

    /// The traders that may bid for the items of resource b, in increasing index, once per member
    /// of theirs that contains b.
    std::vector<std::uint32_t>& Bieter(std::uint32_t b) {
        bieterIndexiert_ = false;
        return bieter_[b];
    }
    /// The bidder list, read only.
    const std::vector<std::uint32_t>& Bieter(std::uint32_t b) const { return bieter_[b]; }

    /// One place of a bidder list: the resource or trader it belongs to, and its position k.
    struct Bieterstelle {
        std::uint32_t wer = 0;  ///< in a resource's index the trader, in a trader's index the resource
        std::uint32_t k = 0;    ///< the position in the resource's bidder list
    };

    /// The positions of trader t in the bidder list of b, ascending; the index is rebuilt after a
    /// bidder list was changed.
    std::pair<const Bieterstelle*, const Bieterstelle*> Stellen(std::uint32_t b, std::uint32_t t);

    /// Every place of trader t in all bidder lists, by resource, then position.
    const std::vector<Bieterstelle>& StellenVon(std::uint32_t t);

    /// The effective rating of set x towards set y, -3 ("auf jeden Fall") to +3 ("niemals").
    std::int32_t Bewertung(const Set* x, const Set* y) const;

    /// The set table of the run.
    Mengentabelle* Mengen() const { return mengen_; }
    /// The requirements store of the run.
    Gruppenstruktur* Vorgaben() const { return vorgaben_; }
    /// The timetable store of the run.
    Stundenplan* Stundenplanspeicher() const { return stundenplan_; }

private:
    std::size_t Zelle(std::uint32_t a, std::uint32_t b) const {
        assert(a < nA_ && b < nB_ && "item outside the market");
        return static_cast<std::size_t>(a) * nB_ + b;
    }

    Mengentabelle* mengen_ = nullptr;
    Gruppenstruktur* vorgaben_ = nullptr;
    Stundenplan* stundenplan_ = nullptr;
    std::uint32_t nA_ = 0;
    std::uint32_t nB_ = 0;
    std::uint32_t tage_ = 0;
    std::vector<Set*> slots_;
    std::vector<Set*> ressourcen_;
    std::vector<std::uint32_t> tagVon_;
    std::vector<std::int32_t> besitzer_;
    std::vector<std::uint32_t> preis_;
    std::vector<std::uint32_t> hoechstgebot_;
    std::vector<std::vector<std::uint32_t>> bieter_;
    void IndexiereBieter();
    bool bieterIndexiert_ = false;
    std::vector<std::vector<Bieterstelle>> stellenJeRessource_;  // per resource: (trader, k) by trader, k
    std::vector<std::vector<Bieterstelle>> stellenJeHaendler_;   // per trader: (resource, k) by resource, k
};

}  // namespace korvintal
