#pragma once

#include <cstdint>
#include <vector>

namespace korvintal {

/// One record of a trader of the old trading: in its owned list the resources it holds in one time
/// slot, with the price it paid and the bid that won each; in its wish list the resources it wants
/// in one time slot with its bid for each. Entry k of the lists belongs to resource k.
struct RStundeIV {
    /// No time slot.
    static constexpr std::uint32_t kKeinSlot = 2147483647;

    std::uint32_t slot = kKeinSlot;
    std::vector<std::uint32_t> bezahlt;     ///< owned: the price paid (falls by a tenth per planning); wish: the bid
    std::vector<std::uint32_t> wert;        ///< owned: the winning bid
    std::vector<std::uint32_t> ressourcen;  ///< resource indexes
    std::int32_t punkte = 0;                ///< owned: the cached slot score
    bool geaendert = true;                  ///< owned: the score must be recomputed
    std::uint32_t kosten = 0;               ///< wish: what the slot's unowned items cost when it was made

    /// The place of resource b in the lists, or -1.
    std::int32_t Stelle(std::uint32_t b) const {
        for (std::uint32_t k = 0; k < ressourcen.size(); ++k) {
            if (ressourcen[k] == b) return static_cast<std::int32_t>(k);
        }
        return -1;
    }
};

}  // namespace korvintal
