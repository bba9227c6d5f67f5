#pragma once

#include <cstdint>
#include <vector>

namespace korvintal {

/// A candidate of one planning call of a trader of the old trading: a time slot, the resource
/// chosen for each position with its value, the slot's worth and what its unowned items cost.
struct WunschIV {
    std::uint32_t slot = 0;
    std::vector<std::uint32_t> wahl;   ///< per position the chosen resource
    std::vector<std::int64_t> werte;   ///< per position the value of the chosen resource
    std::int64_t wert = 0;             ///< worth
    std::int64_t kosten = 0;           ///< cost
};

}  // namespace korvintal
