#pragma once

#include <cstdint>

#include "model/Plandaten.h"

namespace korvintal {

/// A large synthetic school for benchmarks, drawn with a fixed seed so that every run plans the
/// same plan: 40 classes ("K01" ..), 70 teachers ("L01" ..), 35 rooms ("R01" .., the first 25 in the
/// group "Klassenräume", the other 10 in "Fachräume"), five days of eight time units ("Z01" .. "Z40")
/// with small and big breaks, and about 1,100 lesson hours as requirements {class, teacher, one room
/// of a group}. No teacher gets more than 17 hours, no class more than 28.
class GrosseSchule {
public:
    /// Builds the school through the plan's own operations.
    explicit GrosseSchule(std::uint32_t saat = 20240601u);
    ~GrosseSchule();

    GrosseSchule(const GrosseSchule&) = delete;
    GrosseSchule& operator=(const GrosseSchule&) = delete;

    /// The plan holding the school.
    Plandaten& Plan() { return plan_; }

    /// The lesson hours of all requirements.
    std::uint32_t Stunden() const { return stunden_; }

private:
    Plandaten plan_;
    std::uint32_t stunden_ = 0;
};

}  // namespace korvintal
