#pragma once

#include <cstdint>

#include "model/Eintragsbasis.h"

namespace korvintal {

class CArchive;

/// A timetable entry: one placed lesson, the sets that meet at one time unit (normally leaf sets of
/// single objects and the leaf set of the time unit that fixes the slot), and the requirement whose
/// lesson it places.
class Stunde : public Eintragsbasis {
public:
    /// A new entry id, no members and no member buffer, requirement 0, option and trial mark 0.
    Stunde();

    /// Copies as assignment onto a fresh entry, without drawing an id.
    Stunde(const Stunde& quelle);

    /// The base assignment, then the requirement id and the trial mark; not the option mark.
    Stunde& operator=(const Stunde& quelle);

    ~Stunde() override;

    /// The id of the requirement (Gruppe) whose lesson this entry places; 0 for an entry made by hand.
    std::uint32_t Vorgabe() const { return vorgabe_; }
    /// Sets the requirement id.
    void SetzeVorgabe(std::uint32_t id) { vorgabe_ = id; }

    /// Written by the sandbox heuristic on the entries it places; weighs in the slot optimisation's
    /// option mode.
    std::uint8_t Optionsmarke() const { return optionsmarke_; }
    /// Sets the option mark.
    void SetzeOptionsmarke(std::uint8_t marke) { optionsmarke_ = marke; }

    /// Set on entries that are only tried in a slot and never reach the timetable.
    std::uint8_t Probemarke() const { return probemarke_; }
    /// Sets the trial mark.
    void SetzeProbemarke(std::uint8_t marke) { probemarke_ = marke; }

    /// Writes or reads the record: u32 member count n, n u32 set ids, u32 requirement id, u32 id. A
    /// count that the remaining bytes cannot hold is refused (CArchiveException) before anything is
    /// sized from it.
    void Serialize(CArchive& ar);

private:
    std::uint32_t vorgabe_ = 0;
    std::uint8_t optionsmarke_ = 0;
    std::uint8_t probemarke_ = 0;
};

}  // namespace korvintal
