#pragma once

#include <cstdint>
#include <vector>

#include "methods/WunschIV.h"

namespace korvintal {

/// The bounded queue of candidates of one planning call of the old trading, as many places as the
/// trader has lessons. While there is room a candidate is appended; once full, each new one takes
/// the place of the candidate at the front, which then sinks below children of smaller key.
class Wunschschlange {
public:
    /// An empty queue of kapazitaet places.
    explicit Wunschschlange(std::uint32_t kapazitaet) : kapazitaet_(kapazitaet) {}

    /// Puts a candidate in under its key; with no places at all it is dropped.
    void Lege(WunschIV wunsch, std::uint64_t schluessel);

    /// Restores the order from position i (counted from 1) down: while the child of smaller key
    /// (the left one on equal keys) has a key strictly below that at i, the two swap.
    void Absenken(std::uint32_t i);

    /// The candidates in array order.
    const std::vector<WunschIV>& Eintraege() const { return eintraege_; }
    /// Their keys in the same order.
    const std::vector<std::uint64_t>& Schluessel() const { return schluessel_; }

private:
    std::uint32_t kapazitaet_;
    std::vector<WunschIV> eintraege_;
    std::vector<std::uint64_t> schluessel_;
};

}  // namespace korvintal
