/*
 * Keeps a requirement's members, counts and flags in three arrays that share an index, and copies
 * and stores them together. Reading goes through FuegeMitgliedHinzu, so a loaded member enters all
 * three arrays in one step.
 */
#include "model/Gruppe.h"

#include "platform/core/CArchive.h"

namespace korvintal {

namespace {

// Bytes of one member in the file: set id, count and flag.
constexpr std::size_t kBytesJeMitglied = 4 + 4 + 2;

}  // namespace

Gruppe::Gruppe() = default;

// gruppenindex_ is left out, so a copy starts at 0, whereas assignment keeps the target's own
// value.
Gruppe::Gruppe(const Gruppe& quelle)
    : Eintragsbasis(quelle),
      anzahlen_(quelle.anzahlen_),
      gleiche_(quelle.gleiche_),
      gesamtanzahl_(quelle.gesamtanzahl_) {}

Gruppe& Gruppe::operator=(const Gruppe& quelle) {
    if (this == &quelle) {
        return *this;
    }
    Eintragsbasis::operator=(quelle);
    anzahlen_ = quelle.anzahlen_;
    gleiche_ = quelle.gleiche_;
    gesamtanzahl_ = quelle.gesamtanzahl_;
    return *this;
}

Gruppe::~Gruppe() = default;

void Gruppe::EntferneMitglied(std::uint32_t index) {
    // The member list goes first because a bad index throws here, before counts or flags have
    // changed.
    mitglieder_.RemoveAt(index);
    anzahlen_.RemoveAt(index);
    gleiche_.RemoveAt(index);
}

void Gruppe::FuegeMitgliedHinzu(std::uint32_t set, std::uint32_t anzahl, std::int16_t gleiche) {
    mitglieder_.Add(set);
    anzahlen_.Add(anzahl);
    gleiche_.Add(gleiche);
}

void Gruppe::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        const std::uint32_t n = mitglieder_.count();
        ar << id_ << n << gesamtanzahl_;
        for (std::uint32_t i = 0; i < n; ++i) {
            // The arrays are kept in step; should they ever not be, the record still has its layout.
            const std::int16_t gleiche = i < gleiche_.count() ? gleiche_[i] : 0;
            ar << mitglieder_[i] << AnzahlVon(i) << static_cast<std::uint16_t>(gleiche);
        }
        return;
    }
    std::uint32_t n = 0;
    ar >> id_ >> n >> gesamtanzahl_;
    // With 25 bytes left, 25 / 10 allows 2 members and n = 3 is refused. By then id_ and
    // gesamtanzahl_ are already replaced, the arrays not.
    if (n > ar.Verbleibend() / kBytesJeMitglied) {
        throw CArchiveException("Gruppe: mehr Mitglieder als Daten", ar.Position());
    }
    mitglieder_.Reset(n, false);
    anzahlen_.Reset(n, false);
    gleiche_.Reset(n, false);
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t set = 0;
        std::uint32_t anzahl = 0;
        std::uint16_t gleiche = 0;
        ar >> set >> anzahl >> gleiche;
        // The cast undoes the one used for storing: a flag of -1 is written as 65535 and comes
        // back as -1.
        FuegeMitgliedHinzu(set, anzahl, static_cast<std::int16_t>(gleiche));
    }
}

}  // namespace korvintal
