#pragma once

#include <cstdint>

#include "platform/core/CArchive.h"

namespace korvintal {

/// The lowest rating of the wish scale: "auf jeden Fall".
inline constexpr std::int32_t kBewertungMin = -3;

/// The highest rating of the wish scale: "niemals".
inline constexpr std::int32_t kBewertungMax = 3;

/// The level texts of the wish scale, index = rating + 3.
inline constexpr const char* kBewertungsstufen[7] = {"auf jeden Fall", "bevorzugt",       "wenn möglich",
                                                     "Übermenge/egal", "möglichst nicht", "nicht",
                                                     "niemals"};

/// One wish a set holds towards another set: the other set's id and a rating from -3 ("auf jeden
/// Fall") to +3 ("niemals"); 0 ("Übermenge/egal") means no rating of its own.
struct Bewertung {
    /// The id of the rated set; the key of the record in its set's rating list.
    std::uint32_t id = 0;

    /// The rating, -3 to +3.
    std::int32_t wert = 0;

    /// The key of the record in its list: the rated set's id.
    std::uint32_t Schluessel() const { return id; }

    /// Writes or reads the record: u32 set id, i32 rating.
    void Serialize(CArchive& ar) {
        if (ar.IsStoring()) {
            ar << id << wert;
        } else {
            ar >> id >> wert;
        }
    }
};

}  // namespace korvintal
