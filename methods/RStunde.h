#pragma once

#include <cstdint>
#include <vector>

namespace korvintal {

/// One record of a trader of the trading simulation: in its owned list the resources it holds in
/// one time slot, with what it paid and bid for each; in its wish list the resources it wants in one
/// time slot, with what each is worth to it. Entry k of the three lists belongs to resource k.
struct RStunde {
    /// No time slot.
    static constexpr std::uint32_t kKeinSlot = 2147483647;

    std::uint32_t slot = kKeinSlot;
    std::vector<std::uint32_t> bezahlt;     ///< owned: price paid x factor / 1000; wish: the value
    std::vector<std::uint32_t> wert;        ///< owned: winning bid x factor / 1000; wish: the value
    std::vector<std::uint32_t> ressourcen;  ///< resource indexes
    bool geaendert = true;                  ///< owned: the score must be recomputed
    std::int32_t punkte = 0;                ///< owned: the cached slot score
    std::uint32_t summe = 0;                ///< wish: the sum of the values
    std::uint32_t restbedarf = 0;           ///< wish: the trader's demand when the wish was made

    /// The place of resource b in the lists, or -1.
    std::int32_t Stelle(std::uint32_t b) const {
        for (std::uint32_t k = 0; k < ressourcen.size(); ++k) {
            if (ressourcen[k] == b) return static_cast<std::int32_t>(k);
        }
        return -1;
    }
};

}  // namespace korvintal
