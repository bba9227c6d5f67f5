#pragma once

#include <cstdint>

#include "containers/VFarray.h"
#include "model/Eintragsbasis.h"

namespace korvintal {

class CArchive;

/// A requirement ("Vorgabe"): the sets that meet, with per member the number of its objects the
/// lesson needs and whether it needs "immer die gleichen" objects, and how many lessons to place.
/// The member list, the counts and the flags share their index.
class Gruppe : public Eintragsbasis {
public:
    /// A new entry id, no members, Gesamtanzahl 1.
    Gruppe();

    /// Copies as assignment onto a fresh requirement, without drawing an id.
    Gruppe(const Gruppe& quelle);

    /// The base assignment, then counts, flags and Gesamtanzahl; not the work index.
    Gruppe& operator=(const Gruppe& quelle);

    ~Gruppe() override;

    /// The number of lessons to place for this requirement.
    std::uint32_t Gesamtanzahl() const override { return gesamtanzahl_; }
    /// Sets the number of lessons to place.
    void SetzeGesamtanzahl(std::uint32_t anzahl) { gesamtanzahl_ = anzahl; }

    /// Removes position index from members, counts and flags, each with its own range check.
    void EntferneMitglied(std::uint32_t index) override;

    /// Appends a member with its count and flag.
    void FuegeMitgliedHinzu(std::uint32_t set, std::uint32_t anzahl, std::int16_t gleiche);

    /// Per member: how many of the member set's objects the lesson needs.
    VFarray<std::uint32_t>& Anzahlen() { return anzahlen_; }
    /// The counts, read only.
    const VFarray<std::uint32_t>& Anzahlen() const { return anzahlen_; }
    /// The count of member i, or 0 when the counts are shorter than the members.
    std::uint32_t AnzahlVon(std::uint32_t i) const { return i < anzahlen_.count() ? anzahlen_[i] : 0; }

    /// Per member: 1 when the lesson needs always the same objects of it, else 0.
    VFarray<std::int16_t>& GleicheObjekte() { return gleiche_; }
    /// The same-objects flags, read only.
    const VFarray<std::int16_t>& GleicheObjekte() const { return gleiche_; }

    /// The requirement's own scratch number of the planning methods (the tabu searches keep the
    /// requirement's index here); 0 for a new requirement.
    std::uint32_t Gruppenindex() const { return gruppenindex_; }
    /// Sets the requirement's own scratch number.
    void SetzeGruppenindex(std::uint32_t index) { gruppenindex_ = index; }

    /// Writes or reads the record: u32 id, u32 member count n, u32 Gesamtanzahl, then per member its
    /// u32 set id, u32 count and u16 flag. A count that the remaining bytes cannot hold is refused
    /// (CArchiveException) before anything is sized from it.
    void Serialize(CArchive& ar);

private:
    VFarray<std::uint32_t> anzahlen_;
    VFarray<std::int16_t> gleiche_;
    std::uint32_t gesamtanzahl_ = 1;
    std::uint32_t gruppenindex_ = 0;
};

}  // namespace korvintal
