#pragma once

#include <cstdint>
#include <vector>

namespace korvintal {

/// A candidate of one planning call of a trader of the trading simulation: a time slot, the
/// resource chosen for each position with its value, and the wish it would replace.
struct Wunsch {
    std::uint32_t slot = 0;
    std::vector<std::uint32_t> wahl;   ///< per position the chosen resource
    std::vector<std::int64_t> werte;   ///< per position the value of the chosen resource
    std::int32_t ersetzt = -1;         ///< index into the wish list of the wish to give up, -1 = none
};

}  // namespace korvintal
