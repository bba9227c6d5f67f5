/*
 * Copies one timetable entry and moves it through an archive, where the option and trial marks are
 * neither written nor read. Copying carries the trial mark along; the option mark starts at 0 in a
 * copy, and an assigned entry keeps its own.
 */
#include "model/Stunde.h"

#include "platform/core/CArchive.h"

namespace korvintal {

Stunde::Stunde() : Eintragsbasis(0) {}

Stunde::Stunde(const Stunde& quelle)
    : Eintragsbasis(quelle), vorgabe_(quelle.vorgabe_), probemarke_(quelle.probemarke_) {}

Stunde& Stunde::operator=(const Stunde& quelle) {
    if (this == &quelle) {
        return *this;
    }
    Eintragsbasis::operator=(quelle);
    vorgabe_ = quelle.vorgabe_;
    probemarke_ = quelle.probemarke_;
    return *this;
}

Stunde::~Stunde() = default;

void Stunde::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << mitglieder_.count();
        for (const std::uint32_t mitglied : mitglieder_) {
            ar << mitglied;
        }
        ar << vorgabe_ << id_;
        return;
    }
    std::uint32_t n = 0;
    ar >> n;
    // The member ids, then the requirement id and the id.
    if (n > ar.Verbleibend() / 4) {
        // Dividing the bytes left avoids the 32-bit wrap of n * 4: with 10 left the limit is 2, so
        // n = 3 is refused.
        throw CArchiveException("Stunde: mehr Mitglieder als Daten", ar.Position());
    }
    mitglieder_.Reset(n, false);
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t mitglied = 0;
        ar >> mitglied;
        mitglieder_.Add(mitglied);
    }
    ar >> vorgabe_ >> id_;
}

}  // namespace korvintal
