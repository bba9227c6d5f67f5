/*
 * Holds candidates and their keys in two parallel arrays that change in step, so one index means
 * the same candidate in both. Appending keeps arrival order; only a replacement at the front
 * starts the sinking.
 */
#include "methods/Wunschschlange.h"

#include <utility>

namespace korvintal {

void Wunschschlange::Lege(WunschIV wunsch, std::uint64_t schluessel) {
    if (kapazitaet_ == 0) {
        return;
    }
    if (eintraege_.size() < kapazitaet_) {
        eintraege_.push_back(std::move(wunsch));
        schluessel_.push_back(schluessel);
        return;
    }
    eintraege_[0] = std::move(wunsch);
    schluessel_[0] = schluessel;
    // In a full queue with keys 5, 3, 4, a new 9 overwrites the 5, then swaps with the 3: 3, 9, 4.
    Absenken(1);
}

void Wunschschlange::Absenken(std::uint32_t i) {
    // Only a full queue sinks, so every child position up to the capacity holds a candidate.
    const std::uint64_t n = eintraege_.size();
    for (;;) {
        const std::uint64_t links = 2 * std::uint64_t{i};
        if (links > kapazitaet_ || links > n) return;
        std::uint64_t kind = links;
        if (links + 1 <= kapazitaet_ && links + 1 <= n && schluessel_[links] < schluessel_[links - 1]) {
            kind = links + 1;
        }
        if (schluessel_[kind - 1] >= schluessel_[i - 1]) return;
        std::swap(eintraege_[kind - 1], eintraege_[i - 1]);
        std::swap(schluessel_[kind - 1], schluessel_[i - 1]);
        i = static_cast<std::uint32_t>(kind);
    }
}

}  // namespace korvintal
