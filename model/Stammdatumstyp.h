#pragma once

#include "containers/Varray.h"
#include "model/Data.h"

#include <cstdint>
#include <string>
#include <utility>

namespace korvintal {

class CArchive;

/// An object of the master data (a teacher, a class, a room, a subject, a time unit ...): an object
/// of one object type, with a short name ("Kürzel"), a name and one value for each of the type's
/// six fields.
class Stammdatumstyp {
public:
    /// Number of values of every object the system makes.
    static constexpr std::uint32_t kWerte = 6;

    /// An object of the given type with empty Kürzel and name, reserved value 0 and six empty values;
    /// id 0 draws a fresh id (NeueId).
    explicit Stammdatumstyp(std::uint32_t typId = 0, std::uint32_t id = 0);

    /// Copies as operator= does (the working marks start at 0).
    Stammdatumstyp(const Stammdatumstyp& quelle);

    /// Copies Kürzel, name, id, the values, the reserved value and the type id; the has-set flag and
    /// the working number are not copied.
    Stammdatumstyp& operator=(const Stammdatumstyp& quelle);

    ~Stammdatumstyp() = default;

    /// The key of the object in its record list: its id.
    std::uint32_t Schluessel() const { return id_; }

    /// The object's id, unique in the plan.
    std::uint32_t Id() const { return id_; }

    /// The short name; the objects dialog takes at most 5 characters, loaded or imported ones may be longer.
    const std::string& Kuerzel() const { return kuerzel_; }

    /// Sets the short name as given.
    void SetzeKuerzel(std::string kuerzel) { kuerzel_ = std::move(kuerzel); }

    /// The full name.
    const std::string& Name() const { return name_; }

    /// Sets the full name.
    void SetzeName(std::string name) { name_ = std::move(name); }

    /// The id of the object's type (a SingleBasistyp).
    std::uint32_t TypId() const { return typId_; }

    /// A value without meaning in the plan that is copied and stored with the object (0 for new objects).
    std::uint32_t ReservierterWert() const { return reserviert_; }

    /// Value i, belonging to field i of the type; an index at or beyond the count throws
    /// Varray<Data>::RangeError.
    Data& Wert(std::uint32_t i) { return werte_[i]; }

    /// Value i, read only.
    const Data& Wert(std::uint32_t i) const { return werte_[i]; }

    /// All values (six for every object the system makes; a loaded object has what its file held).
    const VorbelegtesVarray<Data>& Werte() const { return werte_; }

    /// Working mark of the set table's reconciliation: the object already has its leaf set. Not
    /// copied, not stored.
    std::uint16_t HatSet() const { return hatSet_; }

    /// Sets the set table's working mark.
    void SetzeHatSet(std::uint16_t flag) { hatSet_ = flag; }

    /// Working value of a planning method that numbers the objects it plans with. Not copied, not stored.
    std::uint32_t Arbeitsnummer() const { return arbeitsnummer_; }

    /// Sets the planning method's working value.
    void SetzeArbeitsnummer(std::uint32_t nummer) { arbeitsnummer_ = nummer; }

    /// Writes or reads the record: Kürzel, name, u32 id, u32 reserved value, u32 type id, u32 capacity
    /// and u32 count of the value array, then each value. Loading sizes the value array to the stored
    /// capacity and count first.
    void Serialize(CArchive& ar);

private:
    std::string kuerzel_;
    std::string name_;
    std::uint32_t id_;
    std::uint32_t reserviert_ = 0;
    VorbelegtesVarray<Data> werte_;
    std::uint32_t typId_;
    std::uint16_t hatSet_ = 0;
    std::uint32_t arbeitsnummer_ = 0;
};

}  // namespace korvintal
