#pragma once

#include "containers/Varray.h"
#include "model/Singleinfotyp.h"

#include <cstdint>
#include <string>
#include <utility>

namespace korvintal {

class CArchive;

/// An object type ("Basistyp"): what kind of master-data object something is (teacher, class, room,
/// time unit ...) and the six typed fields that every object of the type carries.
class SingleBasistyp {
public:
    /// Number of field definitions of every type.
    static constexpr std::uint32_t kFelder = 6;

    /// A type with empty name, time-unit flag 0 and six unused fields; id 0 draws a fresh id (NeueId).
    explicit SingleBasistyp(std::uint32_t id = 0);

    /// Copies as operator= does (the reserved texts stay empty).
    SingleBasistyp(const SingleBasistyp& quelle);

    /// Copies id, time-unit flag, name and the six field definitions, but not the reserved texts.
    SingleBasistyp& operator=(const SingleBasistyp& quelle);

    ~SingleBasistyp() = default;

    /// The key of the type in its record list: its id.
    std::uint32_t Schluessel() const { return id_; }

    /// The type's id, unique in the plan.
    std::uint32_t Id() const { return id_; }

    /// The type's name as the planner sees it.
    const std::string& Name() const { return name_; }

    /// Renames the type.
    void SetzeName(std::string name) { name_ = std::move(name); }

    /// The flag "Repräsentiert Zeiteinheit" as stored: nonzero when the objects of this type are time units.
    std::uint16_t Zeiteinheit() const { return zeiteinheit_; }

    /// Sets the flag "Repräsentiert Zeiteinheit".
    void SetzeZeiteinheit(std::uint16_t flag) { zeiteinheit_ = flag; }

    /// Whether the leaf sets of this type's objects are time units: the flag read as a signed 16-bit
    /// value above 0, as the set table decides it.
    bool IstZeiteinheit() const { return static_cast<std::int16_t>(zeiteinheit_) > 0; }

    /// Field definition i (0 to 5); a larger index throws Varray<Singleinfotyp>::RangeError.
    Singleinfotyp& Info(std::uint32_t i) { return felder_[i]; }

    /// Field definition i (0 to 5), read only.
    const Singleinfotyp& Info(std::uint32_t i) const { return felder_[i]; }

    /// The six field definitions.
    const Varray<Singleinfotyp>& Felder() const { return felder_; }

    /// Writes or reads the record: name, three reserved texts, u32 id, u16 time-unit flag, then each
    /// field's name and u32 kind.
    void Serialize(CArchive& ar);


private:
    // Kept only for the file layout: nothing sets or reads them, and copies leave them empty.
    std::string reserviert_[3];
    std::uint32_t id_;
    std::uint16_t zeiteinheit_ = 0;
    std::string name_;
    Varray<Singleinfotyp> felder_;
};

}  // namespace korvintal
