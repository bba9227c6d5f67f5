#pragma once

#include "containers/Varray.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace korvintal {

class CArchive;

/// One field value of an object. All three members are always kept; the kind of the type's field of
/// the same index decides which one counts (a field " unbenutzt" has no meaningful value).
struct Data {
    /// The value of a field of kind "Zahl".
    std::int32_t zahl = 0;

    /// The value of a field of kind "Text".
    std::string text;

    /// The value of a field of kind "Checkbox": 0 not ticked, 1 ticked.
    std::uint32_t checkbox = 0;

    /// Writes or reads the value: i32 number, text, u32 check-box state.
    void Serialize(CArchive& ar);

    /// Converts a typed text into a field number as the number fields read it: leading blanks, an
    /// optional sign, then decimal digits up to the first other character; 0 when there are no
    /// digits; values beyond the i32 range are clamped to it.
    static std::int32_t ZahlAusText(std::string_view text);
};

/// The value array of an object starts with room for its six fields.
template <>
struct VorbelegteGroesse<Data> {
    static constexpr std::uint32_t wert = 6;
};

}  // namespace korvintal
