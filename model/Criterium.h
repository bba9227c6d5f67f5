#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace korvintal {

class CArchive;
class Stammdatumstyp;

/// The rule of a criterion set ("Kriterium"): which objects belong to the set, by type and by a
/// condition on the name, the Kürzel or one of the six fields. The set table keeps one criterion set
/// per criterion in line with the objects.
class Criterium {
public:
    /// Mode 0: every object of the type qualifies.
    static constexpr std::uint32_t kKeineBedingung = 0;
    /// Mode 1: the name begins with the text.
    static constexpr std::uint32_t kName = 1;
    /// Mode 2: the Kürzel begins with the text.
    static constexpr std::uint32_t kKuerzel = 2;
    /// Mode 3 + n: a condition on field n (0 to 5).
    static constexpr std::uint32_t kErstesFeld = 3;

    /// A criterion with empty name and text, all numbers 0 and a fresh id (NeueId).
    Criterium();

    /// The same with the given id (0 draws a fresh one).
    explicit Criterium(std::uint32_t id);

    /// Copies as operator= does (the used mark starts at 0).
    Criterium(const Criterium& quelle);

    /// Copies every member but the used mark.
    Criterium& operator=(const Criterium& quelle);

    ~Criterium() = default;

    /// The key of the criterion in its record list: its id.
    std::uint32_t Schluessel() const { return id_; }

    /// The criterion's id, unique in the plan.
    std::uint32_t Id() const { return id_; }

    /// Shown in the criteria dialog; becomes the name of the criterion set.
    const std::string& Name() const { return name_; }
    /// Renames the criterion.
    void SetzeName(std::string name) { name_ = std::move(name); }

    /// The id of the object type whose objects qualify; 0 = any type (only for modes 0 to 2).
    std::uint32_t TypId() const { return typId_; }
    /// Sets the type id.
    void SetzeTypId(std::uint32_t typId) { typId_ = typId; }

    /// 0 no condition, 1 name prefix, 2 Kürzel prefix, 3 + n condition on field n.
    std::uint32_t Modus() const { return modus_; }
    /// Sets the mode.
    void SetzeModus(std::uint32_t modus) { modus_ = modus; }

    /// The kind of field n when the criterion was edited (0 none, 1 check box, 2 text, 3 number).
    std::uint16_t Feldart() const { return feldart_; }
    /// Sets the field kind.
    void SetzeFeldart(std::uint16_t art) { feldart_ = art; }

    /// Exclusive lower bound of a number condition.
    std::int32_t Untergrenze() const { return untergrenze_; }
    /// Sets the lower bound.
    void SetzeUntergrenze(std::int32_t wert) { untergrenze_ = wert; }

    /// Exclusive upper bound of a number condition.
    std::int32_t Obergrenze() const { return obergrenze_; }
    /// Sets the upper bound.
    void SetzeObergrenze(std::int32_t wert) { obergrenze_ = wert; }

    /// The check-box state a check-box condition asks for (zero or nonzero).
    std::uint32_t Checkbox() const { return checkbox_; }
    /// Sets the check-box value.
    void SetzeCheckbox(std::uint32_t wert) { checkbox_ = wert; }

    /// The prefix of a name, Kürzel or text condition.
    const std::string& Text() const { return text_; }
    /// Sets the prefix.
    void SetzeText(std::string text) { text_ = std::move(text); }

    /// Working mark of the set table's reconciliation: the criterion has its set. Not copied, not stored.
    std::uint32_t Benutzt() const { return benutzt_; }
    /// Sets the working mark.
    void SetzeBenutzt(std::uint32_t mark) { benutzt_ = mark; }

    /// Whether the object belongs to the criterion's set. A condition on a field the object does not
    /// have, or of an unknown kind, refuses.
    bool Trifft(const Stammdatumstyp& objekt) const;

    /// Writes or reads the record: u32 type id, u32 mode, u16 field kind, i32 lower, i32 upper, text,
    /// u32 check-box value, name, u32 id.
    void Serialize(CArchive& ar);

private:
    std::string name_;
    std::uint32_t typId_ = 0;
    std::uint32_t modus_ = 0;
    std::uint16_t feldart_ = 0;
    std::int32_t untergrenze_ = 0;
    std::int32_t obergrenze_ = 0;
    std::uint32_t checkbox_ = 0;
    std::string text_;
    std::uint32_t id_;
    std::uint32_t benutzt_ = 0;
};

}  // namespace korvintal
