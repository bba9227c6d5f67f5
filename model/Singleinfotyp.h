#pragma once

#include <cstdint>
#include <string>

namespace korvintal {

class CArchive;

/// The kind of a field of an object type; it decides which value of an object's field counts
/// (number, text or check-box state), which control edits it and how a criterion compares it.
enum Feldart : std::uint32_t {
    kFeldUnbenutzt = 0,  ///< " unbenutzt": the field is not used
    kFeldCheckbox = 1,   ///< "Checkbox"
    kFeldText = 2,       ///< "Text"
    kFeldZahl = 3,       ///< "Zahl"
};

/// The definition of one of the six fields of an object type: the label shown beside the field and
/// the field's kind.
struct Singleinfotyp {
    /// The label of the field; may be empty.
    std::string name;

    /// The field kind (Feldart); a freshly constructed definition is a text field.
    std::uint32_t art = kFeldText;

    /// Writes or reads the definition: the name as text, then the kind as u32.
    void Serialize(CArchive& ar);
};

}  // namespace korvintal
