#pragma once

#include <cstdint>

#include "tests/support/Schulplan.h"

namespace korvintal {

/// A large synthetic school for benchmarks, drawn with a fixed seed so that every run plans the
/// same plan. By default: 40 classes ("K01" ..), 70 teachers ("L01" ..), 35 rooms ("R01" .., the
/// first 25 in the group "Klassenräume", the other 10 in "Fachräume"), five days of eight time units
/// ("Z01" .. "Z40") with small and big breaks, and 1,100 lesson hours as requirements {class,
/// teacher, one room of a group}. No teacher gets more than 17 hours, no class more than 28.
class GrosseSchule : public Schulplan {
public:
    /// The seed of the default school.
    static constexpr std::uint32_t kStandardsaat = 20240601u;

    /// The size of the school and the seed it is drawn with; the defaults give the school above.
    struct Parameter {
        std::uint32_t klassen = 40;
        std::uint32_t lehrer = 70;
        /// Five sevenths of them (at least one) are class rooms, the rest special rooms.
        std::uint32_t raeume = 35;
        std::uint32_t tage = 5;
        std::uint32_t stundenProTag = 8;
        /// The lesson hours of all classes together, shared out evenly; a teacher gets at most one
        /// hour more than the even share of a teacher.
        std::uint32_t wochenstunden = 1100;
        std::uint32_t saat = kStandardsaat;
    };

    /// The largest number of classes, teachers, rooms or time units: their short names have five
    /// characters.
    static constexpr std::uint32_t kHoechstzahl = 9999;

    /// Builds the default school drawn with this seed.
    explicit GrosseSchule(std::uint32_t saat = kStandardsaat);

    /// Builds the school of these parameters through the plan's own operations. std::invalid_argument
    /// when a count is 0 or above kHoechstzahl (for the time units: days times periods).
    explicit GrosseSchule(const Parameter& parameter);

    ~GrosseSchule();
};

}  // namespace korvintal
