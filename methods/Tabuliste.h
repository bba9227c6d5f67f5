#pragma once

#include <cstdint>

#include "containers/Matrix.h"

namespace korvintal {

/// The tabu list of the tabu searches: per pair of lessons the clock value at which one was last moved
/// out of a slot that held the other. Moving lesson l into a slot that holds lesson k is tabu while the
/// clock is below that mark plus the tenure.
class Tabuliste {
public:
    /// Marks 0 for every pair of the given number of lessons; tenure = lessons x slots / 4, and the
    /// clock starts one past it, so that no move is tabu at the start.
    Tabuliste(std::uint32_t lektionen, std::uint32_t slots)
        : paarmarken_(lektionen, lektionen),
          dauer_(static_cast<std::uint32_t>(static_cast<std::uint64_t>(lektionen) * slots / 4)),
          uhr_(dauer_ + 1) {}

    Tabuliste(const Tabuliste&) = delete;
    Tabuliste& operator=(const Tabuliste&) = delete;

    /// Whether moving lesson l next to lesson k is tabu at the current clock.
    bool IstTabu(std::uint32_t l, std::uint32_t k) const {
        return static_cast<std::int64_t>(uhr_) < static_cast<std::int64_t>(paarmarken_(l, k)) + dauer_;
    }

    /// Marks the pair (l, k) with the current clock.
    void Markiere(std::uint32_t l, std::uint32_t k) { paarmarken_(l, k) = static_cast<int>(uhr_); }

    /// The mark of the pair (l, k).
    int Marke(std::uint32_t l, std::uint32_t k) const { return paarmarken_(l, k); }

    /// Advances the clock by one.
    void Ticke() { ++uhr_; }

    /// The clock.
    std::uint32_t Uhr() const { return uhr_; }

    /// How many clock ticks a mark keeps a move tabu.
    std::uint32_t Dauer() const { return dauer_; }

private:
    Matrix<int> paarmarken_;
    std::uint32_t dauer_;
    std::uint32_t uhr_;
};

}  // namespace korvintal
