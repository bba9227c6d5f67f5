#pragma once

#include "platform/core/Farbe.h"

namespace korvintal {

class CArchive;

/// The five display colours of a plan, which the table views draw with and the file keeps; the
/// colours dialog edits them.
struct Farbeinstellungen {
    /// Entry texts of entries with a good score (green).
    Farbe bessereBewertung{0x00EF00};
    /// Entry texts of entries with a bad score (red).
    Farbe schlechtereBewertung{0x0000EF};
    /// The frame of protected entries (blue).
    Farbe schuetzen{0xFF0000};
    /// The background of timetable windows (light blue).
    Farbe stundenplanfenster{0xFFE0E0};
    /// The background of requirements windows (light red).
    Farbe vorgabenfenster{0xE0E0FF};

    /// Writes or reads the five colours as u32 values in the order above; loading replaces them
    /// only once all five are read.
    void Serialize(CArchive& ar);

    friend bool operator==(const Farbeinstellungen&, const Farbeinstellungen&) = default;
};

}  // namespace korvintal
