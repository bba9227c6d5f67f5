#pragma once

#include <cassert>
#include <cstdint>

namespace korvintal {

/// The part of a plan's state that change propagation and the table views share: the update nesting
/// (views draw nothing while it is above 0), the change counter (views rebuild when it moved) and the
/// modified flag (closing asks whether to save while it is set).
class Aenderungszustand {
public:
    /// Depth of the propagation steps now running; 0 when none runs.
    std::int32_t Aktualisierungstiefe() const { return aktualisierungstiefe_; }

    /// Enters one propagation step.
    void BeginneAktualisierung() { ++aktualisierungstiefe_; }

    /// Leaves the innermost propagation step.
    void BeendeAktualisierung() {
        assert(aktualisierungstiefe_ > 0 && "update nesting left more often than entered");
        --aktualisierungstiefe_;
    }

    /// Whether the plan differs from what was last loaded or saved.
    bool IstGeaendert() const { return geaendert_; }

    /// Sets or clears the modified flag.
    void SetzeGeaendert(bool geaendert = true) { geaendert_ = geaendert; }

    /// The change counter: raised by every edit that changes what a table view shows.
    std::uint32_t Aenderungszaehler() const { return aenderungszaehler_; }

    /// Raises the change counter by one.
    void ErhoeheAenderungszaehler() { ++aenderungszaehler_; }

private:
    std::int32_t aktualisierungstiefe_ = 0;
    std::uint32_t aenderungszaehler_ = 0;
    bool geaendert_ = false;
};

}  // namespace korvintal
