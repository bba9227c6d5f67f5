/*
 * Copies, saves, loads and compares the plain values of a view definition. Serialize handles both
 * directions, and its two loops have to keep the same field order, because the record carries no
 * tags or level count. Loading reduces each flag to 0 or 1, which GleicheEbenen relies on when it
 * compares flags by value.
 */
#include "model/Ansichtsbasis.h"

#include "platform/core/CArchive.h"

namespace korvintal {

Ansichtsbasis::Ansichtsbasis() = default;

Ansichtsbasis::Ansichtsbasis(const Ansichtsbasis& quelle) = default;

// Unlike the defaulted copy constructor, this lists its members by hand, so a new field is copied
// on assignment only once it is added here.
Ansichtsbasis& Ansichtsbasis::operator=(const Ansichtsbasis& quelle) {
    if (this != &quelle) {
        horizontal = quelle.horizontal;
        vertikal = quelle.vertikal;
        hilight = quelle.hilight;
        auswahl = quelle.auswahl;
        auswahlErweitern = quelle.auswahlErweitern;
        hilightErweitern = quelle.hilightErweitern;
        name = quelle.name;
    }
    return *this;
}

Ansichtsbasis::~Ansichtsbasis() = default;

void Ansichtsbasis::AssertValid() const {}

void Ansichtsbasis::Aktualisiere() {}

void Ansichtsbasis::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
            ar << horizontal[k] << vertikal[k] << hilight[k] << auswahl[k];
            // The flags are whole words in the file, always 0 or 1.
            ar << static_cast<std::uint32_t>(auswahlErweitern[k] != 0 ? 1 : 0);
            ar << static_cast<std::uint32_t>(hilightErweitern[k] != 0 ? 1 : 0);
        }
        ar << name;
        return;
    }
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        std::uint32_t flagAuswahl = 0;
        std::uint32_t flagHilight = 0;
        ar >> horizontal[k] >> vertikal[k] >> hilight[k] >> auswahl[k] >> flagAuswahl >> flagHilight;
        // A stored 7 becomes 1 here and so equals a flag set to 1 in memory.
        auswahlErweitern[k] = flagAuswahl != 0 ? 1 : 0;
        hilightErweitern[k] = flagHilight != 0 ? 1 : 0;
    }
    ar >> name;
}

bool Ansichtsbasis::GleicheEbenen(const Ansichtsbasis& andere) const {
    return horizontal == andere.horizontal && vertikal == andere.vertikal && hilight == andere.hilight &&
           auswahl == andere.auswahl && auswahlErweitern == andere.auswahlErweitern &&
           hilightErweitern == andere.hilightErweitern;
}

}  // namespace korvintal
