#pragma once

#include <cstdint>
#include <vector>

namespace korvintal {

class Gruppe;
class Handelsmarkt;
class Set;

/// What one requirement asks of the market, worked out once per run for its trader: the lessons to
/// place, the resources one lesson needs (demand), the fixed resources (every element of a member
/// that needs all of them) and the positions (one per needed object of the other members, each
/// with the resources that may fill it). A requirement the market cannot serve (more positions than
/// resources, or elements that are no resources, such as time units) is not plannable: its trader
/// wishes nothing and its lessons go to the copy buffer at the take-over.
struct Handelsbedarf {
    /// A member of the requirement as the run sees it (separators and ids of sets that are gone
    /// take no part).
    struct Mitglied {
        Set* set = nullptr;
        std::uint32_t anzahl = 0;     ///< the objects of the set one lesson needs
        std::uint32_t setAnzahl = 0;  ///< the set's element count
    };

    std::uint32_t vorgabe = 0;   ///< the requirement's id
    std::vector<Mitglied> mitglieder;
    std::uint32_t stunden = 0;   ///< lessons to place: Gesamtanzahl minus the protected entries' hours
    std::uint32_t bedarf = 0;    ///< demand: the counts of the members whose set is not empty
    std::uint32_t summe = 0;     ///< total: the counts of all members
    bool planbar = true;
    std::vector<std::uint32_t> fest;                     ///< fixed resources, member and element order
    std::vector<std::vector<std::uint32_t>> kandidaten;  ///< per position its resources, ascending
    std::vector<std::uint32_t> spalten;                  ///< every resource of some position, ascending
    std::vector<std::int32_t> spaltenIndex;              ///< per resource its place in spalten, or -1
    std::vector<std::uint32_t> paarung;  ///< per position the resource of the structural matching
    bool paarungVollstaendig = false;    ///< whether that matching fills every position

    /// The number of positions.
    std::uint32_t Zeilen() const { return static_cast<std::uint32_t>(kandidaten.size()); }

    /// Works out the requirement's needs on the market; geschuetzt is the number of its lessons
    /// that protected timetable entries already place.
    static Handelsbedarf Aus(Gruppe& gruppe, Handelsmarkt& markt, std::uint32_t geschuetzt);

    /// The needs of every requirement of the market's store, newest first, each less the lessons
    /// that protected entries of the market's timetable place.
    static std::vector<Handelsbedarf> AlleAus(Handelsmarkt& markt);

    /// Appends trader index to the bidder list of every resource, once per member that contains it.
    void TrageBieterEin(Handelsmarkt& markt, std::uint32_t index) const;

    /// Chooses a resource for each position, given the value of every resource column of this slot
    /// (wert, indexed by resource; only the positions' resources are read): with one position the
    /// first resource of largest value, with several the structural matching (paarung) or the
    /// assignment of largest value sum. Returns false when some position stays without a resource.
    bool Waehle(const std::vector<std::int64_t>& wert, bool paarung, std::vector<std::uint32_t>& wahl) const;
};

}  // namespace korvintal
