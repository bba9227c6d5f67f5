#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace korvintal {

namespace zufall_detail {

/// State of the shared generator: a 64-bit linear congruential generator whose top 31 bits are handed out.
struct Zustand {
    std::uint64_t wert = 1;
};

/// A list of values that Zufall() returns before it asks the generator again (tests only).
struct Skript {
    std::vector<int> werte;
    std::size_t naechster = 0;
    Skript* vorheriges = nullptr;
};

inline Zustand& GemeinsamerZustand() {
    static Zustand zustand;
    return zustand;
}

inline Skript*& AktivesSkript() {
    static Skript* skript = nullptr;
    return skript;
}

// Knuth's MMIX multiplier and increment; the low bits of an LCG are weak, so only the top 31 are used.
inline constexpr std::uint64_t kFaktor = 6364136223846793005ULL;
inline constexpr std::uint64_t kSummand = 1442695040888963407ULL;

}  // namespace zufall_detail

/// Next value of the random source shared by the hash tables and the methods, in [0, 2^31).
inline int Zufall() {
    zufall_detail::Skript* skript = zufall_detail::AktivesSkript();
    if (skript != nullptr && skript->naechster < skript->werte.size()) {
        return skript->werte[skript->naechster++];
    }
    zufall_detail::Zustand& zustand = zufall_detail::GemeinsamerZustand();
    zustand.wert = zustand.wert * zufall_detail::kFaktor + zufall_detail::kSummand;
    return static_cast<int>(zustand.wert >> 33);
}

/// Restarts the shared random source at a seed; the same seed always yields the same sequence.
inline void SetzeZufallssaat(std::uint32_t saat) {
    zufall_detail::GemeinsamerZustand().wert = saat;
}

/// For tests: while it lives, Zufall() returns the given values in order, then falls back to the generator.
class ZufallsSkript {
public:
    ZufallsSkript(std::initializer_list<int> werte) : ZufallsSkript(std::vector<int>(werte)) {}

    explicit ZufallsSkript(std::vector<int> werte) {
        for ([[maybe_unused]] int w : werte) {
            assert(w >= 0 && "Zufall() never returns a negative value");
        }
        skript_.werte = std::move(werte);
        skript_.vorheriges = zufall_detail::AktivesSkript();
        zufall_detail::AktivesSkript() = &skript_;
    }

    ~ZufallsSkript() {
        assert(zufall_detail::AktivesSkript() == &skript_ && "scripts must end in reverse order of creation");
        zufall_detail::AktivesSkript() = skript_.vorheriges;
    }

    ZufallsSkript(const ZufallsSkript&) = delete;
    ZufallsSkript& operator=(const ZufallsSkript&) = delete;

    /// How many scripted values are still to come.
    std::size_t Uebrig() const { return skript_.werte.size() - skript_.naechster; }

private:
    zufall_detail::Skript skript_;
};

}  // namespace korvintal
